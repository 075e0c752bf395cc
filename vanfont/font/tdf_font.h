// The fonts of a .TDF file as read: a bundle of fonts, each with its name,
// kind, spacing and up to 94 glyphs for '!'..'~'. Cells keep what the file
// stores; an outline font's cells hold its codes, drawn by OutlineCell.
#pragma once

#include <array>
#include <cstdint>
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

struct TdfGlyph {
  bool present = false;
  int width = 0;                           // cells in every row: ragged rows are padded to it
  int height = 0;                          // rows read, descender rows included
  int declaredHeight = 0;                  // the height byte: rows below it are descenders
  std::vector<std::vector<TdfCell>> rows;  // rows[y][x]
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
