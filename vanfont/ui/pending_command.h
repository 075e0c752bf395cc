// Placeholder for commands that are not built yet: says so on the status line.
#pragma once

#include "vanfont/ui/toolkit.h"

inline void ShowNotBuiltYet(const char* what) {
  SetColours(0, 7);
  WriteAt(50, 2, what);
  WriteAt(50, 3, "not built yet           ");
}
