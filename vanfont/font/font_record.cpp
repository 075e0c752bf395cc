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

char GlyphCharacter(int glyphNumber) {
  assert(glyphNumber >= 1 && glyphNumber <= kGlyphCount);
  return static_cast<char>(glyphNumber <= 26 ? 'A' + glyphNumber - 1 : '0' + glyphNumber - 27);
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

bool ColumnHoldsDrawing(const Glyph& glyph, int column) {
  const uint8_t* cells = &glyph.cells[GlyphCellIndex(column, 1)];  // a column's rows are adjacent
  return std::any_of(cells, cells + kGlyphRows, [](uint8_t cell) { return cell != kBlankCell; });
}

bool RowHoldsDrawing(const Glyph& glyph, int row, int columns) {
  for (int column = 1; column <= columns; ++column) {
    if (IsDrawn(glyph, column, row)) return true;
  }
  return false;
}

// The rightmost column that holds drawing, then the lowest row that does
// within those columns; each 1 when the glyph is blank.
void ComputeExtents(Glyph& glyph) {
  int width = kGlyphColumns;
  while (width > 0 && !ColumnHoldsDrawing(glyph, width)) --width;
  int height = kGlyphRows;
  while (height > 0 && !RowHoldsDrawing(glyph, height, width)) --height;
  glyph.width = static_cast<uint8_t>(std::max(width, 1));
  glyph.height = static_cast<uint8_t>(std::max(height, 1));
}

}  // namespace

void ComputeGlyphExtents(FontRecord& font) {
  for (Glyph& glyph : font.glyphs) ComputeExtents(glyph);
}

bool IsBlankGlyph(const Glyph& glyph) {
  return std::all_of(std::begin(glyph.cells), std::end(glyph.cells),
                     [](uint8_t cell) { return cell == kBlankCell; });
}

std::string WithoutTrailingSpaces(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}
