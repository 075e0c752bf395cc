// The .TDF reader on small built files: glyph streams of each kind, the '&'
// marker, ragged and short glyphs, the end of a bundle, damage that drops a
// glyph or ends the bundle, and files that are no font at all; then every
// font of the real sample files.
#include "vanfont/font/tdf_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/tdf_bytes.h"
#include "vanfont/font/tdf_outline.h"

namespace {

// Rows of characters joined by '|'.
std::string Characters(const TdfGlyph& glyph) {
  // The dump covers the full width by height, read through At, so a cell the stream never gave
  // appears as a space: a 3 wide glyph with rows ABC and D gives "ABC|D  ". Padding thus counts in
  // the comparison.
  std::string dump;
  for (int y = 0; y < glyph.height; ++y) {
    if (y > 0) dump += '|';
    for (int x = 0; x < glyph.width; ++x) dump += static_cast<char>(glyph.At(x, y).character);
  }
  return dump;
}

// Attributes of the first row in hex, two digits each.
std::string FirstRowAttributes(const TdfGlyph& glyph) {
  const char* hex = "0123456789abcdef";
  std::string dump;
  // A glyph without rows has no row 0 to read, so it gives the empty string.
  if (glyph.height == 0) return dump;
  for (int x = 0; x < glyph.width; ++x) {
    TdfCell cell = glyph.At(x, 0);
    // The high half of the byte is written first and a space follows the pair, so expected strings
    // end in a space too: 0x1f becomes "1f ".
    dump += hex[cell.attribute >> 4];
    dump += hex[cell.attribute & 15];
    dump += ' ';
  }
  return dump;
}

TEST(TdfReader, GlyphStreams) {
  struct Row {
    const char* name;
    uint8_t kind;
    // The two size bytes come first, width then height, followed by the cells. A std::string is
    // needed because the stream holds 0 bytes.
    std::string stream;
    std::string characters;
    int width, height, declaredHeight;
    // Left empty, the attributes are not compared; see the condition at the end of the loop.
    std::string attributes;
  };
  using namespace std::string_literals;
  // The s suffix keeps the 0 bytes that a plain C string would stop at. The size bytes stand in a
  // literal of their own because a hex escape takes every hex digit after it: "\x02ABC" would be
  // read as one escape. In the marker row, "AB", 13, "C&", 0 yields a second row although one was
  // declared, so height is 2 and declaredHeight stays 1.
  const Row rows[] = {
      {"block rows, the last one ragged", 1,
       "\x03\x02"
       "ABC\rD\0"s,
       "ABC|D  ", 3, 2, 2, "07 07 07 "},
      {"a row longer than the width byte widens the glyph", 1,
       "\x01\x01"
       "ABC\0"s,
       "ABC", 3, 1, 1, ""},
      {"colour cells: character then attribute", 2,
       "\x02\x01"
       "A\x1f"
       "B\x4e\0"s,
       "AB", 2, 1, 1, "1f 4e "},
      {"a 13 or 0 as attribute is a colour", 2,
       "\x02\x01"
       "A\rB\0\0"s,
       "AB", 2, 1, 1, "0d 00 "},
      {"& before a row end marks a descender row", 1,
       "\x02\x01"
       "AB\rC&\0"s,
       "AB|C ", 2, 2, 1, ""},
      {"& elsewhere is an ampersand", 1,
       "\x03\x01"
       "A&B\0"s,
       "A&B", 3, 1, 1, ""},
      {"colour & marker has no attribute", 2,
       "\x01\x01"
       "A\x0f&\rB\x0e&\0"s,
       "A|B", 1, 2, 1, "0f "},
      {"height 0", 1, "\x01\x00\0"s, "", 1, 0, 0, ""},
      {"fewer rows than declared are padded", 1,
       "\x02\x03"
       "AB\0"s,
       "AB|  |  ", 2, 3, 3, ""},
      {"a stream without its end keeps what it held", 2,
       "\x02\x01"
       "A\x1f"
       "B"s,
       "A ", 2, 1, 1, "1f 07 "},
      {"outline codes are kept as codes", 0,
       "\x02\x01"
       "EF\0"s,
       "EF", 2, 1, 1, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TdfRecordBytes record;
    record.kind = row.kind;
    // One glyph under 'A' is enough: the stream goes through a complete built file, so the header,
    // the offsets and the glyph decoding are passed together.
    record.glyphs['A'] = row.stream;
    TdfReadResult result = Read(TdfFile({record}));
    ASSERT_EQ(result.error, "");
    // These checks must be fatal, since the next lines index the font and follow the pointer.
    ASSERT_EQ(result.bundle.fonts.size(), 1u);
    const TdfGlyph* glyph = TdfGlyphFor(result.bundle.fonts[0], 'A');
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(Characters(*glyph), row.characters);
    EXPECT_EQ(glyph->width, row.width);
    EXPECT_EQ(glyph->height, row.height);
    EXPECT_EQ(glyph->declaredHeight, row.declaredHeight);
    if (!row.attributes.empty()) {
      EXPECT_EQ(FirstRowAttributes(*glyph), row.attributes);
    }
  }
}

TEST(TdfReader, FontHeaderAndSharedGlyphs) {
  TdfRecordBytes record;
  record.name = "Shady";
  record.kind = 2;
  record.spacing = 3;
  // Length 5 covers the two size bytes, X, its attribute 7 and the final 0, which a plain literal
  // would lose. Upper and lower case get the same bytes, and both must stay reachable.
  record.glyphs = {{'A', std::string("\x01\x01X\x07\0", 5)},
                   {'a', std::string("\x01\x01X\x07\0", 5)}};
  std::string bytes = TdfFile({record});
  // A name length byte that overstates the name, as many files have, and
  // reserved bytes that are not 0: both are ignored.
  bytes[kTdfFirstRecord + 4] = 12;
  bytes[kTdfFirstRecord + 17] = 'x';
  TdfReadResult result = Read(bytes);
  ASSERT_EQ(result.error, "");
  const TdfFont& font = result.bundle.fonts[0];
  EXPECT_EQ(font.name, "Shady");
  EXPECT_EQ(font.kind, TdfKind::Colour);
  EXPECT_EQ(font.spacing, 3);
  ASSERT_NE(TdfGlyphFor(font, 'a'), nullptr);
  EXPECT_EQ(Characters(*TdfGlyphFor(font, 'a')), "X");
  // A character without a glyph gives a null pointer, not a blank glyph, and the space is no
  // exception. Callers have to test for it.
  EXPECT_EQ(TdfGlyphFor(font, 'B'), nullptr);
  EXPECT_EQ(TdfGlyphFor(font, ' '), nullptr);
  EXPECT_TRUE(result.bundle.warnings.empty());
}

TEST(TdfReader, BundleEnds) {
  TdfRecordBytes one, two;
  one.name = "One";
  two.name = "Two";
  // Four bytes: width 1, height 1, the letter and the end. The length is explicit for the sake of
  // the last 0, and the literal is split because A is also a hex digit.
  one.glyphs['A'] = std::string(
      "\x01\x01"
      "A\0",
      4);
  two.glyphs['B'] = std::string(
      "\x01\x01"
      "B\0",
      4);
  const std::string both = TdfFile({one, two});
  struct Row {
    const char* name;
    std::string bytes;
    size_t fonts;
    size_t warnings;
  };
  // A single 0 behind the last font is a quiet end. Other leftovers cost one warning for the whole
  // tail, whether 4 bytes or 129, and the record cut at 100 bytes is not counted as a font.
  const Row rows[] = {
      {"ends with the last font", both, 2, 0},
      {"one byte 0 after the last font", both + '\0', 2, 0},
      {"a stray tail after the last font", both + std::string(129, 'x'), 2, 1},
      {"a 0 then more bytes", both + std::string("\0abc", 4), 2, 1},
      {"a record header cut short", both + TdfRecord(one).substr(0, 100), 2, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TdfReadResult result = Read(row.bytes);
    // Trouble behind a good font is reported as a warning; error stays empty so that the fonts
    // already read remain usable.
    EXPECT_EQ(result.error, "");
    ASSERT_EQ(result.bundle.fonts.size(), row.fonts);
    EXPECT_EQ(result.bundle.fonts[1].name, "Two");
    EXPECT_EQ(result.bundle.warnings.size(), row.warnings);
  }
}

TEST(TdfReader, DamageDropsTheGlyphOrEndsTheBundle) {
  TdfRecordBytes record;
  record.glyphs = {{'A', std::string("\x01\x01"
                                     "A\0",
                                     4)},
                   {'B', std::string("\x01\x01"
                                     "B\0",
                                     4)}};
  const std::string good = TdfFile({record});
  const size_t recordAt = kTdfFirstRecord;

  // Each damaged file starts from a fresh copy of good or from a new build, so one kind of damage
  // cannot hide another.
  std::string badOffset = good;
  // Two streams of 4 bytes leave 0 to 7 as valid offsets, so 8 is the first one past the end.
  badOffset[recordAt + TdfOffsetPosition('B')] = 8;  // the block holds 8 bytes
  TdfReadResult result = Read(badOffset);
  ASSERT_EQ(result.error, "");
  EXPECT_NE(TdfGlyphFor(result.bundle.fonts[0], 'A'), nullptr);
  EXPECT_EQ(TdfGlyphFor(result.bundle.fonts[0], 'B'), nullptr);
  ASSERT_EQ(result.bundle.warnings.size(), 1u);
  // Fonts are numbered from 1 in the message, and the dropped characters are listed after the
  // colon.
  EXPECT_EQ(result.bundle.warnings[0],
            "font 1 (Test): glyphs pointing past the glyph data dropped: B");

  std::string bigBlock = good;
  // This is the high byte of the size: 0x40 * 256 + 8 = 16392.
  bigBlock[recordAt + kTdfBlockSizePosition + 1] = 0x40;  // block size 16392: the data is cut short
  result = Read(bigBlock);
  ASSERT_EQ(result.error, "");
  // Both streams still lie inside the bytes that are there, so the overstated size costs a warning
  // and no glyph.
  EXPECT_NE(TdfGlyphFor(result.bundle.fonts[0], 'B'), nullptr);
  EXPECT_FALSE(result.bundle.warnings.empty());

  std::string badKind = good + TdfRecord(record);
  // Kind 7 is not known to the reader. It has to step over that record and carry on with the sound
  // one behind it.
  badKind[recordAt + kTdfKindPosition] = 7;
  result = Read(badKind);
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.bundle.fonts.size(), 1u);  // the second record, after the skipped one

  // The size bytes say 255 by 255 and the first row runs to 300 characters, so width is pushed by
  // the header and by the data; the result must stop at the limits.
  std::string huge = TdfFile({TdfRecordBytes{
      "Huge", 1, 1, {{'A', "\xff\xff" + std::string(300, 'X') + std::string(100, '\r') + '\0'}}}});
  result = Read(huge);
  ASSERT_EQ(result.error, "");
  const TdfGlyph* glyph = TdfGlyphFor(result.bundle.fonts[0], 'A');
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph->width, kTdfMaxGlyphWidth);
  EXPECT_EQ(glyph->height, kTdfMaxGlyphRows);

  // Size bytes alone claim the largest glyph: it is sized so, but holds only
  // the cell its stream gave, and every other cell reads as blank.
  std::string claimed =
      TdfFile({TdfRecordBytes{"Claims", 2, 1, {{'A', std::string("\xff\xffX\x4f\0", 5)}}}});
  result = Read(claimed);
  ASSERT_EQ(result.error, "");
  // The pointer has to be fetched again: assigning to result replaced the bundle the old one
  // pointed into.
  glyph = TdfGlyphFor(result.bundle.fonts[0], 'A');
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph->width, kTdfMaxGlyphWidth);
  EXPECT_EQ(glyph->height, kTdfMaxGlyphRows);
  // Storage follows the stream, not the claimed size. Code that walks a glyph must therefore go
  // through At and not index cells by width and height.
  EXPECT_EQ(glyph->cells.size(), 1u);
  EXPECT_EQ(glyph->At(0, 0).attribute, 0x4f);
  EXPECT_EQ(glyph->At(kTdfMaxGlyphWidth - 1, kTdfMaxGlyphRows - 1).character, ' ');
  // A cell that was not stored reads as a space in attribute 0x07, even in a colour font.
  EXPECT_EQ(glyph->At(1, 0).attribute, 0x07);
  EXPECT_TRUE(result.bundle.warnings.empty());
}

TEST(TdfReader, FilesThatHoldNoFont) {
  struct Row {
    const char* name;
    std::string bytes;
    const char* error;
  };
  // The two messages separate a wrong or incomplete id from a correct id with no record behind it.
  // In the Ctrl-Z row, x takes the place of the twentieth byte.
  const Row rows[] = {
      {"empty", "", "not a TDF font file"},
      {"another format", "\x1b[0mHello", "not a TDF font file"},
      {"the id cut short", TdfFileId().substr(0, 12), "not a TDF font file"},
      {"the id without Ctrl-Z", TdfFileId().substr(0, 19) + "x", "not a TDF font file"},
      {"the id alone", TdfFileId(), "no font in the file"},
      {"the id and a 0", TdfFileId() + '\0', "no font in the file"},
      {"the id and no record marker", TdfFileId() + "junk", "no font in the file"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Read(row.bytes).error, row.error);
  }
  // These are the system's own texts for the failed call. The second path exists but is a
  // directory, so it must fail with a message of its own.
  EXPECT_EQ(ReadTdfFile("/nonexistent/X.TDF").error, "No such file or directory");
  EXPECT_EQ(ReadTdfFile("/").error, "Is a directory");
}

TEST(TdfReader, OutlineStyles) {
  struct Row {
    int style;
    const char* codes;
    std::vector<uint8_t> expected;
  };
  // Expected values are code page 437 characters, one per code. Style 0 draws single lines and 15
  // double ones, while 16 to 18 use full and half blocks. In style 1, E becomes 0xD5, double
  // across and single down, but G stays 0xDA. The codes @, O, P and Q give blanks, and x, which is
  // no outline code, comes back unchanged.
  const Row rows[] = {
      {0,
       "ABCDEFGHIJKLMN@OPQ",
       {0xC4, 0xC4, 0xB3, 0xB3, 0xDA, 0xBF, 0xDA, 0xBF, 0xC0, 0xD9, 0xC0, 0xD9, 0xB4, 0xC3, ' ',
        ' ', ' ', ' '}},
      {15,
       "ABCDEFGHIJKLMN",
       {0xCD, 0xCD, 0xBA, 0xBA, 0xC9, 0xBB, 0xC9, 0xBB, 0xC8, 0xBC, 0xC8, 0xBC, 0xB9, 0xCC}},
      // Family A double only: A, E, F, I, J, M in double horizontal strokes.
      {1, "ABEFGIM", {0xCD, 0xC4, 0xD5, 0xB8, 0xDA, 0xD4, 0xB5}},
      // Family D double only: D, F, G, I, L, N in double vertical strokes.
      {8, "DFGILN", {0xBA, 0xB7, 0xD6, 0xD3, 0xBD, 0xC7}},
      {16,
       "ABCDEFGHIJKLMN",
       {0xDC, 0xDC, 0xDB, 0xDB, 0xDC, 0xDC, 0xDC, 0xDC, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB}},
      {17,
       "ABCDEFGHIJKLMN",
       {0xDF, 0xDF, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDF, 0xDF, 0xDF, 0xDB, 0xDB}},
      {18,
       "ABCDEFGHIJKLMN",
       {0xDF, 0xDC, 0xDE, 0xDD, 0xDE, 0xDD, 0xDC, 0xDC, 0xDF, 0xDF, 0xDE, 0xDD, 0xDB, 0xDB}},
      {3, "x", {'x'}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("style " + std::to_string(row.style));
    std::vector<uint8_t> drawn;
    // The loop stops at the 0 that ends the C string, which works because no row uses 0 as a code.
    for (const char* code = row.codes; *code; ++code)
      drawn.push_back(OutlineCell(static_cast<uint8_t>(*code), row.style).character);
    EXPECT_EQ(drawn, row.expected);
  }
}

TEST(TdfReader, SampleFilesReadWhole) {
  CORPUS_DIR_OR_SKIP(folder, "tdf");
  size_t fonts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    TdfReadResult result = ReadTdfFile(entry.path().string());
    EXPECT_EQ(result.error, "");
    // The streamed text is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(result.bundle.warnings.empty()) << result.bundle.warnings.front();
    for (const TdfFont& font : result.bundle.fonts) {
      EXPECT_FALSE(font.name.empty());
      for (const TdfGlyph& glyph : font.glyphs) {
        // The font keeps slots for characters it does not have; their sizes mean nothing here.
        if (!glyph.present) continue;
        EXPECT_LE(glyph.width, 30);
        EXPECT_LE(glyph.declaredHeight, 12);
        // Rows may be stored shorter than the glyph is wide, but a longer one would break the rule
        // that width covers them all.
        for (int y = 0; y < glyph.height; ++y)
          EXPECT_LE(glyph.Row(y).size(), static_cast<size_t>(glyph.width));
      }
    }
    fonts += result.bundle.fonts.size();
  }
  // The total catches a font that is lost without a warning, and also a folder with nothing in it,
  // where the loop would check nothing.
  EXPECT_EQ(fonts, 28u);
}

}  // namespace
