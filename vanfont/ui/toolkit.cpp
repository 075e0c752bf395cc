// The font editor's drawing toolkit on the emulated console. Frame styles
// outside 1..4 draw the solid frame.
#include "vanfont/ui/toolkit.h"

#include <array>

#include "platform/text_console.h"

namespace {

// Top-left corner, top edge, top-right corner, side, bottom-left corner,
// bottom edge, bottom-right corner.
struct FrameCharacters {
  uint8_t topLeft, top, topRight, side, bottomLeft, bottom, bottomRight;
};

// The order follows the frame constants in the header, 1 to 4, so a row that moves must move
// together with its constant.
constexpr std::array<FrameCharacters, 4> kFrames = {{
    {0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xC4, 0xD9},
    {0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xCD, 0xBC},
    {0xDB, 0xDF, 0xDB, 0xDB, 0xDB, 0xDC, 0xDB},
    {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1},
}};

// Styles count from 1 and the table from 0: style 2 reads entry 1, while 0 or 7 becomes 3 and
// reads entry 2.
const FrameCharacters& FrameOfStyle(int style) {
  if (style < 1 || style > static_cast<int>(kFrames.size())) style = kSolidFrame;
  return kFrames[style - 1];
}

// Column at which a text of `length` sits centred between x1 and x2.
int CentredColumn(int x1, int x2, size_t length) {
  // The cast keeps the subtraction signed, so a text wider than the box gives a column left of x1
  // instead of a wrapped, huge value. With x1 = 20, x2 = 60 and 14 characters: 20 + 26 / 2 = 33.
  return x1 + (x2 - x1 - static_cast<int>(length)) / 2;
}

}  // namespace

void SetColours(int text, int background) {
  Console().SetTextColour(static_cast<uint8_t>(text));
  Console().SetBackground(static_cast<uint8_t>(background));
}

// A terminal offers no cursor scan lines; the three shapes the program uses
// stay distinct: hidden, the normal underline and a block for field editing.
void SetCursorShape(uint16_t shape) {
  // Tested as a bit, so a shape word with 0x2000 set hides the cursor whatever its other bits are.
  if (shape & kCursorHidden) {
    Console().SetCursorShape(CursorShape::kHidden);
  } else if (shape == kCursorField) {
    Console().SetCursorShape(CursorShape::kTall);
  } else {
    Console().SetCursorShape(CursorShape::kNormal);
  }
}

std::string RepeatChar(int count, uint8_t ch) {
  // A negative count must not reach the cast, where it would become an enormous length; DrawBox
  // passes -1 for a box one column wide.
  return count > 0 ? std::string(static_cast<size_t>(count), static_cast<char>(ch)) : std::string();
}

void WriteAt(int column, int row, std::string_view text) {
  Console().GotoXY(column, row);
  Console().Write(text);
}

void WriteGlyphsAt(int column, int row, std::string_view text) {
  Console().GotoXY(column, row);
  Console().PutGlyphs(text);
}

void DrawBox(BoxRect box, const BoxStyle& style) {
  SetCursorShape(kCursorHidden);
  const auto [x1, y1, boxRight, y2] = box;
  const int x2 = boxRight >= kConsoleColumns ? kConsoleColumns : boxRight;
  const BoxColours& colours = style.colours;
  const FrameCharacters& frame = FrameOfStyle(style.frame);
  // Cells strictly between the two sides, taken from the cut right edge: columns 20 and 60 leave
  // 39.
  int inside = x2 - x1 - 1;
  TextConsole& console = Console();

  SetColours(colours.leftBottom, colours.background);
  console.GotoXY(x1, y1);
  console.Write(frame.topLeft);
  SetColours(colours.topRight, colours.background);
  console.Write(RepeatChar(inside, frame.top));
  console.Write(frame.topRight);

  // Comes after the top edge because it overwrites part of it.
  if (!style.title.empty()) {
    SetColours(style.titleText, style.titleBackground);
    WriteAt(CentredColumn(x1, x2, style.title.size()), y1, style.title);
  }

  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    SetColours(colours.leftBottom, colours.background);
    console.GotoXY(x1, row);
    console.Write(frame.side);
    if (style.filled) console.Write(RepeatChar(inside, ' '));
    SetColours(colours.topRight, colours.background);
    // An explicit move, since an unfilled row leaves the cursor just after the left side and the
    // cells between untouched.
    console.GotoXY(x2, row);
    console.Write(frame.side);
  }

  SetColours(colours.leftBottom, colours.background);
  console.GotoXY(x1, y2);
  console.Write(frame.bottomLeft);
  console.Write(RepeatChar(inside, frame.bottom));
  SetColours(colours.topRight, colours.background);
  console.Write(frame.bottomRight);
  // The cursor ends up visible even if it was hidden before the call, so callers that want it
  // hidden must hide it again, as LabelBox does.
  SetCursorShape(kCursorNormal);
}

void LabelBox(BoxRect box, BoxColours colours, int labelColour, std::string_view label) {
  DrawBox(box, {colours});
  SetCursorShape(kCursorHidden);
  SetColours(labelColour, colours.background);
  WriteAt(CentredColumn(box.left, box.right, label.size()), box.top + (box.bottom - box.top) / 2,
          label);
}

// Markers take no column, and their colours stay in force after the return.
void WriteMarked(std::string_view text) {
  for (char ch : text) {
    switch (ch) {
      case '#':
        SetColours(0, 7);
        break;
      case '@':
        SetColours(7, 0);
        break;
      case '$':
        SetColours(15, 7);
        break;
      case '&':
        SetColours(3, 0);
        break;
      default:
        Console().Write(static_cast<uint8_t>(ch));
    }
  }
}

namespace {

// The text colour a code byte of WriteColourCoded selects, or -1.
int ColourOfCode(uint8_t code) {
  switch (code) {
    case 1:
      return 15;
    case 3:
      return 11;
    case 5:
      return 9;
    case 8:
      return 3;
    case 19:
      return 10;
    case 135:
      return 7;
    case 238:
      return 13;
    case 251:
      return 14;
    default:
      return -1;
  }
}

}  // namespace

void WriteColourCoded(std::string_view text) {
  SetCursorShape(kCursorHidden);
  for (char ch : text) {
    // Codes above 127, such as 238, would be negative in a signed char and match no case.
    auto byte = static_cast<uint8_t>(ch);
    int colour = ColourOfCode(byte);
    if (colour >= 0) {
      Console().SetTextColour(static_cast<uint8_t>(colour));
    } else {
      Console().Write(byte);
    }
  }
}
