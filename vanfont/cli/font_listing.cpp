// One line per font, in columns, so that a folder of bundles reads as a table.
// A .VFT font has no spacing of its own: the banner puts 1 column between its
// glyphs, so 1 is what it shows.
#include "vanfont/cli/font_listing.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kDigits = "0123456789";

bool HasTdfChar(const TdfFont& font, char ch) {
  auto code = static_cast<uint8_t>(ch);
  if (TdfGlyphFor(font, code) != nullptr) return true;
  return ch >= 'A' && ch <= 'Z' && TdfGlyphFor(font, static_cast<uint8_t>(code + 32)) != nullptr;
}

template <typename Has>
std::string Coverage(const char* chars, Has has) {
  std::string shown;
  for (const char* ch = chars; *ch; ++ch) shown += has(*ch) ? *ch : '.';
  return shown;
}

std::string Line(int number, const std::string& name, const char* kind, int spacing, int height,
                 const std::string& chars) {
  char line[160];
  std::snprintf(line, sizeof line, "%3d  %-20s %-8s spacing %d  height %2d  %s\n", number,
                name.c_str(), kind, spacing, height, chars.c_str());
  return line;
}

}  // namespace

std::string TdfListLine(int number, const TdfFont& font) {
  int height = 0;
  for (const TdfGlyph& glyph : font.glyphs) {
    if (glyph.present) height = std::max(height, glyph.declaredHeight);
  }
  auto has = [&font](char ch) { return HasTdfChar(font, ch); };
  return Line(number, font.name, TdfKindName(font.kind), font.spacing, height,
              Coverage(kLetters, has) + " " + Coverage(kDigits, has));
}

std::string VftListLine(const FontRecord& font) {
  FontRecord measured = font;
  ComputeGlyphExtents(measured);
  int height = 0;
  for (const Glyph& glyph : measured.glyphs) {
    if (!IsBlankGlyph(glyph)) height = std::max<int>(height, glyph.height);
  }
  auto has = [&measured](char ch) { return !IsBlankGlyph(GlyphOf(measured, GlyphIndex(ch))); };
  return Line(1, WithoutTrailingSpaces(TextOf(font.fontName)), "vft", 1, height,
              Coverage(kLetters, has) + " " + Coverage(kDigits, has));
}
