/*
 * Clears the console and the workspace first, then draws the main screen's parts over them.
 */
#include "tests/support/main_screen_setup.h"

#include "platform/text_console.h"
#include "vanfont/ui/main_screen.h"
#include "vanfont/ui/workspace.h"

void DrawStartScreen() {
  Console().Reset();
  ResetWorkspace();
  DrawMainScreen();
  FunctionKeyLegend();
  DrawMenuItems();
  HelpPanel(HelpMode::kMenu);
}
