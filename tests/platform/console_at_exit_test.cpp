// Printing the console at exit: which lines, which characters, which colours.
#include "platform/console_at_exit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "tests/support/run_program.h"

namespace {

// Draws text into a TextConsole, renders chosen lines to a string and compares the result with the
// expected UTF-8 text and escape sequences. Tables of cases drive most tests, and each rendering
// case starts from a fresh console so that cursor and attribute do not carry over. The colour
// decision is tested apart from the rendering, as a function of three inputs. The last test joins
// the two in a child process, since it changes environment variables and the shared Console() and
// looks at what really reaches standard output.
void Put(TextConsole& console, int column, int line, std::string_view bytes,
         uint8_t attribute = 7) {
  // Columns and lines count from 1. The cursor moves on by itself with each glyph, so a string
  // longer than one byte fills neighbouring cells.
  console.GotoXY(column, line);
  console.SetAttribute(attribute);
  for (char c : bytes) console.PutGlyph(static_cast<uint8_t>(c));
}

// The colour flag goes to LastShownLine as well as to RenderConsole, because a blank on a coloured
// background makes a line count in colour but not in plain text. With the flags mixed up, the last
// two table cases would print a line too many or too few.
std::string Render(const TextConsole& console, bool colour) {
  return RenderConsole(console, 1, LastShownLine(console, colour), colour);
}

TEST(RenderConsole, LinesCharactersAndColours) {
  struct Case {
    const char* name;
    std::function<void(TextConsole&)> draw;
    bool colour;
    std::string expected;
  };
  // The explicit length 8 in the trailing blanks case keeps its zero bytes: without it the string
  // would stop at the first one. The inner zero byte comes out as a space.
  const Case cases[] = {
      {"blank console prints nothing", [](TextConsole&) {}, false, ""},
      {"blank console in colour prints nothing", [](TextConsole&) {}, true, ""},
      {"trailing blanks and zero bytes go, inner ones stay",
       [](TextConsole& c) { Put(c, 1, 1, std::string("a \0b  \0\0", 8)); }, false, "a  b\n"},
      {"lines up to the last with a character",
       [](TextConsole& c) {
         Put(c, 3, 1, "x");
         Put(c, 1, 3, "y");
         Put(c, 1, 4, std::string(1, '\0'));
       },
       false, "  x\n\ny\n"},
      {"control bytes show as their glyphs",
       [](TextConsole& c) { Put(c, 1, 1, "\x01\x07\x0a\x0d\x1b\x7f\xff"); }, false,
       "\u263a\u2022\u25d9\u266a\u2190\u2302\u00a0\n"},
      {"box and block characters", [](TextConsole& c) { Put(c, 1, 1, "\xda\xc4\xb3\xdb\xb0"); },
       false, "\u250c\u2500\u2502\u2588\u2591\n"},
      {"colour only where it changes, reset at the line end",
       [](TextConsole& c) {
         Put(c, 1, 1, "ab", 0x1E);
         Put(c, 3, 1, "c", 0x84);
         Put(c, 1, 2, "d");
       },
       true, "\x1b[0;93;44mab\x1b[0;31;40;5mc\x1b[0m\n\x1b[0;37;40md\x1b[0m\n"},
      {"a blank on a coloured background shows in colour",
       [](TextConsole& c) {
         Put(c, 1, 1, "x");
         Put(c, 3, 1, " ", 0x17);
         Put(c, 5, 2, " ", 0x47);
       },
       true,
       "\x1b[0;37;40mx \x1b[0;37;44m \x1b[0m\n"
       "\x1b[0;37;40m    \x1b[0;37;41m \x1b[0m\n"},
      {"the same screen as plain text",
       [](TextConsole& c) {
         Put(c, 1, 1, "x");
         Put(c, 3, 1, " ", 0x17);
         Put(c, 5, 2, " ", 0x47);
       },
       false, "x\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextConsole console;
    c.draw(console);
    EXPECT_EQ(Render(console, c.colour), c.expected);
  }
}

TEST(RenderConsole, SixteenForegroundsAndEightBackgrounds) {
  // Indexed by the low four bits of the attribute. The order of the colours differs from the
  // terminal's: 1 is 34 and 4 is 31, so adding the index to 30 would swap them.
  const char* foregrounds[16] = {"30", "34", "32", "36", "31", "35", "33", "37",
                                 "90", "94", "92", "96", "91", "95", "93", "97"};
  // Only eight entries, because bit 7 of the attribute means blinking and leaves three bits for
  // the background.
  const char* backgrounds[8] = {"40", "44", "42", "46", "41", "45", "43", "47"};
  for (int back = 0; back < 8; ++back)
    for (int fore = 0; fore < 16; ++fore) {
      SCOPED_TRACE(std::to_string(fore) + "/" + std::to_string(back));
      TextConsole console;
      Put(console, 1, 1, "#", static_cast<uint8_t>(back << 4 | fore));
      EXPECT_EQ(RenderConsole(console, 1, 1, true), std::string("\x1b[0;") + foregrounds[fore] +
                                                        ";" + backgrounds[back] + "m#\x1b[0m\n");
    }
}

TEST(RenderConsole, NoByteReachesTheTerminalAsAControlCharacter) {
  TextConsole console;
  // The glyphs run on from line to line, so the four lines rendered below hold all 256 as long as
  // a line has at least 64 columns.
  for (int byte = 0; byte < 256; ++byte) console.PutGlyph(static_cast<uint8_t>(byte));
  for (bool colour : {false, true}) {
    std::string text = RenderConsole(console, 1, 4, colour);
    for (size_t i = 0; i < text.size(); ++i) {
      unsigned char b = static_cast<unsigned char>(text[i]);
      // Bytes from 128 up are let through, since the glyphs outside ASCII are written as several
      // UTF-8 bytes.
      bool allowed = b >= 32 && b != 127;
      if (b == '\n') allowed = true;
      // An escape byte may only open a colour sequence, so it needs the bracket after it and is
      // refused outright in plain text.
      if (b == 0x1b) allowed = colour && text.compare(i, 2, "\x1b[") == 0;
      ASSERT_TRUE(allowed) << "byte " << int(b) << " at " << i << (colour ? " in colour" : "");
    }
  }
}

TEST(RenderConsole, OnlyTheGivenLines) {
  TextConsole console;
  Put(console, 1, 1, "one");
  Put(console, 1, 2, "two");
  Put(console, 1, 3, "three");
  EXPECT_EQ(RenderConsole(console, 2, 3, false), "two\nthree\n");
}

// A terminal narrower than the console gets each line cut at its width, so
// no line wraps into the next row.
TEST(RenderConsole, CutAtANarrowTerminalsWidth) {
  TextConsole console;
  Put(console, 1, 1, "abcdefgh");
  Put(console, 1, 2, "ab");
  Put(console, 4, 3, "xyz", 0x1E);
  EXPECT_EQ(RenderConsole(console, 1, 2, false, 5), "abcde\nab\n");
  // The width counts columns, not bytes: three blanks and the x fill the four columns, while the
  // escape sequences around them take no room.
  EXPECT_EQ(RenderConsole(console, 3, 3, true, 4), "\x1b[0;37;40m   \x1b[0;93;44mx\x1b[0m\n");
  EXPECT_EQ(RenderConsole(console, 1, 1, false, kConsoleColumns), "abcdefgh\n");
}

TEST(UseColour, TerminalAndEnvironment) {
  struct Case {
    const char* name;
    bool terminal;
    const char* noColor;
    const char* forceColor;
    bool expected;
  };
  // The cases fix an order of precedence: a non-empty NO_COLOR, then a non-empty FORCE_COLOR, then
  // whether the output is a terminal.
  const Case cases[] = {
      {"terminal", true, nullptr, nullptr, true},
      {"pipe", false, nullptr, nullptr, false},
      {"NO_COLOR on a terminal", true, "1", nullptr, false},
      {"empty NO_COLOR does not count", true, "", nullptr, true},
      {"FORCE_COLOR into a pipe", false, nullptr, "1", true},
      {"empty FORCE_COLOR does not count", false, nullptr, "", false},
      {"NO_COLOR wins over FORCE_COLOR", false, "1", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UseColour(c.terminal, c.noColor, c.forceColor), c.expected);
  }
}

TEST(PrintConsoleAtExit, ReadsTheEnvironmentAndWritesStandardOutput) {
  struct Case {
    const char* name;
    const char* noColor;
    const char* forceColor;
    std::string expected;
  };
  const Case cases[] = {
      {"a pipe gets plain text", nullptr, nullptr, "hi\n"},
      {"FORCE_COLOR", nullptr, "1", "\x1b[0;94;40mhi\x1b[0m\n"},
      {"NO_COLOR and FORCE_COLOR", "yes", "1", "hi\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult result = RunInChild([&] {
      // A variable the case does not name is removed, or a value inherited from the shell running
      // the tests would change the result.
      c.noColor ? setenv("NO_COLOR", c.noColor, 1) : unsetenv("NO_COLOR");
      c.forceColor ? setenv("FORCE_COLOR", c.forceColor, 1) : unsetenv("FORCE_COLOR");
      Console().Reset();
      // Attribute 9 is foreground 9 on background 0, hence 94 and 40 in the coloured case.
      Console().SetAttribute(9);
      Console().Write("hi");
      PrintConsoleAtExit();
    });
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, c.expected);
  }
}

}  // namespace
