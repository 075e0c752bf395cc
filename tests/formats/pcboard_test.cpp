// The PCBoard reader and writer on small byte strings and screens.
#include "formats/pcboard.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/cell_dump.h"

namespace {

using cell_dump::BytesDump;
using cell_dump::DecodeBytes;
using cell_dump::EncodeScreen;
using cell_dump::FromDump;
using cell_dump::RowDump;
using cell_dump::ScreenDump;

std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string Cells(std::string_view cell, int count) {
  std::string cells = Repeat(std::string(cell) + " ", count);
  cells.pop_back();
  return cells;
}

TEST(DecodePcBoard, TableOfByteStrings) {
  struct Case {
    const char* name;
    std::string bytes;  // as BytesDump spells them
    std::string expected;
  };
  const Case cases[] = {
      {"code 1E", "@X1EHi", "r1: H:14/1 i:14/1\n"},
      {"code 9F blinks", "@X9FHi", "r1: H:143/1 i:143/1\n"},
      {"lower-case digit is text", "@X1eHi", "r1: @:7/0 X:7/0 1:7/0 e:7/0 H:7/0 i:7/0\n"},
      {"letters past F are text", "@XZZ", "r1: @:7/0 X:7/0 Z:7/0 Z:7/0\n"},
      {"@@ shows one @ and holds the second", "@X1E@@X07a", "r1: @:14/1 a:7/0\n"},
      {"@ before another byte is dropped", "A@b", "r1: A:7/0 b:7/0\n"},
      {"@X at a line end vanishes", R"(ab@X\r\nc)", "r1: a:7/0 b:7/0\nr2: c:7/0\n"},
      {"@X and one digit at a line end are text", R"(ab@X1\r\nc)",
       "r1: a:7/0 b:7/0 @:7/0 X:7/0 1:7/0\nr2: c:7/0\n"},
      {"@X cut by a line end makes no code", R"(@X\r\n1E)", "r2: 1:7/0 E:7/0\n"},
      {"a held @ survives the line end", R"(a@\r\nX1Eb)", "r1: a:7/0\nr2: b:14/1\n"},
      {"@ as first digit is shown and held", "@X@X1Ea", "r1: @:7/0 X:7/0 @:7/0 a:14/1\n"},
      {"@ as second digit is shown and held", "@X1@X0Fa", "r1: @:7/0 X:7/0 1:7/0 @:7/0 a:15/0\n"},
      {"@X at the end of input vanishes", "a@X", "r1: a:7/0\n"},
      {"@X and one digit before Ctrl-Z are text", R"(a@X1\x1ab)", "r1: a:7/0 @:7/0 X:7/0 1:7/0\n"},
      {"Ctrl-Z ends the input", R"(a\x1ab)", "r1: a:7/0\n"},
      {"colours carry across lines", R"(@X1Ea\r\nb)", "r1: a:14/1\nr2: b:14/1\n"},
      {"an empty line is an empty row", R"(a\r\n\r\nb)", "r1: a:7/0\nr3: b:7/0\n"},
      {"a bare carriage return ends a line", R"(a\rb)", "r1: a:7/0\nr2: b:7/0\n"},
      {"a line of 85 characters wraps", std::string(85, 'x') + R"(\r\nz)",
       "r1: " + Cells("x:7/0", 80) + "\nr2: " + Cells("x:7/0", 5) + "\nr3: z:7/0\n"},
      {"tab, bell and form feed become spaces; byte 1 stays", R"(a\x09b\x07c\x0cd\x01)",
       R"(r1: a:7/0  :7/0 b:7/0  :7/0 c:7/0  :7/0 d:7/0 \x01:7/0)"
       "\n"},
      {"line feeds alone are spaces", R"(a\nb\nc)", "r1: a:7/0  :7/0 b:7/0  :7/0 c:7/0\n"},
      {"a blanked control keeps its colours", R"(@X1E\x09)", "r1:  :14/1\n"},
      {"NUL becomes a space", R"(a\x00b)", "r1: a:7/0  :7/0 b:7/0\n"},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    DecodeBytes(DecodePcBoard, FromDump(c.bytes), screen);
    EXPECT_EQ(ScreenDump(screen), c.expected);
  }
}

TEST(DecodePcBoard, StopsAtRowFifty) {
  ScreenBuffer screen;
  ScreenCell sentinel{1, 2, '#'};
  for (int column = 0; column <= kScreenColumns + 1; ++column)
    SetCell(screen, column, kScreenRows + 1, sentinel);
  // 49 short lines, then a line that wraps past row 50, then more lines.
  std::string bytes = Repeat("abc\r\n", 49) + std::string(85, 'w') + Repeat("\r\nmore", 10);
  DecodeBytes(DecodePcBoard, bytes, screen);
  EXPECT_EQ(RowDump(screen, 50), Cells("w:7/0", 80));
  for (int column = 0; column <= kScreenColumns + 1; ++column)
    ASSERT_EQ(CellAt(screen, column, kScreenRows + 1), sentinel) << "column " << column;
}

struct Cell {
  int column, row;
  uint8_t fore, back, ch;
};

TEST(EncodePcBoard, TableOfScreens) {
  std::vector<Cell> tenThenColouredSpaces;
  for (int column = 1; column <= 80; ++column)
    tenThenColouredSpaces.push_back({column, 1, static_cast<uint8_t>(column <= 10 ? 7 : 4), 0,
                                     static_cast<uint8_t>(column <= 10 ? 'x' : ' ')});
  struct Case {
    const char* name;
    std::vector<Cell> cells;
    std::string expected;  // BytesDump of the output
  };
  const Case cases[] = {
      {"blank screen", {}, "@X07 "},
      {"first cell yellow on blue", {{1, 1, 14, 1, 'Y'}}, "@X1EY@X07"},
      {"a space never changes the foreground",
       {{1, 1, 4, 0, 'a'}, {2, 1, 4, 0, ' '}, {3, 1, 3, 0, ' '}, {4, 1, 3, 0, 'b'}},
       "@X04a  @X03b@X07"},
      {"coloured spaces after the text are written", tenThenColouredSpaces,
       "@X07" + std::string(10, 'x') + std::string(70, ' ')},
      {"ending in 07 adds nothing", {{1, 1, 7, 0, 'a'}}, "@X07a"},
      {"a blink change always writes a code",
       {{1, 1, 7, 0, 'a'}, {2, 1, 7 + kBlink, 0, ' '}},
       "@X07a@X87 @X07"},
      {"a background change on a space writes a code",
       {{1, 1, 7, 0, 'a'}, {2, 1, 7, 1, ' '}},
       "@X07a@X17 @X07"},
      {"colours carry across the line end",
       {{1, 1, 14, 1, 'a'}, {1, 2, 14, 1, 'b'}},
       R"(@X1Ea\r\nb@X07)"},
      {"an empty row is one space", {{1, 1, 7, 0, 'a'}, {1, 3, 7, 0, 'b'}}, R"(@X07a\r\n \r\nb)"},
      {"@ and control characters are written raw",
       {{1, 1, 7, 0, '@'}, {2, 1, 7, 0, 9}},
       R"(@X07@\x09)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen;
    ResetScreenBuffer(screen);
    for (const Cell& cell : c.cells)
      SetCell(screen, cell.column, cell.row, cell.fore, cell.back, cell.ch);
    ScreenBuffer before = screen;
    EXPECT_EQ(BytesDump(EncodeScreen(EncodePcBoard, screen)), c.expected);
    EXPECT_EQ(ScreenDump(screen), ScreenDump(before)) << "the writer changed the screen";
  }
}

TEST(PcBoardCode, EveryAttributeComesBackThroughApplyCode) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    SCOPED_TRACE("attribute " + std::to_string(attribute));
    uint8_t fore = static_cast<uint8_t>((attribute & 15) + (attribute >= 128 ? kBlink : 0));
    uint8_t back = static_cast<uint8_t>((attribute >> 4) & 7);
    std::string code = PcBoardCode(fore, back);
    ASSERT_EQ(code.size(), 2u);
    EXPECT_EQ(std::stoi(code, nullptr, 16), attribute);
    EXPECT_EQ(code, [&] {
      std::string upper = code;
      for (char& c : upper) c = static_cast<char>(std::toupper(c));
      return upper;
    }());
    uint8_t readFore = 0;
    uint8_t readBack = 0;
    PcBoardApplyCode(code[0], code[1], readFore, readBack);
    EXPECT_EQ(readFore, fore);
    EXPECT_EQ(readBack, back);
  }
}

TEST(ReadPcBoardFile, MissingFileLeavesTheScreenAndItsCode) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  ReadPcBoardFile("/tmp/vfor-no-such-screen.pcb", screen);
  EXPECT_EQ(TakeIoStatus(), kFileNotFound);
  EXPECT_EQ(ScreenDump(screen), "");
}

}  // namespace
