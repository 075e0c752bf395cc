// The help screen cell for cell, the status line under it, and the table
// that turns an I/O failure code into a message.
#include "vfor/status_report.h"

#include <gtest/gtest.h>

#include "platform/text_console.h"
#include "tests/support/console_dump.h"
#include "tests/support/expected_help_screen.h"

namespace {

void ExpectHelpScreenOnConsole() {
  const TextConsole& console = Console();
  for (int line = 1; line <= 19; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    std::string text = kExpectedHelpScreen[line - 1].text;
    std::string colours = kExpectedHelpScreen[line - 1].colours;
    if (line == 19) {  // 79 characters; column 80 is the cleared console
      text += " ";
      // A colour run reads foreground/background*cells, so this adds one light grey on black cell.
      colours += " 7/0*1";
    }
    EXPECT_EQ(ConsoleLineText(console, line), text);
    EXPECT_EQ(ConsoleLineColours(console, line), colours);
  }
}

TEST(ShowHelpScreen, DrawsEveryCellOverAClearedConsole) {
  Console().SetAttribute(0x4E);
  // That is 1999 characters, one short of a full screen, so the last cell stays unwritten and the
  // fill does not run past the bottom.
  Console().Write(std::string(25 * 80 - 1, 'x'));  // nothing of this may survive
  ShowHelpScreen();
  ExpectHelpScreenOnConsole();
  for (int line = 20; line <= 25; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_EQ(ConsoleBytes(Console(), line), std::string(80, ' '));
    EXPECT_EQ(ConsoleLineColours(Console(), line), "7/0*80");
  }
  EXPECT_EQ(Console().CursorColumn(), 80);
  EXPECT_EQ(Console().CursorLine(), 19);
  EXPECT_EQ(Console().Attribute(), 0x07);
}

TEST(DrawStatusScreen, StatusLineInLightRedUnderTheHelpScreen) {
  struct Case {
    const char* name;
    std::string message;
    std::string line20, line21;  // bytes, blank-padded to 80
    const char* line20Colours;
    int endLine;  // where the cursor ends, at column 1
  };
  const std::string longName(70, 'n');
  const Case cases[] = {
      {"short message", "Output Path Not Found!", "STATUS: Output Path Not Found!", "",
       "12/0*30 7/0*50", 21},
      {"exactly one line", std::string(72, 'm'), "STATUS: " + std::string(72, 'm'), "", "12/0*80",
       22},
      {"wraps onto line 21", longName + " converted to x", "STATUS: " + longName + " c",
       "onverted to x", "12/0*80", 22},
      {"backspaces in a name are shown, not obeyed",
       "good.ans\b\b\b\b\b\b\b\bEVIL converted to out.pcb",
       "STATUS: good.ans\b\b\b\b\b\b\b\bEVIL converted to out.pcb", "", "12/0*49 7/0*31", 21},
      {"line ends and a bell in a name are shown", "a\rb\nc\x07.ans converted to x",
       "STATUS: a\rb\nc\x07.ans converted to x", "", "12/0*33 7/0*47", 21},
      {"UTF-8 names in code page 437, '?' where it has no glyph",
       "\xC3\xA9"
       "cran.ans converted to \xE2\x82\xAC\xFF.pcb",
       "STATUS: \x82"
       "cran.ans converted to ??.pcb",
       "", "12/0*37 7/0*43", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Console().Reset();
    DrawStatusScreen(c.message);
    ExpectHelpScreenOnConsole();
    // Takes at most 80 characters: the subtraction is unsigned and would wrap round to a huge
    // count.
    auto padded = [](const std::string& s) { return s + std::string(80 - s.size(), ' '); };
    EXPECT_EQ(ConsoleBytes(Console(), 20), padded(c.line20));
    EXPECT_EQ(ConsoleBytes(Console(), 21), padded(c.line21));
    EXPECT_EQ(ConsoleLineColours(Console(), 20), c.line20Colours);
    EXPECT_EQ(Console().CursorColumn(), 1);
    EXPECT_EQ(Console().CursorLine(), c.endLine);
    EXPECT_EQ(Console().Attribute(), 0x07);
  }
}

// However long the names, the status text ends in '»' where its line end would
// scroll the console, so the help screen stays on lines 1 to 19.
TEST(DrawStatusScreen, ALongMessageIsCutAndTheHelpScreenStays) {
  DrawStatusScreen(std::string(1000, 'n') + " converted to x");
  ExpectHelpScreenOnConsole();
  EXPECT_EQ(ConsoleBytes(Console(), 20), "STATUS: " + std::string(72, 'n'));
  for (int line = 21; line <= 23; ++line)
    EXPECT_EQ(ConsoleBytes(Console(), line), std::string(80, 'n'));
  EXPECT_EQ(ConsoleBytes(Console(), 24), std::string(78, 'n') + "\xAF ");
  EXPECT_EQ(Console().CursorColumn(), 1);
  EXPECT_EQ(Console().CursorLine(), 25);
}

TEST(MessageForIoCode, TableAndFallback) {
  // Codes 2 and 103 lie close to listed ones, so the fallback has to go by exact code, not by
  // range.
  const std::pair<int, const char*> cases[] = {
      {3, "Output Path Not Found!"},
      {5, "Access Denied To Save File!"},
      {100, "Disk Read Error!"},
      {101, "Disk Write Error!"},
      {150, "Ouput Disk Is Write-Protected!"},
      {162, "Hardware Failure!"},
      {2, "Disk Error Encountered! Is Disk Space Available?"},
      {103, "Disk Error Encountered! Is Disk Space Available?"},
      {199, "Disk Error Encountered! Is Disk Space Available?"},
  };
  for (const auto& [code, message] : cases) {
    SCOPED_TRACE(code);
    EXPECT_STREQ(MessageForIoCode(code), message);
  }
}

}  // namespace
