// The Wildcat! reader on byte fixtures (margin column 0 included), the writer
// on small screens, and the writer's own file handling.
#include "formats/wildcat.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/dos_files.h"
#include "tests/support/cell_dump.h"
#include "tests/support/temp_dir.h"

namespace {

using cell_dump::DecodeBytes;
using cell_dump::DumpMarginColumn;
using cell_dump::DumpScreen;
using cell_dump::EncodeScreen;
using cell_dump::PutText;

// Each input is checked twice, on the visible columns and on margin column 0. A carriage return
// starts the next row at column 0, so the byte after it lands in the margin: normally the line
// feed, but in "ab\rcd" the c, which leaves d in column 1.
TEST(WildcatReader, TableOfInputs) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
    std::string margin;  // column 0, where line ends leave their line feeds
  };
  std::string letters;
  // The alphabet repeats, so the characters around the row end can be told apart: the 81st is 'c'
  // and the 82nd is 'd'.
  for (int i = 0; i < 82; ++i) letters += static_cast<char>('a' + i % 26);
  // A code is two hex digits between at signs, background first: @1E@ is 14 on 1. Background
  // digits from 8 lose their top bit, so 8F gives 15 on 0 and F8 gives 8 on 7. Each half acts
  // alone: after 4C, the code G1 keeps background 4 and sets foreground 1, and 2Z then sets
  // background 2 and keeps the 1. Text of any other length between two at signs is dropped whole,
  // line ends included.
  const Case cases[] = {
      {"codes and a line end", "@1E@AB@07@C\r\nDE", "r1 14/1:AB 7/0:C\nr2 7/0:DE", "r2:\\x0a"},
      {"background 8 to F drops blink", "@8F@x@F8@y", "r1 15/0:x 8/7:y", ""},
      {"long code swallows a line end", "a@bc\r\nd@e", "r1 7/0:ae", ""},
      {"empty code is dropped", "@@x", "r1 7/0:x", ""},
      {"three-byte code is dropped", "@123@x", "r1 7/0:x", ""},
      {"unterminated code runs to the end", "ab@1E", "r1 7/0:ab", ""},
      {"colours carry over lines", "@0C@a\r\nb", "r1 12/0:a\nr2 12/0:b", "r2:12/0:\\x0a"},
      {"bare line feed is a character", "ab\ncd", "r1 7/0:ab\\x0acd", ""},
      {"bare carriage return loses the next character", "ab\rcd", "r1 7/0:ab\nr2 7/0:d", "r2:c"},
      {"empty line gives an empty row", "a\r\n\r\nb", "r1 7/0:a\nr3 7/0:b", "r2:\\x0a r3:\\x0a"},
      {"82 characters: the 81st is lost in the margin", letters + "\r\nyz",
       "r1 7/0:" + letters.substr(0, 80) + "\nr2 7/0:" + letters.substr(81, 1) + "\nr3 7/0:yz",
       "r2:" + letters.substr(80, 1) + " r3:\\x0a"},
      {"ctrl-z ends the input",
       "ab\x1a"
       "cd",
       "r1 7/0:ab", ""},
      {"ctrl-z ends a code too",
       "a@1\x1a"
       "E@b",
       "r1 7/0:a", ""},
      // Left open by the format; this reader takes a-f as A-F and leaves the
      // half of any other byte as it was.
      {"lower-case digits read as capitals", "@1e@x", "r1 14/1:x", ""},
      {"a non-digit keeps its half of the colour", "@4C@a@G1@b@2Z@c", "r1 12/4:a 1/4:b 1/2:c", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = DecodeBytes(DecodeWildcat, c.bytes);
    EXPECT_EQ(DumpScreen(screen), c.expected);
    // DumpScreen does not show column 0, so characters stored there need this second check.
    EXPECT_EQ(DumpMarginColumn(screen), c.margin);
  }
}

TEST(WildcatReader, StopsWhenRowFiftyOneWouldBegin) {
  std::string bytes;
  for (int line = 1; line <= 60; ++line) bytes += "@0" + std::to_string(line % 10) + "@L\r\n";
  ScreenBuffer screen = DecodeBytes(DecodeWildcat, bytes);
  EXPECT_EQ(CellAt(screen, 1, 50), (ScreenCell{0, 0, 'L'}));
  EXPECT_EQ(CellAt(screen, 1, 51), ScreenCell{});
  EXPECT_EQ(CellAt(screen, 0, 51), ScreenCell{}) << "the line feed after row 50 is not read";
  // One long line: row 1 takes 80 characters, every later row 81 (the first
  // in margin column 0). Past row 50 one character lands in margin row 51.
  ScreenBuffer wrapped = DecodeBytes(DecodeWildcat, std::string(80 + 49 * 81, 'w') + "xyz");
  // The 80 + 49 × 81 = 4049 w's end exactly at column 80 of row 50. The x is the next character
  // and goes to column 0 of row 51; y and z must not be stored.
  EXPECT_EQ(CellAt(wrapped, 80, 50).ch, 'w');
  EXPECT_EQ(CellAt(wrapped, 0, 51).ch, 'x');
  EXPECT_EQ(CellAt(wrapped, 1, 51), ScreenCell{}) << "the reading stops there";
}

TEST(WildcatWriter, TableOfScreens) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because the lambdas below capture nothing.
    void (*draw)(ScreenBuffer& screen);
    const char* expected;
  };
  // A first cell of exactly 7 on 0 gets an opening @07@. A blinking 7 does not: without its blink
  // it equals the starting colours, so only "x@07@" comes out. The closing @07@ follows the last
  // used row directly, with no line end between them.
  const Case cases[] = {
      {"blank screen", [](ScreenBuffer&) {}, "@07@ @07@"},
      {"code only where colours change",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 7, 0, "Hello");
         PutText(s, 7, 1, 14, 1, "World");
       },
       "@07@Hello @1E@World@07@"},
      {"spaces keep their own colours",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 4, 0, "A");
         PutText(s, 2, 1, 3, 0, " ");
         PutText(s, 3, 1, 4, 0, "B");
       },
       "@04@A@03@ @04@B@07@"},
      {"row ends at a coloured space",
       [](ScreenBuffer& s) {
         // Columns 2 to 9 are untouched, which gives the eight plain spaces before @05@. Only
         // plain 7 on 0 spaces are trimmed, so the coloured one at column 10 fixes where the row
         // ends.
         PutText(s, 1, 1, 7, 0, "x");
         PutText(s, 10, 1, 5, 0, " ");
       },
       "@07@x        @05@ @07@"},
      {"blink is dropped", [](ScreenBuffer& s) { PutText(s, 1, 1, 7 + kBlink, 0, "x"); }, "x@07@"},
      {"blinking grey space is not trimmed",
       [](ScreenBuffer& s) {
         // The untouched space at column 2 brings the @07@. The blinking one at column 3 has the
         // same colours once blink is dropped, so it adds a space but no code.
         PutText(s, 1, 1, 2, 0, "x");
         PutText(s, 3, 1, 7 + kBlink, 0, " ");
       },
       "@02@x@07@  @07@"},
      {"empty middle row is one space",
       [](ScreenBuffer& s) {
         PutText(s, 1, 1, 7, 0, "a");
         PutText(s, 1, 3, 7, 0, "b");
       },
       "@07@a\r\n \r\nb@07@"},
      {"first cell on blue gets its code from the loop",
       [](ScreenBuffer& s) { PutText(s, 1, 1, 7, 1, "A"); }, "@17@A@07@"},
      {"at signs and control bytes are written unchanged",
       [](ScreenBuffer& s) { PutText(s, 1, 1, 7, 0, "a@\n"); }, "@07@a@\n@07@"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenBuffer screen = cell_dump::BlankScreen();
    c.draw(screen);
    EXPECT_EQ(EncodeScreen(EncodeWildcat, screen), c.expected);
  }
}

// Attributes that cannot be read count as 0, that is, not read-only. Expecting true therefore also
// fails when the file is gone.
bool IsReadOnly(const std::string& fileName) {
  return (GetFileAttributes(fileName).value_or(0) & kReadOnlyAttribute) != 0;
}

TEST(WildcatFiles, ReplacesAReadOnlyFileAndKeepsItReadOnly) {
  TempDir directory;
  std::string fileName = directory / "OUT.WC3";
  cell_dump::WriteBytes(fileName, "old content");
  // Without the attribute the rest would test an ordinary overwrite, so a failure here ends the
  // test.
  ASSERT_TRUE(SetFileAttributes(fileName, kReadOnlyAttribute));
  ScreenBuffer screen = cell_dump::BlankScreen();
  PutText(screen, 1, 1, 14, 1, "Hi");
  WriteWildcatFile(fileName, screen);
  // Checked before the file is read back, so that a failure of the writer is not taken for one of
  // the reader.
  EXPECT_EQ(TakeIoStatus(), 0);
  // Compares the whole file, so leftover bytes of the longer old content would show.
  EXPECT_EQ(cell_dump::FileBytes(fileName), "@1E@Hi@07@");
  EXPECT_TRUE(IsReadOnly(fileName));
  ScreenBuffer back = cell_dump::BlankScreen();
  ReadWildcatFile(fileName, back);
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(DumpScreen(back), "r1 14/1:Hi");
}

// The pending code is what gets reported; the file it would have emptied is
// kept as it was, since only a complete write replaces a file.
TEST(WildcatFiles, PendingFailureStaysAndTheOldFileIsKept) {
  TempDir directory;
  std::string fileName = directory / "OUT.WC3";
  cell_dump::WriteBytes(fileName, "old content");
  ASSERT_TRUE(SetFileAttributes(fileName, kReadOnlyAttribute));
  ScreenBuffer screen = cell_dump::BlankScreen();
  PutText(screen, 1, 1, 7, 0, "lost");
  // Recorded last, after the fixture is complete, so the code is already pending when
  // WriteWildcatFile starts.
  RecordIoStatus(kDiskReadError);
  WriteWildcatFile(fileName, screen);
  EXPECT_EQ(TakeIoStatus(), kDiskReadError);
  EXPECT_EQ(cell_dump::FileBytes(fileName), "old content");
  EXPECT_TRUE(IsReadOnly(fileName));
}

TEST(WildcatFiles, CreateFailureLeavesItsCodeAndNoFile) {
  TempDir directory;
  ScreenBuffer screen = cell_dump::BlankScreen();
  // The folders NO and SUCH are never made, so the create fails on the path and not on the file
  // name.
  WriteWildcatFile(directory / "NO/SUCH/OUT.WC3", screen);
  EXPECT_EQ(TakeIoStatus(), kPathNotFound);
  // With a code pending, the create's own failure replaces it.
  RecordIoStatus(kDiskReadError);
  WriteWildcatFile(directory / "NO/SUCH/OUT.WC3", screen);
  EXPECT_EQ(TakeIoStatus(), kPathNotFound);
}

TEST(WildcatFiles, MissingInputLeavesTheOpenFailurePending) {
  TempDir directory;
  ScreenBuffer screen = cell_dump::BlankScreen();
  // Here the folder exists and only the file is missing, which gives a different code from a
  // missing folder. The screen must stay blank.
  ReadWildcatFile(directory / "NONE.WC3", screen);
  EXPECT_EQ(TakeIoStatus(), kFileNotFound);
  EXPECT_EQ(DumpScreen(screen), "");
}

}  // namespace
