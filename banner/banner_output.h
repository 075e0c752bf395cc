// A laid-out banner as terminal text (UTF-8 glyphs or code page 437 bytes,
// with or without SGR colours) or drawn into a screen for the screen writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "banner/banner_font.h"
#include "screen/screen_buffer.h"

struct BannerTextStyle {
  bool colour = false;  // SGR colours from the cells' attributes
  bool cp437 = false;   // code page 437 bytes instead of UTF-8
};

// Gives every drawn cell `attribute`: the colour of a font whose cells carry none.
void PaintBanner(std::vector<BannerRow>& rows, uint8_t attribute);

// One line per row, each ended by "\n", without trailing transparent cells.
// A transparent cell is a space in the terminal's own colours.
std::string RenderBannerText(const std::vector<BannerRow>& rows, BannerTextStyle style);

// Draws the rows from screen row `firstRow` down, column 1 at the left; what
// falls outside the 80x50 screen is cut. Returns the row after the last drawn.
int DrawBanner(ScreenBuffer& screen, int firstRow, const std::vector<BannerRow>& rows);

// The screen cell of a PC attribute byte and a character.
ScreenCell ScreenCellFor(uint8_t attribute, uint8_t ch);
