// Small .TDF files built in tests from a few glyph streams, so that each case
// shows the bytes that matter: the header is made, the glyph streams and the
// offsets are given. Such a string is read back by Read.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vanfont/font/tdf_reader.h"

struct TdfRecordBytes {
  std::string name = "Test";
  uint8_t kind = 1;  // 0 outline, 1 block, 2 colour
  uint8_t spacing = 1;
  // Character -> glyph stream (width, height, cells, 0); glyphs with equal
  // streams are stored once and share their offset.
  std::map<char, std::string> glyphs;
};

// The 20-byte file id.
std::string TdfFileId();
// One font record: marker, header, offsets, glyph data.
std::string TdfRecord(const TdfRecordBytes& record);
// A whole file: the id, then each record.
std::string TdfFile(const std::vector<TdfRecordBytes>& records);
// Offset of the little-endian offset of `ch` in a record.
size_t TdfOffsetPosition(char ch);
// Where a file's first record starts (after the id); offsets in a record of
// its type and spacing bytes, of the block size, and of its glyph data.
constexpr size_t kTdfFirstRecord = 20;
constexpr size_t kTdfKindPosition = 21;
constexpr size_t kTdfSpacingPosition = 22;
constexpr size_t kTdfBlockSizePosition = 23;
constexpr size_t kTdfGlyphDataPosition = 213;

// The reader's result for a file held in a string, as the functions above
// build them.
TdfReadResult Read(const std::string& bytes);
