// Lookups on a font read from a .TDF file.
#include "vanfont/font/tdf_font.h"

const TdfGlyph* TdfGlyphFor(const TdfFont& font, uint8_t ch) {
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
