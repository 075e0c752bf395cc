// Import of a TDF font into a FontRecord. Cells past column 22 or row 10 are
// dropped; descender rows count as ordinary rows, so a glyph keeps them when
// they fit. The name and the description are padded with spaces to their
// capacities, as the editor's own fonts are, so that the save dialog offers
// the whole field.
#include "vanfont/font/tdf_import.h"

#include <algorithm>
#include <span>

#include "vanfont/font/tdf_outline.h"

namespace {

constexpr const char* kVftMagic = "VF00000F";
constexpr size_t kNameCapacity = 20;
constexpr size_t kDescriptionCapacity = 25;

// What the import lost, by character, for the report.
struct Losses {
  std::string missing;
  std::string fromLowerCase;
  std::string cut;
  bool coloursDropped = false;
};

std::string Trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string PaddedTo(std::string text, size_t capacity) {
  text.resize(std::max(capacity, text.size()), ' ');
  return text.substr(0, capacity);
}

// The TDF glyph for one editor glyph: the character itself, or for a letter
// its lower case when the upper case is missing.
const TdfGlyph* SourceGlyph(const TdfFont& font, char ch, Losses& losses) {
  if (const TdfGlyph* glyph = TdfGlyphFor(font, static_cast<uint8_t>(ch))) return glyph;
  if (ch >= 'A' && ch <= 'Z') {
    if (const TdfGlyph* lower = TdfGlyphFor(font, static_cast<uint8_t>(ch - 'A' + 'a'))) {
      losses.fromLowerCase += ch;
      return lower;
    }
  }
  losses.missing += ch;
  return nullptr;
}

uint8_t CellCharacter(const TdfFont& font, TdfCell cell, int outlineStyle) {
  if (font.kind == TdfKind::Outline) return OutlineCell(cell.character, outlineStyle).character;
  return cell.character;
}

// True when a cell outside the editor's 22x10 would draw something; the
// cells a glyph does not hold are blank.
bool DrawnOutside(const TdfFont& font, const TdfGlyph& source, int outlineStyle) {
  for (int y = 0; y < source.height; ++y) {
    std::span<const TdfCell> row = source.Row(y);
    size_t firstOutside = y < kGlyphRows ? kGlyphColumns : 0;
    for (size_t x = firstOutside; x < row.size(); ++x) {
      if (CellCharacter(font, row[x], outlineStyle) != kBlankCell) return true;
    }
  }
  return false;
}

// Copies the cells that fit into a blank glyph; true when a drawn cell did not.
bool CopyCells(const TdfFont& font, const TdfGlyph& source, int outlineStyle, Glyph& glyph) {
  for (int y = 0; y < std::min(source.height, kGlyphRows); ++y) {
    std::span<const TdfCell> row = source.Row(y);
    for (int x = 0; x < std::min(static_cast<int>(row.size()), kGlyphColumns); ++x) {
      glyph.cells[GlyphCellIndex(x + 1, y + 1)] =
          CellCharacter(font, row[static_cast<size_t>(x)], outlineStyle);
    }
  }
  return DrawnOutside(font, source, outlineStyle);
}

void ImportGlyph(const TdfFont& font, int glyphNumber, int outlineStyle, FontRecord& record,
                 Losses& losses) {
  char ch = GlyphCharacter(glyphNumber);
  const TdfGlyph* source = SourceGlyph(font, ch, losses);
  if (source == nullptr) return;
  if (CopyCells(font, *source, outlineStyle, GlyphOf(record, glyphNumber))) losses.cut += ch;
  if (font.kind == TdfKind::Colour) losses.coloursDropped = true;
}

void Report(const Losses& losses, std::vector<std::string>& report) {
  if (!losses.missing.empty()) report.push_back("no glyph for " + losses.missing);
  if (!losses.fromLowerCase.empty())
    report.push_back("taken from the lower-case glyph: " + losses.fromLowerCase);
  if (!losses.cut.empty()) report.push_back("cut to 22x10: " + losses.cut);
  if (losses.coloursDropped) report.push_back("colours dropped: the font keeps the characters");
}

}  // namespace

std::string TdfImportDescription(std::string_view path, int fontNumber) {
  size_t slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string description = "From " + FileBaseName(file);
  size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) description += file.substr(dot, 4);
  return description + " #" + std::to_string(fontNumber);
}

FontRecord ImportTdfFont(const TdfFont& font, std::string_view description, int outlineStyle,
                         std::vector<std::string>& report) {
  FontRecord record{};
  NewFont(record);
  SetText(record.magic, kVftMagic);
  SetText(record.fontName, PaddedTo(Trimmed(font.name), kNameCapacity));
  SetText(record.description, PaddedTo(std::string(description), kDescriptionCapacity));
  Losses losses;
  for (int glyphNumber = 1; glyphNumber <= kGlyphCount; ++glyphNumber)
    ImportGlyph(font, glyphNumber, outlineStyle, record, losses);
  ComputeGlyphExtents(record);
  Report(losses, report);
  return record;
}
