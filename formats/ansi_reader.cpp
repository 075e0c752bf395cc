// ANSI reader: plays the bytes into the screen like the old program's small
// terminal, which departs from ECMA-48 on purpose: row and column are bytes
// that wrap at 256; the bracket after ESC is never checked and everything up to
// the first of eleven final characters belongs to the sequence (text, line ends
// and further ESC bytes too); K leaves the column at 80; J erases the whole
// screen whatever its parameter; only SGR 0 turns bold and blink off. One
// departure from that terminal: a cursor-up right after a character went into
// column 80 starts from column 1 of the next row, where a DOS terminal's cursor
// had wrapped, so the full rows our own writer ends with ESC[A read back whole.
#include <algorithm>
#include <array>
#include <cassert>
#include <span>
#include <string_view>

#include "formats/ansi.h"
#include "platform/line_ends.h"
#include "platform/pc_colours.h"
#include "platform/text_console.h"

namespace {

constexpr uint8_t kEscape = 27;

// The bytes that end a sequence; case matters (h, M and the rest never end one).
constexpr std::string_view kFinalCharacters = "ABCDHJKfmsu";

// A sequence keeps at most 255 bytes, ESC included: the old program held it in
// a Pascal string. Later bytes are read and dropped; the final one still acts.
constexpr int kMaxSequenceLength = 255;
constexpr uint8_t kBold = 8;  // added to `fore`; blink adds kBlink
constexpr int kMaxParameters = 10;
constexpr int kMaxParameterDigits = 3;  // a fourth digit starts the next number

// Erasing the screen covers margin row 51 and column 81 as well.
constexpr int kFillColumns = kScreenColumns + 1;
constexpr int kFillRows = kScreenRows + 1;

// What each SGR code does to the colours: keep the bits of the mask, then add
// the bits of the set. Codes past the table (and the gaps in it) change nothing.
// A table rather than a chain of tests: art changes colour every few cells.
struct Rendition {
  uint8_t foreKeep = 0xff, foreSet = 0, backKeep = 0xff, backSet = 0;
};
constexpr int kRenditionCodes = 48;
constexpr std::array<Rendition, kRenditionCodes> kRendition = [] {
  std::array<Rendition, kRenditionCodes> table{};
  table[0] = {0, 7, 0, 0};  // light grey on black, bold and blink off
  table[1] = {0xff, kBold, 0xff, 0};
  table[5] = {0xff, kBlink, 0xff, 0};
  for (int i = 0; i < 8; ++i) {
    table[30 + i] = {kBold | kBlink, PcColourOfAnsi(i), 0xff, 0};
    table[40 + i] = {0xff, 0, 0, PcColourOfAnsi(i)};
  }
  return table;
}();

constexpr std::array<bool, 256> kIsFinal = [] {
  std::array<bool, 256> isFinal{};
  for (char c : kFinalCharacters) isFinal[static_cast<uint8_t>(c)] = true;
  return isFinal;
}();

// Row and column are bytes in the old terminal: every store wraps modulo 256,
// so ESC[300H means row 44 and a move past 255 can land in the margin row 0.
struct AnsiReader {
  uint8_t column = 0;  // last column stored on this row; the next character goes to column + 1
  uint8_t row = 1;
  uint8_t savedColumn = 1;  // 1, not 0: a restore before any save skips column 1
  uint8_t savedRow = 1;
  // The colours as cells store them: PC colour 0 to 7, plus kBold and kBlink.
  uint8_t fore = 7;
  uint8_t back = 0;
  bool justFilledRow = false;  // the last byte was a character stored in column 80
};

// A sequence as far as the reader needs it: its last byte and its parameters.
struct AnsiSequence {
  uint8_t last = 0;
  int values[kMaxParameters];
  int count = 0;
};

bool IsDigit(uint8_t byte) { return byte >= '0' && byte <= '9'; }

void FillScreen(ScreenBuffer& screen, uint8_t fore, uint8_t back) {
  // The rows of a column lie side by side: fill column 1, then copy it across.
  for (int row = 1; row <= kFillRows; ++row) SetCell(screen, 1, row, fore, back, ' ');
  for (int column = 2; column <= kFillColumns; ++column)
    std::copy_n(&CellAt(screen, 1, 1), kFillRows, &CellAt(screen, column, 1));
}

void ResetAnsiReader(AnsiReader& reader, ScreenBuffer& screen) {
  FillScreen(screen, 7, 0);
  reader = AnsiReader{};
}

void StoreCharacter(AnsiReader& reader, ScreenBuffer& screen, uint8_t ch) {
  ++reader.column;  // from 255 this wraps to 0, and the byte lands in margin column 0
  if (reader.column > kScreenColumns) {
    reader.column = 1;
    ++reader.row;
  }
  assert(reader.row <= kScreenRows + 1);  // the read loop stops once the row passes 50
  SetCell(screen, reader.column, reader.row, reader.fore, reader.back, ch);
}

// Everything but ESC, CR and LF is stored as a character; the input's byte 26
// never reaches here.
bool IsPlain(uint8_t byte) {
  return byte != kEscape && byte != kCarriageReturn && byte != kLineFeed;
}

// Up to column 80 no store can wrap, so the leading plain bytes go straight
// into the rest of the row. Returns how many it stored.
size_t StoreRestOfRow(AnsiReader& reader, ScreenBuffer& screen, std::span<const uint8_t> bytes) {
  assert(reader.column <= kScreenColumns);
  const size_t room = std::min<size_t>(bytes.size(), kScreenColumns - reader.column);
  const uint8_t* plain = bytes.data();
  const uint8_t fore = reader.fore;
  const uint8_t back = reader.back;
  const int first = reader.column + 1, row = reader.row;
  size_t count = 0;
  for (; count < room; ++count) {
    const uint8_t byte = plain[count];
    if (!IsPlain(byte)) break;
    SetCell(screen, first + static_cast<int>(count), row, fore, back, byte);
  }
  reader.column = static_cast<uint8_t>(reader.column + count);
  return count;
}

// Plain bytes come in runs (art is mostly blocks between colour changes):
// store them a row at a time, stopping once the row passes 50.
void StorePlainRun(AnsiReader& reader, ScreenBuffer& screen, ByteInput& input) {
  std::span<const uint8_t> bytes = input.Available();
  size_t count = 0;
  while (count < bytes.size() && IsPlain(bytes[count]) && reader.row <= kScreenRows) {
    if (reader.column < kScreenColumns)
      count += StoreRestOfRow(reader, screen, bytes.subspan(count));
    else
      StoreCharacter(reader, screen, bytes[count++]);  // wraps to the next row
  }
  input.Skip(count);
}

void AdvanceColumn(AnsiReader& reader, uint8_t count) {
  int column = reader.column + count;
  if (column > kScreenColumns) {
    reader.column = static_cast<uint8_t>(column - kScreenColumns);
    ++reader.row;
  } else {
    reader.column = static_cast<uint8_t>(column);
  }
}

void EraseLine(AnsiReader& reader, ScreenBuffer& screen) {
  for (int column = reader.column + 1; column <= kScreenColumns; ++column)
    SetCell(screen, column, reader.row, reader.fore, reader.back, ' ');
  reader.column = kScreenColumns;  // also when nothing was erased: the next character starts a row
}

void ApplyGraphicRendition(AnsiReader& reader, int code) {
  if (code >= kRenditionCodes) return;
  const Rendition& rendition = kRendition[code];
  reader.fore = static_cast<uint8_t>((reader.fore & rendition.foreKeep) | rendition.foreSet);
  reader.back = static_cast<uint8_t>((reader.back & rendition.backKeep) | rendition.backSet);
}

// The bytes after ESC, taken one at a time. The parameters are taken as the
// bytes arrive: runs of up to three digits (a fourth starts the next number),
// at most ten numbers, and only from the first 255 bytes, where a digit at
// byte 255 may end a number but not start one. Everything else separates
// numbers, so ESC[;5H has one.
struct SequenceCollector {
  AnsiSequence& sequence;
  int length = 1;  // bytes of the sequence so far, ESC included
  int digits = 0;  // digits in the number being read; 0 between numbers

  void Take(uint8_t byte) {
    sequence.last = byte;
    if (++length > kMaxSequenceLength) return;  // read and dropped
    if (IsDigit(byte) && digits > 0 && digits < kMaxParameterDigits) {
      int& value = sequence.values[sequence.count - 1];
      value = value * 10 + (byte - '0');
      ++digits;
    } else if (IsDigit(byte) && length < kMaxSequenceLength && sequence.count < kMaxParameters) {
      sequence.values[sequence.count++] = byte - '0';
      digits = 1;
    } else {
      digits = 0;  // not a digit, or a digit with no room for another number
    }
  }
};

// ESC and every byte after it up to the first final character or the end of
// the input, walked over the buffered bytes a stretch at a time.
void CollectSequence(ByteInput& input, AnsiSequence& sequence) {
  sequence.last = kEscape;
  sequence.count = 0;
  SequenceCollector collector{sequence};
  while (!kIsFinal[sequence.last]) {
    std::span<const uint8_t> bytes = input.Available();
    if (bytes.empty()) return;  // the input ended inside the sequence
    size_t taken = 0;
    while (taken < bytes.size() && !kIsFinal[sequence.last]) collector.Take(bytes[taken++]);
    input.Skip(taken);
  }
}

// A DOS terminal wraps as soon as column 80 is written; ESC[A then leaves its
// cursor at column 1 of the full row, and the line end after it starts the next.
void WrapBeforeMovingUp(AnsiReader& reader, const AnsiSequence& sequence) {
  if (!reader.justFilledRow || sequence.last != 'A') return;
  reader.column = 0;
  ++reader.row;
}

void ApplyEscapeSequence(AnsiReader& reader, ScreenBuffer& screen, const AnsiSequence& sequence) {
  bool none = sequence.count == 0;
  int n = none ? 1 : sequence.values[0];
  switch (sequence.last) {
    case 'A':  // a move past row 1 is refused, not clamped
      if (n < 1) n = 1;
      if (reader.row - n >= 1) reader.row = static_cast<uint8_t>(reader.row - n);
      break;
    case 'B':  // no bound here: a row past 50 ends the reading, one past 255 wraps
      reader.row = static_cast<uint8_t>(reader.row + n);
      break;
    case 'C':
      AdvanceColumn(reader, static_cast<uint8_t>(n));
      break;
    case 'D':
      reader.column = reader.column - n >= 1 ? static_cast<uint8_t>(reader.column - n) : 0;
      break;
    case 'H':
    case 'f':
      reader.row = none || n == 0 ? 1 : static_cast<uint8_t>(n);
      reader.column = sequence.count < 2 || sequence.values[1] <= 1
                          ? 0
                          : static_cast<uint8_t>(sequence.values[1] - 1);
      break;
    case 'J':  // bold and blink do not enter the erase colour
      FillScreen(screen, reader.fore & 7, reader.back);
      reader.column = 0;
      reader.row = 1;
      break;
    case 'K':
      EraseLine(reader, screen);
      break;
    case 'm':
      for (int i = 0; i < sequence.count; ++i) ApplyGraphicRendition(reader, sequence.values[i]);
      break;
    case 's':
      reader.savedColumn = reader.column;
      reader.savedRow = reader.row;
      break;
    case 'u':
      reader.column = reader.savedColumn;
      reader.row = reader.savedRow;
      break;
    default:  // the input ended inside the sequence
      break;
  }
}

}  // namespace

void DecodeAnsi(ByteInput& input, ScreenBuffer& screen) {
  AnsiReader reader;
  AnsiSequence sequence;
  ResetAnsiReader(reader, screen);
  while (!input.AtEnd() && reader.row <= kScreenRows) {
    switch (input.Peek()) {
      case kEscape:
        input.Read();
        CollectSequence(input, sequence);
        WrapBeforeMovingUp(reader, sequence);
        ApplyEscapeSequence(reader, screen, sequence);
        reader.justFilledRow = false;
        break;
      case kCarriageReturn:
        input.Read();
        reader.column = 0;
        reader.justFilledRow = false;
        break;
      case kLineFeed:
        input.Read();
        ++reader.row;  // the column stays
        reader.justFilledRow = false;
        break;
      default:
        StorePlainRun(reader, screen, input);  // control bytes too: tab, bell, 0
        reader.justFilledRow = reader.column == kScreenColumns;
        break;
    }
  }
}

void ReadAnsiFile(const std::string& fileName, ScreenBuffer& screen) {
  // The progress lines of the convert path go: the screen left at exit shows none of them.
  TextConsole& console = Console();
  console.SetTextColour(7);
  console.SetBackground(0);
  console.ClearWindow();

  ByteInput input;
  input.Open(fileName);
  bool opened = PeekIoStatus() == 0;
  DecodeAnsi(input, screen);  // with nothing open this only resets the screen
  if (opened) input.Close();  // closing an unopened file would replace the open's code with 103
}
