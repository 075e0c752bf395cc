// The DOS console write rules on an in-memory grid.
#include "platform/text_console.h"

// Emulates console output on one shared grid. The object is built on the first call, and its
// constructor runs Reset. Write acts on control bytes itself and passes every other byte to
// PutGlyph, which stores it with attribute_ and advances the cursor; a full row goes on to
// LineFeed, and a full window to ScrollWindowUp. The cursor is held in screen coordinates and
// stays inside the window, so the cell writes need no bounds check.
TextConsole& Console() {
  static TextConsole console;
  return console;
}

void TextConsole::Reset() {
  for (auto& line : cells_)
    for (auto& cell : line) cell = ConsoleCell{};
  attribute_ = 7;
  left_ = top_ = 1;
  right_ = kConsoleColumns;
  bottom_ = kConsoleLines;
  cursorColumn_ = cursorLine_ = 1;
  cursorShape_ = CursorShape::kNormal;
}

void TextConsole::SetTextColour(uint8_t colour) {
  // Any bit above the low four means blink: with attribute 0x17, colour 30 (0x1E) gives 0x10 |
  // 0x80 | 0x0E = 0x9E. A colour below 16 clears an earlier blink.
  uint8_t blink = (colour & 0xF0) ? 0x80 : 0;
  attribute_ = static_cast<uint8_t>((attribute_ & 0x70) | blink | (colour & 0x0F));
}

void TextConsole::SetBackground(uint8_t colour) {
  attribute_ = static_cast<uint8_t>((attribute_ & 0x8F) | ((colour & 0x07) << 4));
}

void TextConsole::SetWindow(int left, int top, int right, int bottom) {
  if (left < 1 || top < 1 || right > kConsoleColumns || bottom > kConsoleLines || left > right ||
      top > bottom)
    return;
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  // The old cursor may lie outside the new window, so it must move in with it.
  cursorColumn_ = left_;
  cursorLine_ = top_;
}

void TextConsole::GotoXY(int column, int line) {
  int screenColumn = left_ + column - 1;
  int screenLine = top_ + line - 1;
  if (column < 1 || line < 1 || screenColumn > right_ || screenLine > bottom_) return;
  cursorColumn_ = screenColumn;
  cursorLine_ = screenLine;
}

void TextConsole::ClearWindow() {
  for (int line = top_; line <= bottom_; ++line)
    for (int column = left_; column <= right_; ++column)
      CellAt(column, line) = ConsoleCell{' ', attribute_};
  cursorColumn_ = left_;
  cursorLine_ = top_;
}

void TextConsole::ClearToEndOfLine() {
  for (int column = cursorColumn_; column <= right_; ++column)
    CellAt(column, cursorLine_) = ConsoleCell{' ', attribute_};
}

void TextConsole::ScrollWindowUp() {
  // Runs from the top down, so each row is copied before it is overwritten.
  for (int line = top_; line < bottom_; ++line)
    for (int column = left_; column <= right_; ++column)
      CellAt(column, line) = CellAt(column, line + 1);
  for (int column = left_; column <= right_; ++column)
    CellAt(column, bottom_) = ConsoleCell{' ', attribute_};
}

void TextConsole::LineFeed() {
  if (cursorLine_ < bottom_)
    ++cursorLine_;
  else
    ScrollWindowUp();
}

void TextConsole::AdvanceCursor() {
  if (cursorColumn_ < right_) {
    ++cursorColumn_;
    return;
  }
  // Wrapping happens right after the write, so filling the window's bottom right cell scrolls at
  // once.
  cursorColumn_ = left_;
  LineFeed();
}

void TextConsole::PutGlyph(uint8_t ch) {
  CellAt(cursorColumn_, cursorLine_) = ConsoleCell{ch, attribute_};
  AdvanceCursor();
}

void TextConsole::PutGlyphs(std::string_view glyphs) {
  for (char ch : glyphs) PutGlyph(static_cast<uint8_t>(ch));
}

void TextConsole::Write(uint8_t ch) {
  switch (ch) {
    case 7:
      ++bellCount_;
      return;
    case 8:
      if (cursorColumn_ > left_) --cursorColumn_;
      return;
    case 10:
      LineFeed();
      return;
    case 13:
      cursorColumn_ = left_;
      return;
    default:
      PutGlyph(ch);
  }
}

void TextConsole::Write(std::string_view text) {
  for (char c : text) Write(static_cast<uint8_t>(c));
}

void TextConsole::WriteLine(std::string_view text) {
  Write(text);
  Write(13);
  Write(10);
}
