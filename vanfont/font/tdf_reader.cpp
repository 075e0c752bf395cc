// The .TDF reader: walks the chain of font records by their block sizes (never
// by searching for the marker, which glyph data can hold by chance), then
// each glyph's stream of cells. Departures from a plain reading, each for a
// damaged or odd file seen in the wild: the name is the 12 bytes up to the
// first 0 whatever its length byte says; a 0 or any other byte where a record
// should start ends the bundle; a glyph stream cut short keeps what it held.
#include "vanfont/font/tdf_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "vanfont/font/tdf_layout.h"

namespace {

constexpr size_t kHeaderSize = sizeof kTdfFileId;

constexpr size_t kNameOffset = 5;
constexpr size_t kKindOffset = 21;
constexpr size_t kSpacingOffset = 22;
constexpr size_t kBlockSizeOffset = 23;
constexpr size_t kOffsetTableOffset = 25;
constexpr size_t kRecordHeaderSize = 213;

constexpr uint8_t kMarker = '&';

using Bytes = std::span<const uint8_t>;

uint16_t Word(Bytes bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

char CharOf(int index) { return static_cast<char>(kTdfFirstChar + index); }

bool HasRecordMarker(Bytes bytes, size_t at) {
  if (bytes.size() - at < sizeof kTdfRecordMarker) return false;
  return std::memcmp(bytes.data() + at, kTdfRecordMarker, sizeof kTdfRecordMarker) == 0;
}

std::string NameOf(Bytes record) {
  auto name = record.subspan(kNameOffset, kTdfNameCapacity);
  auto end = std::find(name.begin(), name.end(), uint8_t{0});
  return std::string(name.begin(), end);
}

// The cells of one glyph as its stream gives them: rows end to end, with
// where each ended. Kept for the whole file and cleared per glyph, so that a
// glyph's storage is allocated once, at its exact size.
struct ReadRows {
  std::vector<TdfCell> cells;
  std::vector<size_t> ends;
  size_t openRowStart = 0;  // the row being read starts after the last end

  void Clear() {
    cells.clear();
    ends.clear();
    openRowStart = 0;
  }
  int Count() const { return static_cast<int>(ends.size()); }
  size_t Start(int row) const { return row == 0 ? 0 : ends[static_cast<size_t>(row) - 1]; }
  int Width(int row) const { return static_cast<int>(ends[static_cast<size_t>(row)] - Start(row)); }
  int OpenRowWidth() const { return static_cast<int>(cells.size() - openRowStart); }
};

// One glyph's stream; `cut` notes cells or rows past the reader's limits,
// `unended` a stream that ran out before its end byte.
struct GlyphStream {
  Bytes data;
  size_t at = 0;
  bool cut = false;
  bool unended = false;

  bool AtEnd() const { return at >= data.size(); }
  // A '&' right before a row or glyph end marks a descender row; it has no
  // attribute byte even in a colour font.
  bool AtMarker() const {
    return data[at] == kMarker && at + 1 < data.size() &&
           (data[at + 1] == kTdfRowEnd || data[at + 1] == kTdfGlyphEnd);
  }
};

void AddCell(GlyphStream& stream, ReadRows& rows, TdfCell cell) {
  if (rows.OpenRowWidth() < kTdfMaxGlyphWidth) {
    rows.cells.push_back(cell);
  } else {
    stream.cut = true;
  }
}

void EndRow(GlyphStream& stream, ReadRows& rows) {
  if (rows.Count() < kTdfMaxGlyphRows) {
    rows.ends.push_back(rows.cells.size());
    rows.openRowStart = rows.cells.size();
  } else {
    stream.cut = true;
    rows.cells.resize(rows.openRowStart);
  }
}

// At the glyph end the row being read counts when it holds a cell, or when
// the height byte asks for more rows (an empty last row); where the stream
// ran out, only when it holds a cell.
void EndGlyph(GlyphStream& stream, int declaredHeight, ReadRows& rows) {
  bool rowsWanted = !stream.unended && rows.Count() < declaredHeight;
  if (rows.OpenRowWidth() > 0 || rowsWanted) EndRow(stream, rows);
}

// A row's characters as cells, as many as the row has room for.
void AddByteCells(GlyphStream& stream, ReadRows& rows, Bytes chars) {
  auto room = static_cast<size_t>(kTdfMaxGlyphWidth - rows.OpenRowWidth());
  if (chars.size() > room) {
    stream.cut = true;
    chars = chars.first(room);
  }
  for (uint8_t ch : chars) rows.cells.push_back(TdfCell{ch, 0x07});
}

// Where `byte` first occurs in bytes[from, to), or `to`: memchr, because a
// damaged glyph's stream can run through the whole file, for every glyph.
size_t Find(Bytes bytes, uint8_t byte, size_t from, size_t to) {
  if (from >= to) return to;
  const void* found = std::memchr(bytes.data() + from, byte, to - from);
  if (found == nullptr) return to;
  return static_cast<size_t>(static_cast<const uint8_t*>(found) - bytes.data());
}

// A block or outline font's stream: a byte per cell, so the first 0 is the
// glyph end and every 13 before it a row end.
void ReadByteCells(GlyphStream& stream, int declaredHeight, ReadRows& rows) {
  size_t glyphEnd = Find(stream.data, kTdfGlyphEnd, 0, stream.data.size());
  stream.unended = glyphEnd == stream.data.size();
  for (;;) {
    size_t rowEnd = Find(stream.data, kTdfRowEnd, stream.at, glyphEnd);
    Bytes row = stream.data.subspan(stream.at, rowEnd - stream.at);
    bool ended = rowEnd < glyphEnd || !stream.unended;
    if (ended && !row.empty() && row.back() == kMarker) row = row.first(row.size() - 1);
    AddByteCells(stream, rows, row);
    if (rowEnd == glyphEnd) break;
    EndRow(stream, rows);
    stream.at = rowEnd + 1;
  }
  EndGlyph(stream, declaredHeight, rows);
}

// A colour font's stream: a character and an attribute per cell; a 13 or 0
// in the attribute is a colour, so the stream is read cell by cell.
void ReadColourCells(GlyphStream& stream, int declaredHeight, ReadRows& rows) {
  stream.unended = true;
  while (!stream.AtEnd()) {
    if (stream.AtMarker()) {
      ++stream.at;
      continue;
    }
    uint8_t ch = stream.data[stream.at++];
    if (ch == kTdfGlyphEnd) {
      stream.unended = false;
      break;
    }
    if (ch == kTdfRowEnd) {
      EndRow(stream, rows);
      continue;
    }
    if (stream.AtEnd()) break;
    AddCell(stream, rows, TdfCell{ch, stream.data[stream.at++]});
  }
  EndGlyph(stream, declaredHeight, rows);
}

// Keeps the rows in the glyph and sizes it: as wide as the widest row (or
// the width byte, within the limits), as tall as the rows read or the height
// byte when the stream held fewer.
void StoreGlyph(TdfGlyph& glyph, const ReadRows& rows, int declaredWidth) {
  int width = std::min(declaredWidth, kTdfMaxGlyphWidth);
  for (int row = 0; row < rows.Count(); ++row) width = std::max(width, rows.Width(row));
  glyph.width = width;
  glyph.height = std::max(rows.Count(), std::min(glyph.declaredHeight, kTdfMaxGlyphRows));
  glyph.cells.assign(rows.cells.begin(), rows.cells.end());
  glyph.rowEnds.assign(rows.ends.begin(), rows.ends.end());
}

// One font being read, with its damage gathered by kind as the characters
// it struck, so that a cut file gives a line per kind and not one per glyph.
struct FontReading {
  TdfFont& font;
  int number;  // 1-based, for the warnings
  std::vector<std::string>& warnings;
  ReadRows& rows;
  std::string pastFile, pastData, cut, unended;

  FontReading(TdfFont& readFont, int fontNumber, std::vector<std::string>& bundleWarnings,
              ReadRows& scratch)
      : font(readFont), number(fontNumber), warnings(bundleWarnings), rows(scratch) {}

  void Warn(const std::string& text) {
    warnings.push_back("font " + std::to_string(number) + " (" + font.name + "): " + text);
  }
  void WarnFor(const std::string& chars, const std::string& text) {
    if (!chars.empty()) Warn(text + ": " + chars);
  }
  void WarnGlyphs() {
    WarnFor(pastData, "glyphs pointing past the glyph data dropped");
    WarnFor(pastFile, "glyphs past the end of the file dropped");
    WarnFor(cut, "glyphs larger than the reader holds cut");
    WarnFor(unended, "glyphs without an end kept as far as read");
  }
};

void ReadGlyph(FontReading& reading, Bytes data, int index) {
  if (data.size() < 2) {
    reading.pastFile += CharOf(index);
    return;
  }
  TdfGlyph& glyph = reading.font.glyphs[index];
  glyph.present = true;
  glyph.declaredHeight = data[1];
  GlyphStream stream{data.subspan(2)};
  reading.rows.Clear();
  if (reading.font.kind == TdfKind::Colour) {
    ReadColourCells(stream, glyph.declaredHeight, reading.rows);
  } else {
    ReadByteCells(stream, glyph.declaredHeight, reading.rows);
  }
  StoreGlyph(glyph, reading.rows, data[0]);
  if (stream.cut) reading.cut += CharOf(index);
  if (stream.unended) reading.unended += CharOf(index);
}

void ReadGlyphs(FontReading& reading, Bytes record, Bytes data, uint16_t blockSize) {
  for (int index = 0; index < kTdfGlyphCount; ++index) {
    uint16_t offset = Word(record, kOffsetTableOffset + 2 * static_cast<size_t>(index));
    if (offset == kTdfNoGlyph) continue;
    if (offset >= blockSize) {
      reading.pastData += CharOf(index);
      continue;
    }
    ReadGlyph(reading, offset < data.size() ? data.subspan(offset) : Bytes{}, index);
  }
}

// Reads the record at `at` into the bundle; returns where the next one starts,
// or 0 when the chain ends here.
size_t ReadRecord(Bytes bytes, size_t at, TdfBundle& bundle, ReadRows& rows) {
  Bytes record = bytes.subspan(at);
  int number = static_cast<int>(bundle.fonts.size()) + 1;
  if (record.size() < kRecordHeaderSize) {
    bundle.warnings.push_back("font " + std::to_string(number) +
                              " is cut short in its header; ignored");
    return 0;
  }
  uint8_t kind = record[kKindOffset];
  uint16_t blockSize = Word(record, kBlockSizeOffset);
  size_t next = at + kRecordHeaderSize + blockSize;
  if (kind > static_cast<uint8_t>(TdfKind::Colour)) {
    bundle.warnings.push_back("font " + std::to_string(number) + " has unknown type " +
                              std::to_string(kind) + "; skipped");
    return next;
  }
  TdfFont& font = bundle.fonts.emplace_back();
  font.name = NameOf(record);
  font.kind = static_cast<TdfKind>(kind);
  font.spacing = record[kSpacingOffset];
  FontReading reading(font, number, bundle.warnings, rows);
  Bytes data = record.subspan(kRecordHeaderSize);
  if (data.size() < blockSize) {
    reading.Warn("its glyph data is cut short");
  } else {
    data = data.first(blockSize);
  }
  ReadGlyphs(reading, record, data, blockSize);
  reading.WarnGlyphs();
  return next;
}

// The bundle ends at the end of the file, at a 0 where a record would start
// (some writers add one), or at anything else that is not a record marker.
void ReadRecords(Bytes bytes, TdfBundle& bundle) {
  ReadRows rows;
  size_t at = kHeaderSize;
  while (at < bytes.size()) {
    if (!HasRecordMarker(bytes, at)) {
      bool endByte = bytes[at] == 0 && at + 1 == bytes.size();
      if (!endByte) {
        bundle.warnings.push_back(std::to_string(bytes.size() - at) +
                                  " bytes after the last font ignored");
      }
      return;
    }
    if (bundle.fonts.size() >= kTdfMaxFonts) {
      bundle.warnings.push_back("more than " + std::to_string(kTdfMaxFonts) +
                                " fonts; the rest ignored");
      return;
    }
    at = ReadRecord(bytes, at, bundle, rows);
    if (at == 0) return;
  }
}

}  // namespace

bool HasTdfFileId(std::span<const uint8_t> bytes) {
  return bytes.size() >= kHeaderSize && std::memcmp(bytes.data(), kTdfFileId, kHeaderSize) == 0;
}

TdfReadResult ReadTdfBytes(std::span<const uint8_t> bytes) {
  TdfReadResult result;
  if (!HasTdfFileId(bytes)) {
    result.error = "not a TDF font file";
    return result;
  }
  ReadRecords(bytes, result.bundle);
  if (result.bundle.fonts.empty()) result.error = "no font in the file";
  return result;
}

// Read with plain system calls: a stream would throw on a folder.
TdfReadResult ReadTdfFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {{}, std::strerror(errno)};
  std::vector<uint8_t> bytes;
  uint8_t buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      int error = got < 0 ? errno : 0;
      ::close(fd);
      if (error != 0) return {{}, std::strerror(error)};
      return ReadTdfBytes(bytes);
    }
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
}
