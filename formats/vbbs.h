// VBBS menu screens (letter M): text lines with colour codes of two bytes,
// ETX (3) and a code character. The reader's decode table and the writer's
// encode table are not inverses of each other (see vbbs.cpp).
#pragma once

#include <cstdint>
#include <string>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

// Reads the file into the screen. Unlike the other readers, a failure to
// open, read or close the file halts the program with a runtime error.
void ReadVbbsFile(const std::string& fileName, ScreenBuffer& screen);
void WriteVbbsFile(const std::string& fileName, ScreenBuffer& screen);
void DecodeVbbs(ByteInput& input, ScreenBuffer& screen);
// Applies NormaliseBlanks and AdjustForegrounds to the screen, then encodes it.
void EncodeVbbs(ScreenBuffer& screen, ByteOutput& output);

// Changes the current colours by one code character.
void VbbsDecode(uint8_t code, uint8_t& fore, uint8_t& back);
// The code character the writer emits for a foreground 0-15 on a background 0-7.
uint8_t VbbsCode(uint8_t fore, uint8_t back);
// A code character that sets `back` (0-7), for use before a foreground-only code.
uint8_t VbbsBackLetter(uint8_t back);
// True for the code characters 193 to 200, which set only the foreground.
bool IsForegroundOnlyCode(uint8_t code);
