/*
 * Reads a rectangle of the console cell by cell, top row first, once for its glyphs and once for
 * its colours, where each cell's "fore/back" string is the key into the caller's legend.
 */
#include "tests/support/console_area.h"

#include "platform/cp437.h"

std::string CellColours(const TextConsole& console, int column, int line) {
  uint8_t attribute = console.CellAt(column, line).attribute;
  // Bits 0 to 3 are the foreground, bit 7 adds 128, bits 4 to 6 are the background: 0x9E gives
  // "142/1".
  int fore = (attribute & 0x0F) + ((attribute & 0x80) ? 128 : 0);
  return std::to_string(fore) + "/" + std::to_string((attribute >> 4) & 0x07);
}

std::string AreaText(const TextConsole& console, ConsoleRect area) {
  std::string text;
  for (int line = area.y1; line <= area.y2; ++line) {
    for (int column = area.x1; column <= area.x2; ++column)
      AppendCp437AsUtf8(text, console.CellAt(column, line).ch);
    text += '\n';
  }
  return text;
}

std::string AreaColours(const TextConsole& console, ConsoleRect area,
                        const std::map<std::string, char>& legend) {
  std::string colours;
  for (int line = area.y1; line <= area.y2; ++line) {
    for (int column = area.x1; column <= area.x2; ++column) {
      auto found = legend.find(CellColours(console, column, line));
      colours += found == legend.end() ? '?' : found->second;
    }
    colours += '\n';
  }
  return colours;
}
