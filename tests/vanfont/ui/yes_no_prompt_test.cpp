// The Y/N prompt on a scripted keyboard: which keys answer, what it shows
// while waiting and after, and that the restoring variant leaves the screen
// exactly as it found it.
#include "vanfont/ui/yes_no_prompt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_keys.h"
#include "platform/text_console.h"
#include "tests/support/console_area.h"
#include "tests/support/console_dump.h"
#include "tests/support/scripted_keyboard.h"

namespace {

void FillWithX() {
  Console().Reset();
  // Attribute 0x1E reads as 14/1 in the colour dumps, a pair the prompt itself does not use, so
  // untouched cells stand out.
  for (int line = 1; line <= kConsoleLines; ++line)
    for (int column = 1; column <= kConsoleColumns; ++column)
      Console().CellAt(column, line) = ConsoleCell{'x', 0x1E};
}

TEST(AskYesNo, KeysThatAnswerAndKeysThatDoNot) {
  struct Row {
    const char* name;
    std::vector<uint8_t> keys;
    bool answer;
    const char* shown;  // in (55,22) afterwards
  };
  const Row rows[] = {
      {"Y", {'Y'}, true, "Y"},
      {"lower-case y", {'y'}, true, "Y"},
      {"N", {'N'}, false, "N"},
      {"lower-case n", {'n'}, false, "N"},
      {"Esc counts as N", {kEsc}, false, "N"},
      {"other characters wait", {'x', 13, ' ', '1', 'y'}, true, "Y"},
      // Scan codes that equal 'Y', 'N' or Esc are not those keys.
      {"extended keys are read whole and ignored",
       {0, 72, 0, 'Y', 0, 'N', 0, kEsc, 0, 21, 'n'},
       false,
       "N"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FillWithX();
    ScriptedKeyboard keys(row.keys);
    EXPECT_EQ(AskYesNo("Do you want to save now? (Y/N)", PromptVariant::kPlain), row.answer);
    // This catches an early answer: if the 'Y' after a 0 counted as a key, the prompt would return
    // with the rest of the script unread.
    EXPECT_EQ(keys.KeysLeft(), 0u);
    // The cell shows the answer taken, not the key pressed: y appears as Y, and Esc as N.
    EXPECT_EQ(ConsoleBytes(Console(), 22, 55, 55), row.shown);
    EXPECT_EQ(CellColours(Console(), 55, 22), "14/0");
  }
}

TEST(AskYesNo, PlainPromptBoxStaysOnScreen) {
  FillWithX();
  std::string atWait;
  int cursorColumn = 0, cursorLine = 0;
  ScriptedKeyboard keys({'n'}, [&] {
    atWait = AreaText(Console(), {19, 20, 61, 24});
    cursorColumn = Console().CursorColumn();
    cursorLine = Console().CursorLine();
  });
  AskYesNo("Do you want to save now? (Y/N)", PromptVariant::kPlain);
  EXPECT_EQ(atWait,
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"
            "x█▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀█x\n"
            "x█   Do you want to save now? (Y/N)      █x\n"
            "x█▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄█x\n"
            "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n");
  EXPECT_EQ(cursorColumn, 55);
  EXPECT_EQ(cursorLine, 22);
  // Read after the prompt has returned, which shows that the plain variant leaves its box
  // standing. The 30 message characters fill columns 24 to 53, column 54 is blank and the answer
  // stands in 55.
  EXPECT_EQ(ConsoleLineColours(Console(), 22),
            "14/1*19 8/7*4 15/7*30 8/7*1 14/0*1 8/7*4 15/7*1 14/1*20")
      << "message 15/7, answer cell 14/0 on the grey box";
  EXPECT_EQ(ConsoleBytes(Console(), 22, 24, 55), "Do you want to save now? (Y/N) N");
}

TEST(AskYesNo, RestoringPromptPutsEverythingBack) {
  // The list needs a single element type, so the letters are spelled as uint8_t to match kEsc.
  for (uint8_t answer : {uint8_t{'y'}, uint8_t{'n'}, kEsc}) {
    SCOPED_TRACE(answer);
    FillWithX();
    // Cursor and attribute get unusual values, so a prompt that merely reset them would fail the
    // checks at the end.
    Console().GotoXY(7, 3);
    Console().SetAttribute(0x4B);
    std::string before = AreaText(Console(), {1, 1, 80, 25});
    std::string beforeColours = ConsoleLineColours(Console(), 22);
    std::string atWait;
    // Proves the prompt was really drawn; otherwise a prompt that drew nothing would pass the
    // comparisons below.
    ScriptedKeyboard keys({answer}, [&] { atWait = ConsoleBytes(Console(), 22, 24, 53); });
    EXPECT_EQ(AskYesNo("Do you want to quit now? (Y/N)", PromptVariant::kRestoring), answer == 'y');
    EXPECT_EQ(atWait, "Do you want to quit now? (Y/N)");
    EXPECT_EQ(AreaText(Console(), {1, 1, 80, 25}), before);
    EXPECT_EQ(ConsoleLineColours(Console(), 22), beforeColours);
    EXPECT_EQ(Console().CursorColumn(), 7);
    EXPECT_EQ(Console().CursorLine(), 3);
    EXPECT_EQ(Console().Attribute(), 0x4B);
  }
}

}  // namespace
