// The outline styles: an outline font stores codes ('@', 'A'..'Q'), not
// characters, and the style chosen when drawing turns each into a code page
// 437 line or block piece.
#pragma once

#include <cstdint>

#include "vanfont/font/tdf_font.h"

constexpr int kTdfOutlineStyles = 19;

// An outline font's stored code as the cell it draws in `style` (0..18); fill
// codes are blank, a byte that is no code is drawn as itself.
TdfCell OutlineCell(uint8_t code, int style);
