// The static main screen of the font editor and the panels that commands
// rewrite: help, function-key legend and font status.
#pragma once

enum class HelpMode { kMenu, kEditor };

void DrawMainScreen();
// Button 1 highlighted, 2 and 3 normal.
void DrawMenuItems();
// One button (1..3) of the menu, highlighted or normal.
void DrawMenuButton(int button, bool highlighted);
void HelpPanel(HelpMode mode);
// The numbers 1..10 and the selected set's characters; leaves the colours
// at 10 on 0.
void FunctionKeyLegend();
// "-= name =-" on the top status line, in 0 on 7.
void ShowFontName();
// The font name, and "Now editing:" with nothing after it.
void ShowFontStatus();
