// The ANSI writer's exact bytes for small screens, every colour change of the
// pen included, and what the reader makes of them again.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "formats/ansi.h"

namespace {

// Compares the bytes EncodeAnsi produces for small screens with exact expected strings. A test
// lists runs of text, ScreenOf places them on a reset screen, Encode collects the output in a
// string, and RunCases wraps the expected body in the fixed start and end sequences. The start
// leaves the pen at grey on black, so the first coloured cell in each body is a change from 7/0.
// The last test sends a generated screen through writer and reader and compares the cells.
constexpr const char* kPrologue = "\x1b[0;40m\x1b[2J";
constexpr const char* kEpilogue = "\x1b[0m";

// One run of text on a single row, all in the same colours, starting at a column and row counted
// from 1.
struct Text {
  int column, row;
  uint8_t fore, back;
  std::string text;
};

// Runs are placed in order, so a later one overwrites an earlier one where they overlap. Cells
// that no run covers stay default blanks, which the writer may skip.
ScreenBuffer ScreenOf(const std::vector<Text>& texts) {
  ScreenBuffer screen{};
  ResetScreenBuffer(screen);
  for (const Text& t : texts)
    for (size_t i = 0; i < t.text.size(); ++i)
      SetCell(screen, t.column + static_cast<int>(i), t.row, t.fore, t.back,
              static_cast<uint8_t>(t.text[i]));
  return screen;
}

// Takes the screen by plain reference because encoding may change it: blanks are given the
// foreground of the pen. A caller that needs the original has to keep a copy.
std::string Encode(ScreenBuffer& screen) {
  std::string bytes;
  ByteOutput output(bytes);
  EncodeAnsi(screen, output);
  return bytes;
}

struct Case {
  const char* name;
  std::vector<Text> texts;
  std::string body;  // the bytes between the prologue and the epilogue
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = ScreenOf(c.texts);
    EXPECT_EQ(Encode(screen), kPrologue + c.body + kEpilogue);
  }
}

TEST(EncodeAnsi, BlanksRowsAndLineEnds) {
  // Between B in column 2 and C in column 6 lie three blanks, written as spaces; C to D leaves
  // five, and ESC[5C is shorter. Spaces would show in a coloured pen's background, so there a move
  // is used even for two. After column 80 the terminal has already wrapped, and ESC[A goes back up
  // so that the CR LF does not skip a row; the last row has no CR LF and needs none. Colour 20 has
  // low bits 4, red, and background 9 has 1, blue.
  RunCases({
      {"a blank screen is one empty row", {}, ""},
      {"short gaps as spaces, five or more as a move",
       {{1, 1, 7, 0, "AB"}, {6, 1, 7, 0, "C"}, {12, 1, 7, 0, "D"}},
       "AB   C\x1b[5CD"},
      {"four blanks at the row start", {{5, 1, 7, 0, "x"}}, "    x"},
      {"five blanks at the row start", {{6, 1, 7, 0, "x"}}, "\x1b[5Cx"},
      {"on a coloured pen even two blanks are a move",
       {{1, 1, 7, 1, "A"}, {4, 1, 7, 1, "B"}},
       "\x1b[44mA\x1b[2CB"},
      {"a space on blue between letters on black",
       {{1, 1, 7, 0, "A"}, {2, 1, 7, 1, " "}, {3, 1, 7, 0, "B"}},
       "A\x1b[44m \x1b[40mB"},
      {"coloured spaces at the row end are written, empty ones never",
       {{1, 1, 4, 0, "a"}, {2, 1, 7, 1, "  "}, {1, 2, 7, 0, "b"}},
       "\x1b[31ma\x1b[37;44m  \r\n\x1b[40mb"},
      {"only column 80 used, then another row",
       {{80, 1, 7, 0, "x"}, {1, 2, 7, 0, "y"}},
       "\x1b[79Cx\x1b[A\r\ny"},
      {"only column 80 used in the last row", {{80, 1, 7, 0, "x"}}, "\x1b[79Cx"},
      {"a full row is followed by a move up",
       {{1, 1, 7, 0, std::string(80, 'a')}, {1, 2, 7, 0, "b"}},
       std::string(80, 'a') + "\x1b[A\r\nb"},
      {"an empty row between two is only its line end",
       {{1, 1, 7, 0, "a"}, {1, 3, 7, 0, "c"}},
       "a\r\n\r\nc"},
      {"text only below row 24 writes nothing", {{1, 30, 7, 0, "x"}}, ""},
      {"row 25 is dropped",
       {{1, 24, 7, 0, "x"}, {1, 25, 7, 0, "y"}},
       [] {
         std::string body;
         // Rows 1 to 23 are empty and leave one line end each; x stands in row 24, and nothing may
         // follow for row 25.
         for (int i = 0; i < 23; ++i) body += "\r\n";
         return body + "x";
       }()},
      {"the pen carries across rows", {{1, 1, 4, 0, "a"}, {1, 2, 4, 0, "b"}}, "\x1b[31ma\r\nb"},
      {"blanks take the pen foreground before they are written",
       {{1, 1, 4, 1, "A"}, {2, 1, 7, 1, " "}, {3, 1, 4, 1, "B"}},
       "\x1b[31;44mA B"},
      {"control bytes are written as they stand", {{1, 1, 7, 0, "\t\x1b\x1a"}}, "\t\x1b\x1a"},
      {"colours out of range are written by their low bits", {{1, 1, 20, 9, "a"}}, "\x1b[31;44ma"},
  });
}

// A pen set by the letter a, then the letter b: the bytes between a and b are
// the change. Pens are red (31) on blue (44); cells are green (32) on blue or brown (43).
TEST(EncodeAnsi, EveryColourChange) {
  // The four pens are the colours 4, 12, 132 and 140 on background 1: red, with 8 added for bright
  // and 128 for blinking. Each string holds the change from the starting pen and the letter a.
  const std::string dark = "\x1b[31;44ma", bright = "\x1b[1;31;44ma", darkBlink = "\x1b[5;31;44ma",
                    brightBlink = "\x1b[1;5;31;44ma";
  // The four pens meet the four kinds of green, 2, 10, 130 and 138, each with a new and with the
  // same background. Gaining bright or blink needs just 1 or 5. Losing either takes a 0, which
  // also clears the background, so 44 is repeated even where it did not change: bright 12 to dark
  // 2 on blue is 0;32;44. One pair departs from this: bright blinking to bright blinking with a
  // new background has a full reset although nothing is lost.
  RunCases({
      {"same colours", {{1, 1, 4, 1, "a"}, {2, 1, 4, 1, "b"}}, dark + "b"},
      {"background only", {{1, 1, 4, 1, "a"}, {2, 1, 4, 6, "b"}}, dark + "\x1b[43mb"},

      {"dark to dark, new back", {{1, 1, 4, 1, "a"}, {2, 1, 2, 6, "b"}}, dark + "\x1b[32;43mb"},
      {"dark to dark", {{1, 1, 4, 1, "a"}, {2, 1, 2, 1, "b"}}, dark + "\x1b[32mb"},
      {"dark to bright, new back",
       {{1, 1, 4, 1, "a"}, {2, 1, 10, 6, "b"}},
       dark + "\x1b[1;32;43mb"},
      {"dark to bright", {{1, 1, 4, 1, "a"}, {2, 1, 10, 1, "b"}}, dark + "\x1b[1;32mb"},
      {"dark to dark blinking, new back",
       {{1, 1, 4, 1, "a"}, {2, 1, 130, 6, "b"}},
       dark + "\x1b[5;32;43mb"},
      {"dark to dark blinking", {{1, 1, 4, 1, "a"}, {2, 1, 130, 1, "b"}}, dark + "\x1b[5;32mb"},
      {"dark to bright blinking, new back",
       {{1, 1, 4, 1, "a"}, {2, 1, 138, 6, "b"}},
       dark + "\x1b[1;5;32;43mb"},
      {"dark to bright blinking", {{1, 1, 4, 1, "a"}, {2, 1, 138, 1, "b"}}, dark + "\x1b[1;5;32mb"},

      {"bright to dark, new back",
       {{1, 1, 12, 1, "a"}, {2, 1, 2, 6, "b"}},
       bright + "\x1b[0;32;43mb"},
      {"bright to dark", {{1, 1, 12, 1, "a"}, {2, 1, 2, 1, "b"}}, bright + "\x1b[0;32;44mb"},
      {"bright to bright, new back",
       {{1, 1, 12, 1, "a"}, {2, 1, 10, 6, "b"}},
       bright + "\x1b[32;43mb"},
      {"bright to bright", {{1, 1, 12, 1, "a"}, {2, 1, 10, 1, "b"}}, bright + "\x1b[32mb"},
      {"bright to dark blinking, new back",
       {{1, 1, 12, 1, "a"}, {2, 1, 130, 6, "b"}},
       bright + "\x1b[0;5;32;43mb"},
      {"bright to dark blinking",
       {{1, 1, 12, 1, "a"}, {2, 1, 130, 1, "b"}},
       bright + "\x1b[0;5;32;44mb"},
      {"bright to bright blinking, new back",
       {{1, 1, 12, 1, "a"}, {2, 1, 138, 6, "b"}},
       bright + "\x1b[5;32;43mb"},
      {"bright to bright blinking",
       {{1, 1, 12, 1, "a"}, {2, 1, 138, 1, "b"}},
       bright + "\x1b[5;32mb"},

      {"dark blinking to dark, new back",
       {{1, 1, 132, 1, "a"}, {2, 1, 2, 6, "b"}},
       darkBlink + "\x1b[0;32;43mb"},
      {"dark blinking to dark",
       {{1, 1, 132, 1, "a"}, {2, 1, 2, 1, "b"}},
       darkBlink + "\x1b[0;32;44mb"},
      {"dark blinking to bright, new back",
       {{1, 1, 132, 1, "a"}, {2, 1, 10, 6, "b"}},
       darkBlink + "\x1b[0;1;32;43mb"},
      {"dark blinking to bright",
       {{1, 1, 132, 1, "a"}, {2, 1, 10, 1, "b"}},
       darkBlink + "\x1b[0;1;32;44mb"},
      {"dark blinking to dark blinking, new back",
       {{1, 1, 132, 1, "a"}, {2, 1, 130, 6, "b"}},
       darkBlink + "\x1b[32;43mb"},
      {"dark blinking to dark blinking",
       {{1, 1, 132, 1, "a"}, {2, 1, 130, 1, "b"}},
       darkBlink + "\x1b[32mb"},
      {"dark blinking to bright blinking, new back",
       {{1, 1, 132, 1, "a"}, {2, 1, 138, 6, "b"}},
       darkBlink + "\x1b[1;32;43mb"},
      {"dark blinking to bright blinking",
       {{1, 1, 132, 1, "a"}, {2, 1, 138, 1, "b"}},
       darkBlink + "\x1b[1;32mb"},

      {"bright blinking to dark, new back",
       {{1, 1, 140, 1, "a"}, {2, 1, 2, 6, "b"}},
       brightBlink + "\x1b[0;32;43mb"},
      {"bright blinking to dark",
       {{1, 1, 140, 1, "a"}, {2, 1, 2, 1, "b"}},
       brightBlink + "\x1b[0;32;44mb"},
      {"bright blinking to bright, new back",
       {{1, 1, 140, 1, "a"}, {2, 1, 10, 6, "b"}},
       brightBlink + "\x1b[0;1;32;43mb"},
      {"bright blinking to bright",
       {{1, 1, 140, 1, "a"}, {2, 1, 10, 1, "b"}},
       brightBlink + "\x1b[0;1;32;44mb"},
      {"bright blinking to dark blinking, new back",
       {{1, 1, 140, 1, "a"}, {2, 1, 130, 6, "b"}},
       brightBlink + "\x1b[0;5;32;43mb"},
      {"bright blinking to dark blinking",
       {{1, 1, 140, 1, "a"}, {2, 1, 130, 1, "b"}},
       brightBlink + "\x1b[0;5;32;44mb"},
      {"bright blinking to bright blinking, new back: the full reset",
       {{1, 1, 140, 1, "a"}, {2, 1, 138, 6, "b"}},
       brightBlink + "\x1b[0;1;5;32;43mb"},
      {"bright blinking to bright blinking: the bare colour",
       {{1, 1, 140, 1, "a"}, {2, 1, 138, 1, "b"}},
       brightBlink + "\x1b[32mb"},
  });
}

// What the writer writes, the reader reads back: used cells keep their
// colours and characters, empty cells stay empty; full rows too, whose
// ESC[A comes right after the character in column 80.
TEST(EncodeAnsi, ReaderReadsBackWhatTheWriterWrote) {
  ScreenBuffer screen{};
  ResetScreenBuffer(screen);
  // A fixed seed gives the same screen on every run, so a failure can be repeated.
  uint32_t state = 12345;
  auto next = [&state](uint32_t range) {
    state = state * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after a few steps;
    // the lowest one simply alternates.
    return (state >> 16) % range;
  };
  // Stops at row 24, the last one the writer puts out; cells further down would be missing from
  // the result.
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 80; ++column) {
      if (next(3) == 0) continue;  // stays a default blank
      // Gives 0 to 15, with blink added for about one cell in four, so the largest value is 143
      // and fits the byte.
      uint8_t fore = static_cast<uint8_t>(next(16) + (next(4) == 0 ? kBlink : 0));
      uint8_t back = static_cast<uint8_t>(next(8));
      // About a quarter of the cells are spaces, to exercise the writer's handling of blanks; the
      // others run from '!' to 'z', which keeps out ESC and Ctrl-Z, bytes the reader would act on.
      uint8_t ch = next(4) == 0 ? ' ' : static_cast<uint8_t>('!' + next(90));
      SetCell(screen, column, row, fore, back, ch);
    }
  // The comparison below uses this copy and not the generated screen, since a blank may have taken
  // the pen's foreground and would differ from what was set.
  ScreenBuffer written = screen;
  std::string bytes = Encode(written);  // `written` is normalised now

  ScreenBuffer read{};
  ByteInput input(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  DecodeAnsi(input, read);
  for (int row = 1; row <= 24; ++row)
    for (int column = 1; column <= 80; ++column) {
      const ScreenCell& expected = CellAt(written, column, row);
      const ScreenCell& got = CellAt(read, column, row);
      SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
      // Empty cells are compared by being empty and no further: the writer skips them with moves
      // or spaces, so their exact contents are not kept.
      ASSERT_EQ(IsUsedCell(got), IsUsedCell(expected));
      if (IsUsedCell(expected)) {
        ASSERT_EQ(got, expected);
      }
    }
}

}  // namespace
