// The one font the editor holds: a packed record of 8048 bytes that a font
// file stores byte for byte. 36 glyphs (A-Z, then 0-9) of up to 22 columns by
// 10 rows of code page 437 characters, stored column by column.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int kGlyphCount = 36;
constexpr int kGlyphColumns = 22;
constexpr int kGlyphRows = 10;
constexpr int kGlyphCellCount = kGlyphColumns * kGlyphRows;
constexpr size_t kFontRecordSize = 8048;
constexpr uint8_t kBlankCell = ' ';

// One length byte, then `Capacity` character bytes of which the first
// `length` count; the rest carry no meaning.
template <size_t Capacity>
struct LengthPrefixedText {
  uint8_t length;
  uint8_t chars[Capacity];
};

template <size_t Capacity>
std::string TextOf(const LengthPrefixedText<Capacity>& text) {
  size_t length = text.length < Capacity ? text.length : Capacity;
  return std::string(reinterpret_cast<const char*>(text.chars), length);
}

// Stores `value` cut to the capacity; the bytes after it become zeros.
template <size_t Capacity>
void SetText(LengthPrefixedText<Capacity>& text, std::string_view value) {
  size_t length = value.size() < Capacity ? value.size() : Capacity;
  text.length = static_cast<uint8_t>(length);
  for (size_t i = 0; i < Capacity; ++i) {
    text.chars[i] = i < length ? static_cast<uint8_t>(value[i]) : 0;
  }
}

// The cells of one glyph, column-major: (column, row) at GlyphCellIndex.
using GlyphCells = std::array<uint8_t, kGlyphCellCount>;

// Column 1..22, row 1..10.
constexpr int GlyphCellIndex(int column, int row) { return (column - 1) * kGlyphRows + (row - 1); }

struct Glyph {
  uint8_t width;   // rightmost drawn column, 1 when blank ("X=")
  uint8_t height;  // lowest drawn row, 1 when blank ("Y=")
  uint8_t cells[kGlyphCellCount];
};

struct FontRecord {
  LengthPrefixedText<8> magic;
  LengthPrefixedText<20> fontName;
  LengthPrefixedText<25> description;
  Glyph glyphs[kGlyphCount];  // glyph number k at glyphs[k - 1]
};

static_assert(sizeof(Glyph) == 222);
static_assert(sizeof(FontRecord) == kFontRecordSize);
static_assert(offsetof(FontRecord, fontName) == 9);
static_assert(offsetof(FontRecord, description) == 30);
static_assert(offsetof(FontRecord, glyphs) == 56);

// The font of the process.
FontRecord& Font();

// Every glyph blank with extents 1x1, name "NONAME" and description
// "FONT NOT SAVED" padded to their capacities; the magic is left alone.
void NewFont(FontRecord& font);

// The glyph number 1..36 of a letter (either case) or a digit; 0, which is no
// glyph, for any other character.
int GlyphIndex(char ch);
// The letter or digit of glyph number 1..36: 'A'..'Z', then '0'..'9'.
char GlyphCharacter(int glyphNumber);
Glyph& GlyphOf(FontRecord& font, int glyphNumber);
const Glyph& GlyphOf(const FontRecord& font, int glyphNumber);

void CopyGlyphCells(const FontRecord& font, int glyphNumber, GlyphCells& cells);
void SetGlyphCells(FontRecord& font, int glyphNumber, const GlyphCells& cells);
void ClearGlyphCells(FontRecord& font, int glyphNumber);

// Width and height of all 36 glyphs from their cells; any byte but a space
// is a drawn cell.
void ComputeGlyphExtents(FontRecord& font);
// True when every cell of the glyph is a space.
bool IsBlankGlyph(const Glyph& glyph);

// Store and load the record as a file. A failure ends the program with the
// runtime error report. Writing replaces the file through a temporary file
// and a rename, so a failed save leaves the old file as it was.
void WriteFontFile(FontRecord& font, const std::string& fileName);
void ReadFontFile(FontRecord& font, const std::string& path);

// The file name part of a path, without directory and extension, cut to 8
// characters: "fonts/BLOCK.VFT" gives "BLOCK".
std::string FileBaseName(std::string_view path);

// A name as the editor keeps it (padded to its capacity), without the padding.
std::string WithoutTrailingSpaces(std::string_view text);
