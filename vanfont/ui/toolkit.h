// The drawing operations every screen of the font editor is made of: colours,
// cursor shapes, framed boxes with a raised or sunken look, labelled buttons
// and texts with in-band colour codes. All of it goes to the emulated console.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Cursor-type words as the PC BIOS knows them.
constexpr uint16_t kCursorHidden = 0x2000;
constexpr uint16_t kCursorNormal = 0x100D;
constexpr uint16_t kCursorField = 0x1001;  // while a text field is edited

// Frame styles of DrawBox.
constexpr int kSingleLineFrame = 1;
constexpr int kDoubleLineFrame = 2;
constexpr int kSolidFrame = 3;
constexpr int kShadedFrame = 4;

// A text colour above 15 is (colour AND 15) blinking; the background keeps
// its low three bits.
void SetColours(int text, int background);
void SetCursorShape(uint16_t shape);

std::string RepeatChar(int count, uint8_t ch);
// Moves the cursor to (column, row) and writes the text at it.
void WriteAt(int column, int row, std::string_view text);
// Writes every byte as its glyph, control codes included: for texts that
// come from files, which must not move the cursor or ring.
void WriteGlyphsAt(int column, int row, std::string_view text);

// A box on the console: columns and rows, counted from 1, edges included.
struct BoxRect {
  int left, top, right, bottom;
};

struct BoxColours {
  int background;
  int leftBottom;  // top-left corner, left side, bottom-left corner, bottom edge
  int topRight;    // top edge, top-right corner, right side, bottom-right corner
};

// The two looks of the program's panels: lit from the top left on grey, and
// sunk into it on black.
constexpr BoxColours kRaisedGrey{7, 8, 15};
constexpr BoxColours kSunkenBlack{0, 15, 8};

// How a box looks; most boxes are filled solid frames without a title.
struct BoxStyle {
  BoxColours colours;
  std::string_view title = {};  // centred on the top edge when not empty
  int frame = kSolidFrame;
  bool filled = true;  // the inside painted in the background
  int titleText = 15;
  int titleBackground = 0;
};

// Draws a frame; the right edge is cut to column 80.
void DrawBox(BoxRect box, const BoxStyle& style);
// A filled solid box with the label centred on its middle row; leaves the
// cursor hidden.
void LabelBox(BoxRect box, BoxColours colours, int labelColour, std::string_view label);

// '#' 0 on 7, '@' 7 on 0, '$' 15 on 7, '&' 3 on 0; everything else is written.
void WriteMarked(std::string_view text);
// Eight code bytes set the text colour instead of being written.
void WriteColourCoded(std::string_view text);
