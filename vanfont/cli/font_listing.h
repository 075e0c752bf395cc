// The lines --list prints for the fonts of one file.
#pragma once

#include <string>

#include "vanfont/font/font_record.h"
#include "vanfont/font/tdf_font.h"

// "  N  NAME          KIND     spacing S  height H  LETTERS DIGITS\n", where
// LETTERS and DIGITS show each of A-Z and 0-9 the font has and '.' for each
// it lacks (a letter counts when either case is there).
std::string TdfListLine(int number, const TdfFont& font);
std::string VftListLine(const FontRecord& font);
