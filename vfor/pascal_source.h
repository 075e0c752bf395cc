// The -p command's output: a Pascal program that redraws the screen through
// the display library.
#pragma once

#include <string>

#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

// Creates `fileName` and writes the program; failures go to the I/O status.
void GeneratePascalSource(const std::string& fileName, ScreenBuffer& screen);
// The program's bytes, without the file around them.
void EncodePascalSource(ScreenBuffer& screen, ByteOutput& output);
