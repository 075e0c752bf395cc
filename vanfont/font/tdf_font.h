// The fonts of a .TDF file as read: a bundle of fonts, each with its name,
// kind, spacing and up to 94 glyphs for '!'..'~'. Cells keep what the file
// stores; an outline font's cells hold its codes, drawn by OutlineCell.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

constexpr int kTdfGlyphCount = 94;
constexpr uint8_t kTdfFirstChar = '!';
constexpr uint8_t kTdfLastChar = '~';

enum class TdfKind : uint8_t { Outline = 0, Block = 1, Colour = 2 };

struct TdfCell {
  uint8_t character = ' ';
  uint8_t attribute = 0x07;  // only a colour font's cells carry their own
};

// A glyph keeps its rows as the file held them; the cells a short row lacks,
// and the rows below the last one read, are blank. So a glyph takes memory
// for what the file holds, not for the sizes its bytes claim.
struct TdfGlyph {
  bool present = false;
  int width = 0;                // the widest row, or the width byte when wider
  int height = 0;               // rows read and rows up to the height byte, descenders included
  int declaredHeight = 0;       // the height byte: rows below it are descenders
  std::vector<TdfCell> cells;   // the rows read, end to end
  std::vector<size_t> rowEnds;  // where each row read ends in `cells`

  // The cells row y (0..height-1) holds; the rest of the row up to width is blank.
  std::span<const TdfCell> Row(int y) const;
  // x in 0..width-1, y in 0..height-1.
  TdfCell At(int x, int y) const;
};

struct TdfFont {
  std::string name;
  TdfKind kind = TdfKind::Block;
  int spacing = 0;
  std::array<TdfGlyph, kTdfGlyphCount> glyphs;  // glyphs[c - 33] for c in '!'..'~'
};

struct TdfBundle {
  std::vector<TdfFont> fonts;
  std::vector<std::string> warnings;  // damage survived, one sentence each
};

// The glyph of character `ch`, or nullptr when `ch` is outside '!'..'~' or the
// font has no glyph for it.
const TdfGlyph* TdfGlyphFor(const TdfFont& font, uint8_t ch);

// "outline", "block" or "colour".
const char* TdfKindName(TdfKind kind);
