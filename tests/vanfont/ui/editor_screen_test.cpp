// What the character editor and its prompt put on the emulated console: the
// status lines, the extents, the position display, glyph cells holding
// console control codes, colours, and the "Edit What Character:" prompt.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text_console.h"
#include "tests/support/console_dump.h"
#include "tests/support/dos_keys.h"
#include "tests/support/glyph_dump.h"
#include "tests/support/scripted_keyboard.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/character_editor.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"

namespace {

// Runs the character editor and its prompt on the emulated console. The console and workspace are
// shared by the whole program, so SetUp resets both before each test. A test fills glyph cells
// straight in the font, sets up a ScriptedKeyboard and then calls the editor, which takes its keys
// from that script. The keyboard's callback runs while a key is being waited for, so it captures
// the screen in the middle of editing; other checks read the console or the font after the call
// returns.
class EditorScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    Console().Reset();
    ResetWorkspace();
  }

  // Columns run from 1 to 22 and rows from 1 to 10. Only the font changes here; the screen shows
  // the cell once the glyph is loaded or edited.
  static void SetCell(char ch, int column, int row, uint8_t code) {
    GlyphOf(Font(), GlyphIndex(ch)).cells[GlyphCellIndex(column, row)] = code;
  }

  // Text of columns `from`..`to` of a line, as bytes.
  static std::string At(int line, int from, int to) {
    return ConsoleBytes(Console(), line, from, to);
  }
};

TEST_F(EditorScreen, StartShowsStatusExtentsAndPosition) {
  // The widest column and the lowest row come from different cells, so X=22 and Y=10 must each be
  // found by looking through the whole glyph.
  SetCell('Q', 22, 3, 'x');
  SetCell('Q', 4, 10, 'y');
  GlyphOf(Font(), GlyphIndex('Q')).width = 1;  // stale until the editor starts
  std::string status[6];
  CursorShape shape = CursorShape::kHidden;
  ScriptedKeyboard keyboard({kKeyEsc}, [&] {
    status[0] = At(2, 50, 75);
    status[1] = At(3, 56, 69);
    status[2] = At(4, 53, 72);
    status[3] = At(7, 42, 45) + "/" + At(8, 42, 45);
    status[4] = At(17, 59, 65) + " " + At(19, 55, 70);
    status[5] = ConsoleLineColours(Console(), 17).substr(0, 30);
    shape = Console().Cursor();
  });
  CharacterEditor('Q');
  EXPECT_EQ(status[0], "-= NONAME               =-");
  EXPECT_EQ(status[1], "Now editing: Q");
  EXPECT_EQ(status[2], "Press [ESC] for menu");
  EXPECT_EQ(status[3], "X=22/Y=10");
  EXPECT_EQ(status[4], "( 1, 1) CHARACTER EDITOR");
  // Runs read foreground/background*length and add up to 80 columns: after 58 columns, the seven
  // inverted ones are 59 to 65, exactly "( 1, 1)".
  EXPECT_EQ(status[5], "7/0*58 0/7*7 7/0*15");
  EXPECT_EQ(shape, CursorShape::kNormal);
  // The dump separates rows with "|" and drops trailing blanks: two bars lead to row 3 with x in
  // column 22, seven more to row 10 with y in column 4.
  EXPECT_EQ(PanelDump(), "||" + std::string(21, ' ') + "x|||||||   y");
}

TEST_F(EditorScreen, ExtentsShowBlankAsOneAndStayWhileEditing) {
  std::string extents;
  // End and PgDn move to column 22, row 10, where z lands. The callback overwrites `extents` at
  // every wait, so the value compared is the one from the last wait, after z was typed.
  ScriptedKeyboard keyboard(Keys({kEnd, kPgDn, Typed("z"), {kKeyEsc}}),
                            [&] { extents = At(7, 42, 45) + "/" + At(8, 42, 45); });
  CharacterEditor('Z');
  EXPECT_EQ(extents, "X=1 /Y=1 ");
  EXPECT_EQ(FontGlyphDump('Z'), "|||||||||" + std::string(21, ' ') + "z");
}

TEST_F(EditorScreen, ControlCodesInCellsShowAsGlyphsAndDoNothing) {
  const uint8_t codes[] = {7, 8, 10, 13};
  for (int i = 0; i < 4; ++i) SetCell('C', i + 1, 1, codes[i]);
  SetCell('C', 22, 10, 13);  // the panel's last cell: a return there must not scroll
  SetColours(15, 0);
  WriteAt(74, 6, "|");
  int bells = Console().BellCount();
  LoadGlyphForEditing('C');
  EXPECT_EQ(At(6, 52, 55), "\x07\x08\x0a\x0d");
  EXPECT_EQ(At(15, 73, 73), "\x0d");
  EXPECT_EQ(At(6, 74, 74), "|");
  EXPECT_EQ(At(7, 52, 52), " ");
  EXPECT_EQ(Console().BellCount(), bells);
  // Unlike At, which gives raw bytes, the dump gives the code page 437 glyphs: 7 is a bullet and
  // 13 a note.
  EXPECT_EQ(PanelDump(), "\u2022\u25d8\u25d9\u266a|||||||||" + std::string(21, ' ') + "\u266a");
}

TEST_F(EditorScreen, TypedCellsAndRedrawsAreWhiteOnBlack) {
  SetColours(3, 5);
  ScriptedKeyboard keyboard(Keys({Typed("ab"), kAltU, {kKeyEsc}}));
  CharacterEditor('A');
  // Row 1 of the panel: "a" redrawn by Alt-U, then blanks, all in 15/0.
  EXPECT_EQ(At(6, 52, 53), "a ");
  EXPECT_EQ(ConsoleLineColours(Console(), 6), "7/0*51 15/0*22 7/0*7");
}

TEST_F(EditorScreen, ANameWithControlCodesStaysOnItsLine) {
  SetText(Font().fontName, std::string("AB\nC\rD", 6));
  std::string status;
  ScriptedKeyboard keyboard({kKeyEsc}, [&] { status = At(2, 50, 61) + "|" + At(3, 50, 55); });
  CharacterEditor('A');
  EXPECT_EQ(status, std::string("-= AB\nC\rD =-|      ", 19));
}

TEST_F(EditorScreen, ClearGlyphPanelBlanksInTheCurrentColours) {
  SetCell('A', 1, 1, 'x');
  SetCell('A', 22, 10, 'y');
  LoadGlyphForEditing('A');
  // Without this check the empty dump below would also pass if the glyph had never been drawn.
  ASSERT_EQ(PanelDump(), "x|||||||||" + std::string(21, ' ') + "y");
  SetColours(15, 0);
  ClearGlyphPanel();
  EXPECT_EQ(PanelDump(), "");
  EXPECT_EQ(ConsoleLineColours(Console(), 15), "7/0*51 15/0*22 7/0*7");
  EXPECT_EQ(FontGlyphDump('A'), "x|||||||||" + std::string(21, ' ') + "y");
}

struct PromptCase {
  const char* name;
  KeyBytes keys;
  std::optional<char> answer;
  std::string shown;  // column 30 of row 13 afterwards
};

TEST_F(EditorScreen, PromptTakesLettersAndDigitsOnly) {
  const PromptCase cases[] = {
      {"lower-case b is taken as B", Typed("b"), 'B', "B"},
      {"a digit", Typed("0"), '0', "0"},
      {"punctuation, blanks and control codes are ignored", Typed("!. \r\x08q"), 'Q', "Q"},
      // Up's scan code is the code of 'H': it must be read with its key.
      {"extended keys are read whole and ignored", Keys({kUp, FunctionKey(1), Typed("5")}), '5',
       "5"},
      {"Esc gives nothing and writes nothing", Keys({Typed("?"), {kKeyEsc}}), std::nullopt, " "},
  };
  for (const PromptCase& row : cases) {
    SCOPED_TRACE(row.name);
    // The fixture prepares the console once per test, not per row, so each row resets it to keep
    // out the character echoed by the row before.
    SetUp();
    ScriptedKeyboard keyboard(row.keys);
    std::optional<char> answer = AskEditCharacter();
    EXPECT_EQ(answer, row.answer);
    EXPECT_EQ(At(13, 30, 30), row.shown);
    EXPECT_EQ(keyboard.KeysLeft(), 0u);
  }
}

TEST_F(EditorScreen, PromptDrawsItsBoxOverTheEditButton) {
  std::string prompt;
  ScriptedKeyboard keyboard(Typed("b"), [&] { prompt = At(13, 7, 36); });
  AskEditCharacter();
  EXPECT_EQ(prompt, "\xdb Edit What Character:       \xdb");
  EXPECT_EQ(At(12, 7, 10), "\xdb\xdf\xdf\xdf");
  // Left edge white, right edge dark grey: the button looks pressed.
  EXPECT_EQ(ConsoleLineColours(Console(), 13), "7/0*6 15/0*29 8/0*1 7/0*44");
}

TEST_F(EditorScreen, LowerCaseBAtThePromptEditsGlyphB) {
  // One script feeds both calls: the prompt must take just the first b, leaving "b!" for the
  // editor, which keeps lower case in cells.
  ScriptedKeyboard keyboard(Keys({Typed("b"), Typed("b!"), {kKeyEsc}}));
  std::optional<char> ch = AskEditCharacter();
  ASSERT_EQ(ch, 'B');
  CharacterEditor(*ch);
  EXPECT_EQ(At(3, 56, 69), "Now editing: B");
  EXPECT_EQ(FontGlyphDump('B'), "b!");
  EXPECT_EQ(FontGlyphDump('A'), "");
}

}  // namespace
