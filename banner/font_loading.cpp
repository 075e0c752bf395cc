// Loading a banner font from a file. A .VFT file is exactly one record; a
// shorter or longer file is refused rather than drawn from garbage.
#include "banner/font_loading.h"

#include <cstring>
#include <fstream>
#include <span>

#include "vanfont/font/tdf_reader.h"

namespace {

// The largest bundle the format can describe (34 fonts of 64 KB glyph data)
// fits well below this; anything larger is not a font, and /dev/zero ends.
constexpr size_t kMaxFontFileSize = size_t{4} * 1024 * 1024;
constexpr size_t kReadChunk = size_t{64} * 1024;

FontLoadResult LoadRecord(const std::vector<uint8_t>& bytes, int fontNumber) {
  FontLoadResult result;
  if (bytes.size() != kFontRecordSize) {
    result.error = "not a font file (neither .VFT nor .TDF)";
  } else if (fontNumber != 1) {
    result.error = "has 1 font, not " + std::to_string(fontNumber);
  } else {
    FontRecord record;
    std::memcpy(&record, bytes.data(), sizeof record);
    result.font = BannerFontFromRecord(record);
  }
  return result;
}

FontLoadResult LoadTdf(const std::vector<uint8_t>& bytes, int fontNumber, int outlineStyle) {
  FontLoadResult result;
  TdfReadResult read = ReadTdfBytes(std::span<const uint8_t>(bytes.data(), bytes.size()));
  result.warnings = read.bundle.warnings;
  int count = static_cast<int>(read.bundle.fonts.size());
  if (!read.error.empty()) {
    result.error = read.error;
  } else if (fontNumber < 1 || fontNumber > count) {
    result.error = "has " + std::to_string(count) + (count == 1 ? " font" : " fonts") + ", not " +
                   std::to_string(fontNumber);
  } else {
    result.font = BannerFontFromTdf(read.bundle.fonts[fontNumber - 1], outlineStyle);
  }
  return result;
}

}  // namespace

FontLoadResult LoadBannerFont(const std::string& path, int fontNumber, int outlineStyle) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return FontLoadResult{{}, {}, "cannot be opened"};
  std::vector<uint8_t> bytes;
  char chunk[kReadChunk];
  while (bytes.size() <= kMaxFontFileSize && file.read(chunk, sizeof chunk).gcount() > 0)
    bytes.insert(bytes.end(), chunk, chunk + file.gcount());
  if (file.bad()) return FontLoadResult{{}, {}, "cannot be read"};
  if (bytes.size() > kMaxFontFileSize)
    return FontLoadResult{{}, {}, "is too large for a font file"};
  if (HasTdfFileId(bytes)) return LoadTdf(bytes, fontNumber, outlineStyle);
  return LoadRecord(bytes, fontNumber);
}
