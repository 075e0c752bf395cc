// The page-by-page viewer of the -v command.
#pragma once

#include <string>

#include "screen/screen_buffer.h"

// Shows the screen under a title bar, pausing after rows 22, 44 and the last
// used row until Enter; returns after the last page.
void ViewScreen(const std::string& title, ScreenBuffer& screen);
