// The program's start-up, its three-button menu and the loop that hands each
// choice to the command that carries it out. The old keyboard-repeat and
// Ctrl-Break settings have no counterpart on a terminal (see below); keys
// that run out for good end the program as a confirmed quit would.
#include "vanfont/ui/main_menu.h"

#include <optional>

#include "platform/dos_keys.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/character_editor.h"
#include "vanfont/ui/font_browser.h"
#include "vanfont/ui/font_loading.h"
#include "vanfont/ui/main_screen.h"
#include "vanfont/ui/save_dialog.h"
#include "vanfont/ui/title_screens.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"
#include "vanfont/ui/yes_no_prompt.h"

namespace {

constexpr int kButtonCount = 3;

void LoadFont() {
  BrowseResult chosen = BrowseFontFiles("*.VFT");
  if (chosen.path != kBrowserCancelMarker) {
    SetColours(15, 0);
    ClearGlyphPanel();
    LoadFontFile(chosen.path);
  }
  ShowFontStatus();
}

void EditCharacter() {
  std::optional<char> ch = AskEditCharacter();
  if (ch) CharacterEditor(*ch);
}

// Once the keys have run out (piped keys at their end, a terminal gone),
// every wait would get Enter for ever and no screen could be left: the
// program leaves as after a confirmed quit instead of spinning.
[[noreturn]] void LeaveWhenKeysRanOut() {
  FarewellScreen();
  EndProgram(0);
}

// A font given on the command line: its A in the panel and its name shown.
void ShowLoadedFont() {
  SetColours(15, 0);
  LoadGlyphForEditing('A');
  ShowFontStatus();
}

void EraseFont() {
  if (!AskYesNo("Erase font from memory?  (Y/N)", PromptVariant::kRestoring)) return;
  ResetWorkspace();
  SetColours(15, 0);
  LoadGlyphForEditing('A');
  ShowFontStatus();
}

}  // namespace

// A terminal's key repeat belongs to the user's terminal or desktop and
// cannot be programmed from here, so the terminal's own repeat stays as it is.
void SetKeyboardRepeat(int /*value*/) {}

MenuChoice MainMenu() {
  int selected = 1;
  HelpPanel(HelpMode::kMenu);
  DrawMenuItems();
  for (;;) {
    uint8_t key = ReadKey();
    if (key == kEnter) return static_cast<MenuChoice>(selected);
    if (key == kEsc) return MenuChoice::kQuit;
    if (key != 0) continue;
    uint8_t scan = ReadKey();
    int next = selected;
    if (scan == kScanUp || scan == kScanLeft) {
      next = selected == 1 ? kButtonCount : selected - 1;
    } else if (scan == kScanDown || scan == kScanRight) {
      next = selected == kButtonCount ? 1 : selected + 1;
    } else if (scan == kScanDel) {
      return MenuChoice::kErase;
    } else {
      continue;
    }
    DrawMenuButton(selected, false);
    selected = next;
    DrawMenuButton(selected, true);
  }
}

void MainLoop() {
  bool quit = false;
  while (!quit) {
    switch (MainMenu()) {
      case MenuChoice::kLoad:
        LoadFont();
        break;
      case MenuChoice::kSave:
        SaveDialog();
        break;
      case MenuChoice::kEdit:
        EditCharacter();
        break;
      case MenuChoice::kErase:
        EraseFont();
        break;
      case MenuChoice::kQuit:
        quit = AskYesNo("Do you want to quit now? (Y/N)", PromptVariant::kRestoring);
        break;
    }
  }
}

// Ctrl-Break needs no switching off: the presenter reads the terminal raw, so
// Ctrl-C and Ctrl-Break arrive as keys that the screens ignore.
void RunVanFont() { RunVanFontWith({}); }

void RunVanFontWith(const std::function<void()>& loadFont) {
  SetKeysRanOutHandler(&LeaveWhenKeysRanOut);
  IntroScreen();
  SetKeyboardRepeat(0);
  ResetWorkspace();
  if (loadFont) loadFont();
  DrawMainScreen();
  FunctionKeyLegend();
  if (loadFont) ShowLoadedFont();
  DrawMenuItems();
  MainLoop();
  FarewellScreen();
  EndProgram(0);
}
