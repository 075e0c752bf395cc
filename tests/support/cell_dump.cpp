/*
 * Turns screens into short strings that tests can compare, and runs a format's decoder or encoder
 * on memory instead of files. Both dumps read cells through CellAt and share the two append
 * helpers, so characters and colours are spelled alike in each. Decoding starts from a reset
 * buffer and encoding works on a copy, so one run leaves nothing behind for the next.
 */
#include "tests/support/cell_dump.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "tests/support/temp_dir.h"

namespace cell_dump {

namespace {

void AppendCharacter(std::string& out, uint8_t ch) {
  if (ch >= 32 && ch <= 126 && ch != '\\') {
    out += static_cast<char>(ch);
  } else {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", ch);
    out += escaped;
  }
}

void AppendColours(std::string& out, const ScreenCell& cell) {
  out += std::to_string(cell.fore) + "/" + std::to_string(cell.back) + ":";
}

}  // namespace

std::string DumpScreen(const ScreenBuffer& screen) {
  std::string out;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Shrinks to the last cell that is not default. A lone "A" in column 3 stops it at 3, so
    // columns 1 and 2 are still printed; an untouched row reaches 0 and is skipped.
    int last = kScreenColumns;
    while (last >= 1 && CellAt(screen, last, row) == ScreenCell{}) --last;
    if (last == 0) continue;
    if (!out.empty()) out += "\n";
    out += "r" + std::to_string(row);
    for (int column = 1; column <= last; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      // Column 1 is tested first, so the margin cell in column 0 is never taken as a left
      // neighbour.
      if (column == 1 || cell.fore != CellAt(screen, column - 1, row).fore ||
          cell.back != CellAt(screen, column - 1, row).back) {
        out += " ";
        AppendColours(out, cell);
      }
      AppendCharacter(out, cell.ch);
    }
  }
  return out;
}

std::string DumpMarginColumn(const ScreenBuffer& screen) {
  std::string out;
  for (int row = 0; row <= kScreenRows + 1; ++row) {
    const ScreenCell& cell = CellAt(screen, 0, row);
    if (cell == ScreenCell{}) continue;
    if (!out.empty()) out += " ";
    out += "r" + std::to_string(row) + ":";
    // Light grey on black goes unnamed here, unlike in DumpScreen, which names the colours of each
    // run.
    if (cell.fore != 7 || cell.back != 0) AppendColours(out, cell);
    AppendCharacter(out, cell.ch);
  }
  return out;
}

void PutText(ScreenBuffer& screen, int column, int row, uint8_t fore, uint8_t back,
             std::string_view text) {
  for (char ch : text) SetCell(screen, column++, row, fore, back, static_cast<uint8_t>(ch));
}

ScreenBuffer BlankScreen() {
  ScreenBuffer screen;
  ResetScreenBuffer(screen);
  return screen;
}

ScreenBuffer DecodeBytes(DecodeFunction decode, std::string_view bytes) {
  ScreenBuffer screen = BlankScreen();
  ByteInput input(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  decode(input, screen);
  return screen;
}

std::string EncodeScreen(EncodeFunction encode, const ScreenBuffer& screen) {
  // The encoder gets a mutable screen and may change it; the copy keeps the caller's cells intact.
  ScreenBuffer copy = screen;
  std::string bytes;
  ByteOutput output(bytes);
  encode(copy, output);
  return bytes;
}

std::string FileBytes(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  // An empty file gives "", so the marker tells the two cases apart.
  if (!file) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& fileName, std::string_view bytes) {
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace cell_dump
