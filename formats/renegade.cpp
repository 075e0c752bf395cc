// Renegade pipe codes. The reader holds a "|" back until the next byte shows
// what it starts; a code cut off by a line end is stored as text, "||" stores
// one "|", and a code with a bad second digit vanishes. The writer encodes the
// cells as the reader left them and ends every coloured row on "|16". Unlike
// the old reader, codes after column 80 do not start the next row (see Step).
#include "formats/renegade.h"

#include "formats/input_file.h"
#include "formats/output_file.h"
#include "platform/line_ends.h"

namespace {

constexpr uint8_t kPipe = '|';

enum class PipeCode { kInvalid, kFore, kBack };

// By first digit 0, 1, 2 and second digit 0 to 9: what the code sets.
constexpr PipeCode F = PipeCode::kFore, B = PipeCode::kBack, X = PipeCode::kInvalid;
constexpr PipeCode kPipeCodes[3][10] = {
    /* 0 */ {F, F, F, F, F, F, F, F, F, F},
    /* 1 */ {F, F, F, F, F, F, B, B, B, B},
    /* 2 */ {B, B, B, B, X, X, X, X, X, X},
};

constexpr std::string_view kForeCodes[16] = {"00", "01", "02", "03", "04", "05", "06", "07",
                                             "08", "09", "10", "11", "12", "13", "14", "15"};
constexpr std::string_view kBackCodes[8] = {"16", "17", "18", "19", "20", "21", "22", "23"};

bool IsFirstDigit(uint8_t byte) { return byte >= '0' && byte <= '2'; }

PipeCode KindOf(uint8_t firstDigit, uint8_t secondDigit) {
  if (!IsFirstDigit(firstDigit) || secondDigit < '0' || secondDigit > '9')
    return PipeCode::kInvalid;
  return kPipeCodes[firstDigit - '0'][secondDigit - '0'];
}

int CodeNumber(uint8_t firstDigit, uint8_t secondDigit) {
  return (firstDigit - '0') * 10 + (secondDigit - '0');
}

struct RenegadeReader {
  ScreenBuffer& screen;
  int column = 1;
  int row = 1;
  uint8_t fore = 7;
  uint8_t back = 0;
  uint8_t heldBack = ' ';  // a space holds nothing back

  // A line longer than 80 characters continues on the next row; nothing is
  // stored below row 50.
  void Put(uint8_t ch) {
    if (column > kScreenColumns) {
      column = 1;
      ++row;
    }
    if (row > kScreenRows) return;
    SetCell(screen, column++, row, fore, back, ch);
  }

  void ApplyCode(uint8_t firstDigit, uint8_t secondDigit) {
    switch (KindOf(firstDigit, secondDigit)) {
      case PipeCode::kFore:
        RenegadeApplyForeCode(firstDigit, secondDigit, fore);
        break;
      case PipeCode::kBack:
        RenegadeApplyBackCode(firstDigit, secondDigit, back);
        break;
      case PipeCode::kInvalid:
        break;
    }
  }

  // One byte or one line end; the caller has seen that the input goes on.
  void Step(ByteInput& input) {
    if (input.Peek() == kCarriageReturn) {
      input.Read();
      if (input.NextIs(kLineFeed)) input.Read();
      column = 1;
      ++row;
      return;
    }
    // Only a stored character wraps past column 80 (in Put). The old reader
    // wrapped before any byte, so the "|16" that ends a full coloured row
    // started an extra empty row and pushed the rest of the screen down.
    uint8_t byte = input.Read();
    if (heldBack == kPipe && IsFirstDigit(byte)) {
      // A code cut off by a line end (or the end of the input) is text.
      if (input.AtEnd() || input.Peek() == kCarriageReturn) {
        Put(kPipe);
        Put(byte);
        heldBack = byte;
        return;
      }
      uint8_t secondDigit = input.Read();
      ApplyCode(byte, secondDigit);
      heldBack = secondDigit;  // a second digit "|" starts the next code
    } else if (heldBack == kPipe && byte == kPipe) {
      Put(kPipe);
      heldBack = ' ';
    } else {
      if (byte != kPipe) Put(byte);  // drops a "|" held back before it
      heldBack = byte;
    }
  }
};

constexpr int kGreyForeCode = 7;
constexpr int kBlackBackCode = 16;

// A blinking foreground has no code of its own; no reader stores a background
// above 7, and such a value keeps its low three bits.
int ForeCodeNumber(uint8_t fore) { return fore < 16 ? fore : kGreyForeCode; }
int BackCodeNumber(uint8_t back) { return kBlackBackCode + (back & 7); }

// "|" and the code's two digits.
void WriteCode(ByteOutput& output, int code) {
  output.Write(kPipe);
  output.Write(static_cast<uint8_t>('0' + code / 10));
  output.Write(static_cast<uint8_t>('0' + code % 10));
}

}  // namespace

void RenegadeApplyForeCode(uint8_t firstDigit, uint8_t secondDigit, uint8_t& fore) {
  fore = static_cast<uint8_t>(CodeNumber(firstDigit, secondDigit));
}

void RenegadeApplyBackCode(uint8_t firstDigit, uint8_t secondDigit, uint8_t& back) {
  back = static_cast<uint8_t>(CodeNumber(firstDigit, secondDigit) - 16);
}

std::string_view RenegadeForeCode(uint8_t fore) { return kForeCodes[ForeCodeNumber(fore)]; }

std::string_view RenegadeBackCode(uint8_t back) { return kBackCodes[BackCodeNumber(back) - 16]; }

void DecodeRenegade(ByteInput& input, ScreenBuffer& screen) {
  RenegadeReader reader{screen};
  while (!input.AtEnd() && reader.row <= kScreenRows) reader.Step(input);
}

void ReadRenegadeFile(const std::string& fileName, ScreenBuffer& screen) {
  ReadScreenFileWith(fileName, screen, DecodeRenegade);
}

void EncodeRenegade(ScreenBuffer& screen, ByteOutput& output) {
  int lastRow = LastUsedRow(screen, kScreenRows);
  // The pen holds code numbers: 16 to 23 for the background, 0 to 15 for the
  // foreground.
  int penBack = kBlackBackCode;
  int penFore = kGreyForeCode;
  // The file may be shown after anything: set the first cell's colours (the
  // loop below adds whatever the pen does not already say).
  const ScreenCell& first = CellAt(screen, 1, 1);
  if (first.back == 0) WriteCode(output, kBlackBackCode);
  if (first.fore == 7) WriteCode(output, kGreyForeCode);
  for (int row = 1; row <= lastRow; ++row) {
    int endColumn = TrimmedEndColumn(screen, row);
    for (int column = 1; column <= endColumn; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      int backCode = BackCodeNumber(cell.back);
      if (backCode != penBack) WriteCode(output, penBack = backCode);
      int foreCode = ForeCodeNumber(cell.fore);
      if (foreCode != penFore && cell.ch != ' ') WriteCode(output, penFore = foreCode);
      output.Write(cell.ch);
    }
    if (penBack != kBlackBackCode) WriteCode(output, penBack = kBlackBackCode);
    if (row != lastRow) output.Write("\r\n");
  }
  if (penFore != kGreyForeCode) WriteCode(output, kGreyForeCode);
}

void WriteRenegadeFile(const std::string& fileName, ScreenBuffer& screen) {
  WriteScreenFile(fileName, screen, EncodeRenegade);
}
