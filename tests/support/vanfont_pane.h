// vanfont in a tmux pane: the steps every end-to-end test of the editor takes
// to get past its title screen and to quit from its main menu.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/tmux_pane.h"

// With vanfont started in the pane: waits for the title screen, presses Enter
// and waits until the screen after it shows `shown` (the main menu's help by
// default).
::testing::AssertionResult PassVanfontTitle(TmuxPane& pane,
                                            const std::string& shown = "Cursor Control Keys:");

// At the main menu: Escape, then Y at the quit prompt; waits until
// `doneMarker`, which the shell line prints after vanfont, shows.
::testing::AssertionResult QuitVanfont(TmuxPane& pane,
                                       const std::string& doneMarker = "VANFONT-DONE");
