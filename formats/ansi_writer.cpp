// ANSI writer: the top 24 rows (one terminal page) under one pen that carries
// across rows. Empty cells are skipped and become spaces or a cursor-forward
// move before the next used cell; a row that fills column 80 gets ESC[A before
// its line end, since the terminal has already wrapped. Cells outside the
// readers' colour ranges are written by their low bits (colour, bright, blink).
#include <array>
#include <cassert>
#include <charconv>
#include <cstring>
#include <string_view>

#include "formats/ansi.h"
#include "formats/output_file.h"
#include "platform/pc_colours.h"

namespace {

constexpr std::string_view kPrologue = "\x1b[0;40m\x1b[2J";  // light grey on black, clear
constexpr std::string_view kEpilogue = "\x1b[0m";
constexpr std::string_view kRowUp = "\x1b[A";
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kLastWrittenRow = 24;    // rows 25 to 50 are never written
constexpr int kMaxBlanksAsSpaces = 4;  // on a black pen; more, or any on colour, become ESC[nC

// SGR colour codes by PC colour number: "30".."37" and "40".."47".
using SgrColourCodes = std::array<std::array<char, 2>, 8>;
constexpr SgrColourCodes SgrColourCodesFrom(char tens) {
  SgrColourCodes codes{};
  for (int pc = 0; pc < 8; ++pc) codes[pc] = {tens, static_cast<char>('0' + AnsiColourOfPc(pc))};
  return codes;
}
constexpr SgrColourCodes kForegroundCode = SgrColourCodesFrom('3');
constexpr SgrColourCodes kBackgroundCode = SgrColourCodesFrom('4');

enum ForegroundKind { kDark, kBright, kDarkBlinking, kBrightBlinking };

// The sequence for a change of foreground, by the kinds of the pen and the
// cell: ESC[, the prefix, F, then ;B when the background changes (or always,
// for the forms that reset) and m. A reset is needed whenever bright or blink goes.
struct ColourChange {
  std::string_view prefixNewBack;   // when the background changes
  std::string_view prefixSameBack;  // when it stays
  bool backOnSameBack;              // ;B written even though the background stays
};

// [pen kind][cell kind], both in the order of ForegroundKind.
constexpr ColourChange kColourChange[4][4] = {
    /* from dark */
    {{"", "", false}, {"1;", "1;", false}, {"5;", "5;", false}, {"1;5;", "1;5;", false}},
    /* from bright */
    {{"0;", "0;", true}, {"", "", false}, {"0;5;", "0;5;", true}, {"5;", "5;", false}},
    /* from dark blinking */
    {{"0;", "0;", true}, {"0;1;", "0;1;", true}, {"", "", false}, {"1;", "1;", false}},
    /* from bright blinking; the last entry is the old program's one odd form:
       a full reset when the background changes too, a bare F when it does not */
    {{"0;", "0;", true}, {"0;1;", "0;1;", true}, {"0;5;", "0;5;", true}, {"0;1;5;", "", false}},
};

// The adds between a Reserve and its Commit. The position lives here, in a
// local object, rather than in PendingBytes: a byte stored through a char
// pointer may alias any member of an object whose address has left the
// function, and would force the position back to memory after every byte.
struct ByteCursor {
  char* at;
  char* end;  // of the room reserved

  void Add(char byte) {
    assert(at < end);
    *at++ = byte;
  }
  void Add(std::string_view text) {
    assert(text.size() <= static_cast<size_t>(end - at));
    std::memcpy(at, text.data(), text.size());  // texts here are a few bytes
    at += text.size();
  }
};

// The writer's bytes gather here and go to the output a block at a time:
// one call per block instead of one per byte. Room is made once per row
// (Reserve), so the adds of a row test nothing.
class PendingBytes {
 public:
  explicit PendingBytes(ByteOutput& output) : output_(output) {}

  // Room for the next `count` bytes; Commit(cursor) then takes what was added.
  ByteCursor Reserve(size_t count) {
    assert(count <= sizeof bytes_);
    if (used_ + count > sizeof bytes_) Flush();
    return {bytes_ + used_, bytes_ + used_ + count};
  }
  void Commit(const ByteCursor& cursor) {
    assert(cursor.at >= bytes_ + used_ && cursor.at <= bytes_ + sizeof bytes_);
    used_ = static_cast<size_t>(cursor.at - bytes_);
  }
  void Flush() {
    output_.Write(std::string_view(bytes_, used_));
    used_ = 0;
  }

 private:
  ByteOutput& output_;
  char bytes_[4096];
  size_t used_ = 0;
};

// The most a row can take: per cell at most a cursor move for the blanks
// before it ("\x1b[79C"), a full colour change ("\x1b[0;1;5;37;47m") and the
// character; then ESC[A and the line end.
constexpr size_t kMaxCellBytes = 5 + 14 + 1;
constexpr size_t kMaxRowBytes = kScreenColumns * kMaxCellBytes + kRowUp.size() + kLineEnd.size();

struct AnsiPen {
  uint8_t fore = 7;
  uint8_t back = 0;
};

ForegroundKind KindOf(uint8_t fore) {
  bool bright = (fore & 8) != 0;
  bool blinking = (fore & kBlink) != 0;
  return static_cast<ForegroundKind>((bright ? 1 : 0) + (blinking ? 2 : 0));
}

std::string_view ForegroundCode(uint8_t fore) { return {kForegroundCode[fore & 7].data(), 2}; }
std::string_view BackgroundCode(uint8_t back) { return {kBackgroundCode[back & 7].data(), 2}; }

// Column of the last used cell of the row, or 1 when it has none.
int EndColumn(const ScreenBuffer& screen, int row) {
  int column = kScreenColumns;
  while (column > 1 && !IsUsedCell(CellAt(screen, column, row))) --column;
  return column;
}

void WriteNumber(int value, ByteCursor& output) {
  char digits[4];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  output.Add(std::string_view(digits, static_cast<size_t>(end - digits)));
}

void WritePendingBlanks(int count, const AnsiPen& pen, ByteCursor& output) {
  if (count == 0) return;
  if (pen.back == 0 && count <= kMaxBlanksAsSpaces) {
    for (int i = 0; i < count; ++i) output.Add(' ');
    return;
  }
  output.Add("\x1b[");
  WriteNumber(count, output);
  output.Add('C');
}

void WriteColourChange(const AnsiPen& pen, const ScreenCell& cell, ByteCursor& output) {
  bool newBack = cell.back != pen.back;
  if (cell.fore == pen.fore) {
    if (!newBack) return;
    output.Add("\x1b[");
    output.Add(BackgroundCode(cell.back));
    output.Add('m');
    return;
  }
  const ColourChange& change = kColourChange[KindOf(pen.fore)][KindOf(cell.fore)];
  output.Add("\x1b[");
  output.Add(newBack ? change.prefixNewBack : change.prefixSameBack);
  output.Add(ForegroundCode(cell.fore));
  if (newBack || change.backOnSameBack) {
    output.Add(';');
    output.Add(BackgroundCode(cell.back));
  }
  output.Add('m');
}

}  // namespace

void EncodeAnsi(ScreenBuffer& screen, ByteOutput& destination) {
  PendingBytes pending(destination);
  NormaliseBlanks(screen);
  int lastRow = LastUsedRow(screen, kLastWrittenRow);
  ByteCursor prologue = pending.Reserve(kPrologue.size());
  prologue.Add(kPrologue);
  pending.Commit(prologue);
  AnsiPen pen;
  for (int row = 1; row <= lastRow; ++row) {
    ByteCursor output = pending.Reserve(kMaxRowBytes);
    int endColumn = EndColumn(screen, row);
    int pendingBlanks = 0;
    for (int column = 1; column <= endColumn; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      if (!IsUsedCell(cell)) {
        ++pendingBlanks;
        continue;
      }
      WritePendingBlanks(pendingBlanks, pen, output);
      pendingBlanks = 0;
      WriteColourChange(pen, cell, output);
      pen = AnsiPen{cell.fore, cell.back};
      output.Add(static_cast<char>(cell.ch));
    }
    // Blanks still pending at the end of the row are dropped.
    if (row != lastRow) {
      if (endColumn == kScreenColumns) output.Add(kRowUp);
      output.Add(kLineEnd);
    }
    pending.Commit(output);
  }
  ByteCursor epilogue = pending.Reserve(kEpilogue.size());
  epilogue.Add(kEpilogue);
  pending.Commit(epilogue);
  pending.Flush();
}

void WriteAnsiFile(const std::string& fileName, ScreenBuffer& screen) {
  WriteScreenFile(fileName, screen, EncodeAnsi);
}
