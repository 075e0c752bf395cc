// Damaged TDF files, generated from the samples and a built bundle: cut at
// many lengths, bit-flipped, and with forged block sizes, offsets, types,
// spacing and glyph sizes. None may crash (the sanitizer build runs this
// too); every font read keeps the reader's limits and imports within 22x10.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/tdf_bytes.h"
#include "tests/support/temp_dir.h"
#include "vanfont/font/tdf_import.h"
#include "vanfont/font/tdf_outline.h"
#include "vanfont/font/tdf_reader.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A file of two fonts, one colour (kind 2) and one outline (kind 0), so that the damage tests have
// input even without the sample folder. The glyph strings need the s suffix: they contain zero
// bytes, at which a plain literal would be cut when made into a string.
Bytes BuiltBundle() {
  using namespace std::string_literals;
  TdfRecordBytes colour{"Colour", 2, 1, {}};
  // Two size bytes, width 2 and height 1, then each character with its colour byte. The '&' and
  // the row end stand alone, without a colour.
  colour.glyphs['A'] =
      "\x02\x01"
      "A\x0f&\rB\x0e&\0"s;
  colour.glyphs['B'] =
      "\x03\x02"
      "X\x1fY\r\r\x00Z\x4e\0"s;
  TdfRecordBytes outline{"Outline",
                         0,
                         2,
                         {{'A',
                           "\x03\x02"
                           "EAF\rIOL\0"s}}};
  std::string bytes = TdfFile({colour, outline});
  return Bytes(bytes.begin(), bytes.end());
}

// Reads and imports in one style; checks what holds for any input.
void ReadAndImport(const Bytes& bytes, int style) {
  TdfReadResult result = ReadTdfBytes(bytes);
  // Exactly one of the two holds for any input: an error text, or at least one font.
  EXPECT_EQ(result.error.empty(), !result.bundle.fonts.empty());
  EXPECT_LE(result.bundle.fonts.size(), static_cast<size_t>(kTdfMaxFonts));
  for (const TdfFont& font : result.bundle.fonts) {
    for (const TdfGlyph& glyph : font.glyphs) {
      if (!glyph.present) continue;
      // A failed ASSERT leaves only this function, so the callers look at HasFatalFailure after
      // each call to stop as well.
      ASSERT_LE(glyph.width, kTdfMaxGlyphWidth);
      ASSERT_LE(glyph.height, kTdfMaxGlyphRows);
      // There may be fewer row ends than the height says. The loop below still asks for every row
      // up to the height, so Row has to cope with the rows that have no end recorded.
      ASSERT_LE(glyph.rowEnds.size(), static_cast<size_t>(glyph.height));
      for (int y = 0; y < glyph.height; ++y)
        ASSERT_LE(glyph.Row(y).size(), static_cast<size_t>(glyph.width));
    }
    std::vector<std::string> report;
    FontRecord record = ImportTdfFont(font, "", style, report);
    for (const Glyph& glyph : record.glyphs) {
      ASSERT_LE(glyph.width, kGlyphColumns);
      ASSERT_LE(glyph.height, kGlyphRows);
    }
  }
}

// Writes a word low byte first: 0x1234 becomes 34 12. A word that does not fit wholly inside the
// file is dropped, so a forged position cannot make the test itself write out of bounds.
void PutWord(Bytes& bytes, size_t at, uint16_t value) {
  if (at + 1 >= bytes.size()) return;
  bytes[at] = static_cast<uint8_t>(value & 0xFF);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The damage done to a copy of a file, by kind; `n` picks the variant.
struct Damage {
  const char* name;
  void (*apply)(Bytes& bytes, std::mt19937& random);
};

// Each entry works on a fresh copy, so kinds of damage do not add up. The modulus by the size
// needs a file that is not empty; a cut leaves 0 to size-1 bytes and so always removes something.
const Damage kDamages[] = {
    {"cut", [](Bytes& b, std::mt19937& r) { b.resize(r() % b.size()); }},
    {"bits flipped",
     [](Bytes& b, std::mt19937& r) {
       for (unsigned flips = 1 + r() % 8; flips > 0; --flips) b[r() % b.size()] ^= 1u << (r() % 8);
     }},
    {"block size forged",
     [](Bytes& b, std::mt19937& r) {
       PutWord(b, kTdfFirstRecord + kTdfBlockSizePosition, r() % 65536);
     }},
    {"offsets forged",
     [](Bytes& b, std::mt19937& r) {
       for (int n = 0; n < 10; ++n) {
         // '!' + 0 to 93 covers the 94 characters from '!' to '~', one offset word each. The same
         // one may be drawn twice.
         PutWord(b, kTdfFirstRecord + TdfOffsetPosition(static_cast<char>('!' + r() % 94)),
                 r() % 65536);
       }
     }},
    {"type and spacing forged",
     [](Bytes& b, std::mt19937& r) {
       // The values 0 to 2 are the outline, block and colour kinds; 3 is a kind the built fonts do
       // not use.
       b[kTdfFirstRecord + kTdfKindPosition] = static_cast<uint8_t>(r() % 4);
       b[kTdfFirstRecord + kTdfSpacingPosition] = static_cast<uint8_t>(r());
     }},
    {"glyph sizes forged",
     [](Bytes& b, std::mt19937& r) {
       size_t ofA = kTdfFirstRecord + TdfOffsetPosition('A');
       auto offset = static_cast<uint16_t>(b[ofA] | b[ofA + 1] << 8);
       size_t at = kTdfFirstRecord + kTdfGlyphDataPosition + offset;
       // 0xFFFF marks a character without a glyph, so there is no size to forge. In the built
       // bundle the offset of 'A' is 0, and its two size bytes are the first of the glyph data.
       if (offset != 0xFFFF && at + 1 < b.size()) {
         b[at] = static_cast<uint8_t>(r());
         b[at + 1] = static_cast<uint8_t>(r());
       }
     }},
    {"glyph ends removed",
     [](Bytes& b, std::mt19937& r) {
       size_t data = kTdfFirstRecord + kTdfGlyphDataPosition;
       for (size_t at = data + r() % 64; at < b.size(); at += 1 + r() % 16) {
         // Without its 0 or 13 a row or glyph runs on into the bytes of the next one, so the
         // reader has to stop at its own limits.
         if (b[at] == 0 || b[at] == 13) b[at] = 'X';
       }
     }},
};

TEST(TdfDamage, DamagedFilesNeverCrash) {
  std::vector<std::pair<std::string, Bytes>> files = {{"built bundle", BuiltBundle()}};
  const std::filesystem::path folder = CorpusPath("tdf");
  if (std::filesystem::exists(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::string bytes = ReadWholeFile(entry.path().string());
      files.emplace_back(entry.path().filename().string(), Bytes(bytes.begin(), bytes.end()));
    }
  }
  // The fixed seed repeats the same numbers in every run. One generator serves all files in turn,
  // so adding a file or a kind of damage changes what the later ones get.
  std::mt19937 random(17);
  for (const auto& [fileName, original] : files) {
    // The forging entries index the header of the first record without a check of their own; this
    // makes sure that it is there.
    ASSERT_GT(original.size(), kTdfFirstRecord + kTdfGlyphDataPosition) << fileName;
    for (const Damage& damage : kDamages) {
      SCOPED_TRACE(fileName + ": " + damage.name);
      for (int variant = 0; variant < 40; ++variant) {
        Bytes bytes = original;
        damage.apply(bytes, random);
        ReadAndImport(bytes, variant % kTdfOutlineStyles);
        if (HasFatalFailure()) return;
      }
    }
  }
}

TEST(TdfDamage, EveryCutOfASmallFile) {
  Bytes original = BuiltBundle();
  // The end is included, so the lengths run from the empty file to the whole one.
  for (size_t length = 0; length <= original.size(); ++length) {
    SCOPED_TRACE("cut at " + std::to_string(length));
    ReadAndImport(Bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(length)),
                  0);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
