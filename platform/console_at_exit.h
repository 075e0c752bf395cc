// What a program leaves on the emulated console stays visible after it ends,
// as on DOS, without clearing the user's terminal: the console's lines are
// printed to standard output, as plain UTF-8 text or, on a terminal, with SGR
// colours. Every byte is shown by its code page 437 glyph, so a byte of data
// never reaches the terminal as a control character.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_console.h"

// One SGR sequence for a PC attribute byte (foreground in the low four bits,
// background in the next three, blink in the top bit); it resets first.
void AppendSgr(std::string& out, uint8_t attribute);

// The last line to show, 0 when there is none. Plain text: the last line with a
// character other than 32 or 0. With colour a blank on a coloured background
// shows too, so it counts as well.
int LastShownLine(const TextConsole& console, bool colour);

// Lines `firstLine` to `lastLine`, each ended by "\n" and cut after `columns`
// cells. Plain text drops the trailing blanks of each line; with colour only
// the trailing blanks on black, which look the same either way, and each line
// ends with an SGR reset.
std::string RenderConsole(const TextConsole& console, int firstLine, int lastLine, bool colour,
                          int columns = kConsoleColumns);

// The console's width, or the terminal's on `fileDescriptor` where that is a
// narrower terminal: a line wider than the terminal would wrap into a garbled
// picture.
int ShownColumns(int fileDescriptor);

// Colour goes to a terminal; NO_COLOR (set, non-empty) turns it off and wins
// over FORCE_COLOR (set, non-empty), which turns it on for a pipe or a file.
bool UseColour(bool outputIsTerminal, const char* noColor, const char* forceColor);

// Prints the process console to standard output as above.
void PrintConsoleAtExit();
