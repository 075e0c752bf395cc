{ A test build of VFORLIB: the same five routines, with the same colour
  rules, draw into an 80x50 grid instead of a terminal, so that a 50-row
  screen fits without scrolling. At the end the grid is printed after the
  line "VFORLIB RECORD": the final cursor, the final attribute and the count
  of bytes written below line 50, then one line per row of 80 cells, each
  four hex digits (the byte, then its attribute). Compile it as vforlib.pas. }
unit VFORLIB;

interface

procedure SClear(Fore, Back: Byte);
procedure CB(Fore, Back: Byte);
procedure CO(Colour: Byte; Letter: Char);
procedure SWrite(Text: String);
procedure SGotoXY(Column, Line: Byte);

implementation

const
  GridColumns = 80;
  GridLines = 50;
  HexDigit: array[0..15] of Char = '0123456789ABCDEF';

var
  { Untouched cells stay byte 0 on attribute 0: SClear must paint them. }
  Grid: array[1..GridLines, 1..GridColumns, 0..1] of Byte;
  Attribute: Byte;
  CursorColumn, CursorLine: Byte;
  WrittenBelow: Word;
  SavedExitProc: Pointer;

procedure SClear(Fore, Back: Byte);
var
  Line, Column: Byte;
begin
  CB(Fore, Back);
  for Line := 1 to GridLines do
    for Column := 1 to GridColumns do
    begin
      Grid[Line, Column, 0] := 32;
      Grid[Line, Column, 1] := Attribute;
    end;
  SGotoXY(1, 1);
end;

procedure CB(Fore, Back: Byte);
begin
  CO(Fore, 't');
  CO(Back, 'b');
end;

procedure CO(Colour: Byte; Letter: Char);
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

procedure SWrite(Text: String);
var
  I: Byte;
begin
  for I := 1 to Length(Text) do
  begin
    if CursorLine > GridLines then
      Inc(WrittenBelow)
    else
    begin
      Grid[CursorLine, CursorColumn, 0] := Ord(Text[I]);
      Grid[CursorLine, CursorColumn, 1] := Attribute;
    end;
    Inc(CursorColumn);
    if CursorColumn > GridColumns then
    begin
      CursorColumn := 1;
      if CursorLine <= GridLines then Inc(CursorLine);
    end;
  end;
end;

procedure SGotoXY(Column, Line: Byte);
begin
  if (Column < 1) or (Column > GridColumns) or (Line < 1) or (Line > GridLines) then Exit;
  CursorColumn := Column;
  CursorLine := Line;
end;

procedure WriteHex(Value: Byte);
begin
  Write(Output, HexDigit[Value shr 4], HexDigit[Value and 15]);
end;

procedure PrintGrid;
var
  Line, Column: Byte;
begin
  ExitProc := SavedExitProc;
  WriteLn(Output, 'VFORLIB RECORD');
  WriteLn(Output, CursorColumn, ' ', CursorLine, ' ', Attribute, ' ', WrittenBelow);
  for Line := 1 to GridLines do
  begin
    for Column := 1 to GridColumns do
    begin
      WriteHex(Grid[Line, Column, 0]);
      WriteHex(Grid[Line, Column, 1]);
    end;
    WriteLn(Output);
  end;
end;

begin
  FillChar(Grid, SizeOf(Grid), 0);
  Attribute := 7;
  CursorColumn := 1;
  CursorLine := 1;
  WrittenBelow := 0;
  SavedExitProc := ExitProc;
  ExitProc := @PrintGrid;
end.
