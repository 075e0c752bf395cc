// The character editor's keys on a scripted keyboard: what ends up in the
// font after Esc, what the glyph panel shows, and where the cursor stands
// (read from the position display while the last key, Esc, is awaited).
#include <gtest/gtest.h>

#include <string>

#include "platform/text_console.h"
#include "tests/support/console_dump.h"
#include "tests/support/dos_keys.h"
#include "tests/support/glyph_dump.h"
#include "tests/support/scripted_keyboard.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/character_editor.h"
#include "vanfont/ui/workspace.h"

namespace {

// Draws ASCII rows ("AB|C") into glyph `ch` of the font.
void DrawGlyph(char ch, const std::string& rows) {
  GlyphCells cells;
  cells.fill(kBlankCell);
  int row = 1, column = 1;
  for (char c : rows) {
    if (c == '|') {
      ++row;
      column = 1;
    } else {
      cells[GlyphCellIndex(column++, row)] = static_cast<uint8_t>(c);
    }
  }
  SetGlyphCells(Font(), GlyphIndex(ch), cells);
}

struct EditorRun {
  std::string position;   // the position display at the last wait
  std::string fontGlyph;  // the font's glyph at the last wait
  int cursorColumn = 0;   // the console cursor at the last wait
  int cursorLine = 0;
};

// Runs the editor on glyph `ch` with `keys` and a final Esc.
EditorRun RunEditor(char ch, KeyBytes keys) {
  keys.push_back(kKeyEsc);
  EditorRun run;
  ScriptedKeyboard keyboard(keys, [&] {
    run.position = ConsoleBytes(Console(), 17, 59, 65);
    run.fontGlyph = FontGlyphDump(ch);
    run.cursorColumn = Console().CursorColumn();
    run.cursorLine = Console().CursorLine();
  });
  CharacterEditor(ch);
  EXPECT_EQ(keyboard.KeysLeft(), 0u);
  return run;
}

class EditorKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    Console().Reset();
    ResetWorkspace();
  }
};

struct KeyCase {
  const char* name;
  std::string glyphBefore;  // ASCII rows of glyph A before the run
  KeyBytes keys;            // Esc follows
  std::string glyphAfter;   // the font's glyph A after Esc (and the panel)
  std::string position;     // the position display when Esc is pressed
};

TEST_F(EditorKeys, KeysChangeCellsAndCursorAsTheTableSays) {
  const std::string spaces20(20, ' ');
  const KeyCase cases[] = {
      {"22 typed characters fill a row; the 23rd overwrites column 22", "",
       Typed("ABCDEFGHIJKLMNOPQRSTUVW"), "ABCDEFGHIJKLMNOPQRSTUW", "(22, 1)"},
      {"Tab steps five columns: 1, 6, 11, 16, 21", "", Keys({Repeated({kKeyTab}, 4), Typed("x")}),
       spaces20 + "x", "(22, 1)"},
      {"Tab from column 17 goes to 22", "", Keys({kEnd, Repeated(kLeft, 5), {kKeyTab}, Typed("x")}),
       spaces20 + " x", "(22, 1)"},
      {"Tab from column 18 goes to 22", "", Keys({kEnd, Repeated(kLeft, 4), {kKeyTab}, Typed("x")}),
       spaces20 + " x", "(22, 1)"},
      {"Backspace at column 1 changes nothing, the undo buffer included", "",
       Keys({Typed("AB"), kHome, {kKeyBackspace}, kAltU}), "A", "( 1, 1)"},
      {"Backspace at column 5 blanks column 4 and stays there", "ABCDEFG",
       Keys({Repeated(kRight, 4), {kKeyBackspace}}), "ABC EFG", "( 4, 1)"},
      {"Backspace is one change that Alt-U takes back", "ABCDEFG",
       Keys({Repeated(kRight, 4), {kKeyBackspace}, kAltU}), "ABCDEFG", "( 4, 1)"},
      {"Enter, bell and line feed are stored like any character", "", Typed("A\rB\x07\x0a"),
       "A\u266aB\u2022\u25d9", "( 6, 1)"},
      {"Del then Esc leaves the glyph blank", "ABC|DEF", Keys({kRight, kDel}), "", "( 2, 1)"},
      {"Del, Alt-U, Esc leaves the glyph as it was", "ABC|DEF", Keys({kDel, kAltU}), "ABC|DEF",
       "( 1, 1)"},
      {"Alt-U undoes the last change", "", Keys({Typed("AB"), kAltU}), "A", "( 3, 1)"},
      {"Alt-U twice leaves the buffer as before the first", "", Keys({Typed("AB"), kAltU, kAltU}),
       "AB", "( 3, 1)"},
      {"Alt-U before any change swaps with the glyph as it was", "ABC", Keys({kAltU}), "ABC",
       "( 1, 1)"},
      {"F3 with set 1 stores 0xC0", "", FunctionKey(3), "\u2514", "( 2, 1)"},
      {"Alt-F5 then F4 stores 0xDB", "", Keys({AltFunctionKey(5), FunctionKey(4)}), "\u2588",
       "( 2, 1)"},
      {"Alt-F10 then F10 stores 0xEE", "", Keys({AltFunctionKey(10), FunctionKey(10)}), "\u03b5",
       "( 2, 1)"},
      {"function keys stop at column 22 like typing", "",
       Keys({kEnd, FunctionKey(1), FunctionKey(2)}), std::string(21, ' ') + "\u2510", "(22, 1)"},
      {"Up and Left at the top left leave the cursor there", "", Keys({kUp, kLeft, Typed("x")}),
       "x", "( 2, 1)"},
      {"Down and Right at the bottom right leave the cursor there", "",
       Keys({kPgDn, kEnd, kDown, kRight, Typed("x")}), "|||||||||" + std::string(21, ' ') + "x",
       "(22,10)"},
      {"arrows move one cell", "", Keys({kDown, kRight, kRight, kUp, kLeft, Typed("x")}), " x",
       "( 3, 1)"},
      {"Home, End, PgUp and PgDn jump to the edges", "",
       Keys({kEnd, kPgDn, kHome, Typed("a"), kPgUp, kEnd, Typed("b")}),
       std::string(21, ' ') + "b|||||||||a", "(22, 1)"},
      {"the position display pads one-digit numbers", "", Keys({kPgDn, Repeated(kRight, 8)}), "",
       "( 9,10)"},
      {"an unknown extended key changes nothing", "AB", Keys({kInsert, Extended(58), Typed("x")}),
       "xB", "( 2, 1)"},
  };
  for (const KeyCase& row : cases) {
    SCOPED_TRACE(row.name);
    SetUp();
    DrawGlyph('A', row.glyphBefore);
    EditorRun run = RunEditor('A', row.keys);
    EXPECT_EQ(FontGlyphDump('A'), row.glyphAfter);
    EXPECT_EQ(PanelDump(), row.glyphAfter);
    EXPECT_EQ(run.position, row.position);
    EXPECT_EQ(run.cursorColumn - 51, std::stoi(row.position.substr(1, 2)));
    EXPECT_EQ(run.cursorLine - 5, std::stoi(row.position.substr(4, 2)));
  }
}

TEST_F(EditorKeys, DelBlanksTheGlyphInTheFontAtOnce) {
  DrawGlyph('A', "ABC|DEF");
  // While Esc is awaited the font already holds the blank glyph, although
  // Alt-U has brought the drawing back on screen.
  EditorRun run = RunEditor('A', Keys({kDel, kAltU}));
  EXPECT_EQ(run.fontGlyph, "");
  EXPECT_EQ(FontGlyphDump('A'), "ABC|DEF");
}

TEST_F(EditorKeys, OnlyTheEditedGlyphChanges) {
  DrawGlyph('B', "BBB");
  DrawGlyph('9', "999");
  RunEditor('9', Keys({kDel, Typed("n")}));
  EXPECT_EQ(FontGlyphDump('9'), "n");
  EXPECT_EQ(FontGlyphDump('B'), "BBB");
  EXPECT_EQ(FontGlyphDump('A'), "");
}

TEST_F(EditorKeys, TheSelectedSetOutlivesTheRun) {
  RunEditor('A', AltFunctionKey(7));
  EXPECT_EQ(TheWorkspace().functionSet, 7);
  RunEditor('A', FunctionKey(1));
  EXPECT_EQ(FontGlyphDump('A'), "\u263a");  // 0x01, the face
}

TEST_F(EditorKeys, EachRunStartsAtTheTopLeftWithTheGlyphAsStored) {
  RunEditor('A', Typed("AB"));
  // Alt-U in the next run swaps with the glyph as that run found it, not
  // with what the previous run's undo buffer held ("A").
  EditorRun run = RunEditor('A', Keys({kAltU, Typed("C")}));
  EXPECT_EQ(FontGlyphDump('A'), "CB");
  EXPECT_EQ(run.position, "( 2, 1)");
}

}  // namespace
