// The display library's colour folding and its drawing on the console.
#include "screen/vforlib.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/text_console.h"
#include "tests/support/console_dump.h"

namespace {

TEST(Vforlib, ColourFolding) {
  struct Case {
    const char* name;
    std::function<void()> calls;  // run from light grey on black
    const char* expected;         // fore/back, blinking as fore + 128
  };
  const Case cases[] = {
      {"unknown letter changes nothing", [] { CO(4, 'x'); }, "7/0"},
      {"upper case T sets the text colour", [] { CO(12, 'T'); }, "12/0"},
      {"upper case B sets the background", [] { CO(1, 'B'); }, "7/1"},
      {"lower case letters",
       [] {
         // The two calls set one half of the colour each, so the result also shows that the second
         // does not undo the first.
         CO(14, 't');
         CO(3, 'b');
       },
       "14/3"},
      {"CB with a blinking cell colour", [] { CB(143, 1); }, "143/1"},
      {"background taken modulo 8", [] { CB(7, 12); }, "7/4"},
      {"text colour 18 is green blinking", [] { CO(18, 't'); }, "130/0"},
      {"background 9 is blue", [] { CO(9, 'b'); }, "7/1"},
      {"a colour below 16 ends blinking",
       [] {
         // Colour 140 is 12 plus 128 for blinking. Setting 5 afterwards must drop the 128 as well
         // as the 12, and leave background 2 alone.
         CB(140, 2);
         CO(5, 't');
       },
       "5/2"},
      {"background keeps blink and colour",
       [] {
         CO(140, 't');
         CO(6, 'b');
       },
       "140/6"},
      {"text colour keeps the background",
       [] {
         CO(5, 'b');
         CO(10, 't');
       },
       "10/5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The console is shared by all cases, so without the reset a case would start from the colours
    // the previous one left.
    Console().Reset();
    c.calls();
    SWrite("x");
    std::string dump = ConsoleLineColours(Console(), 1);
    // The dump starts with the run that holds the x, for example 12/0*1, and cutting at the first
    // star leaves its colours without the count.
    EXPECT_EQ(dump.substr(0, dump.find('*')), c.expected);
  }
}

TEST(Vforlib, SClearFillsTheConsoleAndHomesTheCursor) {
  SWrite("some text");
  SGotoXY(40, 12);
  SClear(15, 1);
  for (int line = 1; line <= 25; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(ConsoleBytes(Console(), line), std::string(80, ' '));
    EXPECT_EQ(ConsoleLineColours(Console(), line), "15/1*80");
  }
  EXPECT_EQ(Console().CursorColumn(), 1);
  EXPECT_EQ(Console().CursorLine(), 1);
}

TEST(Vforlib, SWriteOfAFullLineEndsAtTheNextLine) {
  SGotoXY(1, 3);
  SWrite(std::string(80, '#'));
  EXPECT_EQ(ConsoleBytes(Console(), 3), std::string(80, '#'));
  EXPECT_EQ(Console().CursorColumn(), 1);
  EXPECT_EQ(Console().CursorLine(), 4);
}

TEST(Vforlib, SGotoXYCountsInTheWindow) {
  Console().SetWindow(11, 6, 30, 10);
  SGotoXY(2, 3);
  SWrite("w");
  EXPECT_EQ(ConsoleBytes(Console(), 8, 12, 12), "w");
}

}  // namespace
