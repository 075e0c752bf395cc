// The VBBS menu reader and writer on small byte strings and screens, the
// writer's read-back property, and the reader's fatal file failures.
#include "formats/vbbs.h"

#include <gtest/gtest.h>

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

// Copies the text as it stands, escapes included. Repeating R"(L\n)" therefore gives dump spelling
// that still has to go through FromDump, while "abc\n" gives real line feeds.
std::string Repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Rows 1 to `count`, each dumped as `cells`.
std::string Rows(std::string_view cells, int count) {
  std::string out;
  // The line break goes before each row but the first, so the result has no trailing break, as in
  // "r1 7/0:L\nr2 7/0:L".
  for (int row = 1; row <= count; ++row)
    out += (row > 1 ? "\nr" : "r") + std::to_string(row) + " " + std::string(cells);
  return out;
}

TEST(DecodeVbbs, TableOfByteStrings) {
  struct Case {
    const char* name;
    std::string bytes;  // as BytesDump spells them
    std::string expected;
  };
  // In the expected dumps, "r1 14/0:Hi" is row 1 with foreground 14 on background 0, and blank
  // rows are left out. Byte 3 announces a colour code. When the code is itself a 3, it acts as a
  // code and announces the next one too: in \x03\x03\xcbA the second 3 sets 0 on 4, then 203
  // brightens 0 to 8, so A is 8/4.
  const Case cases[] = {
      {"code then text, CR LF ends the line", R"(\x032Hi\r\nX)", "r1 14/0:Hi\nr2 7/0:X"},
      {"ETX before a line feed is dropped", R"(A\x03\nB)", "r1 7/0:A\nr2 7/0:B"},
      {"the line feed resets the colours", R"(\x034a\nb)", "r1 15/1:a\nr2 7/0:b"},
      {"ETX ETX then a digit", R"(\x03\x031A)", "r1 11/0:A"},
      {"the second ETX is a code too", R"(\x03\x03\xcbA)", "r1 8/4:A"},
      {"letters act in either case", R"(\x03cX\x03CY)", "r1 15/4:XY"},
      {"bright form brightens only dark colours", R"(\x03\x09a\x03{b\x03{c)", "r1 4/3:a 12/3:bc"},
      {"203 keeps the background, 204 sets 4", R"(\x03Ka\x03\xcbb\x03\xccc)",
       "r1 3/1:a 11/1:b 11/4:c"},
      {"foreground-only code keeps the background", R"(\x03L\x03\xc1x)", "r1 8/1:x"},
      {"carriage returns vanish anywhere", R"(\x032a\rb\r\r\nc)", "r1 14/0:ab\nr2 7/0:c"},
      {"control bytes are stored as they are", R"(a\x09b\x00\x0c)", R"(r1 7/0:a\x09b\x00\x0c)"},
      {"a line of 100 characters is cut at 80", std::string(100, 'x') + R"(\nY)",
       "r1 7/0:" + std::string(80, 'x') + "\nr2 7/0:Y"},
      {"Ctrl-Z ends the input", R"(a\x1ab)", "r1 7/0:a"},
      {"Ctrl-Z directly after ETX", R"(a\x03\x1ab)", "r1 7/0:a"},
      {"an empty line is an empty row", R"(a\n\nb)", "r1 7/0:a\nr3 7/0:b"},
      {"60 lines fill 50 rows", Repeat(R"(L\n)", 60), Rows("7/0:L", 50)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FromDump turns the spelled escapes into real bytes first; the decoder never sees a backslash
    // sequence.
    EXPECT_EQ(DumpScreen(DecodeBytes(DecodeVbbs, FromDump(c.bytes))), c.expected);
  }
}

TEST(DecodeVbbs, StopsAfterTheFiftiethLineFeed) {
  ScreenBuffer screen = cell_dump::BlankScreen();
  ScreenCell sentinel{1, 2, '#'};
  // Columns 0 and 81 are the margins on either side of the row, so a character stored anywhere in
  // row 51 would overwrite a sentinel.
  for (int column = 0; column <= kScreenColumns + 1; ++column)
    SetCell(screen, column, kScreenRows + 1, sentinel);
  // The fifty line feeds use up every row, so "below" would be the first text of row 51 if reading
  // went on.
  std::string bytes = Repeat("abc\n", 50) + "below";
  ByteInput input(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  DecodeVbbs(input, screen);
  for (int column = 0; column <= kScreenColumns + 1; ++column)
    ASSERT_EQ(CellAt(screen, column, kScreenRows + 1), sentinel) << "column " << column;
  EXPECT_EQ(DumpScreen(screen), Rows("7/0:abc", 50));
}

// Columns and rows count from 1. The field order matters because the cases fill it by position:
// {4, 1, 14, 0, 'H'} is an H in column 4 of row 1, colour 14 on 0.
struct Cell {
  int column, row;
  uint8_t fore, back, ch;
};

TEST(EncodeVbbs, TableOfScreens) {
  struct Case {
    const char* name;
    std::vector<Cell> cells;
    const char* expected;  // BytesDump of the output
  };
  // Codes such as 197 set only the foreground, so a new background needs a letter first: going
  // from 9/0 to 9/1 takes L, which gives 7/1, and then 197, which gives 9/1. A row that ends on a
  // coloured background closes with code 0, which sets 7 on 0. No decode row yields 4 on 0 or 7 on
  // 2, hence the light red and the white.
  const Case cases[] = {
      {"blank screen", {}, R"( \r\n)"},
      {"letter on blue at column 1", {{1, 1, 14, 1, 'A'}}, R"(\x03JA\x030\r\n)"},
      {"background change by a foreground-only code",
       {{1, 1, 9, 0, 'a'}, {2, 1, 9, 1, 'b'}},
       R"(\x037a\x03L\x03\xc5b\x030\r\n)"},
      {"both change, foreground-only code",
       {{1, 1, 7, 0, 'a'}, {2, 1, 13, 3, 'b'}},
       R"(a\x03Z\x03\xc6b\x030\r\n)"},
      {"both change, a code that sets both", {{1, 1, 14, 4, 'a'}}, R"(\x03Da\x030\r\n)"},
      {"only the foreground changes",
       {{1, 1, 12, 0, 'a'}, {2, 1, 10, 0, 'b'}},
       R"(\x036a\x035b\r\n)"},
      {"red on black is written as light red", {{1, 1, 4, 0, 'r'}}, R"(\x036r\r\n)"},
      {"light grey on green is written as white", {{1, 1, 7, 2, 'g'}}, R"(\x03Yg\x030\r\n)"},
      {"blink is dropped", {{1, 1, 14 + kBlink, 0, 'z'}}, R"(\x032z\r\n)"},
      {"leading spaces take the text's colour",
       {{4, 1, 14, 0, 'H'}, {5, 1, 14, 0, 'i'}},
       R"(\x032   Hi\r\n)"},
      {"coloured spaces at the row end are trimmed",
       {{1, 1, 7, 0, 'a'}, {2, 1, 4, 0, ' '}},
       R"(a\r\n)"},
      {"an empty row between two rows is one space",
       {{1, 1, 7, 0, 'a'}, {1, 3, 7, 0, 'b'}},
       R"(a\r\n \r\nb\r\n)"},
      {"each row starts from 7 on 0",
       {{1, 1, 10, 0, 'a'}, {1, 2, 10, 0, 'b'}},
       R"(\x035a\r\n\x035b\r\n)"},
      {"ETX, CR and LF characters are written raw",
       {{1, 1, 7, 0, 3}, {2, 1, 7, 0, 13}, {3, 1, 7, 0, 10}},
       R"(\x03\r\n\r\n)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own screen, because EncodeVbbs adjusts the cells it is given.
    ScreenBuffer screen = cell_dump::BlankScreen();
    for (const Cell& cell : c.cells)
      SetCell(screen, cell.column, cell.row, cell.fore, cell.back, cell.ch);
    EXPECT_EQ(BytesDump(cell_dump::EncodeScreen(EncodeVbbs, screen)), c.expected);
  }
}

// What the writer writes, its reader reads back: every cell keeps the colours
// it had after NormaliseBlanks and AdjustForegrounds, except 0 on 0 (its code
// 193 reads as 8) and 7 on 5 (its code "M" reads as 15).
ScreenCell ExpectedReadBack(ScreenCell cell) {
  // Applied to the expected cell only. The two pairs have different backgrounds, so at most one of
  // these changes takes effect.
  if (cell.fore == 0 && cell.back == 0) cell.fore = 8;
  if (cell.fore == 7 && cell.back == 5) cell.fore = 15;
  return cell;
}

// Encodes the screen, decodes the bytes into a second screen and compares every visible cell. The
// expected cells must be taken after EncodeVbbs has run, since that call may change colours in
// `screen`; a copy made beforehand would report those changes as mismatches.
void ExpectReadBack(ScreenBuffer& screen, const std::string& what) {
  SCOPED_TRACE(what);
  std::string bytes;
  ByteOutput output(bytes);
  EncodeVbbs(screen, output);  // leaves `screen` as the writer adjusted it
  ScreenBuffer readBack = DecodeBytes(DecodeVbbs, bytes);
  int mismatches = 0;
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      ScreenCell want = ExpectedReadBack(CellAt(screen, column, row));
      ScreenCell got = CellAt(readBack, column, row);
      // The count rises only for cells that differ, because || stops at a match. Five mismatches
      // are reported and the rest skipped; the test has failed by then.
      if (want == got || ++mismatches > 5) continue;
      // Only colours are printed, so a report with equal colours on both sides means that the
      // characters differ.
      ADD_FAILURE() << "column " << column << " row " << row << ": wrote " << int(want.fore) << "/"
                    << int(want.back) << " read " << int(got.fore) << "/" << int(got.back);
    }
}

TEST(EncodeVbbs, ReadsBackEveryColourPairAfterEveryOther) {
  // All 128 plain colour pairs, each written after each: 40 pairs per row
  // (first then second), so no pair straddles a row end.
  std::vector<ScreenCell> pairs;
  for (uint8_t back = 0; back < 8; ++back)
    for (uint8_t fore = 0; fore < 16; ++fore) pairs.push_back({fore, back, 'x'});
  // 128 × 128 pairs of two cells make 32768 cells. At 4000 cells a screen, that is eight full
  // screens and a ninth with 768.
  std::vector<ScreenCell> sequence;
  for (ScreenCell first : pairs)
    for (ScreenCell second : pairs) {
      sequence.push_back(first);
      sequence.push_back(second);
    }
  const size_t perScreen = kScreenColumns * kScreenRows;
  for (size_t start = 0; start < sequence.size(); start += perScreen) {
    ScreenBuffer screen = cell_dump::BlankScreen();
    for (size_t i = start; i < sequence.size() && i < start + perScreen; ++i) {
      size_t at = i - start;
      // `at` counts from 0 along the rows while cells count from 1: at 81 becomes column 2 of row
      // 2.
      SetCell(screen, static_cast<int>(at % kScreenColumns) + 1,
              static_cast<int>(at / kScreenColumns) + 1, sequence[i]);
    }
    // Two cells make one pair, so the screen starting at cell 4000 is named after pair 2000.
    ExpectReadBack(screen, "screen from pair " + std::to_string(start / 2));
  }
}

TEST(EncodeVbbs, ReadsBackBlinkingColoursAndSpaces) {
  ScreenBuffer screen = cell_dump::BlankScreen();
  int at = 0;
  for (int back = 0; back < 8; ++back)
    for (int fore = 0; fore < 16; ++fore)
      for (int blink = 0; blink < 2; ++blink)
        for (uint8_t ch : {uint8_t{'o'}, uint8_t{' '}}) {
          // The 512 cells run on across seven rows, each 'o' next to a space of the same colours,
          // so spaces are tested both inside a row and at the end of the last one.
          SetCell(screen, at % kScreenColumns + 1, at / kScreenColumns + 1,
                  static_cast<uint8_t>(fore + blink * kBlink), static_cast<uint8_t>(back), ch);
          ++at;
        }
  ExpectReadBack(screen, "blinking and plain, letters and spaces");
}

TEST(ReadVbbsFile, MatchesTheByteWalkAndHaltsOnFileFailures) {
  TempDir directory;
  std::string fileName = directory / "menu.mnu";
  cell_dump::WriteBytes(fileName, FromDump(R"(\x032Hi\r\n\x03Dx)"));
  ScreenBuffer screen = cell_dump::BlankScreen();
  // The line feed resets the colours, so the x on row 2 gets 14 on 4 from its own code D and
  // nothing from row 1.
  ReadVbbsFile(fileName, screen);
  EXPECT_EQ(DumpScreen(screen), "r1 14/0:Hi\nr2 14/4:x");
  EXPECT_EQ(TakeIoStatus(), 0);

  // A missing file fails to open; a directory opens but fails to read.
  EXPECT_EXIT(ReadVbbsFile(directory / "missing.mnu", screen), testing::ExitedWithCode(2),
              "Runtime error 2 at ");
  // EXPECT_EXIT runs the call in a child process, so the reader's exit does not end the test
  // program. The empty name leaves the path of the directory itself.
  EXPECT_EXIT(ReadVbbsFile(directory / "", screen), testing::ExitedWithCode(5),
              "Runtime error 5 at ");
}

}  // namespace
