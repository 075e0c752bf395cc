// The console's write rules inside a small window: wrapping, scrolling, the
// control codes 7, 8, 10 and 13, and the cells outside the window untouched.
#include "platform/text_console.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/support/console_dump.h"

namespace {

// Lines 1 to 5, columns 1 to 9, joined by '|': enough to see a window of
// columns 3 to 7 on lines 2 to 4 and the dots around it.
std::string Corner(const TextConsole& console) {
  // The cells are compared as characters only, so a case that differs just in colour would pass
  // here; the colours have their own test below.
  std::string dump;
  for (int line = 1; line <= 5; ++line)
    dump += (line > 1 ? "|" : "") + ConsoleBytes(console, line, 1, 9);
  return dump;
}

// Each case starts from the same full console, so every change in the dump comes from its own
// action. The window is 5 columns by 3 lines, and GotoXY counts from its corner while the expected
// cursor counts from the screen's.
TEST(TextConsole, WriteRulesInAWindow) {
  struct Case {
    const char* name;
    std::function<void(TextConsole&)> act;  // on a console of dots, window 3,2 to 7,4
    const char* corner;
    int cursorColumn, cursorLine;  // screen coordinates
    int bells;
  };
  const Case cases[] = {
      {"wraps past the right edge at once", [](TextConsole& c) { c.Write("abcdefg"); },
       ".........|..abcde..|..fg.....|.........|.........", 5, 3, 0},
      {"a full window line leaves the cursor on the next line",
       [](TextConsole& c) { c.Write("abcde"); },
       ".........|..abcde..|.........|.........|.........", 3, 3, 0},
      {"wrapping off the last line scrolls the window",
       [](TextConsole& c) {
         c.GotoXY(4, 3);
         c.Write("xyz");
       },
       ".........|.........|.....xy..|..z    ..|.........", 4, 4, 0},
      {"bell rings and writes nothing", [](TextConsole& c) { c.Write("a\ab\a"); },
       ".........|..ab.....|.........|.........|.........", 5, 2, 2},
      {"backspace moves back without erasing", [](TextConsole& c) { c.Write("abc\x08\x08X"); },
       ".........|..aXc....|.........|.........|.........", 5, 2, 0},
      {"backspace stops at the left edge", [](TextConsole& c) { c.Write("\b\ba"); },
       ".........|..a......|.........|.........|.........", 4, 2, 0},
      {"line feed keeps the column", [](TextConsole& c) { c.Write("ab\ncd"); },
       ".........|..ab.....|....cd...|.........|.........", 7, 3, 0},
      {"carriage return goes to the left edge", [](TextConsole& c) { c.Write("abc\rX"); },
       ".........|..Xbc....|.........|.........|.........", 4, 2, 0},
      {"line feed on the last line scrolls",
       [](TextConsole& c) {
         c.GotoXY(2, 3);
         c.Write("a\nb");
       },
       ".........|.........|...a.....|..  b  ..|.........", 6, 4, 0},
      {"a position outside the window is ignored",
       [](TextConsole& c) {
         c.GotoXY(6, 1);
         c.GotoXY(1, 4);
         c.Write("a");
       },
       ".........|..a......|.........|.........|.........", 4, 2, 0},
      {"clear to end of line stops at the right edge",
       [](TextConsole& c) {
         c.GotoXY(3, 2);
         c.ClearToEndOfLine();
       },
       ".........|.........|....   ..|.........|.........", 5, 3, 0},
      {"clear window homes the cursor",
       [](TextConsole& c) {
         c.GotoXY(3, 2);
         c.ClearWindow();
       },
       ".........|..     ..|..     ..|..     ..|.........", 3, 2, 0},
      {"glyphs are stored without their control action",
       [](TextConsole& c) {
         // Sent through Write, these codes would ring, move down and return; here they fill three
         // cells, move the cursor three columns and leave the bell count at 0.
         c.PutGlyph(7);
         c.PutGlyph(10);
         c.PutGlyph(13);
       },
       ".........|..\x07\n\r....|.........|.........|.........", 6, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextConsole console;
    console.Write(std::string(25 * 80 - 1, '.'));
    console.SetWindow(3, 2, 7, 4);
    console.SetAttribute(0x1E);
    c.act(console);
    EXPECT_EQ(Corner(console), c.corner);
    EXPECT_EQ(console.CursorColumn(), c.cursorColumn);
    EXPECT_EQ(console.CursorLine(), c.cursorLine);
    EXPECT_EQ(console.BellCount(), c.bells);
  }
}

TEST(TextConsole, ScrolledInLineTakesTheCurrentColours) {
  TextConsole console;
  console.SetWindow(3, 2, 7, 4);
  console.SetAttribute(0x1E);  // yellow on blue
  console.GotoXY(5, 3);
  console.Write("ab");
  EXPECT_EQ(ConsoleLineColours(console, 4), "7/0*2 14/1*5 7/0*73");
  EXPECT_EQ(ConsoleLineColours(console, 3), "7/0*6 14/1*1 7/0*73");
}

TEST(TextConsole, WholeScreenScrollsFromTheBottomRightCorner) {
  TextConsole console;
  for (int line = 1; line <= 25; ++line) {
    console.GotoXY(1, line);
    console.Write(static_cast<uint8_t>('A' + line - 1));
  }
  console.GotoXY(80, 25);
  console.Write("12");
  EXPECT_EQ(ConsoleBytes(console, 1, 1, 1), "B");
  EXPECT_EQ(ConsoleBytes(console, 24, 1, 1), "Y");
  EXPECT_EQ(ConsoleBytes(console, 24, 80, 80), "1");
  EXPECT_EQ(ConsoleBytes(console, 25), "2" + std::string(79, ' '));
  EXPECT_EQ(console.CursorColumn(), 2);
  EXPECT_EQ(console.CursorLine(), 25);
}

TEST(TextConsole, InvalidWindowIsIgnored) {
  TextConsole console;
  console.SetWindow(10, 5, 20, 8);
  // In turn: left below 1, right past 80, left beyond right, top below bottom, bottom past 25.
  const std::array<int, 4> invalid[] = {
      {0, 1, 80, 25}, {1, 1, 81, 25}, {20, 5, 10, 8}, {10, 8, 20, 5}, {1, 1, 80, 26}};
  for (auto [left, top, right, bottom] : invalid) {
    console.SetWindow(left, top, right, bottom);
    // Two edges are enough, because every rejected window differs from the valid one in its left
    // or its bottom edge.
    EXPECT_EQ(console.WindowLeft(), 10);
    EXPECT_EQ(console.WindowBottom(), 8);
  }
}

}  // namespace
