// PCBoard screens (letter P): text lines with "@X" codes of two hex digits
// that give a PC text attribute. Colours carry across lines and blink is kept.
#pragma once

#include <string>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

void ReadPcBoardFile(const std::string& fileName, ScreenBuffer& screen);
void WritePcBoardFile(const std::string& fileName, ScreenBuffer& screen);
// The reader's walk, BlankControlCharacters included.
void DecodePcBoard(ByteInput& input, ScreenBuffer& screen);
// Encodes the cells as they are: no NormaliseBlanks, no AdjustForegrounds.
void EncodePcBoard(ScreenBuffer& screen, ByteOutput& output);

// Sets the colours from two valid code digits (0-9, A-F): the high digit is
// the background, plus blink when 8 or more; the low digit the foreground.
void PcBoardApplyCode(char high, char low, uint8_t& fore, uint8_t& back);
// The two upper-case hex digits of a cell's attribute: background digit
// (with blink) first, then the foreground digit.
std::string PcBoardCode(uint8_t fore, uint8_t back);
// Turns the control characters that a PCBoard screen cannot show into spaces.
void BlankControlCharacters(ScreenBuffer& screen);
