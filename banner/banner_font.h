// A font as the banner draws it, whichever file it came from: a box of cells
// for each character '!'..'~' it has. A .VFT font becomes one with spacing 1
// and its 36 glyphs; a .TDF font keeps its spacing, kind and colours.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vanfont/font/font_record.h"
#include "vanfont/font/tdf_font.h"

constexpr uint8_t kPlainAttribute = 0x07;  // light grey on black

struct BannerCell {
  uint8_t ch = ' ';
  uint8_t attribute = kPlainAttribute;
  bool drawn = false;  // false: transparent, whatever lies under it shows
};

using BannerRow = std::vector<BannerCell>;

struct BannerGlyph {
  bool present = false;
  int width = 0;                // every row holds exactly this many cells
  std::vector<BannerRow> rows;  // top to bottom, descender rows included
};

struct BannerFont {
  std::string name;
  int spacing = 1;                                 // blank columns between glyphs
  bool coloured = false;                           // the cells carry their own attributes
  std::array<BannerGlyph, kTdfGlyphCount> glyphs;  // glyphs[ch - '!']
};

// The glyph that draws `ch`: its own, or for a lower-case letter the
// upper-case one when the font lacks it; nullptr when there is none.
const BannerGlyph* GlyphForCharacter(const BannerFont& font, uint8_t ch);

// Half the average width of the font's letters (of all its glyphs when it has
// no letter), at least 1.
int SpaceWidth(const BannerFont& font);

// A glyph that is blank in every cell counts as missing: the editor stores
// every glyph, drawn or not.
BannerFont BannerFontFromRecord(const FontRecord& record);
// Outline fonts are drawn in `outlineStyle` (0..18).
BannerFont BannerFontFromTdf(const TdfFont& tdf, int outlineStyle);
