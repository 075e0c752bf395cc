// PCBoard screens. The reader holds an "@" back until the next byte shows what
// it starts, as the old program did: a code cut short by a line end or the end
// of input turns into text or vanishes (see the rules in Step), and a held "@"
// survives a line end. Only upper-case hex digits make a code. Lines longer
// than 80 characters wrap onto the next row rather than being cut.
#include "formats/pcboard.h"

#include <array>
#include <cassert>
#include <string_view>

#include "formats/input_file.h"
#include "formats/output_file.h"
#include "platform/line_ends.h"

namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";
// Characters the clean-up pass turns into spaces; their colours stay.
constexpr std::string_view kBlankedControls =
    std::string_view("\x00\x03\x07\x08\x09\x0a\x0c\x0d", 8);

// The same two sets as tables by byte: they are asked for every code read and
// every cell of the screen, where a search of the string costs a call each time.
constexpr std::array<int8_t, 256> kDigitValue = [] {
  std::array<int8_t, 256> value{};
  value.fill(-1);
  for (size_t i = 0; i < kHexDigits.size(); ++i)
    value[static_cast<uint8_t>(kHexDigits[i])] = static_cast<int8_t>(i);
  return value;
}();
constexpr std::array<bool, 256> kIsBlankedControl = [] {
  std::array<bool, 256> blanked{};
  for (char c : kBlankedControls) blanked[static_cast<uint8_t>(c)] = true;
  return blanked;
}();

constexpr uint8_t kHoldMark = '@';
constexpr uint8_t kColourMark = 'X';

// The value of a code digit, or -1 for anything else (lower case included).
int CodeDigit(uint8_t digit) { return kDigitValue[digit]; }

// The two digits of PcBoardCode, without building a string: the writer asks
// for them once per cell.
std::array<char, 2> CodeDigits(uint8_t fore, uint8_t back) {
  assert((fore & 0x70) == 0 && back < 8);
  int blink = fore >= kBlink ? 1 : 0;
  int high = blink * 8 + (back & 7);
  return {kHexDigits[high], kHexDigits[fore & 15]};
}

struct PcBoardReader {
  ScreenBuffer& screen;
  int row = 1;
  int column = 1;
  uint8_t fore = 7;
  uint8_t back = 0;
  uint8_t held = ' ';  // the byte before, which matters only when it is "@"

  void NextRow() {
    column = 1;
    ++row;
  }

  // A shown character: wraps past column 80 and is dropped below row 50.
  void Put(uint8_t ch) {
    if (column > kScreenColumns) NextRow();
    if (row > kScreenRows) return;
    SetCell(screen, column++, row, fore, back, ch);
  }

  void Put(uint8_t a, uint8_t b, uint8_t c) {
    Put(a);
    Put(b);
    Put(c);
  }

  // "@X" has been read: a code, text, or nothing, by what follows.
  void ColourCode(ByteInput& input) {
    if (input.AtEnd() || input.NextIs(kCarriageReturn)) {
      held = kColourMark;  // the "@X" vanishes
      return;
    }
    uint8_t high = input.Read();
    held = high;
    if (input.AtEnd() || input.NextIs(kCarriageReturn) || high == kHoldMark) {
      Put(kHoldMark, kColourMark, high);
      return;
    }
    uint8_t low = input.Read();
    held = low;
    if (CodeDigit(high) >= 0 && CodeDigit(low) >= 0) {
      PcBoardApplyCode(static_cast<char>(high), static_cast<char>(low), fore, back);
    } else {
      Put(kHoldMark, kColourMark, high);
      Put(low);
    }
  }

  // One step of the walk: a line end, or one byte with what it starts.
  void Step(ByteInput& input) {
    if (input.NextIs(kCarriageReturn)) {
      input.Read();
      if (input.NextIs(kLineFeed)) input.Read();
      NextRow();
      return;
    }
    if (column > kScreenColumns) NextRow();
    uint8_t byte = input.Read();
    if (held != kHoldMark) {
      if (byte != kHoldMark) Put(byte);
      held = byte;
    } else if (byte == kColourMark) {
      ColourCode(input);
    } else {
      Put(byte);  // "@@" shows one "@" and holds the second; any other byte drops the "@"
      held = byte;
    }
  }
};

}  // namespace

void PcBoardApplyCode(char high, char low, uint8_t& fore, uint8_t& back) {
  int attributeHigh = CodeDigit(static_cast<uint8_t>(high));
  int attributeLow = CodeDigit(static_cast<uint8_t>(low));
  assert(attributeHigh >= 0 && attributeLow >= 0);
  fore = static_cast<uint8_t>(attributeLow);
  back = static_cast<uint8_t>(attributeHigh & 7);
  if (attributeHigh >= 8) fore = static_cast<uint8_t>(fore + kBlink);
}

std::string PcBoardCode(uint8_t fore, uint8_t back) {
  std::array<char, 2> digits = CodeDigits(fore, back);
  return {digits[0], digits[1]};
}

void BlankControlCharacters(ScreenBuffer& screen) {
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column) {
      ScreenCell& cell = CellAt(screen, column, row);
      if (kIsBlankedControl[cell.ch]) cell.ch = ' ';
    }
}

void DecodePcBoard(ByteInput& input, ScreenBuffer& screen) {
  PcBoardReader reader{screen};
  while (!input.AtEnd() && reader.row <= kScreenRows) reader.Step(input);
  BlankControlCharacters(screen);
}

void ReadPcBoardFile(const std::string& fileName, ScreenBuffer& screen) {
  ReadScreenFileWith(fileName, screen, DecodePcBoard);
}

void EncodePcBoard(ScreenBuffer& screen, ByteOutput& output) {
  int lastRow = LastUsedRow(screen, kScreenRows);
  const ScreenCell& first = CellAt(screen, 1, 1);
  std::array<char, 2> pen = CodeDigits(first.fore, first.back);
  output.Write("@X");
  output.Write(std::string_view(pen.data(), pen.size()));
  for (int row = 1; row <= lastRow; ++row) {
    int endColumn = TrimmedEndColumn(screen, row);
    for (int column = 1; column <= endColumn; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      std::array<char, 2> code = CodeDigits(cell.fore, cell.back);
      // A space never needs its foreground; blink lives in the background digit.
      if (code[0] != pen[0] || (code[1] != pen[1] && cell.ch != ' ')) {
        output.Write("@X");
        output.Write(std::string_view(code.data(), code.size()));
        pen = code;
      }
      output.Write(cell.ch);
    }
    if (row != lastRow) output.Write("\r\n");
  }
  if (pen != std::array<char, 2>{'0', '7'}) output.Write("@X07");
}

void WritePcBoardFile(const std::string& fileName, ScreenBuffer& screen) {
  WriteScreenFile(fileName, screen, EncodePcBoard);
}
