// The Renegade reader on byte fixtures, the writer on small screens, and the
// file layer around both.
#include "formats/renegade.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/cell_dump.h"
#include "tests/support/temp_dir.h"

namespace {

using cell_dump::DecodeBytes;
using cell_dump::DumpScreen;
using cell_dump::EncodeScreen;
using cell_dump::PutText;

// Numbers 00 to 15 set the foreground and 16 to 23 the background, so |17 is background 1 and |23
// is background 7. The input is given as raw bytes here, while the expected dump spells control
// characters as \x escapes.
TEST(RenegadeReader, TableOfInputs) {
  struct Case {
    const char* name;
    // An input that contains a NUL needs its length spelled out, or the string would end there.
    // Some literals are split in two because a letter such as c right after \x07 would be read as
    // another hex digit.
    std::string bytes;
    std::string expected;
  };
  // Exactly one full row, so whatever follows it meets the reader at column 81. The wrap waits for
  // a next character: codes, a held pipe or a line end at that point must not add an empty row.
  const std::string eighty(80, 'x');
  const Case cases[] = {
      {"foreground code", "|14Hi", "r1 14/0:Hi"},
      {"background then black foreground", "|17|00text", "r1 0/1:text"},
      {"last two backgrounds", "|22a|23b", "r1 7/6:a 7/7:b"},
      {"invalid second digits vanish with their pipe", "a|24b|1Ac|0", "r1 7/0:abc|0"},
      {"pipe before a non-code byte is dropped", "|3x", "r1 7/0:3x"},
      {"double pipe stores one and starts nothing", "||16", "r1 7/0:|16"},
      {"second digit pipe starts the next code", "|1|14x", "r1 14/0:x"},
      {"code cut by a line end is text", "ab|1\r\ncd", "r1 7/0:ab|1\nr2 7/0:cd"},
      {"held pipe survives the line end", "ab|\r\n14cd", "r1 7/0:ab\nr2 14/0:cd"},
      {"colours carry over lines", "|12|20red\r\nstill", "r1 12/4:red\nr2 12/4:still"},
      {"empty line gives an empty row", "a\r\n\r\nb", "r1 7/0:a\nr3 7/0:b"},
      {"bare carriage return ends a line", "a\rb", "r1 7/0:a\nr2 7/0:b"},
      {"bare line feed is a character", "a\nb", "r1 7/0:a\\x0ab"},
      {"control bytes are stored as they are",
       std::string("a\tb\x07"
                   "c\0d",
                   7),
       "r1 7/0:a\\x09b\\x07c\\x00d"},
      {"ctrl-z ends the input",
       "ab\x1a"
       "cd",
       "r1 7/0:ab"},
      {"85 characters wrap to the next row", eighty + "yyyyy\r\nz",
       "r1 7/0:" + eighty + "\nr2 7/0:yyyyy\nr3 7/0:z"},
      {"a full line and its line end make one row", eighty + "\r\ny",
       "r1 7/0:" + eighty + "\nr2 7/0:y"},
      {"a code at column 81 colours the wrapped character", eighty + "|14|17y",
       "r1 7/0:" + eighty + "\nr2 14/1:y"},
      // The writer ends a full row on blue with "|16": that must not start a row.
      {"codes after a full row start no row", "|17" + eighty + "|16\r\ny",
       "r1 7/1:" + eighty + "\nr2 7/0:y"},
      {"held pipe after a full row starts no row", eighty + "|\r\n14y",
       "r1 7/0:" + eighty + "\nr2 14/0:y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DumpScreen(DecodeBytes(DecodeRenegade, c.bytes)), c.expected);
  }
}

TEST(RenegadeReader, StopsAfterRowFifty) {
  std::string bytes;
  for (int line = 1; line <= 60; ++line) bytes += "|0" + std::to_string(line % 10) + "L\r\n";
  ScreenBuffer screen = DecodeBytes(DecodeRenegade, bytes);
  EXPECT_EQ(CellAt(screen, 1, 50), (ScreenCell{0, 0, 'L'}));
  EXPECT_EQ(CellAt(screen, 1, 51), ScreenCell{}) << "nothing goes below row 50";
  // A character wrapping off row 50 is dropped, also in the margin.
  ScreenBuffer wrapped = DecodeBytes(DecodeRenegade, std::string(49, '\r') + std::string(81, 'w'));
  // Each of the 49 bare carriage returns ends a row, so the w's begin on row 50; 80 of them fill
  // it and the 81st must be stored neither below nor in column 81.
  EXPECT_EQ(CellAt(wrapped, 80, 50).ch, 'w');
  EXPECT_EQ(CellAt(wrapped, 1, 51), ScreenCell{});
  EXPECT_EQ(CellAt(wrapped, 81, 50), ScreenCell{});
}

TEST(RenegadeWriter, TableOfScreens) {
  struct Case {
    const char* name;
    void (*draw)(ScreenBuffer& screen);
    const char* expected;
  };
  // Each output opens with a background code. Spaces take no foreground code, a coloured
  // background is closed with |16 before the line end, and the foreground runs on over rows until
  // a closing |07, which is left out if it would change nothing.
  const Case cases[] = {
      {"blank screen", [](ScreenBuffer&) {}, "|16|07 "},
      {"yellow on blue first cell", [](ScreenBuffer& s) { PutText(s, 1, 1, 14, 1, "A"); },
       "|17|14A|16|07"},
      {"blinking red has no code of its own",
       [](ScreenBuffer& s) { PutText(s, 1, 1, 4 + kBlink, 0, "x"); }, "|16x"},
      {"coloured row end goes back to 16",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 7, 0, "a");
         // A blue space at the row's end makes the writer put |16 ahead of the line end, so row 2
         // starts on black without a code of its own.
         PutText(s, 2, 1, 7, 1, " ");
         PutText(s, 1, 2, 7, 0, "b");
       },
       "|16|07a|17 |16\r\nb"},
      {"spaces take no foreground code",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 4, 0, "a");
         PutText(s, 2, 1, 3, 0, " ");
         PutText(s, 3, 1, 5, 0, " ");
         // The b has the same colour as the a, and the spaces between them changed nothing in the
         // output, so no second |04 is needed.
         PutText(s, 4, 1, 4, 0, "b");
       },
       "|16|04a  b|07"},
      {"first cell a coloured space", [](ScreenBuffer& s) { PutText(s, 1, 1, 3, 0, " A"); },
       "|16 |03A|07"},
      {"foreground carries over rows",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 12, 0, "x");
         PutText(s, 1, 2, 12, 0, "y");
       },
       "|16|12x\r\ny|07"},
      {"empty middle row is one space",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 7, 0, "a");
         PutText(s, 1, 3, 7, 0, "b");
       },
       "|16|07a\r\n \r\nb"},
      {"trailing coloured space on black is written",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 7, 0, "a");
         // Columns 2 to 9 were never drawn, yet this space at column 10 is not a default cell and
         // sets the row's length: nine spaces follow the a.
         PutText(s, 10, 1, 4, 0, " ");
       },
       "|16|07a         "},
      {"a pipe is written bare", [](ScreenBuffer& s) { PutText(s, 1, 1, 7, 0, "a|b"); },
       "|16|07a|b"},
      {"control bytes are written unchanged",
       [](ScreenBuffer& s) { PutText(s, 1, 1, 7, 0, "\t\x1a"); }, "|16|07\t\x1a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = cell_dump::BlankScreen();
    c.draw(screen);
    EXPECT_EQ(EncodeScreen(EncodeRenegade, screen), c.expected);
  }
}

TEST(RenegadeCodes, ForeAndBackCodes) {
  EXPECT_EQ(RenegadeForeCode(0), "00");
  EXPECT_EQ(RenegadeForeCode(15), "15");
  // Blinking has no number in this format, so a blinking foreground falls back to 07 whatever its
  // base colour.
  EXPECT_EQ(RenegadeForeCode(9 + kBlink), "07");
  EXPECT_EQ(RenegadeBackCode(0), "16");
  EXPECT_EQ(RenegadeBackCode(7), "23");
  uint8_t fore = 7, back = 0;
  RenegadeApplyForeCode('1', '3', fore);
  // Background digits count from 16: "21" gives 21 - 16 = 5.
  RenegadeApplyBackCode('2', '1', back);
  EXPECT_EQ(fore, 13);
  EXPECT_EQ(back, 5);
}

TEST(RenegadeFiles, WriteThenReadKeepsColoursWithoutBlink) {
  TempDir directory;
  std::string fileName = directory / "OUT.RGD";
  ScreenBuffer screen = cell_dump::BlankScreen();
  // Starting at column 3 leaves two default blanks in front, which come out after |16|07 and
  // before the change to |17|14.
  PutText(screen, 3, 1, 14, 1, "Hi|");
  PutText(screen, 1, 2, 12 + kBlink, 0, "blink");
  // Nothing may be pending before the write, so that the status taken after it belongs to the
  // write alone.
  ASSERT_EQ(TakeIoStatus(), 0);
  WriteRenegadeFile(fileName, screen);
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(cell_dump::FileBytes(fileName), "|16|07  |17|14Hi||16\r\n|07blink");
  // Reading into a fresh screen keeps cells of the drawn one from hiding something the reader
  // failed to store.
  ScreenBuffer back = cell_dump::BlankScreen();
  ReadRenegadeFile(fileName, back);
  EXPECT_EQ(TakeIoStatus(), 0);
  // The bare "|" cell meets the row's closing "|16": "||" stores one pipe, "16"
  // becomes text, and the blue background runs on into row 2.
  EXPECT_EQ(DumpScreen(back), "r1 7/0:   14/1:Hi|16\nr2 7/1:blink");
}

// The reader returns no result; a failed open shows only in the status taken afterwards, and the
// screen stays blank.
TEST(RenegadeFiles, MissingInputLeavesTheOpenFailurePending) {
  TempDir directory;
  ScreenBuffer screen = cell_dump::BlankScreen();
  ReadRenegadeFile(directory / "NONE.RGD", screen);
  EXPECT_EQ(TakeIoStatus(), kFileNotFound);
  EXPECT_EQ(DumpScreen(screen), "");
}

TEST(RenegadeFiles, CreateFailureWritesNothing) {
  TempDir directory;
  ScreenBuffer screen = cell_dump::BlankScreen();
  // An older status must not leak into the result: the check below expects the code of the failed
  // create, not this one.
  RecordIoStatus(kDiskReadError);  // discarded before the create
  // The parent folders do not exist, which gives kPathNotFound; a missing file in an existing
  // folder gives kFileNotFound, as in the test above.
  WriteRenegadeFile(directory / "NO/SUCH/DIR.RGD", screen);
  EXPECT_EQ(TakeIoStatus(), kPathNotFound);
}

}  // namespace
