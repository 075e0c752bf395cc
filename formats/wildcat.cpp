// Wildcat! "@BF@" codes. The reader's line ends are a quirk kept on purpose:
// a carriage return ahead pushes the column to 81, the next row then starts in
// margin column 0, and the line feed lands there unseen. A code of any length
// but two swallows everything up to the next "@", line ends included. A code
// digit outside 0-9 and A-F (a lower-case a-f reads as its capital) leaves
// its half of the colour as it was.
#include "formats/wildcat.h"

#include "formats/input_file.h"
#include "platform/dos_files.h"
#include "platform/line_ends.h"

namespace {

constexpr uint8_t kAt = '@';
constexpr uint8_t kMarginColumn = 0;
constexpr uint8_t kPastLastColumn = kScreenColumns + 1;
constexpr uint8_t kNoDigit = 0xFF;

constexpr char kHexDigits[] = "0123456789ABCDEF";

// A code digit's value 0 to 15, or kNoDigit.
constexpr uint8_t DigitValue(uint8_t byte) {
  if (byte >= '0' && byte <= '9') return static_cast<uint8_t>(byte - '0');
  if (byte >= 'A' && byte <= 'F') return static_cast<uint8_t>(byte - 'A' + 10);
  if (byte >= 'a' && byte <= 'f') return static_cast<uint8_t>(byte - 'a' + 10);
  return kNoDigit;
}

struct WildcatReader {
  ScreenBuffer& screen;
  uint8_t column = 1;
  int row = 1;
  uint8_t fore = 7;
  uint8_t back = 0;

  // Reads up to and including the closing "@" (or to the end of the input);
  // only a code of exactly two bytes sets colours. The digits 8 to F give the
  // background of the digit 8 below: Wildcat! screens keep no blink.
  void CollectCode(ByteInput& input) {
    uint8_t digits[2] = {0, 0};
    int length = 0;
    while (!input.AtEnd()) {
      uint8_t byte = input.Read();
      if (byte == kAt) break;
      if (length < 2) digits[length] = byte;
      if (length < 3) ++length;  // three stands for "too long"
    }
    if (length != 2) return;
    uint8_t backValue = DigitValue(digits[0]);
    uint8_t foreValue = DigitValue(digits[1]);
    if (backValue != kNoDigit) back = backValue & 7;
    if (foreValue != kNoDigit) fore = foreValue;
  }

  // One pass of the loop; false once the input has ended. The caller has seen
  // that it goes on.
  bool Step(ByteInput& input) {
    if (column == kPastLastColumn) {
      column = kMarginColumn;
      ++row;
    }
    uint8_t byte = input.Read();
    if (byte == kAt) {
      CollectCode(input);
    } else if (byte != kCarriageReturn) {
      // A bare line feed is a character like any other.
      SetCell(screen, column++, row, fore, back, byte);
    }
    bool atEnd = input.AtEnd();
    if (atEnd || input.Peek() == kCarriageReturn) column = kPastLastColumn;
    return !atEnd;
  }
};

// No reader stores a colour above 15; such a value keeps its low four bits.
void WriteCode(ByteOutput& output, uint8_t back, uint8_t fore) {
  output.Write(kAt);
  output.Write(static_cast<uint8_t>(kHexDigits[back & 15]));
  output.Write(static_cast<uint8_t>(kHexDigits[fore & 15]));
  output.Write(kAt);
}

}  // namespace

void DecodeWildcat(ByteInput& input, ScreenBuffer& screen) {
  WildcatReader reader{screen};
  if (input.AtEnd()) return;
  while (reader.row <= kScreenRows && reader.Step(input)) {
  }
}

void ReadWildcatFile(const std::string& fileName, ScreenBuffer& screen) {
  ReadScreenFileWith(fileName, screen, DecodeWildcat);
}

void EncodeWildcat(ScreenBuffer& screen, ByteOutput& output) {
  // The pen below starts at 7 on 0 unwritten; a first cell in other colours
  // gets its code from the loop.
  const ScreenCell& first = CellAt(screen, 1, 1);
  if (first.fore == 7 && first.back == 0) WriteCode(output, 0, 7);
  uint8_t penFore = 7;
  uint8_t penBack = 0;
  int lastRow = LastUsedRow(screen, kScreenRows);
  for (int row = 1; row <= lastRow; ++row) {
    int endColumn = TrimmedEndColumn(screen, row);
    for (int column = 1; column <= endColumn; ++column) {
      const ScreenCell& cell = CellAt(screen, column, row);
      uint8_t fore = cell.fore >= kBlink ? static_cast<uint8_t>(cell.fore - kBlink) : cell.fore;
      if (fore != penFore || cell.back != penBack) {
        penFore = fore;
        penBack = cell.back;
        WriteCode(output, penBack, penFore);
      }
      output.Write(cell.ch);
    }
    if (row != lastRow) output.Write("\r\n");
  }
  WriteCode(output, 0, 7);
}

void WriteWildcatFile(const std::string& fileName, ScreenBuffer& screen) {
  uint16_t attributes = GetFileAttributes(fileName).value_or(0);
  SetFileAttributes(fileName, attributes & ~kReadOnlyAttribute);
  // A failure already pending stays so: the file is created, nothing reaches
  // it, and the pending code is what gets reported.
  ByteOutput output;
  output.Create(fileName);
  if (output.IsOpen()) {
    EncodeWildcat(screen, output);
    output.Close();
  }
  SetFileAttributes(fileName, attributes);
}
