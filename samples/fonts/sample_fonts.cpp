// The sample fonts' drawing: the bitmap below, one row of seven pixel rows
// per glyph ('#' set), cropped to its set columns and drawn in blocks.
#include "samples/fonts/sample_fonts.h"

#include <algorithm>

namespace {

// Draws both sample fonts from one table of dot bitmaps. DrawSampleFont starts a record, then for
// each glyph number fills a cell grid with blanks, lets the half-block or the big-block routine
// draw the matching bitmap into it, and stores the grid in the record. Both routines crop the
// bitmap with SetColumns and shift it to start at cell column 1, so narrow letters take less room.
// The extents are computed last, from the stored glyphs.
constexpr int kDotColumns = 5;
constexpr int kDotRows = 7;
using Bitmap = const char* [kDotRows];

// Glyphs 1..36: A-Z, then 0-9.
constexpr Bitmap kBitmaps[kGlyphCount] = {
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // A
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},  // B
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},  // C
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},  // D
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},  // E
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},  // F
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"},  // G
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},  // H
    {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."},  // I
    {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."},  // J
    {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"},  // K
    {"#....", "#....", "#....", "#....", "#....", "#....", "#####"},  // L
    {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"},  // M
    {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"},  // N
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
    {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."},  // P
    {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"},  // Q
    {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
    {".####", "#....", "#....", ".###.", "....#", "....#", "####."},  // S
    {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."},  // T
    {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // U
    {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
    {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."},  // W
    {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"},  // X
    {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."},  // Y
    {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // Z
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},  // 2
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},  // 4
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},  // 9
};

// Code page 437 bytes: the full block, the lower half block and the upper half block.
constexpr uint8_t kFullBlock = 219;
constexpr uint8_t kLowerHalf = 220;
constexpr uint8_t kUpperHalf = 223;

// A row past the bitmap reads as unset, because half-block cells take dot rows in pairs and seven
// rows leave the last pair short. The column is not checked; callers keep it from 0 to 4.
bool IsSet(const Bitmap& bitmap, int column, int row) {
  return row < kDotRows && bitmap[row][column] == '#';
}

// The first and one past the last column with a set dot.
std::pair<int, int> SetColumns(const Bitmap& bitmap) {
  // Both start at the wrong end, so the first set dot replaces them. The letter I (".###.") gives
  // {1, 4}, three columns. A bitmap without dots would give {5, 0}, and the drawing loops would
  // then do nothing.
  int first = kDotColumns, end = 0;
  for (int row = 0; row < kDotRows; ++row) {
    for (int column = 0; column < kDotColumns; ++column) {
      if (!IsSet(bitmap, column, row)) continue;
      first = std::min(first, column);
      end = std::max(end, column + 1);
    }
  }
  return {first, end};
}

// Two dot rows a cell: the upper one in the top half, the lower in the bottom.
uint8_t HalfBlockCell(const Bitmap& bitmap, int column, int row) {
  // For the letter A at column 0, cell row 0 covers dot rows 0 (unset) and 1 (set), which gives
  // the lower half. Cell row 3 covers dot row 6 (set) and row 7 (past the end), which gives the
  // upper half.
  bool upper = IsSet(bitmap, column, row * 2);
  bool lower = IsSet(bitmap, column, row * 2 + 1);
  if (upper && lower) return kFullBlock;
  if (upper) return kUpperHalf;
  return lower ? kLowerHalf : kBlankCell;
}

void DrawHalfBlockGlyph(const Bitmap& bitmap, GlyphCells& cells) {
  auto [first, end] = SetColumns(bitmap);
  // Seven dot rows round up to (7 + 1) / 2 = 4 cell rows. Bitmap columns and rows count from 0 and
  // glyph cells from 1, hence the + 1 on both.
  for (int column = first; column < end; ++column)
    for (int row = 0; row < (kDotRows + 1) / 2; ++row)
      cells[GlyphCellIndex(column - first + 1, row + 1)] = HalfBlockCell(bitmap, column, row);
}

// One dot is two full blocks side by side, so that dots come out square.
void DrawBigBlockGlyph(const Bitmap& bitmap, GlyphCells& cells) {
  auto [first, end] = SetColumns(bitmap);
  for (int column = first; column < end; ++column) {
    for (int row = 0; row < kDotRows; ++row) {
      uint8_t cell = IsSet(bitmap, column, row) ? kFullBlock : kBlankCell;
      // The first kept dot column fills cell columns 1 and 2, the next 3 and 4; a glyph using all
      // five dot columns is therefore 10 cells wide.
      cells[GlyphCellIndex((column - first) * 2 + 1, row + 1)] = cell;
      cells[GlyphCellIndex((column - first) * 2 + 2, row + 1)] = cell;
    }
  }
}

}  // namespace

const char* SampleFontFileName(SampleFont which) {
  return which == SampleFont::HalfBlock ? "HALFBLOK.VFT" : "BIGBLOCK.VFT";
}

void DrawSampleFont(SampleFont which, FontRecord& font) {
  // Must come before the texts and glyphs are set, so that starting the new record cannot undo
  // them.
  NewFont(font);
  SetText(font.magic, "VF00000F");
  bool half = which == SampleFont::HalfBlock;
  SetText(font.fontName, half ? "HALF BLOCK" : "BIG BLOCK");
  SetText(font.description, half ? "5x7 dots in half blocks" : "5x7 dots, two blocks each");
  for (int number = 1; number <= kGlyphCount; ++number) {
    GlyphCells cells;
    // The drawing routines write only the cropped area, so the blanks here supply the rest of the
    // grid.
    cells.fill(kBlankCell);
    if (half) {
      // Glyph numbers count from 1 and the table from 0: glyph 27, the digit 0, is kBitmaps[26].
      DrawHalfBlockGlyph(kBitmaps[number - 1], cells);
    } else {
      DrawBigBlockGlyph(kBitmaps[number - 1], cells);
    }
    SetGlyphCells(font, number, cells);
  }
  // Has to follow the loop, since the extents depend on the cells of all the glyphs.
  ComputeGlyphExtents(font);
}
