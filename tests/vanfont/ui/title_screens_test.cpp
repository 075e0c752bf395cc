// The title screen waits for Enter alone; the farewell picture stands in
// rows 3 to 12 with its colours and leaves the cursor at (1,15) on a screen
// that is blank below the picture.
#include "vanfont/ui/title_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_console.h"
#include "tests/support/console_area.h"
#include "tests/support/console_dump.h"
#include "tests/support/scripted_keyboard.h"

namespace {

// The script's last byte is its only real Enter. A screen that took the 13 of the pair 0, 13 for
// Enter would return with five bytes unread, which KeysLeft reports.
TEST(IntroScreen, OnlyEnterContinues) {
  std::string prompt, promptColours, presenter;
  CursorShape cursor = CursorShape::kNormal;
  bool seen = false;
  // Extended keys whose scan codes are 13 (and 28, the Enter key's own scan
  // code) must not count as Enter.
  ScriptedKeyboard keys({'x', 27, 'q', ' ', 3, 0, 72, 0, 59, 0, 13, 0, 28, 0, 104, 13}, [&] {
    // The callback may run again for later keys; the flag keeps what the first call saw.
    if (seen) return;
    seen = true;
    prompt = ConsoleBytes(Console(), 23, 29, 53);
    promptColours = AreaColours(Console(), {29, 23, 53, 23}, {{"128/7", 'b'}});
    // Columns 5 to 54 are 50 cells: 23 blanks, the 26 characters of the text from column 28 to 53,
    // and one blank after it.
    presenter = ConsoleBytes(Console(), 5, 5, 54);
    cursor = Console().Cursor();
  });
  IntroScreen();
  EXPECT_EQ(keys.KeysLeft(), 0u) << "a key other than Enter ended the title screen";
  EXPECT_EQ(prompt, "press <ENTER> to continue");
  EXPECT_EQ(promptColours, std::string(25, 'b') + "\n") << "black blinking on light grey";
  EXPECT_EQ(presenter, std::string(23, ' ') + "VANTREL SOFTWARE  PRESENTS" + " ");
  EXPECT_EQ(cursor, CursorShape::kHidden);
}

// The checks run after IntroScreen has returned, so they also rely on the title staying on the
// console once Enter is read.
TEST(IntroScreen, LogoInBlocksAndSingleLineShadowInsideTheBox) {
  ScriptedKeyboard keys({13});
  IntroScreen();
  const std::string allowed = "█┐┌─│└┘ ";
  for (int line = 7; line <= 12; ++line) {
    SCOPED_TRACE("line " + std::to_string(line));
    std::string text = AreaText(Console(), {5, line, 77, line});
    // AreaText ends each row with a newline, which is not among the allowed glyphs.
    text.pop_back();
    for (size_t i = 0; i < text.size();) {
      // The text is UTF-8: a blank takes one byte, while the block and line-drawing glyphs take
      // three. Stepping by whole glyphs keeps the search from matching across two neighbours.
      size_t length = (static_cast<uint8_t>(text[i]) < 0x80) ? 1 : 3;
      EXPECT_NE(allowed.find(text.substr(i, length)), std::string::npos) << text;
      i += length;
    }
    EXPECT_EQ(AreaColours(Console(), {5, line, 73, line}, {{"10/0", 'g'}}),
              std::string(69, 'g') + "\n");
  }
  EXPECT_EQ(ConsoleBytes(Console(), 7, 5, 7), "\xDB\xDB\xBF") << "letters start in column 5";
  EXPECT_EQ(ConsoleBytes(Console(), 13, 5, 16), "Version 1.00");
}

TEST(FarewellScreen, PictureColoursAndCursor) {
  // The cursor starts hidden so that the check for the normal shape at the end proves
  // FarewellScreen sets it.
  Console().SetCursorShape(CursorShape::kHidden);
  FarewellScreen();
  TextConsole& console = Console();

  EXPECT_EQ(AreaText(console, {28, 3, 53, 11}),
            "┌┐┌┐                  ┌┐┌┐\n"
            "└┼┼┴──────────────────┴┼┼┘\n"
            "┌┼┼┐  ╦═╗  ╦  ╦ ╦══╗  ┌┼┼┐\n"
            "││└┘  ║ ║  ║  ║ ║     └┘││\n"
            "││    ╠═╩╗ ╚══╣ ╠═      ││\n"
            "││┌┐  ║  ║    ║ ║     ┌┐││\n"
            "└┼┼┘  ╩══╝ ╚══╝ ╩══╝  └┼┼┘\n"
            "┌┼┼┬──────────────────┬┼┼┐\n"
            "└┘└┘                  └┘└┘\n");
  // Of the 26 columns the first 6 and last 4 are green frame; the 16 between, columns 34 to 49,
  // hold the yellow letters.
  EXPECT_EQ(AreaColours(console, {28, 5, 53, 5}, {{"10/0", 'g'}, {"14/0", 'y'}}),
            "ggggggyyyyyyyyyyyyyyyygggg\n");

  // Each face: the width of every row, centred on columns 9 and 71.
  const int widths[] = {7, 11, 13, 15, 17, 15, 13, 11, 7};
  for (int centre : {9, 71}) {
    for (int line = 3; line <= 11; ++line) {
      SCOPED_TRACE("face at " + std::to_string(centre) + ", line " + std::to_string(line));
      // All widths are odd, so the halved value counts the columns on either side of the centre: 7
      // gives 3, which is columns 6 to 12 around centre 9.
      int half = widths[line - 3] / 2;
      // The scan always covers 17 columns, the widest row, so narrower rows are also checked for
      // blanks beside the face.
      for (int column = centre - 8; column <= centre + 8; ++column) {
        bool inside = column >= centre - half && column <= centre + half;
        bool eye = line == 6 && (column == centre - 3 || column == centre + 3);
        const ConsoleCell& cell = console.CellAt(column, line);
        // The eyes lie inside the face as well, so they must be tested before the general case;
        // for centre 9 they are columns 6 and 12.
        if (eye) {
          EXPECT_EQ(cell.ch, 0xDF);
          EXPECT_EQ(CellColours(console, column, line), "142/0") << "yellow blinking";
        } else if (inside) {
          EXPECT_NE(std::string("\xDC\xDB\xDF\xDE\xDD").find(static_cast<char>(cell.ch)),
                    std::string::npos)
              << "column " << column;
          EXPECT_EQ(CellColours(console, column, line), "14/0") << "column " << column;
        } else {
          EXPECT_EQ(cell.ch, ' ') << "column " << column;
        }
      }
    }
  }

  EXPECT_EQ(ConsoleBytes(console, 12, 35, 46), "VanFont 1.00");
  std::vector<std::string> signOff;
  // The colour is read cell by cell; the eighth entry belongs to the blank between the name and
  // the number.
  for (int column = 35; column <= 46; ++column) signOff.push_back(CellColours(console, column, 12));
  EXPECT_EQ(signOff, (std::vector<std::string>{"11/0", "3/0", "10/0", "15/0", "9/0", "13/0", "14/0",
                                               "14/0", "15/0", "3/0", "13/0", "11/0"}));

  for (int line : {1, 2, 13, 14, 15, 25}) {
    SCOPED_TRACE("line " + std::to_string(line));
    EXPECT_EQ(ConsoleBytes(console, line), std::string(80, ' '));
    EXPECT_EQ(ConsoleLineColours(console, line), "7/0*80");
  }
  EXPECT_EQ(console.CursorColumn(), 1);
  EXPECT_EQ(console.CursorLine(), 15);
  EXPECT_EQ(console.Attribute(), 0x07);
  EXPECT_EQ(console.Cursor(), CursorShape::kNormal);
}

}  // namespace
