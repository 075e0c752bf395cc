// The fonts a banner is drawn in: the committed sample fonts are what their
// generator draws, .VFT records and .TDF fonts of every kind become banner
// glyphs, and every font of the corpus bundles renders.
#include <gtest/gtest.h>

#include <filesystem>

#include "banner/banner_layout.h"
#include "banner/font_loading.h"
#include "samples/fonts/sample_fonts.h"
#include "tests/banner/banner_test_font.h"
#include "tests/support/corpus.h"
#include "tests/support/temp_dir.h"
#include "vanfont/font/tdf_reader.h"

namespace {

// Checks fonts from their stored bytes to the glyphs a banner uses. The sample fonts are redrawn
// and compared with the committed files, a hand-made record and hand-made one-glyph bundles are
// converted and their cells compared, and the corpus bundles are loaded and laid out font by font.
// OneGlyphTdf builds the bundles, which go through a temporary file so that LoadBannerFont runs on
// a real path.
TEST(BannerFontsTest, CommittedSampleFontsAreWhatTheGeneratorDraws) {
  for (SampleFont which : kSampleFonts) {
    std::string name = SampleFontFileName(which);
    SCOPED_TRACE(name);
    FontRecord font{};
    DrawSampleFont(which, font);
    std::string drawn(reinterpret_cast<const char*>(&font), sizeof font);
    // Compared as a bool, so that a mismatch prints the hint below and not two binary records.
    EXPECT_TRUE(ReadWholeFile(VFOR_SOURCE_DIR "/samples/fonts/" + name) == drawn)
        << "run make_sample_fonts samples/fonts";
    BannerFont banner = BannerFontFromRecord(font);
    for (char ch : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
      EXPECT_TRUE(GlyphForCharacter(banner, static_cast<uint8_t>(ch))) << ch;
  }
}

// The drawn cells are column 2 of row 1 and column 3 of row 2, so the expected glyph is 3 by 2:
// blank columns on the left stay, while those past the last drawn cell go. Asking for 'q' also
// checks the fallback to upper case.
TEST(BannerFontsTest, RecordGlyphsAreCutToTheirDrawnCellsAndBlankOnesMissing) {
  FontRecord record{};
  NewFont(record);
  SetText(record.fontName, "T");
  GlyphCells cells;
  cells.fill(kBlankCell);
  cells[GlyphCellIndex(2, 1)] = 'x';
  cells[GlyphCellIndex(3, 2)] = 'y';
  SetGlyphCells(record, GlyphIndex('Q'), cells);
  GlyphOf(record, GlyphIndex('Q')).width = 200;  // a damaged extent is not trusted
  BannerFont font = BannerFontFromRecord(record);
  EXPECT_EQ(font.spacing, 1);
  const BannerGlyph* q = GlyphForCharacter(font, 'q');
  ASSERT_TRUE(q);
  EXPECT_EQ(DumpRows(q->rows), ".x.|..y");
  EXPECT_EQ(GlyphForCharacter(font, 'A'), nullptr);
}

// A one-font bundle with glyph 'A' of 2x1 cells in `kind`.
std::string OneGlyphTdf(uint8_t kind, const std::string& glyphBytes) {
  std::string bytes("\x13TheDraw FONTS file\x1a", 20);
  // Lengths are passed explicitly because these literals hold zero bytes, where a plain string
  // conversion would stop. The name is a length byte of 1 and a field of twelve bytes.
  bytes += std::string("\x55\xAA\x00\xFF", 4) + '\x01' + std::string("T\0\0\0\0\0\0\0\0\0\0\0", 12);
  bytes += std::string(4, '\0');  // reserved
  bytes += static_cast<char>(kind);
  bytes += '\x02';  // spacing
  // The data size is two bytes, low byte first. The high one is fixed at zero, so glyphBytes must
  // stay under 256 bytes.
  bytes += static_cast<char>(glyphBytes.size());
  bytes += '\0';
  // One two-byte offset per character from '!' on. Entry 'A' - '!' = 32 is 0, the start of
  // glyphBytes; 0xFFFF marks the others as absent.
  for (int i = 0; i < kTdfGlyphCount; ++i)
    bytes += i == 'A' - '!' ? std::string(2, '\0') : "\xFF\xFF";
  return bytes + glyphBytes;
}

TEST(BannerFontsTest, TdfKindsBecomeBannerCells) {
  struct Case {
    const char* name;
    uint8_t kind;
    std::string glyph;
    int outline;
    std::string chars;  // DumpRows of 'A'
    uint8_t attribute;  // of the first cell
    bool coloured;
  };
  // Glyph data is width, height, cells and a closing zero, with a character and attribute pair per
  // cell in the colour kind. The outline literals are split after \x01 because E and A are hex
  // digits and would be read as part of the escape.
  const Case cases[] = {
      {"block: space transparent, 255 covers", 1, std::string("\x03\x01\xDB \xFF\0", 6), 0,
       "\xDB. ", kPlainAttribute, false},
      {"colour: blank on black transparent", 2, std::string("\x02\x01X\x1E \x07\0", 7), 0, "X.",
       0x1E, true},
      {"outline style 0", 0,
       std::string("\x02\x01"
                   "EA\0",
                   5),
       0, "\xDA\xC4", kPlainAttribute, false},
      {"outline style 15", 0,
       std::string("\x02\x01"
                   "EA\0",
                   5),
       15, "\xC9\xCD", kPlainAttribute, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    TempDir dir;
    std::string path = dir.WriteFile("T.TDF", OneGlyphTdf(row.kind, row.glyph));
    FontLoadResult loaded = LoadBannerFont(path, 1, row.outline);
    ASSERT_EQ(loaded.error, "");
    EXPECT_EQ(loaded.font.spacing, 2);
    EXPECT_EQ(loaded.font.coloured, row.coloured);
    const BannerGlyph* a = GlyphForCharacter(loaded.font, 'a');
    ASSERT_TRUE(a);
    EXPECT_EQ(DumpRows(a->rows), row.chars);
    EXPECT_EQ(a->rows[0][0].attribute, row.attribute);
  }
}

// Every font of every corpus bundle, in every outline style where it has one.
TEST(BannerFontsTest, EveryCorpusTdfFontRenders) {
  CORPUS_DIR_OR_SKIP(folder, "tdf");
  int fonts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string path = entry.path().string();
    TdfReadResult read = ReadTdfFile(path);
    ASSERT_EQ(read.error, "") << path;
    for (size_t number = 1; number <= read.bundle.fonts.size(); ++number) {
      SCOPED_TRACE(path + " font " + std::to_string(number));
      bool outline = read.bundle.fonts[number - 1].kind == TdfKind::Outline;
      // Only outline fonts change with the style, so they run through styles 0 to 18 and the
      // others run once.
      for (int style = 0; style < (outline ? 19 : 1); ++style) {
        FontLoadResult loaded = LoadBannerFont(path, static_cast<int>(number), style);
        ASSERT_EQ(loaded.error, "");
        BannerLayout layout =
            LayOutBanner(loaded.font, "Hello, World! 0123 ~", 80, BannerAlignment::Centre);
        // A font may lack letters, so rows are expected exactly when H or W can be drawn.
        bool hasLetter = GlyphForCharacter(loaded.font, 'H') || GlyphForCharacter(loaded.font, 'W');
        EXPECT_EQ(!layout.rows.empty(), hasLetter);
      }
      ++fonts;
    }
  }
  // Keeps the test from passing when the folder held few fonts or none.
  EXPECT_GT(fonts, 8);
}

}  // namespace
