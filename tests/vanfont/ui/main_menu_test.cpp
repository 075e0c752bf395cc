// The main menu and its loop on a scripted keyboard: which button is
// highlighted at each wait, which keys do nothing, the quit and erase prompts
// and what erasing resets.
#include "vanfont/ui/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos_keys.h"
#include "platform/text_console.h"
#include "tests/support/console_area.h"
#include "tests/support/console_dump.h"
#include "tests/support/main_screen_setup.h"
#include "tests/support/scripted_keyboard.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/main_screen.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"

namespace {

constexpr uint8_t kUp = kScanUp, kLeft = kScanLeft, kRight = kScanRight, kDown = kScanDown,
                  kDel = kScanDel;

// The buttons whose label shows light cyan, e.g. "2"; "12" would be a fault.
std::string HighlightedButtons() {
  std::string buttons;
  const int labelLines[] = {5, 9, 13};
  for (int button = 1; button <= 3; ++button) {
    for (int column = 8; column <= 35; ++column) {
      if (CellColours(Console(), column, labelLines[button - 1]) == "11/7") {
        buttons += std::to_string(button);
        break;
      }
    }
  }
  return buttons;
}

// A keyboard that notes, each time a key (not the scan code of an extended
// key) is waited for, the highlighted buttons and "P" when the quit or erase
// prompt is up: "1 2 2P 1".
class TracingKeyboard {
 public:
  explicit TracingKeyboard(std::vector<uint8_t> keys)
      : script_(keys), keys_(std::move(keys), [this] { Note(); }) {}
  const std::string& Trace() const { return trace_; }
  size_t KeysLeft() const { return keys_.KeysLeft(); }

 private:
  void Note() {
    size_t next = keys_.KeysRead();
    if (next > 0 && script_[next - 1] == 0) return;
    std::string prompt = ConsoleBytes(Console(), 22, 24, 53);
    bool promptUp =
        prompt == "Do you want to quit now? (Y/N)" || prompt == "Erase font from memory?  (Y/N)";
    if (!trace_.empty()) trace_ += ' ';
    trace_ += HighlightedButtons() + (promptUp ? "P" : "");
  }

  std::vector<uint8_t> script_;
  ScriptedKeyboard keys_;
  std::string trace_;
};

TEST(MainMenu, HighlightMovesAndWrapsAndOtherKeysDoNothing) {
  struct Row {
    const char* name;
    std::vector<uint8_t> keys;
    MenuChoice choice;
    const char* trace;
  };
  const Row rows[] = {
      {"Enter on the first button", {kEnter}, MenuChoice::kLoad, "1"},
      {"Down selects the next", {0, kDown, kEnter}, MenuChoice::kSave, "1 2"},
      {"Up on button 1 wraps to 3", {0, kUp, kEnter}, MenuChoice::kEdit, "1 3"},
      {"Down on button 3 wraps to 1",
       {0, kDown, 0, kDown, 0, kDown, kEnter},
       MenuChoice::kLoad,
       "1 2 3 1"},
      {"Right acts like Down, Left like Up",
       {0, kRight, 0, kRight, 0, kLeft, kEnter},
       MenuChoice::kSave,
       "1 2 3 2"},
      {"letters, S and H included, and other extended keys do nothing",
       {'S', 'H', 's', 'h', 'x', ' ', 8, 9, 0, 59, 0, 71, 0, 73, 0, 81, 0, 104, 0, kDown, kEnter},
       MenuChoice::kSave,
       "1 1 1 1 1 1 1 1 1 1 1 1 1 1 2"},
      {"scan codes equal to Enter and Esc are not those keys",
       {0, kEnter, 0, kEsc, 0, kDown, kEnter},
       MenuChoice::kSave,
       "1 1 1 2"},
      {"Esc quits from any button", {0, kDown, kEsc}, MenuChoice::kQuit, "1 2"},
      {"Del asks to erase", {0, kUp, 0, kDel}, MenuChoice::kErase, "1 3"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DrawStartScreen();
    TracingKeyboard keys(row.keys);
    EXPECT_EQ(MainMenu(), row.choice);
    EXPECT_EQ(keys.Trace(), row.trace);
    EXPECT_EQ(keys.KeysLeft(), 0u);
  }
}

TEST(MainMenu, StartsOnButtonOneWithTheMenuHelp) {
  DrawStartScreen();
  DrawMenuButton(1, false);
  DrawMenuButton(3, true);
  HelpPanel(HelpMode::kEditor);
  TracingKeyboard keys({kEnter});
  EXPECT_EQ(MainMenu(), MenuChoice::kLoad);
  EXPECT_EQ(keys.Trace(), "1");
  EXPECT_EQ(ConsoleBytes(Console(), 18, 5, 27), "Cursor Control Keys:   ");
}

TEST(MainLoop, QuitPromptAnswers) {
  struct Row {
    const char* name;
    std::vector<uint8_t> keys;
    const char* trace;
  };
  const Row rows[] = {
      {"Y quits", {kEsc, 'Y'}, "1 1P"},
      {"lower-case y quits", {kEsc, 'y'}, "1 1P"},
      {"N returns to the menu on button 1", {0, kDown, kEsc, 'N', kEsc, 'y'}, "1 2 2P 1 1P"},
      {"Esc at the prompt counts as N", {kEsc, kEsc, 0, kUp, kEsc, 'Y'}, "1 1P 1 3 3P"},
      {"extended keys at the prompt are ignored", {kEsc, 0, 'Y', 0, kDown, 'y'}, "1 1P 1P 1P"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DrawStartScreen();
    std::string bottomBefore = AreaText(Console(), {1, 20, 80, 24});
    std::string line22Colours = ConsoleLineColours(Console(), 22);
    TracingKeyboard keys(row.keys);
    MainLoop();
    EXPECT_EQ(keys.Trace(), row.trace);
    EXPECT_EQ(keys.KeysLeft(), 0u);
    // The prompt took its box away again.
    EXPECT_EQ(AreaText(Console(), {1, 20, 80, 24}), bottomBefore);
    EXPECT_EQ(ConsoleLineColours(Console(), 22), line22Colours);
  }
}

// A font that is not the blank one: named, another function set, a file
// name, and a drawn cell in glyph A that the glyph panel shows.
void LoadSomeFont() {
  SetText(Font().fontName, "BLOCK               ");
  SelectFunctionSet(5);
  TheWorkspace().currentFileName = "BLOCK";
  TheWorkspace().loadedPath = "/fonts/BLOCK.VFT";
  Font().glyphs[GlyphIndex('A') - 1].cells[GlyphCellIndex(3, 4)] = 0xDB;
  SetColours(15, 0);
  WriteAt(54, 9, "\xDB");
}

TEST(MainLoop, DelThenYesErasesTheFont) {
  DrawStartScreen();
  LoadSomeFont();
  TracingKeyboard keys({0, kDel, 'Y', kEsc, 'Y'});
  MainLoop();
  EXPECT_EQ(keys.Trace(), "1 1P 1 1P");
  EXPECT_EQ(TextOf(Font().fontName), "NONAME              ");
  EXPECT_EQ(TheWorkspace().functionSet, 1);
  EXPECT_EQ(TheWorkspace().currentFileName, "NONAME      ");
  EXPECT_EQ(TheWorkspace().loadedPath, "");  // a save goes to the start folder again
  EXPECT_EQ(Font().glyphs[GlyphIndex('A') - 1].cells[GlyphCellIndex(3, 4)], kBlankCell);
  // The glyph panel shows the blank glyph A; both status lines are written.
  std::string blankPanel;
  for (int line = 6; line <= 15; ++line) blankPanel += std::string(22, ' ') + "\n";
  EXPECT_EQ(AreaText(Console(), {52, 6, 73, 15}), blankPanel);
  EXPECT_EQ(ConsoleBytes(Console(), 2, 50, 75), "-= NONAME               =-");
  EXPECT_EQ(ConsoleBytes(Console(), 3, 56, 69), "Now editing:  ");
}

TEST(MainLoop, DelThenNoKeepsFontAndScreen) {
  DrawStartScreen();
  LoadSomeFont();
  std::string before = AreaText(Console(), {1, 1, 80, 25});
  TracingKeyboard keys({0, kDel, 'n', kEsc, 'y'});
  MainLoop();
  EXPECT_EQ(keys.Trace(), "1 1P 1 1P");
  EXPECT_EQ(TextOf(Font().fontName), "BLOCK               ");
  EXPECT_EQ(TheWorkspace().functionSet, 5);
  EXPECT_EQ(TheWorkspace().currentFileName, "BLOCK");
  EXPECT_EQ(TheWorkspace().loadedPath, "/fonts/BLOCK.VFT");
  EXPECT_EQ(AreaText(Console(), {1, 1, 80, 25}), before);
}

}  // namespace
