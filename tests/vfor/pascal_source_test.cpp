// The generated Pascal program byte for byte: the head once in full, then the
// body of small screens as a table, then the file side.
#include "vfor/pascal_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/io_status.h"
#include "tests/support/temp_dir.h"

namespace {

// Everything before the CB line that ends the head, for every screen.
const std::string kHeadBeforeColours =
    "Program MyScreen;\r\n"
    "uses VFORLIB;\r\n"
    "\r\n"
    "{ Written by Vantrel Frame Oracle (VFOR) v1.00, a tool that  }\r\n"
    "{ turns BBS colour text screens into Pascal programs.        }\r\n"
    "{ This generated source is yours to use, change and share.   }\r\n"
    "{ VFOR itself is freeware: copy and share it freely, but     }\r\n"
    "{ never sell it.                                             }\r\n"
    "\r\n"
    "{ This source is designed to work with Borland Turbo Pascal  }\r\n"
    "{ v6.0 or compatible compilers.  The VFORLIB.TPU unit is     }\r\n"
    "{ required to compile this program.  VFORLIB.TPU contains    }\r\n"
    "{ operations for program display.                            }\r\n"
    "\r\n"
    "{ The screen drawing programs belong to their makers.        }\r\n"
    "{ The Pascal compiler and its names belong to their owners.  }\r\n"
    "\r\n"
    "\r\n"
    "BEGIN  {Begin Program}\r\n"
    "  SClear(7,0);\r\n";
// Comes straight after the last SWrite line: colours back to 7 on 0, a line end, then the end of
// the program. The table test cuts it off to get at the body.
const std::string kClosing = "  CB(7,0); WriteLn('');\r\nEND.   {End Program}\r\n";

// The count must not be negative: the cast would turn it into an enormous size.
std::string Repeat(int count, char ch) { return std::string(static_cast<size_t>(count), ch); }

// Bytes put on consecutive columns of one row, all in one colour.
struct TextRun {
  // Both count from 1, as SetCell does.
  int column, row;
  uint8_t fore, back;
  // May hold NUL bytes, but then it has to be built with an explicit length, as one of the cases
  // below does.
  std::string text;
};

// Puts the runs on a blank screen in the order given, so a later run wins where two overlap, and
// encodes the result into memory. A run does not wrap to the next row: text for two rows needs two
// runs.
std::string Encode(const std::vector<TextRun>& runs) {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  for (const TextRun& run : runs) {
    int column = run.column;
    for (char ch : run.text)
      SetCell(screen, column++, run.row, run.fore, run.back, static_cast<uint8_t>(ch));
  }
  std::string program;
  ByteOutput output(program);
  EncodePascalSource(screen, output);
  return program;
}

TEST(EncodePascalSource, BlankScreenIsTheWholeProgram) {
  // A screen with nothing on it still yields its first row, written as 80 spaces in 7 on 0.
  std::string program = Encode({});
  EXPECT_EQ(program, kHeadBeforeColours + "  CB(7,0);\r\n  SWrite('" + Repeat(80, ' ') + "');\r\n" +
                         kClosing);
  // Each comment line: "{", a space, 59 characters of text, "}".
  size_t start = 0;
  int comments = 0;
  while (start < program.size()) {
    size_t end = program.find("\r\n", start);
    std::string line = program.substr(start, end - start);
    // The BEGIN and END lines hold comments as well, but do not start with a brace and so are not
    // measured or counted.
    if (line.starts_with("{")) {
      SCOPED_TRACE(line);
      ++comments;
      // 1 + 1 + 59 + 1 = 62.
      EXPECT_EQ(line.size(), 62u);
      EXPECT_EQ(line.substr(0, 2), "{ ");
      EXPECT_EQ(line.back(), '}');
    }
    // Steps over both bytes of the line end. The program closes with one, so the last step lands
    // on its size and ends the loop.
    start = end + 2;
  }
  // The three blocks of the head have 5, 4 and 2 lines.
  EXPECT_EQ(comments, 11);
}

// Body lines in a short spelling: "{78* }" stands for 78 spaces.
std::string SpellBody(const std::vector<std::string>& lines) {
  std::string body;
  for (const std::string& line : lines) {
    for (size_t i = 0; i < line.size(); ++i) {
      size_t star = line.find('*', i);
      size_t close = line.find('}', i);
      // A group needs exactly one character between the star and the closing brace; any other
      // brace is copied as it stands. The npos check matters because npos + 2 wraps round to 1:
      // without it, a line starting with "{}" would pass as a group.
      if (line[i] == '{' && star != std::string::npos && close == star + 2) {
        // For "{78* }" at i = 0 the star is at 3 and the brace at 5, so the two characters from 1
        // give 78 and the one at 4 is the fill.
        body += Repeat(std::stoi(line.substr(i + 1, star - i - 1)), line[star + 1]);
        // Stops on the closing brace; the loop's own increment then moves past it.
        i = close;
      } else {
        body += line[i];
      }
    }
    body += "\r\n";
  }
  return body;
}

TEST(EncodePascalSource, BodiesOfSmallScreens) {
  struct Case {
    const char* name;
    std::vector<TextRun> runs;
    std::vector<std::string> body;  // from the head's CB line to the last SWrite line
  };
  // The limit of 80 counts characters as spelled in the source, not cells, and a colour change
  // starts a new count: after 'rrrrr' the next text takes 75 x and 5 y. A quote costs 2 and a
  // constant such as '#13' costs 5, and neither is split, so 79 letters plus a quote reach 81 and
  // 79 plus a constant reach 84. In 'ab'#13'cd' with 71 spaces the sum is 2 + 5 + 2 + 71 = 80,
  // which leaves 4 of the row's cells for the next text.
  const Case cases[] = {
      {"two letters on blue",
       {{1, 1, 14, 1, "Hi"}},
       {"  CB(14,1);", "  SWrite('Hi');", "  CB(7,0);  SWrite('{78* }');"}},
      {"only the foreground changes",
       {{1, 1, 14, 0, "A"}, {2, 1, 12, 0, "B"}},
       {"  CB(14,0);", "  SWrite('A');", "  CO(12,'t');  SWrite('B');",
        "  CO(7,'t');  SWrite('{78* }');"}},
      {"only the background changes",
       {{1, 1, 7, 1, "A"}, {2, 1, 7, 2, "B"}},
       {"  CB(7,1);", "  SWrite('A');", "  CO(2,'b');  SWrite('B');",
        "  CO(0,'b');  SWrite('{78* }');"}},
      {"both change, blinking foreground written as held",
       {{1, 1, 7, 0, "A"}, {2, 1, 143, 1, "B"}},
       {"  CB(7,0);", "  SWrite('A');", "  CB(143,1);  SWrite('B');",
        "  CB(7,0);  SWrite('{78* }');"}},
      {"blanks take the foreground of the text around them",
       {{3, 1, 14, 0, "a"}, {4, 1, 3, 0, " "}, {5, 1, 14, 0, "b"}},
       {"  CB(14,0);", "  SWrite('  a b');", "  CO(7,'t');  SWrite('{75* }');"}},
      {"cut every 80 characters, not at row ends",
       {{1, 1, 4, 0, "rrrrr"}, {6, 1, 7, 0, Repeat(75, 'x')}, {1, 2, 7, 0, Repeat(80, 'y')}},
       {"  CB(4,0);", "  SWrite('rrrrr');", "  CO(7,'t');  SWrite('{75*x}{5*y}');",
        "  SWrite('{75*y}');"}},
      {"doubled quotes: a text may reach 81 and the next may start with one",
       {{1, 1, 7, 0, Repeat(79, 'a') + "'"}, {1, 2, 7, 0, "'b"}},
       {"  CB(7,0);", "  SWrite('{79*a}''');", "  SWrite('''b{77* }');", "  SWrite(' ');"}},
      {"a carriage return is a constant of five characters",
       {{1, 1, 7, 0, "ab\rcd"}},
       {"  CB(7,0);", "  SWrite('ab'#13'cd{71* }');", "  SWrite('{4* }');"}},
      {"line feed first and end-of-file byte last in their texts",
       {{1, 1, 7, 0, "\n" + Repeat(78, 'x') + "\x1a"}},
       {"  CB(7,0);", "  SWrite(''#10'{75*x}');", "  SWrite('xxx'#26'');"}},
      {"a constant after 79 characters makes a text of 84",
       {{1, 1, 7, 0, Repeat(79, 'a') + "\r"}, {1, 2, 7, 0, "z"}},
       {"  CB(7,0);", "  SWrite('{79*a}'#13'');", "  SWrite('z{79* }');"}},
      {"other control bytes and graphics stay as they are",
       {{1, 1, 7, 0, std::string("\x00\x07\x08\x09\x1b\xb0\xff", 7)}},
       {"  CB(7,0);", "  SWrite('" + std::string("\x00\x07\x08\x09\x1b\xb0\xff", 7) + "{73* }');"}},
      {"cells below the last used row give nothing",
       {{1, 3, 7, 1, " "}, {1, 4, 3, 0, " "}},
       {"  CB(7,0);", "  SWrite('{80* }');", "  SWrite('{80* }');", "  CO(1,'b');  SWrite(' ');",
        "  CO(0,'b');  SWrite('{79* }');"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string program = Encode(c.runs);
    // These two assertions come first because the subtraction below assumes that head and closing
    // are both there; with either missing, the cut would take the wrong bytes.
    ASSERT_TRUE(program.starts_with(kHeadBeforeColours));
    ASSERT_TRUE(program.ends_with(kClosing));
    size_t bodyLength = program.size() - kHeadBeforeColours.size() - kClosing.size();
    EXPECT_EQ(program.substr(kHeadBeforeColours.size(), bodyLength), SpellBody(c.body));
  }
}

TEST(GeneratePascalSource, WritesTheProgramIntoANewFile) {
  TempDir dir;
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  SetCell(screen, 1, 1, 14, 1, 'H');
  // The expected text is encoded from a copy, so the screen handed to GeneratePascalSource is just
  // as SetCell left it, whatever the encoder does to its own.
  ScreenBuffer copy = screen;
  std::string expected;
  ByteOutput memory(expected);
  EncodePascalSource(copy, memory);

  // The result is dropped on purpose: a code left over from earlier work must not be taken for the
  // outcome of the call below.
  TakeIoStatus();
  GeneratePascalSource(dir / "SCREEN.PAS", screen);
  EXPECT_EQ(TakeIoStatus(), 0);
  EXPECT_EQ(ReadWholeFile(dir / "SCREEN.PAS"), expected);
}

TEST(GeneratePascalSource, FileThatCannotBeCreatedGetsNothing) {
  TempDir dir;
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  TakeIoStatus();
  GeneratePascalSource(dir / "missing/SCREEN.PAS", screen);
  // The create failure stays the recorded code; no close replaces it.
  EXPECT_EQ(TakeIoStatus(), kPathNotFound);
  // The missing folder is not created on the way either.
  EXPECT_FALSE(FileExists(dir / "missing"));
}

}  // namespace
