// Lookups on a font read from a .TDF file.
#include "vanfont/font/tdf_font.h"

// `rowEnds` holds only ends, so a row starts where the one before it stopped. With ends {3, 3, 7},
// row 1 is empty and row 2 is cells 3 to 6. A negative `y` becomes a huge index and gives an empty
// row.
std::span<const TdfCell> TdfGlyph::Row(int y) const {
  auto row = static_cast<size_t>(y);
  if (row >= rowEnds.size()) return {};
  size_t start = row == 0 ? 0 : rowEnds[row - 1];
  return std::span<const TdfCell>(cells).subspan(start, rowEnds[row] - start);
}

// Past the end of a short row this gives the default cell, a space with attribute 0x07.
TdfCell TdfGlyph::At(int x, int y) const {
  std::span<const TdfCell> row = Row(y);
  return static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)] : TdfCell{};
}

const TdfGlyph* TdfGlyphFor(const TdfFont& font, uint8_t ch) {
  // The range test must precede the subtraction that forms the index: 'A' (65) gives 65 - 33 = 32.
  if (ch < kTdfFirstChar || ch > kTdfLastChar) return nullptr;
  const TdfGlyph& glyph = font.glyphs[ch - kTdfFirstChar];
  return glyph.present ? &glyph : nullptr;
}

const char* TdfKindName(TdfKind kind) {
  switch (kind) {
    case TdfKind::Outline:
      return "outline";
    case TdfKind::Colour:
      return "colour";
    case TdfKind::Block:
      break;
  }
  return "block";
}
