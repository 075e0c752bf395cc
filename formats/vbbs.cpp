// VBBS menu screens. The reader keeps the old program's byte-by-byte rule: a
// byte is a code character whenever the byte before it was ETX and it is not
// a line feed, so ETX ETX makes the second ETX a code too. Carriage returns
// vanish, lines are cut at 80 characters, every line starts in 7 on 0, and the
// format has no blink. Unlike every other reader, a failing file operation
// halts the program with a runtime error instead of going to the I/O status.
#include "formats/vbbs.h"

#include <array>
#include <cassert>
#include <string_view>

#include "formats/output_file.h"
#include "formats/text.h"
#include "platform/line_ends.h"
#include "platform/program_exit.h"

namespace {

// The decode table, one entry per code character. Each entry is two
// characters: the new foreground as a hex digit, or '+' for its bright form
// (0-7 gain 8); then the new background, or '.' to keep it. Line feed (10)
// and Ctrl-Z (26) never reach the decoder and change nothing.
constexpr std::string_view kVbbsDecodeRows[16] = {
    /*   0 */ "00 00 00 04 04 04 04 43 00 43 .. 04 00 43 46 05",
    /*  16 */ "47 42 44 41 06 03 02 45 47 C6 .. 07 41 44 41 46",
    /*  32 */ "43 07 47 00 00 04 01 47 44 41 47 00 00 80 47 47",
    /*  48 */ "70 B0 E0 50 F1 A0 C0 90 60 30 50 F1 A0 C0 90 60",
    /*  64 */ "30 20 D0 F4 E4 B4 74 12 C6 96 E1 31 71 F5 03 07",
    /*  80 */ "47 17 F7 C7 97 F0 04 01 05 F2 F3 8. C. A. E. 9.",
    /*  96 */ "D. 20 D0 F4 E4 B4 74 12 C6 96 E1 31 71 F5 03 07",
    /* 112 */ "47 17 F7 C7 97 F0 04 01 05 F2 F3 +. +. +. +. +.",
    /* 128 */ "+. +. +. +. +. +. +. +. +. +. +. +. +. +. +. +.",
    /* 144 */ "+. +. +. +. +. +. +. +. +. +. +. +. +. +. +. +.",
    /* 160 */ "+. +. +. +. +. +. +. +. +. +. +. +. +. +. +. +.",
    /* 176 */ "+. +. +. +. +. +. +. +. +. +. +. +. +. +. +. +.",
    /* 192 */ "+. 8. C. A. E. 9. D. B. F. +. +. +. +4 +2 +6 +1",
    /* 208 */ "+5 +3 +7 +. +. +. +. +. +. +. +. +. +. +. +. +.",
    /* 224 */ "+. +. +. +. +. +. +. +. +. +. +. +. +. +. +. +.",
    /* 240 */ "+. +. +. +. +. +. +. +. +. +. +. +. +. +. +. +.",
};

// The encode table: the code character for a foreground (column) on a
// background (row). 193 to 200 set only the foreground; the rest set both.
constexpr uint8_t kVbbsCodeTable[8][16] = {
    /* 0 */ {193, '7', 'A', '9', 9, '3', '8', '0', '-', '7', '5', '1', '6', 'B', '2', 'U'},
    /* 1 */ {'W', 197, 195, 'K', 19, 198, 193, 'L', 193, 197, 195, 199, 194, 198, 'J', '4'},
    /* 2 */ {22, 'G', 195, 199, 17, 198, 193, 'Y', 193, 197, 195, 199, 194, 198, 196, 'Y'},
    /* 3 */ {'N', 197, 195, 199, 13, 198, 193, 'Z', 193, 197, 195, 199, 194, 198, 196, 'Z'},
    /* 4 */ {'V', 197, 195, 'E', 18, 198, 193, 'F', 193, 197, 195, 'E', 194, 198, 'D', 'C'},
    /* 5 */ {'X', 197, 195, 199, 23, 198, 193, 'M', 193, 197, 195, 199, 194, 198, 196, 'M'},
    /* 6 */ {20, 197, 195, 199, 14, 198, 193, 200, 193, 'I', 195, 199, 'H', 198, 196, 200},
    /* 7 */ {'O', 'Q', 195, 199, 'P', 198, 193, 'R', 193, 'T', 195, 199, 'S', 198, 196, 'R'},
};

// By background, a code character that sets it (with some foreground).
constexpr uint8_t kVbbsBackLetters[8] = {'0', 'L', 'Y', 'Z', 'C', 'M', 'I', 'R'};

constexpr uint8_t kCodeMark = 3;  // ETX
constexpr uint8_t kFirstForegroundOnly = 193;
constexpr uint8_t kLastForegroundOnly = 200;

// One decoded table entry.
struct VbbsChange {
  enum ForeRule : uint8_t { kSet, kBrighten, kKeepFore } foreRule;
  uint8_t fore;
  bool setsBack;
  uint8_t back;
};

constexpr VbbsChange ParseChange(char foreChar, char backChar) {
  VbbsChange change{VbbsChange::kKeepFore, 0, false, 0};
  if (foreChar == '+') {
    change.foreRule = VbbsChange::kBrighten;
  } else if (foreChar != '.') {
    change.foreRule = VbbsChange::kSet;
    change.fore = foreChar <= '9' ? foreChar - '0' : foreChar - 'A' + 10;
  }
  if (backChar != '.') {
    change.setsBack = true;
    change.back = backChar - '0';
  }
  return change;
}

constexpr std::array<VbbsChange, 256> BuildDecodeTable() {
  std::array<VbbsChange, 256> table{};
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column < 16; ++column)
      table[row * 16 + column] =
          ParseChange(kVbbsDecodeRows[row][column * 3], kVbbsDecodeRows[row][column * 3 + 1]);
  return table;
}

constexpr bool DecodeRowsAreWellFormed() {
  for (std::string_view row : kVbbsDecodeRows) {
    if (row.size() != 16 * 3 - 1) return false;
    for (int column = 0; column < 16; ++column) {
      char foreChar = row[column * 3];
      char backChar = row[column * 3 + 1];
      bool foreOk = foreChar == '+' || foreChar == '.' || (foreChar >= '0' && foreChar <= '9') ||
                    (foreChar >= 'A' && foreChar <= 'F');
      bool backOk = backChar == '.' || (backChar >= '0' && backChar <= '7');
      if (!foreOk || !backOk) return false;
    }
  }
  return true;
}
static_assert(DecodeRowsAreWellFormed(), "each decode entry is a foreground and a background");

constexpr std::array<VbbsChange, 256> kVbbsDecodeTable = BuildDecodeTable();

// The VBBS reader checks every file operation: any failure is fatal.
void HaltOnIoFailure() {
  if (int code = TakeIoStatus(); code != 0) HaltWithRuntimeError(code);
}

}  // namespace

void VbbsDecode(uint8_t code, uint8_t& fore, uint8_t& back) {
  const VbbsChange& change = kVbbsDecodeTable[code];
  if (change.foreRule == VbbsChange::kSet) fore = change.fore;
  if (change.foreRule == VbbsChange::kBrighten && fore < 8) fore = static_cast<uint8_t>(fore + 8);
  if (change.setsBack) back = change.back;
}

uint8_t VbbsCode(uint8_t fore, uint8_t back) {
  assert(fore < 16 && back < 8);
  return kVbbsCodeTable[back & 7][fore & 15];
}

uint8_t VbbsBackLetter(uint8_t back) {
  assert(back < 8);
  return kVbbsBackLetters[back & 7];
}

bool IsForegroundOnlyCode(uint8_t code) {
  return code >= kFirstForegroundOnly && code <= kLastForegroundOnly;
}

void DecodeVbbs(ByteInput& input, ScreenBuffer& screen) {
  int row = 1;
  int column = 1;
  uint8_t fore = 7;
  uint8_t back = 0;
  uint8_t previous = ' ';
  while (!input.AtEnd() && row <= kScreenRows) {
    uint8_t byte = input.Read();
    if (previous == kCodeMark && byte != kLineFeed) {
      VbbsDecode(byte, fore, back);
    } else if (byte == kLineFeed) {
      column = 1;
      ++row;
      fore = 7;
      back = 0;
    } else if (byte != kCodeMark && byte != kCarriageReturn && column <= kScreenColumns) {
      SetCell(screen, column++, row, fore, back, byte);
    }
    previous = byte;
  }
}

void ReadVbbsFile(const std::string& fileName, ScreenBuffer& screen) {
  ByteInput input;
  input.Open(fileName);
  HaltOnIoFailure();
  DecodeVbbs(input, screen);
  HaltOnIoFailure();
  input.Close();
  HaltOnIoFailure();
}

void EncodeVbbs(ScreenBuffer& screen, ByteOutput& output) {
  NormaliseBlanks(screen);
  AdjustForegrounds(screen);
  int lastRow = LastUsedRow(screen, kScreenRows);
  for (int row = 1; row <= lastRow; ++row) {
    uint8_t penFore = 7;
    uint8_t penBack = 0;
    int endColumn = TrimmedEndColumn(screen, row);
    for (int column = 1; column <= endColumn; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      if (cell.fore != penFore || cell.back != penBack) {
        // When only the background differs, the pen foreground equals the
        // cell's, so one lookup serves all three cases.
        uint8_t code = VbbsCode(cell.fore, cell.back);
        if (cell.back != penBack && IsForegroundOnlyCode(code)) {
          output.Write(kCodeMark);
          output.Write(VbbsBackLetter(cell.back));
        }
        output.Write(kCodeMark);
        output.Write(code);
        penFore = cell.fore;
        penBack = cell.back;
      }
      output.Write(cell.ch);
    }
    if (penBack != 0) {
      output.Write(kCodeMark);
      output.Write('0');
    }
    output.Write("\r\n");
  }
}

void WriteVbbsFile(const std::string& fileName, ScreenBuffer& screen) {
  WriteScreenFile(fileName, screen, EncodeVbbs);
}
