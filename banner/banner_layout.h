// Laying a line of text out in a font: glyphs side by side, top-aligned, the
// font's spacing between them, a space a blank of SpaceWidth; words move to
// the next banner row when the width is full, and a word wider than the width
// is broken between glyphs. Characters the font lacks are left out and named.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "banner/banner_font.h"

enum class BannerAlignment { Left, Centre, Right };

struct BannerLayout {
  std::vector<BannerRow> rows;   // text rows of all banner rows, top to bottom
  std::vector<uint8_t> missing;  // characters left out, each once, in order of appearance
};

BannerLayout LayOutBanner(const BannerFont& font, std::string_view text, int width,
                          BannerAlignment alignment);
