// What a screen keeps when one format writes it and the same format reads it
// back, as a rule per format letter, for the conversion tests.
#pragma once

#include <string>

#include "screen/screen_buffer.h"

namespace format_keeps {

// A cell as it should come back. `anyFore`: the format promises nothing about
// the foreground (most writers spend no code on a space's foreground).
struct Expected {
  ScreenCell cell;
  bool anyFore = false;
};

struct FormatKeeps {
  char letter;
  const char* rule;  // the same rule in words
  Expected (*keep)(Expected expected, int row);
};

// The rule of a format letter M, A, W, R, P or T.
const FormatKeeps& KeepsOf(char letter);

// True when every cell of `screen` is what `expected` says; otherwise
// `report` lists the first few differences as "(column,row) got ... want ...".
bool MatchesKept(const ScreenBuffer& original, const ScreenBuffer& result,
                 const std::string& letters, std::string& report);

// True when the screen's characters and layout are within what the rule of
// `letter` covers: no byte that the format reads as a code or line end, and
// for ANSI no row from 2 to 23 ending in column 80 (see the rule).
bool RuleCovers(char letter, const ScreenBuffer& screen);

}  // namespace format_keeps
