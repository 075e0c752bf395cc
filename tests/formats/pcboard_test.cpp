// The PCBoard reader and writer on small byte strings and screens.
#include "formats/pcboard.h"

#include <gtest/gtest.h>

#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/byte_dump.h"
#include "tests/support/cell_dump.h"
#include "tests/support/temp_dir.h"

namespace {

using byte_dump::BytesDump;
using byte_dump::FromDump;
using cell_dump::DecodeBytes;
using cell_dump::DumpScreen;

// Each row passes through three helpers: FromDump turns the escaped spelling into raw bytes,
// DecodeBytes runs DecodePcBoard over them, and DumpScreen spells the cells as row,
// foreground/background and text. Code 9F shows the arithmetic: the low digit F is foreground 15,
// the high digit 9 is background 1 plus the blink bit, so the dump reads 143/1 (15 + 128).
TEST(DecodePcBoard, TableOfByteStrings) {
  struct Case {
    const char* name;
    std::string bytes;  // as BytesDump spells them
    std::string expected;
  };
  // Several rows pin down the @ that the reader holds between bytes. In "@X@X1Ea" the second @ is
  // no digit, so "@X@" is shown, yet that @ stays held and the X1E after it still sets yellow on
  // blue. A row of default blanks is left out of the dump, which is why the empty-line case goes
  // from r1 to r3.
  const Case cases[] = {
      {"code 1E", "@X1EHi", "r1 14/1:Hi"},
      {"code 9F blinks", "@X9FHi", "r1 143/1:Hi"},
      {"lower-case digit is text", "@X1eHi", "r1 7/0:@X1eHi"},
      {"letters past F are text", "@XZZ", "r1 7/0:@XZZ"},
      {"@@ shows one @ and holds the second", "@X1E@@X07a", "r1 14/1:@ 7/0:a"},
      {"@ before another byte is dropped", "A@b", "r1 7/0:Ab"},
      {"@X at a line end vanishes", R"(ab@X\r\nc)", "r1 7/0:ab\nr2 7/0:c"},
      {"@X and one digit at a line end are text", R"(ab@X1\r\nc)", "r1 7/0:ab@X1\nr2 7/0:c"},
      {"@X cut by a line end makes no code", R"(@X\r\n1E)", "r2 7/0:1E"},
      {"a held @ survives the line end", R"(a@\r\nX1Eb)", "r1 7/0:a\nr2 14/1:b"},
      {"@ as first digit is shown and held", "@X@X1Ea", "r1 7/0:@X@ 14/1:a"},
      {"@ as second digit is shown and held", "@X1@X0Fa", "r1 7/0:@X1@ 15/0:a"},
      {"@X at the end of input vanishes", "a@X", "r1 7/0:a"},
      {"@X and one digit before Ctrl-Z are text", R"(a@X1\x1ab)", "r1 7/0:a@X1"},
      {"Ctrl-Z ends the input", R"(a\x1ab)", "r1 7/0:a"},
      {"colours carry across lines", R"(@X1Ea\r\nb)", "r1 14/1:a\nr2 14/1:b"},
      {"an empty line is an empty row", R"(a\r\n\r\nb)", "r1 7/0:a\nr3 7/0:b"},
      {"a bare carriage return ends a line", R"(a\rb)", "r1 7/0:a\nr2 7/0:b"},
      {"a line of 85 characters wraps", std::string(85, 'x') + R"(\r\nz)",
       "r1 7/0:" + std::string(80, 'x') + "\nr2 7/0:xxxxx\nr3 7/0:z"},
      {"tab, bell and form feed become spaces; byte 1 stays", R"(a\x09b\x07c\x0cd\x01)",
       R"(r1 7/0:a b c d\x01)"},
      {"line feeds alone are spaces", R"(a\nb\nc)", "r1 7/0:a b c"},
      {"a blanked control keeps its colours", R"(@X1E\x09)", "r1 14/1: "},
      {"NUL becomes a space", R"(a\x00b)", "r1 7/0:a b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DumpScreen(DecodeBytes(DecodePcBoard, FromDump(c.bytes))), c.expected);
  }
}

// Calls the decoder directly, not through DecodeBytes, because the screen must hold its markers
// before decoding starts. Row 51 is margin; the marker's colours and character differ from all
// that this input holds, so a write past row 50 shows up, in columns 0 and 81 too.
TEST(DecodePcBoard, StopsAtRowFifty) {
  ScreenBuffer screen = cell_dump::BlankScreen();
  ScreenCell sentinel{1, 2, '#'};
  for (int column = 0; column <= kScreenColumns + 1; ++column)
    SetCell(screen, column, kScreenRows + 1, sentinel);
  // 49 short lines, then a line that wraps past row 50, then more lines.
  std::string bytes;
  for (int line = 1; line <= 49; ++line) bytes += "abc\r\n";
  // The 49 short lines put this one on row 50: 80 characters fill it, and the other 5 have nowhere
  // to go.
  bytes += std::string(85, 'w');
  for (int line = 1; line <= 10; ++line) bytes += "\r\nmore";
  ByteInput input(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  DecodePcBoard(input, screen);
  for (int column = 0; column <= kScreenColumns + 1; ++column)
    ASSERT_EQ(CellAt(screen, column, kScreenRows + 1), sentinel) << "column " << column;
  std::string dump = DumpScreen(screen);
  // The last row of the dump must be the 80 w's alone, so neither the wrapped tail nor a later
  // "more" may overwrite row 50.
  EXPECT_EQ(dump.substr(dump.rfind('\n') + 1), "r50 7/0:" + std::string(80, 'w'));
}

// One cell to draw; the tables list the values in this order, and fore includes kBlink when the
// cell blinks.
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
  // The output opens with a code, and a later one follows only when the change can be seen. A new
  // foreground on a space waits for the next visible character: the space in colour 3 is written
  // bare and @X03 comes just before the b. A background or blink change cannot wait, since it
  // shows on a space too. The closing @X07 is left out when 07 is already in force.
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
    ScreenBuffer screen = cell_dump::BlankScreen();
    for (const Cell& cell : c.cells)
      SetCell(screen, cell.column, cell.row, cell.fore, cell.back, cell.ch);
    // The dump taken before encoding is compared again afterwards, so a writer that altered the
    // screen while working would fail even with the right bytes.
    std::string before = DumpScreen(screen);
    std::string bytes;
    ByteOutput output(bytes);
    EncodePcBoard(screen, output);
    EXPECT_EQ(BytesDump(bytes), c.expected);
    EXPECT_EQ(DumpScreen(screen), before) << "the writer changed the screen";
  }
}

TEST(PcBoardCode, EveryAttributeComesBackThroughApplyCode) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    SCOPED_TRACE("attribute " + std::to_string(attribute));
    // An attribute byte holds the foreground in bits 0 to 3, the background in bits 4 to 6 and
    // blink in bit 7. For 0x9E that gives foreground 14 + kBlink, background 1 and the code "9E".
    uint8_t fore = static_cast<uint8_t>((attribute & 15) + (attribute >= 128 ? kBlink : 0));
    uint8_t back = static_cast<uint8_t>((attribute >> 4) & 7);
    std::string code = PcBoardCode(fore, back);
    ASSERT_EQ(code.size(), 2u);
    EXPECT_EQ(std::stoi(code, nullptr, 16), attribute);
    // std::stoi accepts hex digits in either case, so the case needs its own check: the reader
    // takes a lower-case digit as text.
    EXPECT_FALSE(std::islower(static_cast<unsigned char>(code[0])) ||
                 std::islower(static_cast<unsigned char>(code[1])));
    uint8_t readFore = 0;
    uint8_t readBack = 0;
    PcBoardApplyCode(code[0], code[1], readFore, readBack);
    EXPECT_EQ(readFore, fore);
    EXPECT_EQ(readBack, back);
  }
}

TEST(ReadPcBoardFile, MissingFileLeavesTheScreenAndItsCode) {
  TempDir directory;
  ScreenBuffer screen = cell_dump::BlankScreen();
  ReadPcBoardFile(directory / "missing.pcb", screen);
  EXPECT_EQ(TakeIoStatus(), kFileNotFound);
  EXPECT_EQ(DumpScreen(screen), "");
}

}  // namespace
