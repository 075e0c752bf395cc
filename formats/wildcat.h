// Wildcat! screens (letter W): text in lines with "@" colour codes of a
// background and a foreground hex digit between two at signs, as in "@1E@".
// No blink; colours carry over from one line to the next.
#pragma once

#include <string>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

void ReadWildcatFile(const std::string& fileName, ScreenBuffer& screen);
// Its own file handling: a failure already pending is not discarded (the file
// is created and left empty), and the attributes are restored even when the
// create fails.
void WriteWildcatFile(const std::string& fileName, ScreenBuffer& screen);
void DecodeWildcat(ByteInput& input, ScreenBuffer& screen);
// Encodes the cells as they stand: no NormaliseBlanks, spaces keep their colours.
void EncodeWildcat(ScreenBuffer& screen, ByteOutput& output);
