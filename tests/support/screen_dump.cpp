// Dumps of screen cells for test expectations.
#include "tests/support/screen_dump.h"

#include <cstdio>

namespace {

// The shortest run that is folded; a shorter one is written out cell by cell inside double quotes.
constexpr int kMinimumRun = 5;

std::string Colour(const ScreenCell& cell) {
  return std::to_string(cell.fore) + "/" + std::to_string(cell.back);
}

// Both kinds of quote and the backslash get a backslash, so a character can't be taken for the end
// of its string; byte 7 becomes \x07.
std::string Printable(uint8_t ch) {
  if (ch == '"' || ch == '\\' || ch == '\'') return std::string("\\") + static_cast<char>(ch);
  if (ch >= 32 && ch < 127) return std::string(1, static_cast<char>(ch));
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", ch);
  return escaped;
}

// Cells first..last of a row, grouped by colour, with long runs folded.
std::string DumpCells(const ScreenBuffer& screen, int row, int first, int last) {
  std::string out;
  bool inQuotes = false;
  const ScreenCell* pen = nullptr;
  for (int column = first; column <= last;) {
    const ScreenCell& cell = CellAt(screen, column, row);
    // The null pen makes the first cell state its colour. An open string is closed first, so a
    // colour never lands inside quotes.
    if (!pen || pen->fore != cell.fore || pen->back != cell.back) {
      if (inQuotes) out += '"';
      inQuotes = false;
      out += " " + Colour(cell);
      pen = &cell;
    }
    int run = 1;
    while (column + run <= last && CellAt(screen, column + run, row) == cell) ++run;
    // Four equal cells fall through and are quoted one at a time, the run being counted anew from
    // each; 78 equal blanks become ' '*78 and are stepped over at once.
    if (run >= kMinimumRun) {
      if (inQuotes) out += '"';
      inQuotes = false;
      out += " '" + Printable(cell.ch) + "'*" + std::to_string(run);
      column += run;
      continue;
    }
    if (!inQuotes) out += " \"";
    inQuotes = true;
    out += Printable(cell.ch);
    ++column;
  }
  if (inQuotes) out += '"';
  return out;
}

}  // namespace

std::string DumpRow(const ScreenBuffer& screen, int row) {
  std::string out;
  if (!(CellAt(screen, 0, row) == ScreenCell{})) out += " [0]" + DumpCells(screen, row, 0, 0);
  // Searches leftwards from the margin column; a row of default cells ends at 0 and yields an
  // empty string, which DumpScreen skips.
  int last = kScreenColumns + 1;
  while (last >= 1 && CellAt(screen, last, row) == ScreenCell{}) --last;
  if (last >= 1) out += DumpCells(screen, row, 1, last);
  return out;
}

std::string DumpScreen(const ScreenBuffer& screen) {
  std::string out;
  for (int row = 0; row <= kScreenRows + 1; ++row) {
    std::string cells = DumpRow(screen, row);
    if (cells.empty()) continue;
    if (!out.empty()) out += '\n';
    out += std::to_string(row) + "|" + cells;
  }
  return out;
}
