// The static main screen and the panels that commands rewrite. One departure
// from the old screen: the menu's first help row is padded to the length of
// the editor's, which it used to leave "s: " of behind it.
#include "vanfont/ui/main_screen.h"

#include <string>
#include <string_view>

#include "platform/text_console.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"

namespace {

constexpr int kYellow = 14;
constexpr int kLightCyan = 11;

constexpr std::string_view kBanner = "VanFont r1.0  (C) 1995 Vantrel Software";

// Left, right, up, down: the arrows row of the help panel starts with them.
constexpr std::string_view kArrows = " \x1B\x1A\x18\x19";

struct HelpRow {
  bool yellow;
  std::string_view text;
};

// Rows 18 to 23 from column 5. The trailing blanks are part of the texts, so
// each mode covers what the other left.
constexpr HelpRow kMenuHelp[] = {
    {true, "Cursor Control Keys:   "},
    {false, " (Arrow Keys)               "},  // after the arrows
    {true, "                                  "},
    {true, "Function Control Keys:            "},
    {false, "[ESC]-Quit program               "},
    {false, "[DEL] - Erase Font From Memory   "},
};

constexpr HelpRow kEditorHelp[] = {
    {true, "Function Control Keys: "},
    {false, ",PgUp,PgDn,Home,End,BkSpace"},  // after the arrows
    {false, " F1..F10 - use function characters"},
    {false, " ALT-F1..F10 - toggle function set"},
    {false, " [DEL] - Delete Font Character    "},
    {false, " [ALT\xF9U] - Undo                   "},
};

constexpr int kHelpFirstRow = 18;
constexpr int kHelpColumn = 5;
constexpr int kArrowsRow = 19;

struct MenuButton {
  BoxRect box;
  std::string_view label;
};

constexpr MenuButton kButtons[] = {
    {{7, 4, 36, 6}, "Load Font File"},
    {{7, 8, 36, 10}, "Save Font File"},
    {{7, 12, 36, 14}, "Edit"},
};
// A pressed-in button: lit from the bottom right, its label light cyan.
constexpr BoxColours kHighlightedButton{7, 15, 8};

}  // namespace

void DrawMainScreen() {
  SetColours(15, 0);
  Console().ClearWindow();
  // The frame stops at column 79: writing (80,25) would scroll the console.
  DrawBox({1, 1, 79, 25}, {kRaisedGrey});
  DrawBox({4, 3, 40, 15}, {kSunkenBlack});
  DrawBox({51, 5, 74, 16}, {kSunkenBlack});
  DrawBox({50, 18, 75, 20}, {kSunkenBlack});
  DrawBox({42, 22, 77, 24}, {kSunkenBlack, "Function Keys"});
  DrawBox({4, 17, 40, 24}, {kSunkenBlack, "Control Keys"});
  SetColours(8, 7);
  WriteAt(5, 2, kBanner);
}

void DrawMenuButton(int button, bool highlighted) {
  const MenuButton& b = kButtons[button - 1];
  if (highlighted) {
    LabelBox(b.box, kHighlightedButton, 11, b.label);
  } else {
    LabelBox(b.box, kRaisedGrey, 15, b.label);
  }
}

void DrawMenuItems() {
  DrawMenuButton(1, true);
  DrawMenuButton(2, false);
  DrawMenuButton(3, false);
}

void HelpPanel(HelpMode mode) {
  const HelpRow* rows = mode == HelpMode::kMenu ? kMenuHelp : kEditorHelp;
  for (int i = 0; i < 6; ++i) {
    const HelpRow& row = rows[i];
    int line = kHelpFirstRow + i;
    SetColours(row.yellow ? kYellow : kLightCyan, 0);
    Console().GotoXY(kHelpColumn, line);
    if (line == kArrowsRow) Console().Write(kArrows);
    Console().Write(row.text);
  }
}

// Sets 7 and 8 hold codes below 32, so the characters go in as glyphs.
void FunctionKeyLegend() {
  SetColours(15, 0);
  Console().GotoXY(45, 23);
  for (int key = 1; key <= kFunctionKeyCount; ++key) {
    SetColours(7, 0);
    Console().Write(std::to_string(key));
    SetColours(10, 0);
    Console().PutGlyph(FunctionChar(key));
    Console().Write(' ');
  }
}

// The name comes from a file, so its bytes are shown as glyphs: a stray
// control code must not move the cursor over the rest of the screen.
void ShowFontName() {
  SetColours(0, 7);
  WriteAt(50, 2, "-= ");
  Console().PutGlyphs(TextOf(Font().fontName));
  Console().Write(" =-");
}

void ShowFontStatus() {
  ShowFontName();
  WriteAt(56, 3, "Now editing:  ");
}
