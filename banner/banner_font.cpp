// Turning .VFT records and .TDF fonts into banner fonts, and the two facts the
// layout asks of a font: which glyph draws a character and how wide a space is.
#include "banner/banner_font.h"

#include <algorithm>
#include <cctype>

#include "vanfont/font/tdf_outline.h"

namespace {

constexpr int kRecordSpacing = 1;
constexpr uint8_t kTdfBlankCover = 255;  // a blank that still covers what is under it

BannerGlyph* SlotFor(BannerFont& font, uint8_t ch) {
  if (ch < kTdfFirstChar || ch > kTdfLastChar) return nullptr;
  return &font.glyphs[ch - kTdfFirstChar];
}

// The box is the drawn extent of the cells: the stored width and height may
// come from a damaged file and are not trusted.
BannerGlyph GlyphFromRecord(const Glyph& glyph) {
  int width = 1;
  int height = 1;
  for (int column = 1; column <= kGlyphColumns; ++column) {
    for (int row = 1; row <= kGlyphRows; ++row) {
      if (glyph.cells[GlyphCellIndex(column, row)] == kBlankCell) continue;
      width = std::max(width, column);
      height = std::max(height, row);
    }
  }
  BannerGlyph result{true, width, std::vector<BannerRow>(height, BannerRow(width))};
  for (int row = 1; row <= height; ++row) {
    for (int column = 1; column <= width; ++column) {
      uint8_t ch = glyph.cells[GlyphCellIndex(column, row)];
      result.rows[row - 1][column - 1] = BannerCell{ch, kPlainAttribute, ch != kBlankCell};
    }
  }
  return result;
}

BannerCell CellFromTdf(const TdfCell& cell, TdfKind kind, int outlineStyle) {
  switch (kind) {
    case TdfKind::Outline: {
      TdfCell drawn = OutlineCell(cell.character, outlineStyle);
      return BannerCell{drawn.character, kPlainAttribute, drawn.character != ' '};
    }
    case TdfKind::Colour: {
      // A blank on black looks the same as nothing; the reader pads short rows so.
      bool blank = cell.character == ' ' || cell.character == 0 || cell.character == kTdfBlankCover;
      bool drawn = !blank || (cell.attribute & 0x70) != 0;
      return BannerCell{cell.character, cell.attribute, drawn};
    }
    case TdfKind::Block:
      break;
  }
  bool drawn = cell.character != ' ';
  uint8_t ch = cell.character == kTdfBlankCover ? ' ' : cell.character;
  return BannerCell{ch, kPlainAttribute, drawn};
}

BannerGlyph GlyphFromTdf(const TdfGlyph& glyph, TdfKind kind, int outlineStyle) {
  BannerGlyph result{true, glyph.width, {}};
  for (int y = 0; y < glyph.height; ++y) {
    BannerRow cells(static_cast<size_t>(glyph.width));
    for (int x = 0; x < glyph.width; ++x)
      cells[static_cast<size_t>(x)] = CellFromTdf(glyph.At(x, y), kind, outlineStyle);
    result.rows.push_back(std::move(cells));
  }
  return result;
}

}  // namespace

const BannerGlyph* GlyphForCharacter(const BannerFont& font, uint8_t ch) {
  if (ch < kTdfFirstChar || ch > kTdfLastChar) return nullptr;
  const BannerGlyph& own = font.glyphs[ch - kTdfFirstChar];
  if (own.present) return &own;
  if (ch < 'a' || ch > 'z') return nullptr;
  const BannerGlyph& upper = font.glyphs[std::toupper(ch) - kTdfFirstChar];
  return upper.present ? &upper : nullptr;
}

int SpaceWidth(const BannerFont& font) {
  int letterTotal = 0, letters = 0, glyphTotal = 0, glyphs = 0;
  for (int ch = kTdfFirstChar; ch <= kTdfLastChar; ++ch) {
    const BannerGlyph& glyph = font.glyphs[ch - kTdfFirstChar];
    if (!glyph.present) continue;
    glyphTotal += glyph.width;
    ++glyphs;
    if (!std::isalpha(ch)) continue;
    letterTotal += glyph.width;
    ++letters;
  }
  int average = letters > 0 ? letterTotal / letters : glyphs > 0 ? glyphTotal / glyphs : 0;
  return std::max(1, average / 2);
}

BannerFont BannerFontFromRecord(const FontRecord& record) {
  BannerFont font;
  font.name = TextOf(record.fontName);
  font.spacing = kRecordSpacing;
  for (int glyphNumber = 1; glyphNumber <= kGlyphCount; ++glyphNumber) {
    const Glyph& glyph = GlyphOf(record, glyphNumber);
    auto ch = static_cast<uint8_t>(GlyphCharacter(glyphNumber));
    if (!IsBlankGlyph(glyph)) *SlotFor(font, ch) = GlyphFromRecord(glyph);
  }
  return font;
}

BannerFont BannerFontFromTdf(const TdfFont& tdf, int outlineStyle) {
  BannerFont font;
  font.name = tdf.name;
  font.spacing = tdf.spacing;
  font.coloured = tdf.kind == TdfKind::Colour;
  for (int i = 0; i < kTdfGlyphCount; ++i) {
    if (tdf.glyphs[i].present) font.glyphs[i] = GlyphFromTdf(tdf.glyphs[i], tdf.kind, outlineStyle);
  }
  return font;
}
