// The Y/N question box at the bottom of the screen.
#pragma once

#include <string_view>

// Plain draws over the screen; restoring puts back what was under the box.
enum class PromptVariant { kPlain, kRestoring };

// True when the answer is Y (either case); Esc answers N.
bool AskYesNo(std::string_view message, PromptVariant variant);
