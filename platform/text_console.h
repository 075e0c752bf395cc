// The emulated 80x25 PC text console that all drawing goes to. Cells hold a
// code page 437 byte and an attribute byte (foreground bits 0-3, background
// bits 4-6, blink bit 7). Writing follows the DOS console rules: 7 rings, 8 backs
// up, 10 moves down, 13 returns; writing past the window's last column wraps at
// once and past its last line scrolls the window up, the new line blank in the
// current attribute. The presenter shows this grid on a real terminal.
#pragma once

#include <cstdint>
#include <string_view>

constexpr int kConsoleColumns = 80;
constexpr int kConsoleLines = 25;

enum class CursorShape { kHidden, kNormal, kTall };

struct ConsoleCell {
  uint8_t ch = ' ';
  uint8_t attribute = 7;

  friend bool operator==(const ConsoleCell&, const ConsoleCell&) = default;
};

class TextConsole {
 public:
  TextConsole() { Reset(); }

  // Back to the power-on state: blank light grey on black, whole-screen window,
  // cursor at the top left, normal cursor.
  void Reset();

  // Colour rules of the DOS console library: a text colour of 16 or more sets
  // the colour modulo 16 blinking; a background is taken modulo 8.
  void SetTextColour(uint8_t colour);
  void SetBackground(uint8_t colour);
  uint8_t Attribute() const { return attribute_; }
  void SetAttribute(uint8_t attribute) { attribute_ = attribute; }

  // The output window, in screen coordinates (1-based, inclusive). An invalid
  // rectangle is ignored, as DOS did.
  void SetWindow(int left, int top, int right, int bottom);
  int WindowLeft() const { return left_; }
  int WindowTop() const { return top_; }
  int WindowRight() const { return right_; }
  int WindowBottom() const { return bottom_; }

  // Cursor relative to the window, counted from 1; a position outside the
  // window is ignored.
  void GotoXY(int column, int line);
  int WhereX() const { return cursorColumn_ - left_ + 1; }
  int WhereY() const { return cursorLine_ - top_ + 1; }
  // Cursor in screen coordinates.
  int CursorColumn() const { return cursorColumn_; }
  int CursorLine() const { return cursorLine_; }

  CursorShape Cursor() const { return cursorShape_; }
  void SetCursorShape(CursorShape shape) { cursorShape_ = shape; }

  // Clears the window in the current attribute and homes the cursor.
  void ClearWindow();
  // Clears from the cursor to the window's right edge; the cursor stays.
  void ClearToEndOfLine();

  // Writes at the cursor, acting on 7, 8, 10 and 13.
  void Write(uint8_t ch);
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});
  // Stores the byte as a glyph (no control action), then advances like Write.
  void PutGlyph(uint8_t ch);
  // PutGlyph for every byte: texts that come from files and names, which must
  // not move the cursor or ring.
  void PutGlyphs(std::string_view glyphs);

  // Every 7 written adds one; the presenter rings the terminal's bell for it.
  int BellCount() const { return bellCount_; }

  // Screen coordinates, 1-based.
  const ConsoleCell& CellAt(int column, int line) const { return cells_[line - 1][column - 1]; }
  ConsoleCell& CellAt(int column, int line) { return cells_[line - 1][column - 1]; }

 private:
  void LineFeed();
  void ScrollWindowUp();
  void AdvanceCursor();

  ConsoleCell cells_[kConsoleLines][kConsoleColumns];
  uint8_t attribute_ = 7;
  int left_ = 1, top_ = 1, right_ = kConsoleColumns, bottom_ = kConsoleLines;
  int cursorColumn_ = 1, cursorLine_ = 1;  // screen coordinates
  CursorShape cursorShape_ = CursorShape::kNormal;
  int bellCount_ = 0;
};

// The console of the process.
TextConsole& Console();
