// Small banner fonts for tests, drawn as text: '.' is a transparent cell,
// any other character a drawn one.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "banner/banner_font.h"

inline BannerGlyph TestGlyph(std::initializer_list<const char*> rows) {
  BannerGlyph glyph{true, 0, {}};
  for (const char* text : rows) {
    std::string row(text);
    glyph.width = static_cast<int>(row.size());
    BannerRow cells;
    for (char ch : row)
      cells.push_back(BannerCell{static_cast<uint8_t>(ch), kPlainAttribute, ch != '.'});
    glyph.rows.push_back(cells);
  }
  return glyph;
}

inline void SetTestGlyph(BannerFont& font, char ch, std::initializer_list<const char*> rows) {
  font.glyphs[static_cast<uint8_t>(ch) - kTdfFirstChar] = TestGlyph(rows);
}

// Rows joined by '|', transparent cells as '.'.
inline std::string DumpRows(const std::vector<BannerRow>& rows) {
  std::string out;
  for (const BannerRow& row : rows) {
    if (!out.empty()) out += '|';
    for (const BannerCell& cell : row) out += cell.drawn ? static_cast<char>(cell.ch) : '.';
  }
  return out;
}
