// The ANSI reader's byte walk: small inputs and the cells they leave, margin
// rows and columns included.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "formats/ansi.h"
#include "tests/support/screen_dump.h"

namespace {

using namespace std::string_literals;

// Feeds byte strings to DecodeAnsi and compares the whole screen as text. DecodeToDump wraps the
// string in a ByteInput, decodes it into a new buffer and returns DumpScreen's lines, and RunCases
// does this for each row of a table. A dump line gives the row, then runs of cells as
// foreground/background and text, so a stray write anywhere in the buffer shows up as a
// difference. Expected values depend on the cursor's column being the last one filled: a character
// goes to the column after it.
std::string DecodeToDump(const std::string& bytes) {
  ScreenBuffer screen{};
  ByteInput input(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  DecodeAnsi(input, screen);
  return DumpScreen(screen);
}

// Lines `first| cells` to `last| cells` of a dump, for screens an erase has coloured.
std::string Rows(int first, int last, const std::string& cells) {
  std::string out;
  // The line feed comes before each line, so the result can be appended straight to the dump of
  // the row above.
  for (int row = first; row <= last; ++row) out += "\n" + std::to_string(row) + "|" + cells;
  return out;
}

struct Case {
  const char* name;
  std::string input;
  std::string expected;  // DumpScreen of the result
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Names the case in a failure, since all cases of a table share one EXPECT_EQ.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeToDump(c.input), c.expected);
  }
}

TEST(DecodeAnsi, CursorMovesAndTheirClamps) {
  // After 75 characters the column is 75; forward 10 gives 85, which wraps to 5 on the next row,
  // so y lands in column 6. Forward 300 is 300 - 256 = 44 and z lands in column 45. Down 255 from
  // row 1 gives 256, which is 0 in eight bits. Moving up past the top leaves the row alone, while
  // moving back past the left edge stops at 0. A parameter of 0 counts as 1 for up, but as 0 for
  // the other three.
  RunCases({
      {"empty input leaves every cell default", "", ""},
      {"up past row 1 is refused, not clamped", "\n\nab\x1b[5Ac", "3| 7/0 \"abc\""},
      {"up to row 0 is refused too", "\n\nab\x1b[3Ac", "3| 7/0 \"abc\""},
      {"up by 0 moves one row", "\n\nab\x1b[0Ac", "2| 7/0 \"  c\"\n3| 7/0 \"ab\""},
      {"down by 0 and forward by 0 move nothing", "a\x1b[0B\x1b[0Cb", "1| 7/0 \"ab\""},
      {"down keeps the column", "ab\x1b[2Bc", "1| 7/0 \"ab\"\n3| 7/0 \"  c\""},
      {"down past row 50 ends the reading", "\x1b[50Bx", ""},
      {"down past 255 wraps to margin row 0", "\x1b[255Bx\ny", "0| 7/0 \"x\"\n1| 7/0 \" y\""},
      {"forward past column 80 wraps to the next row", "ab\x1b[79Cc",
       "1| 7/0 \"ab\"\n2| 7/0 \" c\""},
      {"forward 10 from column 75", std::string(75, 'x') + "\x1b[10Cy",
       "1| 7/0 'x'*75\n2| 7/0 ' '*5 \"y\""},
      {"forward 300 is taken modulo 256", "\x1b[300Cz", "1| 7/0 ' '*44 \"z\""},
      {"back past column 1 clamps to 0", "abc\x1b[9Dz", "1| 7/0 \"zbc\""},
      {"back without parameter moves one", "abc\x1b[Dz", "1| 7/0 \"abz\""},
      {"back by 0 moves nothing", "abc\x1b[0Dz", "1| 7/0 \"abcz\""},
  });
}

TEST(DecodeAnsi, CursorPositionForms) {
  // Row 300 becomes 300 - 256 = 44. For column 256 the stored column is 255, and the next
  // character adds one and wraps to margin column 0, so y follows in column 1. An empty parameter
  // is skipped and not counted as 1, which makes ";5" the single parameter 5, a row.
  RunCases({
      {"row only", "\x1b[2Hx", "2| 7/0 \"x\""},
      {"no parameter homes", "abc\x1b[Hx", "1| 7/0 \"xbc\""},
      {"row 0 is row 1", "abc\x1b[0Hx", "1| 7/0 \"xbc\""},
      {"row and column with H", "\x1b[2;5Hx", "2| 7/0 \"    x\""},
      {"row and column with f", "\x1b[2;5fx", "2| 7/0 \"    x\""},
      {"row 0 with a column", "\x1b[0;5Hx", "1| 7/0 \"    x\""},
      {"an empty parameter leaves no trace", "\x1b[;5Hx", "5| 7/0 \"x\""},
      {"column 0 and 1 are both column 1", "\x1b[3;0Hx\x1b[4;1Hy", "3| 7/0 \"x\"\n4| 7/0 \"y\""},
      {"row 300 keeps 8 bits: 44", "\x1b[300;1Hx", "44| 7/0 \"x\""},
      {"a row past 50 ends the reading at once", "\x1b[60;1Hxyz", ""},
      {"column 256 wraps the next character into margin column 0", "\x1b[1;256Hxy",
       "1| [0] 7/0 \"x\" 7/0 \"y\""},
  });
}

TEST(DecodeAnsi, EraseScreenAndLine) {
  // Colour 137 is blink 128, bright 8 and blue 1. J drops the first two and fills with 1/2 as far
  // as column 81 and row 51, and K keeps them. In the carriage return case the cursor stands at
  // column 3, so K fills columns 4 to 80, 77 cells. K always leaves the column at 80: from 201 it
  // goes back to 80, five back is 75, and x lands in column 76.
  RunCases({
      {"J homes the cursor", "abc\x1b[2Jx", "1| 7/0 \"x\""},
      {"J erases in the colours without bold and blink, margins too", "ab\x1b[1;5;34;42m\x1b[1Jx",
       "1| 137/2 \"x\" 1/2 ' '*80" + Rows(2, 51, " 1/2 ' '*81")},
      {"K erases from the next column in bold blinking colours", "ab\x1b[1;5;34;42m\x1b[K",
       "1| 7/0 \"ab\" 137/2 ' '*78"},
      {"K leaves the column at 80", "Hello\x1b[Ky", "1| 7/0 \"Hello\"\n2| 7/0 \"y\""},
      {"K after a carriage return and a move", "abcdef\r\x1b[3C\x1b[31;44m\x1b[0Kx",
       "1| 7/0 \"abc\" 4/1 ' '*77\n2| 4/1 \"x\""},
      {"K sets a column past 80 back to 80", "\x1b[1;201H\x1b[K\x1b[5Dx", "1| 7/0 ' '*75 \"x\""},
      {"K at column 80 erases nothing", std::string(80, 'a') + "\x1b[44m\x1b[Kb",
       "1| 7/0 'a'*80\n2| 7/1 \"b\""},
  });
}

TEST(DecodeAnsi, SaveAndRestore) {
  // The saved place starts as column 1 of row 1, counted as filled, so a restore with no save
  // before it puts the next character in column 2.
  RunCases({
      {"restore returns to the saved place", "ab\x1b[s\n\nxy\x1b[uz",
       "1| 7/0 \"abz\"\n3| 7/0 \"  xy\""},
      {"restore before any save goes to column 2", "abc\x1b[uz", "1| 7/0 \"azc\""},
  });
}

TEST(DecodeAnsi, GraphicRendition) {
  // Numbers have at most three digits: "0051" splits into 005, blink, and 1, bold, giving 128 + 8
  // + 7 = 143. Of eleven parameters the ninth (bold) and the tenth (32, green) still apply, 8 + 2
  // = 10, and the eleventh, blink, is dropped.
  RunCases({
      {"no parameter changes nothing", "\x1b[1;31mx\x1b[my", "1| 12/0 \"xy\""},
      {"0 resets colours, bold and blink", "\x1b[1;5;31;44mx\x1b[0my", "1| 140/1 \"x\" 7/0 \"y\""},
      {"bold and blink in any order", "\x1b[5;1;36;41mb", "1| 139/4 \"b\""},
      {"codes apply in order", "\x1b[1;31;0;32mx", "1| 2/0 \"x\""},
      {"foregrounds in ANSI order",
       "\x1b[30ma\x1b[31mb\x1b[32mc\x1b[33md\x1b[34me\x1b[35mf\x1b[36mg\x1b[37mh",
       "1| 0/0 \"a\" 4/0 \"b\" 2/0 \"c\" 6/0 \"d\" 1/0 \"e\" 5/0 \"f\" 3/0 \"g\" 7/0 \"h\""},
      {"backgrounds in ANSI order",
       "\x1b[40ma\x1b[41mb\x1b[42mc\x1b[43md\x1b[44me\x1b[45mf\x1b[46mg\x1b[47mh",
       "1| 7/0 \"a\" 7/4 \"b\" 7/2 \"c\" 7/6 \"d\" 7/1 \"e\" 7/5 \"f\" 7/3 \"g\" 7/7 \"h\""},
      {"other codes do nothing", "\x1b[2;4;7;22;38;39;48;49;99mx", "1| 7/0 \"x\""},
      {"a fourth digit starts the next number: 005 then 1", "\x1b[0051mx", "1| 143/0 \"x\""},
      {"the tenth parameter applies, the eleventh does not", "\x1b[0;0;0;0;0;0;0;0;1;32;5mx",
       "1| 10/0 \"x\""},
  });
}

TEST(DecodeAnsi, SequencesThatSwallowOrEndEarly) {
  // With ESC and "[" in front, 251 semicolons fill the first 253 bytes of a sequence and leave two
  // of the 255 whose parameters count.
  const std::string filler(251, ';');
  // Swallowed bytes follow from the set of final characters: "?7h" does not end at h, so b is lost
  // and the m of the next sequence ends it. In "2Mab" the sequence runs to H, which takes the 2 as
  // a row. For the limit, the 4 and 5 of "451" are bytes 254 and 255, so 45 applies and the 1 is
  // cut off; a single digit that is itself byte 255 is ignored.
  RunCases({
      {"a private mode runs on to the next final character", "a\x1b[?7hb\x1b[0mc", "1| 7/0 \"ac\""},
      {"h and M are not final characters", "\x1b[2Mab\x1b[Hc", "2| 7/0 \"c\""},
      {"line ends inside a sequence belong to it", "a\x1b[\r\n5Cb", "1| 7/0 \"a\" ' '*5 \"b\""},
      {"an ESC inside a sequence belongs to it", "\x1b[31\x1b[1mx", "1| 12/0 \"x\""},
      {"input ending inside a sequence", "ab\x1b[31", "1| 7/0 \"ab\""},
      {"input ending right after ESC", "ab\x1b", "1| 7/0 \"ab\""},
      {"past 255 bytes the final character still acts", "\x1b[31" + filler + ";;m" + "x",
       "1| 4/0 \"x\""},
      {"parameters past byte 255 are dropped", "\x1b[" + filler + ";;;;31mx", "1| 7/0 \"x\""},
      {"a number may run into byte 255, not past it", "\x1b[" + filler + "451mx", "1| 7/5 \"x\""},
      {"a lone digit at byte 255 is no parameter", "\x1b[;" + filler + "5mx", "1| 7/0 \"x\""},
  });
}

// A DOS terminal has wrapped once column 80 is written: ESC[A straight after
// that character moves up from column 1 of the next row. Any byte between, or a
// column 80 reached without a character, keeps the plain move up.
TEST(DecodeAnsi, MoveUpRightAfterColumn80) {
  const std::string full(80, 'a');
  // In the first case the move starts from row 2 and returns to row 1, so CR LF leads to row 2 and
  // no row is skipped. With a reset in between, the move starts from the full row itself: from row
  // 2 up to row 1, then CR LF back to row 2, where b overwrites the first a.
  RunCases({
      {"the writer's full row then a row", full + "\x1b[A\r\nb", "1| 7/0 'a'*80\n2| 7/0 \"b\""},
      {"up 2 from the wrapped row", "\n\n" + full + "\x1b[2Ab", "2| 7/0 \"b\"\n3| 7/0 'a'*80"},
      {"a character placed at column 80", "\x1b[2;80Hx\x1b[A\r\ny",
       "2| 7/0 ' '*79 \"x\"\n3| 7/0 \"y\""},
      {"up past row 1 from the wrapped row is refused", full + "\x1b[2Ab",
       "1| 7/0 'a'*80\n2| 7/0 \"b\""},
      {"a sequence between keeps the plain move", "\n" + full + "\x1b[0m\x1b[A\r\nb",
       "2| 7/0 \"b\" 'a'*79"},
      {"a carriage return between keeps the plain move", "\n" + full + "\r\x1b[Ab",
       "1| 7/0 \"b\"\n2| 7/0 'a'*80"},
      {"column 80 left by K keeps the plain move", "\n\nab\x1b[K\x1b[A\r\nc", "3| 7/0 \"cb\""},
  });
}

TEST(DecodeAnsi, ControlBytesAndRows) {
  // The byte 0 and Ctrl-Z strings are cut before the next letter because c and d would be read as
  // more digits of the hexadecimal escape, and the s suffix keeps the zero byte in the string. A
  // full row wraps only when another character comes, so CR LF straight after it moves down one
  // row. In the last case y is still stored in margin row 51, and z is not, as reading ends there.
  RunCases({
      {"tab, bell, backspace and 0 are stored as characters", "a\tb\x07\x08\x00"s + "c",
       "1| 7/0 \"a\\x09b\\x07\\x08\\x00c\""},
      {"line feed keeps the column", "abc\ndef", "1| 7/0 \"abc\"\n2| 7/0 \"   def\""},
      {"carriage return goes back to column 1", "abc\rX", "1| 7/0 \"Xbc\""},
      {"Ctrl-Z ends the input", "ab\x1a"s + "cd", "1| 7/0 \"ab\""},
      {"the 81st character starts row 2", std::string(80, 'a') + "y",
       "1| 7/0 'a'*80\n2| 7/0 \"y\""},
      {"CR LF after a full row does not skip a row", std::string(80, 'a') + "\r\ny",
       "1| 7/0 'a'*80\n2| 7/0 \"y\""},
      {"reading ends once the row passes 50", std::string(49, '\n') + "last\r\nmore",
       "50| 7/0 \"last\""},
      {"a wrap from column 80 of row 50 lands in margin row 51", "\x1b[50;80Hxyz",
       "50| 7/0 ' '*79 \"x\"\n51| 7/0 \"y\""},
  });
}

}  // namespace
