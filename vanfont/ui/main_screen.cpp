// Placeholder until the main screen is built.
#include "vanfont/ui/main_screen.h"

void DrawMainScreen() {}
void DrawMenuItems() {}
void HelpPanel(HelpMode) {}
void FunctionKeyLegend() {}
void ShowFontStatus() {}
