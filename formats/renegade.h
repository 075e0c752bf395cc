// Renegade screens (letter R): text in lines with "|" pipe codes, |00 to |15
// for the foreground and |16 to |23 for the background. No blink; colours
// carry over from one line to the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

void ReadRenegadeFile(const std::string& fileName, ScreenBuffer& screen);
void WriteRenegadeFile(const std::string& fileName, ScreenBuffer& screen);
void DecodeRenegade(ByteInput& input, ScreenBuffer& screen);
// Encodes the cells as they stand: no NormaliseBlanks, spaces keep their colours.
void EncodeRenegade(ScreenBuffer& screen, ByteOutput& output);

// Called only with the digits of a foreground code (00 to 15).
void RenegadeApplyForeCode(uint8_t firstDigit, uint8_t secondDigit, uint8_t& fore);
// Called only with the digits of a background code (16 to 23).
void RenegadeApplyBackCode(uint8_t firstDigit, uint8_t secondDigit, uint8_t& back);
// "00" to "15"; a blinking foreground has no code of its own and gives "07".
std::string_view RenegadeForeCode(uint8_t fore);
// "16" to "23" for backgrounds 0 to 7.
std::string_view RenegadeBackCode(uint8_t back);
