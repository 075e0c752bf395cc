/*
 * Builds .TDF files as byte strings and passes them to the real reader. TdfFile puts the id before
 * the records, and TdfRecord joins a header, a table of 94 two-byte offsets and the glyph streams.
 */
#include "tests/support/tdf_bytes.h"

#include <span>

std::string TdfFileId() { return std::string("\x13TheDraw FONTS file\x1a", 20); }

// For 'A' (65) this is 25 + 2 * 32 = 89.
size_t TdfOffsetPosition(char ch) { return 25 + 2 * static_cast<size_t>(ch - '!'); }

std::string TdfRecord(const TdfRecordBytes& record) {
  std::string data;
  std::map<std::string, size_t> stored;
  // Characters without a glyph keep the offset 0xFFFF.
  std::string offsets(188, '\xff');
  for (const auto& [ch, stream] : record.glyphs) {
    auto [where, added] = stored.emplace(stream, data.size());
    if (added) data += stream;
    size_t at = TdfOffsetPosition(ch) - 25;
    offsets[at] = static_cast<char>(where->second & 0xFF);
    offsets[at + 1] = static_cast<char>(where->second >> 8);
  }
  std::string name = record.name.substr(0, 12);
  // The explicit length keeps the zero byte. The header takes 4 + 1 + 12 + 4 + 1 + 1 + 2 = 25
  // bytes, so the offsets start at 25.
  std::string bytes("\x55\xaa\x00\xff", 4);
  bytes += static_cast<char>(name.size());
  bytes += name + std::string(12 - name.size(), '\0');
  bytes += std::string(4, '\0');
  bytes += static_cast<char>(record.kind);
  bytes += static_cast<char>(record.spacing);
  bytes += static_cast<char>(data.size() & 0xFF);
  bytes += static_cast<char>(data.size() >> 8);
  return bytes + offsets + data;
}

std::string TdfFile(const std::vector<TdfRecordBytes>& records) {
  std::string bytes = TdfFileId();
  for (const TdfRecordBytes& record : records) bytes += TdfRecord(record);
  return bytes;
}

TdfReadResult Read(const std::string& bytes) {
  return ReadTdfBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
