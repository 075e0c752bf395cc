// Import of TDF fonts into the editor's record and export back: what each
// kind of font gives, what is reported, the bytes an export writes, and the
// round trip on every sample font and on a font drawn as in the editor.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/corpus.h"
#include "tests/support/glyph_dump.h"
#include "tests/support/tdf_bytes.h"
#include "vanfont/font/tdf_export.h"
#include "vanfont/font/tdf_import.h"
#include "vanfont/font/tdf_reader.h"

namespace {

using namespace std::string_literals;

// The expected texts join the rows with '|' and leave out trailing blanks, so a blank glyph dumps
// as an empty string.
std::string Dump(const FontRecord& font, char ch) {
  GlyphCells cells;
  CopyGlyphCells(font, GlyphIndex(ch), cells);
  return GlyphDump(cells);
}

std::string Extents(const FontRecord& font, char ch) {
  const Glyph& glyph = GlyphOf(font, GlyphIndex(ch));
  return std::to_string(glyph.width) + "x" + std::to_string(glyph.height);
}

FontRecord ImportFirst(const std::string& bytes, int style, std::vector<std::string>& report) {
  TdfReadResult result = Read(bytes);
  EXPECT_EQ(result.error, "");
  // at(0) throws when nothing was read, which fails the test instead of reaching past the end of
  // an empty vector. The report belongs to the caller, who clears it before checking the messages
  // of another import.
  return ImportTdfFont(result.bundle.fonts.at(0), "From TEST.TDF #1", style, report);
}

TEST(TdfImport, GlyphsOfEachKind) {
  TdfRecordBytes block{" Blocky ", 1, 2, {}};
  block.glyphs['A'] =
      "\x03\x02"
      "\xdb\xdf\xdb\r\xdb \xdb\0"s;
  // Of the two '&' in the last row only the final one is a marker; the first is an ordinary
  // character and stays in the glyph.
  block.glyphs['b'] =
      "\x02\x02"
      "B\xff\r&&\0"s;  // only lower case; a '&' before the row end
  // The size bytes say one row, but the two rows that end in '&' count as well, so the imported
  // glyph is 2x3.
  block.glyphs['7'] =
      "\x02\x01"
      "77\r8&\r9&\0"s;  // two descender rows
  std::vector<std::string> report;
  FontRecord font = ImportFirst(TdfFile({block}), 0, report);
  // The blanks around " Blocky " are gone, and the name is then padded to its capacity of 20.
  EXPECT_EQ(TextOf(font.fontName), "Blocky              ");
  EXPECT_EQ(TextOf(font.description), "From TEST.TDF #1         ");
  EXPECT_EQ(Dump(font, 'A'), "█▀█|█ █");
  EXPECT_EQ(Extents(font, 'A'), "3x2");
  EXPECT_EQ(Dump(font, 'B'), "B\u00a0|&");  // 255 shows as a no-break blank
  EXPECT_EQ(Extents(font, 'B'), "2x2");
  EXPECT_EQ(Dump(font, '7'), "77|8|9");
  EXPECT_EQ(Extents(font, '7'), "2x3");
  EXPECT_EQ(Dump(font, 'C'), "");
  EXPECT_EQ(Extents(font, 'C'), "1x1");
  ASSERT_EQ(report.size(), 2u);
  // B is not listed as missing, because the glyph of 'b' stands in for it; the second message says
  // so.
  EXPECT_EQ(report[0], "no glyph for CDEFGHIJKLMNOPQRSTUVWXYZ012345689");
  EXPECT_EQ(report[1], "taken from the lower-case glyph: B");

  TdfRecordBytes colour{"Hue",
                        2,
                        1,
                        {{'A',
                          "\x02\x01"
                          "\xdc\x1f\xdf\x4e\0"s}}};
  report.clear();
  font = ImportFirst(TdfFile({colour}), 0, report);
  EXPECT_EQ(Dump(font, 'A'), "▄▀");
  EXPECT_EQ(report.back(), "colours dropped: the font keeps the characters");

  TdfRecordBytes outline{"Lines",
                         0,
                         1,
                         {{'A',
                           "\x03\x02"
                           "EAF\rIOL\0"s}}};
  report.clear();
  // The letters of an outline glyph stand for pieces of line, and the style picks the characters:
  // E, A, F become a corner, a bar and a corner, while O becomes a blank. The same bytes thus give
  // single lines, double lines or blocks.
  EXPECT_EQ(Dump(ImportFirst(TdfFile({outline}), 0, report), 'A'), "┌─┐|└ ┘");
  EXPECT_EQ(Dump(ImportFirst(TdfFile({outline}), 15, report), 'A'), "╔═╗|╚ ╝");
  EXPECT_EQ(Dump(ImportFirst(TdfFile({outline}), 16, report), 'A'), "▄▄▄|█ █");
}

TEST(TdfImport, GlyphsLargerThanTheEditorAreCut) {
  TdfRecordBytes big{"Big", 1, 1, {}};
  // The glyph is 24 wide and 12 high: one row of 24 X, ten rows of two Y and a last row of one.
  // After the cut the first row still fills 22 columns and the tenth is still drawn, so the
  // extents are 22x10.
  std::string rows = std::string(24, 'X');
  for (int row = 1; row < 12; ++row) rows += "\r" + std::string(row == 11 ? 1 : 2, 'Y');
  big.glyphs['W'] = "\x18\x0c" + rows + '\0';
  big.glyphs['M'] = "\x17\x02" + std::string(22, 'M') + "  \0"s;  // blank cells past 22 are no loss
  std::vector<std::string> report;
  FontRecord font = ImportFirst(TdfFile({big}), 0, report);
  EXPECT_EQ(Extents(font, 'W'), "22x10");
  EXPECT_EQ(Extents(font, 'M'), "22x1");
  ASSERT_GE(report.size(), 2u);
  // The first message lists the missing glyphs. M is not named here, since only blanks of it lay
  // beyond column 22.
  EXPECT_EQ(report[1], "cut to 22x10: W");
}

TEST(TdfExport, BytesOfAOneFontBlockFile) {
  FontRecord font{};
  NewFont(font);
  // The name is cut twice: SetText keeps 20 of its 21 characters, and the export writes the first
  // 12, "A Very Long " with its final blank.
  SetText(font.fontName, "A Very Long Font Name");
  GlyphOf(font, GlyphIndex('A')).cells[GlyphCellIndex(1, 1)] = 'x';
  GlyphOf(font, GlyphIndex('A')).cells[GlyphCellIndex(2, 2)] = 'y';
  GlyphOf(font, GlyphIndex('1')).cells[GlyphCellIndex(1, 1)] = '&';
  // Nothing has called ComputeGlyphExtents, so the record still says 1x1 for 'A'. The expected
  // size bytes 2 and 2 have to come from the cells.
  std::vector<uint8_t> bytes = ExportTdfFont(font);
  std::string text(bytes.begin(), bytes.end());
  std::string expected = TdfFileId() +
                         "\x55\xaa\x00\xff\x0c"
                         "A Very Long "
                         "\0\0\0\0\x01\x01"s;
  expected += "\x0c\x00"s;  // block size: two glyphs of 7 and 5 bytes
  // 94 offsets of two bytes, all "no glyph" at first. They begin 25 bytes into the record, after
  // 23 bytes of header and the block size, hence the 25 taken off each position.
  std::string offsets(188, '\xff');
  // The glyph of 'A' comes first and takes 7 bytes, so that of '1' starts at 7. 'a' gets the
  // offset of 'A' and shares its glyph without a second copy.
  offsets.replace(TdfOffsetPosition('1') - 25, 2, "\x07\x00"s);
  offsets.replace(TdfOffsetPosition('A') - 25, 2, "\x00\x00"s);
  offsets.replace(TdfOffsetPosition('a') - 25, 2, "\x00\x00"s);
  expected += offsets;
  expected += "\x02\x02x\r y\0"s;  // rows lose trailing blanks, not leading ones
  expected += "\x01\x01& \0"s;     // a blank keeps a final '&' from reading as a marker
  EXPECT_EQ(text, expected);
}

// Every cell and extent the same after export and import.
void ExpectSameGlyphs(const FontRecord& original, const FontRecord& back) {
  // Only the glyphs are compared. The name may differ, as the export keeps just 12 characters of
  // it.
  for (int number = 1; number <= kGlyphCount; ++number) {
    SCOPED_TRACE("glyph " + std::to_string(number));
    const Glyph& a = GlyphOf(original, number);
    const Glyph& b = GlyphOf(back, number);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(std::memcmp(a.cells, b.cells, sizeof a.cells), 0);
  }
}

FontRecord RoundTrip(const FontRecord& font) {
  TdfReadResult result = ReadTdfBytes(ExportTdfFont(font));
  EXPECT_EQ(result.error, "");
  // A warning would mean that the export wrote something the reader had to mend, even if the
  // glyphs came back right.
  EXPECT_TRUE(result.bundle.warnings.empty());
  std::vector<std::string> report;
  return ImportTdfFont(result.bundle.fonts.at(0), "", 0, report);
}

TEST(TdfExport, RoundTripOfADrawnFont) {
  FontRecord font{};
  NewFont(font);
  SetText(font.fontName, "Drawn");
  // Every byte value somewhere, at every edge of the 22x10 cell, with blank
  // cells inside rows and blank rows inside glyphs.
  int value = 0;
  // The counter runs on from glyph to glyph, so that it passes through all 256 values. The steps
  // vary with glyph and row: glyph 1 uses rows 1, 3, 5, 7 and 9, and its row 1 the columns 2, 4
  // and so on to 22.
  for (int number = 1; number <= kGlyphCount; number += 2) {
    Glyph& glyph = GlyphOf(font, number);
    for (int row = 1; row <= kGlyphRows; row += 1 + number % 3) {
      for (int column = row % 4 + 1; column <= kGlyphColumns; column += 1 + row % 2)
        glyph.cells[GlyphCellIndex(column, row)] = static_cast<uint8_t>(value++ % 256);
    }
  }
  // Glyphs 2 and 4 were left blank by the loop. Each now has a row that ends in a drawn '&', which
  // must not come back as a marker, once in the last cell of all.
  GlyphOf(font, 2).cells[GlyphCellIndex(22, 10)] = '&';
  GlyphOf(font, 4).cells[GlyphCellIndex(3, 1)] = '&';
  // The import returns computed extents, so the original needs them too before the two are
  // compared.
  ComputeGlyphExtents(font);
  FontRecord back = RoundTrip(font);
  std::vector<std::string> report;
  ExportTdfFont(font, report);
  ASSERT_EQ(report.size(), 1u);
  // Position 0 means that the message starts with this text; what follows it is left open.
  EXPECT_EQ(report[0].rfind("cells of byte 0 written as 255 and of byte 13 as 14 in ", 0), 0u)
      << report[0];
  // 0 and 13 cannot stand in a block stream; every other byte comes back.
  for (Glyph& glyph : font.glyphs) {
    // This turns the original into what is expected back, so it must come after both exports. The
    // extents stay valid, since 0, 13, 14 and 255 all count as drawn.
    for (uint8_t& ch : glyph.cells) {
      if (ch == 0) ch = 0xFF;
      if (ch == 13) ch = 14;
    }
  }
  ExpectSameGlyphs(font, back);
}

TEST(TdfExport, RoundTripOfEverySampleFont) {
  CORPUS_DIR_OR_SKIP(folder, "tdf");
  int fonts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    TdfReadResult result = ReadTdfFile(entry.path().string());
    for (size_t i = 0; i < result.bundle.fonts.size(); ++i) {
      SCOPED_TRACE(entry.path().filename().string() + " font " + std::to_string(i + 1));
      for (int style : {0, 9, 18}) {
        std::vector<std::string> report;
        FontRecord font = ImportTdfFont(result.bundle.fonts[i], "", style, report);
        ExpectSameGlyphs(font, RoundTrip(font));
      }
      ++fonts;
    }
  }
  // The loop does not look at the read errors, and a file that fails gives no fonts; this count is
  // what notices it. It has to change along with the sample folder.
  EXPECT_EQ(fonts, 28);
}

TEST(TdfImport, DescriptionSaysWhereTheFontCameFrom) {
  // The file name is cut to eight characters and keeps its extension as written, so
  // "sadconsole__4MAXX.TDF" gives "sadconso.TDF". The dot in "dir.x" belongs to the folder and
  // starts no extension.
  EXPECT_EQ(TdfImportDescription("fonts/sadconsole__4MAXX.TDF", 3), "From sadconso.TDF #3");
  EXPECT_EQ(TdfImportDescription("ICE.tdf", 12), "From ICE.tdf #12");
  EXPECT_EQ(TdfImportDescription("dir.x/NOEXT", 1), "From NOEXT #1");
}

}  // namespace
