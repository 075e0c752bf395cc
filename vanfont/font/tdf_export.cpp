// The TDF writer. The name is cut to 12 and its length byte is the real
// length; the spacing is 1; rows lose their trailing blanks; nothing follows
// the font. Three cell bytes cannot stand as they are in a block stream: 0
// ends a glyph and is written as 255 (both show blank and both count as
// drawn), 13 ends a row and is written as 14, and a '&' last in its row is
// followed by a blank so that a reader does not take it for a marker.
#include "vanfont/font/tdf_export.h"

#include <array>
#include <span>
#include <string>

#include "vanfont/font/tdf_font.h"
#include "vanfont/font/tdf_layout.h"

namespace {

constexpr uint8_t kBlockKind = 1;
constexpr uint8_t kSpacing = 1;
constexpr int kOffsetCount = kTdfGlyphCount;

// Byte by byte: GCC 12 takes a range insert at the vector's end for an overflow.
void PutBytes(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
  for (uint8_t byte : bytes) out.push_back(byte);
}

void PutWord(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

std::string ExportName(const FontRecord& font) {
  return WithoutTrailingSpaces(TextOf(font.fontName)).substr(0, kTdfNameCapacity);
}

uint8_t StreamByte(uint8_t ch) {
  if (ch == kTdfGlyphEnd) return 0xFF;
  if (ch == kTdfRowEnd) return kTdfRowEnd + 1;
  return ch;
}

int RowLength(const Glyph& glyph, int row) {
  for (int column = glyph.width; column >= 1; --column) {
    if (glyph.cells[GlyphCellIndex(column, row)] != kBlankCell) return column;
  }
  return 0;
}

bool HoldsStreamByte(const Glyph& glyph) {
  for (int row = 1; row <= glyph.height; ++row) {
    for (int column = 1; column <= glyph.width; ++column) {
      uint8_t ch = glyph.cells[GlyphCellIndex(column, row)];
      if (ch == kTdfGlyphEnd || ch == kTdfRowEnd) return true;
    }
  }
  return false;
}

void WriteGlyph(const Glyph& glyph, std::vector<uint8_t>& data) {
  data.push_back(glyph.width);
  data.push_back(glyph.height);
  for (int row = 1; row <= glyph.height; ++row) {
    if (row > 1) data.push_back(kTdfRowEnd);
    int length = RowLength(glyph, row);
    for (int column = 1; column <= length; ++column)
      data.push_back(StreamByte(glyph.cells[GlyphCellIndex(column, row)]));
    if (length > 0 && data.back() == '&') data.push_back(kBlankCell);
  }
  data.push_back(kTdfGlyphEnd);
}

// The offset table entry for each of '!'..'~', and the glyph data.
struct GlyphBlock {
  std::array<uint16_t, kOffsetCount> offsets;
  std::vector<uint8_t> data;
};

GlyphBlock WriteGlyphs(const FontRecord& font) {
  GlyphBlock block;
  block.offsets.fill(kTdfNoGlyph);
  for (int glyphNumber = 1; glyphNumber <= kGlyphCount; ++glyphNumber) {
    const Glyph& glyph = GlyphOf(font, glyphNumber);
    if (IsBlankGlyph(glyph)) continue;
    auto offset = static_cast<uint16_t>(block.data.size());
    char ch = GlyphCharacter(glyphNumber);
    block.offsets[ch - '!'] = offset;
    if (glyphNumber <= 26) block.offsets[ch - 'A' + 'a' - '!'] = offset;
    WriteGlyph(glyph, block.data);
  }
  return block;
}

// The file of a font whose extents are measured.
std::vector<uint8_t> ExportMeasured(const FontRecord& measured) {
  GlyphBlock block = WriteGlyphs(measured);
  std::string name = ExportName(measured);

  std::vector<uint8_t> out;
  PutBytes(out, kTdfFileId);
  PutBytes(out, kTdfRecordMarker);
  out.push_back(static_cast<uint8_t>(name.size()));
  for (size_t i = 0; i < kTdfNameCapacity; ++i)
    out.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
  PutBytes(out, std::array<uint8_t, 4>{});  // reserved
  out.push_back(kBlockKind);
  out.push_back(kSpacing);
  PutWord(out, static_cast<uint16_t>(block.data.size()));
  for (uint16_t offset : block.offsets) PutWord(out, offset);
  PutBytes(out, block.data);
  return out;
}

FontRecord Measured(const FontRecord& font) {
  FontRecord measured = font;
  ComputeGlyphExtents(measured);
  return measured;
}

}  // namespace

std::vector<uint8_t> ExportTdfFont(const FontRecord& font, std::vector<std::string>& report) {
  FontRecord measured = Measured(font);
  std::string changed;
  for (int glyphNumber = 1; glyphNumber <= kGlyphCount; ++glyphNumber) {
    if (HoldsStreamByte(GlyphOf(measured, glyphNumber))) changed += GlyphCharacter(glyphNumber);
  }
  if (!changed.empty())
    report.push_back("cells of byte 0 written as 255 and of byte 13 as 14 in " + changed);
  return ExportMeasured(measured);
}

std::vector<uint8_t> ExportTdfFont(const FontRecord& font) {
  return ExportMeasured(Measured(font));
}
