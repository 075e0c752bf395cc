// Test helpers for screens: compact dumps of cells, small screens built from
// text, and one format's byte walk run from and into memory.
#pragma once

#include <string>
#include <string_view>

#include "platform/byte_input.h"
#include "platform/byte_output.h"
#include "screen/screen_buffer.h"

namespace cell_dump {

// Rows 1 to 50 that hold anything but default cells, one line each:
// "r2 14/1:AB 7/0:C" — the row, then runs of "fore/back:characters", trailing
// default cells left out. Bytes outside 32..126 and "\" are written as \xNN.
std::string DumpScreen(const ScreenBuffer& screen);
// The margin column 0 of rows 0 to 51 where it is not a default cell: "r2:\x0a".
std::string DumpMarginColumn(const ScreenBuffer& screen);

// Stores `text` from (column, row) rightwards in one colour.
void PutText(ScreenBuffer& screen, int column, int row, uint8_t fore, uint8_t back,
             std::string_view text);
ScreenBuffer BlankScreen();

using DecodeFunction = void (*)(ByteInput& input, ScreenBuffer& screen);
using EncodeFunction = void (*)(ScreenBuffer& screen, ByteOutput& output);
// A reset screen filled by `decode` from `bytes`.
ScreenBuffer DecodeBytes(DecodeFunction decode, std::string_view bytes);
// The bytes `encode` writes for a copy of `screen`.
std::string EncodeScreen(EncodeFunction encode, const ScreenBuffer& screen);

// The whole content of a file, or "<missing>".
std::string FileBytes(const std::string& fileName);
void WriteBytes(const std::string& fileName, std::string_view bytes);

}  // namespace cell_dump
