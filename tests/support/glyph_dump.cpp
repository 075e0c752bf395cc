// Glyph dumps: the font's cells or the glyph panel of the console, one format.
#include "tests/support/glyph_dump.h"

#include <functional>

#include "platform/cp437.h"
#include "platform/text_console.h"

namespace {

std::string RowsDump(const std::function<uint8_t(int column, int row)>& cellAt) {
  std::string dump;
  std::string pendingRows;  // separators of blank rows, kept only if a row follows
  for (int row = 1; row <= kGlyphRows; ++row) {
    int last = 0;
    for (int column = 1; column <= kGlyphColumns; ++column)
      if (cellAt(column, row) != kBlankCell) last = column;
    if (row > 1) pendingRows += '|';
    if (last == 0) continue;
    dump += pendingRows;
    pendingRows.clear();
    for (int column = 1; column <= last; ++column) AppendCp437AsUtf8(dump, cellAt(column, row));
  }
  return dump;
}

}  // namespace

std::string GlyphDump(const GlyphCells& cells) {
  return RowsDump([&](int column, int row) { return cells[GlyphCellIndex(column, row)]; });
}

std::string FontGlyphDump(char ch) {
  GlyphCells cells;
  CopyGlyphCells(Font(), GlyphIndex(ch), cells);
  return GlyphDump(cells);
}

std::string PanelDump() {
  return RowsDump([](int column, int row) { return Console().CellAt(51 + column, 5 + row).ch; });
}
