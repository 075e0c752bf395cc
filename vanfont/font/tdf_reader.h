// Reads a .TDF file into a bundle of fonts. Damage is survived where the font
// can still be told apart (a bad offset drops its glyph, a stray tail ends the
// bundle, every size byte is checked before use); a file that is not a TDF
// file or holds no font is an error.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "vanfont/font/tdf_font.h"

// Limits of a glyph as read; every font of the known collection fits well
// inside them, and they keep a forged size byte from growing the bundle.
constexpr int kTdfMaxGlyphWidth = 64;
constexpr int kTdfMaxGlyphRows = 32;
constexpr int kTdfMaxFonts = 34;

struct TdfReadResult {
  TdfBundle bundle;
  std::string error;  // empty on success; the system's sentence when the file cannot be read
};

// True when the bytes open with the file id every .TDF file starts with.
bool HasTdfFileId(std::span<const uint8_t> bytes);

TdfReadResult ReadTdfBytes(std::span<const uint8_t> bytes);
TdfReadResult ReadTdfFile(const std::string& path);
