// The bytes of a .TDF file that its reader and its export must agree on.
#pragma once

#include <cstddef>
#include <cstdint>

// A length byte, "TheDraw FONTS file" and Ctrl-Z: the file's first 20 bytes.
constexpr uint8_t kTdfFileId[] = {19,  'T', 'h', 'e', 'D', 'r', 'a', 'w', ' ', 'F',
                                  'O', 'N', 'T', 'S', ' ', 'f', 'i', 'l', 'e', 26};
// Starts every font record.
constexpr uint8_t kTdfRecordMarker[] = {0x55, 0xAA, 0x00, 0xFF};
constexpr size_t kTdfNameCapacity = 12;
// An offset table entry for a character the font lacks.
constexpr uint16_t kTdfNoGlyph = 0xFFFF;
// In a glyph's stream of cells: the end of a row, the end of the glyph.
constexpr uint8_t kTdfRowEnd = 13;
constexpr uint8_t kTdfGlyphEnd = 0;
