// Plain text screens (letter T): characters in lines, no colour.
#pragma once

#include <string>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

void ReadTextFile(const std::string& fileName, ScreenBuffer& screen);
void WriteTextFile(const std::string& fileName, ScreenBuffer& screen);
void DecodeText(ByteInput& input, ScreenBuffer& screen);
void EncodeText(ScreenBuffer& screen, ByteOutput& output);

// Removes blinking and replaces the foregrounds that the VBBS code alphabet
// cannot show on a cell's background by near ones it can.
void AdjustForeground(uint8_t back, uint8_t& fore);
void AdjustForegrounds(ScreenBuffer& screen);
