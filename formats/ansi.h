// ANSI screens (letter A): characters and ANSI escape sequences as a BBS sends
// them to a caller's colour terminal. The reader plays a file into the screen
// like a small 80-column terminal, old quirks included; the writer draws the
// top 24 rows with short colour changes and cursor moves.
#pragma once

#include <string>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

// Clears the console, then reads the file into the screen; failures stay in the I/O status.
void ReadAnsiFile(const std::string& fileName, ScreenBuffer& screen);
// Writes rows 1 to 24 of the screen under the shared output-file protocol.
void WriteAnsiFile(const std::string& fileName, ScreenBuffer& screen);

// The reader's walk: fills the screen (margin row 51 and column 81 too) with
// light grey spaces, then plays the bytes into it.
void DecodeAnsi(ByteInput& input, ScreenBuffer& screen);
// The writer's bytes, after NormaliseBlanks on the screen.
void EncodeAnsi(ScreenBuffer& screen, ByteOutput& destination);
