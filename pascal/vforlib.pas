{ VFORLIB: the display library that the programs written by "vfor -p"
  redraw their screen with, for Free Pascal in Turbo Pascal mode on a Linux
  terminal (fpc -Mtp). It emulates the PC's 80x25 text console itself: its
  own cursor, a wrap after column 80 and a scroll after line 25 whatever the
  terminal's size, code page 437 shown as UTF-8 glyphs and the colours as SGR
  sequences, blink included. Unlike the DOS console, SWrite shows every byte
  as its glyph, 7, 8, 10 and 13 included: a generated program redraws cells,
  and a bell, a backspace or a line break would spoil the screen. }
unit VFORLIB;

interface

{ Colours, clear the console in them, cursor to the top left. }
procedure SClear(Fore, Back: Byte);
{ Text colour and background in one call. }
procedure CB(Fore, Back: Byte);
{ Letter t or T sets the text colour (16 or more: modulo 16, blinking),
  b or B the background (modulo 8); any other letter does nothing. }
procedure CO(Colour: Byte; Letter: Char);
{ The text at the cursor in the current colours, one column per byte. }
procedure SWrite(Text: String);
{ Cursor to a column (1 to 80) and line (1 to 25); outside, nothing. }
procedure SGotoXY(Column, Line: Byte);

implementation

const
  WindowColumns = 80;
  WindowLines = 25;
  Esc = #27;
  NotShown = 256;
  { A PC colour (0 to 7) as its number in the SGR palette. }
  SgrColour: array[0..7] of Byte = (0, 4, 2, 6, 1, 5, 3, 7);
  { The glyph of every code page 437 byte; 0 shows as a blank. }
  Glyph: array[0..255] of Word = (
    $0020, $263A, $263B, $2665, $2666, $2663, $2660, $2022,
    $25D8, $25CB, $25D9, $2642, $2640, $266A, $266B, $263C,
    $25BA, $25C4, $2195, $203C, $00B6, $00A7, $25AC, $21A8,
    $2191, $2193, $2192, $2190, $221F, $2194, $25B2, $25BC,
    $0020, $0021, $0022, $0023, $0024, $0025, $0026, $0027,
    $0028, $0029, $002A, $002B, $002C, $002D, $002E, $002F,
    $0030, $0031, $0032, $0033, $0034, $0035, $0036, $0037,
    $0038, $0039, $003A, $003B, $003C, $003D, $003E, $003F,
    $0040, $0041, $0042, $0043, $0044, $0045, $0046, $0047,
    $0048, $0049, $004A, $004B, $004C, $004D, $004E, $004F,
    $0050, $0051, $0052, $0053, $0054, $0055, $0056, $0057,
    $0058, $0059, $005A, $005B, $005C, $005D, $005E, $005F,
    $0060, $0061, $0062, $0063, $0064, $0065, $0066, $0067,
    $0068, $0069, $006A, $006B, $006C, $006D, $006E, $006F,
    $0070, $0071, $0072, $0073, $0074, $0075, $0076, $0077,
    $0078, $0079, $007A, $007B, $007C, $007D, $007E, $2302,
    $00C7, $00FC, $00E9, $00E2, $00E4, $00E0, $00E5, $00E7,
    $00EA, $00EB, $00E8, $00EF, $00EE, $00EC, $00C4, $00C5,
    $00C9, $00E6, $00C6, $00F4, $00F6, $00F2, $00FB, $00F9,
    $00FF, $00D6, $00DC, $00A2, $00A3, $00A5, $20A7, $0192,
    $00E1, $00ED, $00F3, $00FA, $00F1, $00D1, $00AA, $00BA,
    $00BF, $2310, $00AC, $00BD, $00BC, $00A1, $00AB, $00BB,
    $2591, $2592, $2593, $2502, $2524, $2561, $2562, $2556,
    $2555, $2563, $2551, $2557, $255D, $255C, $255B, $2510,
    $2514, $2534, $252C, $251C, $2500, $253C, $255E, $255F,
    $255A, $2554, $2569, $2566, $2560, $2550, $256C, $2567,
    $2568, $2564, $2565, $2559, $2558, $2552, $2553, $256B,
    $256A, $2518, $250C, $2588, $2584, $258C, $2590, $2580,
    $03B1, $00DF, $0393, $03C0, $03A3, $03C3, $00B5, $03C4,
    $03A6, $0398, $03A9, $03B4, $221E, $03C6, $03B5, $2229,
    $2261, $00B1, $2265, $2264, $2320, $2321, $00F7, $2248,
    $00B0, $2219, $00B7, $221A, $207F, $00B2, $25A0, $00A0);

var
  { Foreground in bits 0 to 3, background in 4 to 6, blink in 7. }
  Attribute: Byte;
  { The attribute that the terminal draws with, or NotShown. }
  ShownAttribute: Word;
  CursorColumn, CursorLine: Byte;
  { False until the terminal's cursor has been put where ours is. }
  CursorPlaced: Boolean;
  SavedExitProc: Pointer;

procedure PlaceTerminalCursor;
begin
  Write(Output, Esc, '[', CursorLine, ';', CursorColumn, 'H');
  CursorPlaced := True;
end;

procedure ShowAttribute;
var
  Fore: Byte;
begin
  if ShownAttribute = Attribute then Exit;
  Fore := Attribute and 15;
  Write(Output, Esc, '[0;');
  if Attribute and 128 <> 0 then Write(Output, '5;');
  if Fore >= 8 then
    Write(Output, 90 + SgrColour[Fore - 8])
  else
    Write(Output, 30 + SgrColour[Fore]);
  Write(Output, ';', 40 + SgrColour[(Attribute shr 4) and 7], 'm');
  ShownAttribute := Attribute;
end;

procedure WriteUtf8(Code: Word);
begin
  if Code < $80 then
    Write(Output, Chr(Code))
  else if Code < $800 then
    Write(Output, Chr($C0 or (Code shr 6)), Chr($80 or (Code and $3F)))
  else
    Write(Output, Chr($E0 or (Code shr 12)), Chr($80 or ((Code shr 6) and $3F)),
      Chr($80 or (Code and $3F)));
end;

{ Spaces in the current colours over one whole line of the console. }
procedure BlankLine(Line: Byte);
var
  Column: Byte;
begin
  Write(Output, Esc, '[', Line, ';1H');
  ShowAttribute;
  for Column := 1 to WindowColumns do Write(Output, ' ');
  CursorPlaced := False;
end;

{ Only the console's lines move, however tall the terminal is (an index
  at the bottom of a scrolling region); the new bottom line is blank in the
  current colours. }
procedure ScrollUp;
begin
  Write(Output, Esc, '[1;', WindowLines, 'r', Esc, '[', WindowLines, ';1H', Esc, 'D', Esc, '[r');
  BlankLine(WindowLines);
end;

procedure PutGlyph(Ch: Byte);
begin
  if not CursorPlaced then PlaceTerminalCursor;
  ShowAttribute;
  WriteUtf8(Glyph[Ch]);
  Inc(CursorColumn);
  if CursorColumn > WindowColumns then
  begin
    { The console wraps at once, even after the very last cell; the
      terminal may be wider or may defer its wrap, so move it ourselves. }
    CursorColumn := 1;
    if CursorLine < WindowLines then
      Inc(CursorLine)
    else
      ScrollUp;
    PlaceTerminalCursor;
  end;
end;

procedure SClear(Fore, Back: Byte);
var
  Line: Byte;
begin
  { Anything of a larger terminal beyond the console goes too. }
  Write(Output, Esc, '[0m', Esc, '[2J');
  ShownAttribute := NotShown;
  CB(Fore, Back);
  for Line := 1 to WindowLines do BlankLine(Line);
  SGotoXY(1, 1);
end;

{ The colour rules of the DOS console library. }
procedure SetColour(Colour: Byte; Letter: Char);
begin
  case Letter of
    't', 'T':
      if Colour >= 16 then
        Attribute := (Attribute and $70) or (Colour and 15) or $80
      else
        Attribute := (Attribute and $70) or Colour;
    'b', 'B':
      Attribute := (Attribute and $8F) or ((Colour and 7) shl 4);
  end;
end;

{ The terminal takes each colour change at once, so that text the program
  writes itself, and the line a WriteLn scrolls in, have the console's colours. }
procedure CB(Fore, Back: Byte);
begin
  SetColour(Fore, 't');
  SetColour(Back, 'b');
  ShowAttribute;
end;

procedure CO(Colour: Byte; Letter: Char);
begin
  SetColour(Colour, Letter);
  ShowAttribute;
end;

procedure SWrite(Text: String);
var
  I: Byte;
begin
  for I := 1 to Length(Text) do PutGlyph(Ord(Text[I]));
end;

procedure SGotoXY(Column, Line: Byte);
begin
  if (Column < 1) or (Column > WindowColumns) or (Line < 1) or (Line > WindowLines) then Exit;
  CursorColumn := Column;
  CursorLine := Line;
  PlaceTerminalCursor;
end;

{ The shell after the program must not inherit the screen's colours. }
procedure RestoreTerminal;
begin
  ExitProc := SavedExitProc;
  Write(Output, Esc, '[0m');
end;

begin
  Attribute := 7;
  ShownAttribute := NotShown;
  CursorColumn := 1;
  CursorLine := 1;
  CursorPlaced := False;
  SavedExitProc := ExitProc;
  ExitProc := @RestoreTerminal;
end.
