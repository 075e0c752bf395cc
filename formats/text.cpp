// Plain text: one row per line, a line ends at a line feed, carriage returns
// vanish, lines are cut at 80 characters and the screen at 50 rows.
#include "formats/text.h"

#include <array>

#include "formats/input_file.h"
#include "formats/output_file.h"
#include "platform/line_ends.h"

namespace {

// By background (0 to 15), the replacement of foregrounds 1 to 7; 0 keeps.
// Backgrounds 8, 14 and 15 act as 0, 2 and 7; 9 to 13 change nothing.
constexpr uint8_t kAdjustedForeground[16][8] = {
    /* 0 */ {0, 9, 0, 0, 12, 0, 0, 0},
    /* 1 */ {0, 9, 10, 0, 0, 13, 4, 0},
    /* 2 */ {0, 9, 10, 11, 0, 13, 4, 15},
    /* 3 */ {0, 9, 10, 11, 0, 13, 4, 15},
    /* 4 */ {0, 9, 10, 11, 0, 13, 4, 0},
    /* 5 */ {0, 9, 10, 11, 0, 13, 4, 0},
    /* 6 */ {0, 9, 10, 11, 0, 13, 4, 15},
    /* 7 */ {0, 0, 10, 11, 0, 13, 4, 15},
    /* 8 */ {0, 9, 0, 0, 12, 0, 0, 0},
    /* 9 */ {},
    /* 10 */ {},
    /* 11 */ {},
    /* 12 */ {},
    /* 13 */ {},
    /* 14 */ {0, 9, 10, 11, 0, 13, 4, 15},
    /* 15 */ {0, 0, 10, 11, 0, 13, 4, 15},
};

// kAdjustedForeground spread over every foreground 0 to 15, unchanged ones
// included, so that adjusting a whole screen looks up each cell without tests
// (art mixes dark and bright foregrounds at random).
constexpr std::array<std::array<uint8_t, 16>, 16> kForegroundAfterAdjust = [] {
  std::array<std::array<uint8_t, 16>, 16> table{};
  for (int back = 0; back < 16; ++back)
    for (int fore = 0; fore < 16; ++fore) {
      uint8_t adjusted = fore >= 1 && fore <= 7 ? kAdjustedForeground[back][fore] : 0;
      table[back][fore] = static_cast<uint8_t>(adjusted != 0 ? adjusted : fore);
    }
  return table;
}();

}  // namespace

void DecodeText(ByteInput& input, ScreenBuffer& screen) {
  int row = 1;
  int column = 1;
  while (!input.AtEnd() && row <= kScreenRows) {
    uint8_t byte = input.Read();
    if (byte == kLineFeed) {
      column = 1;
      ++row;
    } else if (byte != kCarriageReturn && column <= kScreenColumns) {
      SetCell(screen, column++, row, 7, 0, byte);
    }
  }
}

void ReadTextFile(const std::string& fileName, ScreenBuffer& screen) {
  ReadScreenFileWith(fileName, screen, DecodeText);
}

void EncodeText(ScreenBuffer& screen, ByteOutput& output) {
  NormaliseBlanks(screen);
  int lastRow = LastUsedRow(screen, kScreenRows);
  for (int row = 1; row <= lastRow; ++row) {
    int endColumn = TrimmedEndColumn(screen, row);
    for (int column = 1; column <= endColumn; ++column)
      output.Write(CellAt(screen, column, row).ch);
    if (row != lastRow) output.Write("\r\n");
  }
}

void WriteTextFile(const std::string& fileName, ScreenBuffer& screen) {
  WriteScreenFile(fileName, screen, EncodeText);
}

void AdjustForeground(uint8_t back, uint8_t& fore) {
  if (fore >= kBlink) fore = static_cast<uint8_t>(fore - kBlink);
  if (back < 16 && fore < 16) fore = kForegroundAfterAdjust[back][fore];
}

void AdjustForegrounds(ScreenBuffer& screen) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      ScreenCell& cell = CellAt(screen, column, row);
      AdjustForeground(cell.back, cell.fore);
    }
}
