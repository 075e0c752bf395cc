// The font editor's main screen as the program shows it after start-up, on a
// freshly reset console and workspace, for tests of what is drawn over it.
#pragma once

void DrawStartScreen();
