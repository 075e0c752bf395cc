// Console dumps: glyph text and colour runs of one line.
#include "tests/support/console_dump.h"

#include "platform/cp437.h"

namespace {

// Splits the attribute byte: the low four bits plus 128 for bit 7, then bits 4 to 6. 0x87 becomes
// "135/0".
std::string ColourName(uint8_t attribute) {
  int fore = (attribute & 0x0F) + ((attribute & 0x80) ? 128 : 0);
  return std::to_string(fore) + "/" + std::to_string((attribute >> 4) & 0x07);
}

}  // namespace

std::string ConsoleLineText(const TextConsole& console, int line) {
  std::string text;
  for (int column = 1; column <= kConsoleColumns; ++column)
    AppendCp437AsUtf8(text, console.CellAt(column, line).ch);
  return text;
}

std::string ConsoleLineColours(const TextConsole& console, int line) {
  std::string dump;
  int column = 1;
  while (column <= kConsoleColumns) {
    uint8_t attribute = console.CellAt(column, line).attribute;
    int count = 0;
    // The first test compares the run's starting cell with itself, so count is at least 1 and the
    // outer loop moves on. A line in a single colour ends up as one run with "*80".
    while (column <= kConsoleColumns && console.CellAt(column, line).attribute == attribute) {
      ++count;
      ++column;
    }
    if (!dump.empty()) dump += ' ';
    dump += ColourName(attribute) + "*" + std::to_string(count);
  }
  return dump;
}

// Both ends are inclusive, and `from` greater than `to` gives "".
std::string ConsoleBytes(const TextConsole& console, int line, int from, int to) {
  std::string bytes;
  for (int column = from; column <= to; ++column)
    bytes += static_cast<char>(console.CellAt(column, line).ch);
  return bytes;
}
