// The main screen on the emulated console: key lines of the frame, banner,
// panels and buttons, the function-key legend for sets with low codes, the
// help panel in both modes and in turn, and the font status lines.
#include "vanfont/ui/main_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_console.h"
#include "tests/support/console_area.h"
#include "tests/support/console_dump.h"
#include "tests/support/main_screen_setup.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"

namespace {

// A line's glyphs without the trailing blanks.
std::string LineText(int line) {
  // For a blank line find_last_not_of returns npos, and npos + 1 wraps to 0, giving an empty
  // string. Trimming bytes cannot split a glyph, since no byte of a multi-byte UTF-8 character
  // equals a blank.
  std::string text = ConsoleLineText(Console(), line);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(MainScreen, KeyLines) {
  DrawStartScreen();
  struct Row {
    int line;
    const char* text;
    const char* colours;
  };
  const Row rows[] = {
      // The frame stops at column 79; column 80 stays black.
      {1, "█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█",
       "8/7*1 15/7*78 15/0*1"},
      {2, "█   VanFont r1.0  (C) 1995 Vantrel Software                                   █",
       "8/7*78 15/7*1 15/0*1"},
      // The highlighted button's label row crosses the glyph panel's top edge.
      {5, "█  █  █      Load Font File        █   █          █▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█    █",
       "8/7*3 15/0*3 15/7*7 11/7*14 15/7*8 8/7*1 15/0*3 8/0*1 8/7*10 15/0*1 8/0*23 8/7*4 15/7*1 "
       "15/0*1"},
      {9, "█  █  █      Save Font File        █   █          █                      █    █",
       "8/7*3 15/0*3 8/7*7 15/7*14 8/7*8 15/7*1 15/0*3 8/0*1 8/7*10 15/0*23 8/0*1 8/7*4 15/7*1 "
       "15/0*1"},
      {17, "█  █▀▀▀▀▀▀▀▀▀▀▀Control Keys▀▀▀▀▀▀▀▀▀▀▀▀█                                      █",
       "8/7*3 15/0*1 8/0*11 15/0*12 8/0*13 8/7*38 15/7*1 15/0*1"},
      {22, "█  █[ESC]-Quit program                 █ █▀▀▀▀▀▀▀▀▀▀Function Keys▀▀▀▀▀▀▀▀▀▀▀█ █",
       "8/7*3 15/0*1 11/0*33 15/0*2 8/0*1 8/7*1 15/0*1 8/0*10 15/0*13 8/0*12 8/7*1 15/7*1 "
       "15/0*1"},
      {25, "█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█",
       "8/7*78 15/7*1 15/0*1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("line " + std::to_string(row.line));
    EXPECT_EQ(LineText(row.line), row.text);
    EXPECT_EQ(ConsoleLineColours(Console(), row.line), row.colours);
  }
}

TEST(MainScreen, ButtonsRaisedOrSunkenWithTheirLabels) {
  DrawStartScreen();
  // Each colour pair becomes one letter, so a button reads as a picture of 3 lines by 30 columns.
  // Button 1 is the highlighted one on the start screen and button 3 is not.
  const std::map<std::string, char> legend = {{"15/7", 'W'}, {"8/7", 'd'}, {"11/7", 'c'}};
  // Highlighted: light cyan label, white left-bottom edge, dark grey top-right.
  EXPECT_EQ(AreaColours(Console(), {7, 4, 36, 6}, legend),
            "Wddddddddddddddddddddddddddddd\n"
            "WWWWWWWccccccccccccccWWWWWWWWd\n"
            "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWd\n");
  // Normal: white label, dark grey left-bottom edge, white top-right.
  EXPECT_EQ(AreaColours(Console(), {7, 12, 36, 14}, legend),
            "dWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\n"
            "ddddddddddddWWWWdddddddddddddW\n"
            "dddddddddddddddddddddddddddddW\n");
  // The colours alone don't prove the label: its four white columns, 19 to 22, must hold "Edit".
  EXPECT_EQ(AreaText(Console(), {7, 13, 36, 13}), "█           Edit             █\n");
}

TEST(FunctionKeyLegend, NumbersAndCharactersOfTheSelectedSet) {
  struct Row {
    int set;
    const char* text;  // line 23, columns 45 to 75
  };
  // Sets 7 and 8 hold codes below 32, such as 1 for ☺ and 24 for ↑ in code page 437, which have to
  // reach the screen as glyphs.
  const Row rows[] = {
      {1, "1┌ 2┐ 3└ 4┘ 5─ 6│ 7├ 8┤ 9┴ 10┬ "},
      {7, "1☺ 2☻ 3° 4♦ 5♣ 6♠ 7≡ 8⌂ 9♫ 10☼ "},
      {8, "1↑ 2↓ 3▲ 4▼ 5► 6◄ 7↕ 8↔ 9¶ 10§ "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("set " + std::to_string(row.set));
    DrawStartScreen();
    SelectFunctionSet(row.set);
    FunctionKeyLegend();
    // Keys 1 to 9 take three columns each (number, character, blank) and key 10 takes four: 27 + 4
    // = 31, the whole of columns 45 to 75.
    EXPECT_EQ(AreaText(Console(), {45, 23, 75, 23}), std::string(row.text) + "\n");
    // One column more on each side is included, to show that the legend leaves its 15/0
    // surroundings alone.
    EXPECT_EQ(
        AreaColours(Console(), {44, 23, 76, 23}, {{"7/0", 'n'}, {"10/0", 'c'}, {"15/0", '.'}}),
        ".nccnccnccnccnccnccnccnccnccnncc.\n")
        << "n: number 7/0, c: character and the space after it 10/0";
    // The current colours are found by writing a character and reading its cell. This spoils the
    // frame's corner, which the next row's DrawStartScreen draws again.
    WriteAt(1, 1, "z");
    EXPECT_EQ(CellColours(Console(), 1, 1), "10/0") << "the editor relies on 10/0 afterwards";
  }
}

TEST(HelpPanel, BothModesAndEachCoveringTheOther) {
  // Every line is padded to the panel's full 35 columns, so text left over from the other mode
  // would make the comparison fail.
  const std::string menu =
      "Cursor Control Keys:               \n"
      " ←→↑↓ (Arrow Keys)                 \n"
      "                                   \n"
      "Function Control Keys:             \n"
      "[ESC]-Quit program                 \n"
      "[DEL] - Erase Font From Memory     \n";
  // The colours reach past the words: "Cursor Control Keys:" has 20 characters but 23 yellow
  // columns. Those extra blanks are part of what is written, and they help to cover the other
  // mode's text.
  const std::string menuColours =
      "yyyyyyyyyyyyyyyyyyyyyyy............\n"
      "ccccccccccccccccccccccccccccccccc..\n"
      "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy.\n"
      "yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy.\n"
      "ccccccccccccccccccccccccccccccccc..\n"
      "ccccccccccccccccccccccccccccccccc..\n";
  const std::string editor =
      "Function Control Keys:             \n"
      " ←→↑↓,PgUp,PgDn,Home,End,BkSpace   \n"
      " F1..F10 - use function characters \n"
      " ALT-F1..F10 - toggle function set \n"
      " [DEL] - Delete Font Character     \n"
      " [ALT∙U] - Undo                    \n";
  const std::map<std::string, char> legend = {{"14/0", 'y'}, {"11/0", 'c'}, {"15/0", '.'}};
  // Left, top, right and bottom, all included: the inside of the panel without its frame.
  const ConsoleRect inside{5, 18, 39, 23};

  DrawStartScreen();
  EXPECT_EQ(AreaText(Console(), inside), menu);
  EXPECT_EQ(AreaColours(Console(), inside, legend), menuColours);

  // Nothing is cleared by the test between the modes, so each call has to cover the other's text
  // itself. Going back to the menu is the harder way: its third line is blank and must wipe out
  // the editor's F1..F10 line.
  HelpPanel(HelpMode::kEditor);
  EXPECT_EQ(AreaText(Console(), inside), editor);
  EXPECT_EQ(AreaColours(Console(), inside, legend),
            "yyyyyyyyyyyyyyyyyyyyyyy............\n"
            "ccccccccccccccccccccccccccccccccc..\n"
            "cccccccccccccccccccccccccccccccccc.\n"
            "cccccccccccccccccccccccccccccccccc.\n"
            "cccccccccccccccccccccccccccccccccc.\n"
            "cccccccccccccccccccccccccccccccccc.\n");

  // Back in the menu nothing of the editor's texts may show through.
  HelpPanel(HelpMode::kMenu);
  EXPECT_EQ(AreaText(Console(), inside), menu);
}

TEST(ShowFontStatus, NameBetweenMarksAndTheEditingLine) {
  struct Row {
    const char* name;
    std::string fontName;
    const char* line2;  // columns 50 to 76
    const char* line3;  // columns 56 to 70
  };
  // The closing mark follows the name directly, so "AB" from a file gives an eight-column "-= AB
  // =-" and blanks up to column 76, while the padded NONAME fills 26 columns. The control bytes
  // are return, line feed, bell and backspace; each must take up one column like any letter.
  const Row rows[] = {
      {"new font: NONAME padded to 20", "NONAME              ", "-= NONAME               =- ",
       "Now editing:  "},
      {"a short name from a file", "AB", "-= AB =-                   ", "Now editing:  "},
      // Control bytes from a file show as glyphs and move nothing.
      {"control bytes", std::string("A\r\nB\x07\x08", 6), "-= A♪◙B•◘ =-               ",
       "Now editing:  "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DrawStartScreen();
    // What the editor may have left after "Now editing:".
    WriteAt(69, 3, "Q");
    SetText(Font().fontName, row.fontName);
    int bells = Console().BellCount();
    ShowFontStatus();
    EXPECT_EQ(AreaText(Console(), {50, 2, 76, 2}), std::string(row.line2) + "\n");
    // "Now editing: " fills columns 56 to 68, so the Q written at 69 is gone only if the status
    // line also writes a blank after it.
    EXPECT_EQ(AreaText(Console(), {56, 3, 69, 3}), std::string(row.line3) + "\n");
    EXPECT_EQ(CellColours(Console(), 50, 2), "0/7");
    // The colour check shows that the blank at column 69 was written in the status line's own
    // colours.
    EXPECT_EQ(CellColours(Console(), 69, 3), "0/7");
    // Compared with the count taken just before the call, so only a bell rung by the name's code 7
    // could change it.
    EXPECT_EQ(Console().BellCount(), bells);
  }
}

}  // namespace
