// The process font and the operations on its glyphs: the blank font, glyph
// numbers of letters and digits, cells, and the extents a drawn glyph needs.
#include "vanfont/font/font_record.h"

#include <algorithm>
#include <cassert>

FontRecord& Font() {
  static FontRecord font{};
  return font;
}

void NewFont(FontRecord& font) {
  for (Glyph& glyph : font.glyphs) {
    glyph.width = 1;
    glyph.height = 1;
    std::fill(std::begin(glyph.cells), std::end(glyph.cells), kBlankCell);
  }
  SetText(font.fontName, "NONAME              ");
  SetText(font.description, "FONT NOT SAVED           ");
}

// Upper case by ASCII alone, as the DOS upcase did: the C library's toupper
// would follow the locale.
int GlyphIndex(char ch) {
  auto code = static_cast<unsigned char>(ch);
  if (code >= 'a' && code <= 'z') code = static_cast<unsigned char>(code - 'a' + 'A');
  if (code >= '0' && code <= '9') return code - 21;
  if (code >= 'A' && code <= 'Z') return code - 64;
  return 0;
}

Glyph& GlyphOf(FontRecord& font, int glyphNumber) {
  assert(glyphNumber >= 1 && glyphNumber <= kGlyphCount);
  return font.glyphs[glyphNumber - 1];
}

const Glyph& GlyphOf(const FontRecord& font, int glyphNumber) {
  assert(glyphNumber >= 1 && glyphNumber <= kGlyphCount);
  return font.glyphs[glyphNumber - 1];
}

void CopyGlyphCells(const FontRecord& font, int glyphNumber, GlyphCells& cells) {
  const Glyph& glyph = GlyphOf(font, glyphNumber);
  std::copy(std::begin(glyph.cells), std::end(glyph.cells), cells.begin());
}

void SetGlyphCells(FontRecord& font, int glyphNumber, const GlyphCells& cells) {
  std::copy(cells.begin(), cells.end(), GlyphOf(font, glyphNumber).cells);
}

void ClearGlyphCells(FontRecord& font, int glyphNumber) {
  Glyph& glyph = GlyphOf(font, glyphNumber);
  std::fill(std::begin(glyph.cells), std::end(glyph.cells), kBlankCell);
}

namespace {

bool IsDrawn(const Glyph& glyph, int column, int row) {
  return glyph.cells[GlyphCellIndex(column, row)] != kBlankCell;
}

// The rightmost drawn column and the lowest drawn row, each 1 when none is;
// one pass over the cells in the order they are stored.
void ComputeExtents(Glyph& glyph) {
  int width = 1;
  int height = 1;
  for (int column = 1; column <= kGlyphColumns; ++column) {
    for (int row = 1; row <= kGlyphRows; ++row) {
      if (!IsDrawn(glyph, column, row)) continue;
      width = column;
      height = std::max(height, row);
    }
  }
  glyph.width = static_cast<uint8_t>(width);
  glyph.height = static_cast<uint8_t>(height);
}

}  // namespace

void ComputeGlyphExtents(FontRecord& font) {
  for (Glyph& glyph : font.glyphs) ComputeExtents(glyph);
}
