// The three-button main menu and the loop that hands each choice on.
#pragma once

#include <functional>

enum class MenuChoice { kQuit = 0, kLoad = 1, kSave = 2, kEdit = 3, kErase };

MenuChoice MainMenu();
// The keyboard's auto-repeat; on a terminal this leaves the repeat alone.
void SetKeyboardRepeat(int value);
// Runs menu choices until the user confirms quitting.
void MainLoop();
// The whole program: title screen, main screen, main loop, farewell.
[[noreturn]] void RunVanFont();
// The same with a font loaded at the start: `loadFont` runs where the blank
// font would be the one in use, and the main screen then shows its A.
[[noreturn]] void RunVanFontWith(const std::function<void()>& loadFont);
