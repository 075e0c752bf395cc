// Saving the screen under a dialog and putting it back: every cell, the
// cursor and the colours come back whatever the dialog drew, and the window
// ends as the whole screen; the window-sized layer underneath copies exactly
// the window's cells, row after row.
#include "vanfont/ui/screen_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/text_console.h"
#include "vanfont/ui/toolkit.h"

namespace {

// Every cell different from its neighbours in glyph and colour.
void FillWithPattern() {
  TextConsole& console = Console();
  console.Reset();
  for (int line = 1; line <= kConsoleLines; ++line)
    for (int column = 1; column <= kConsoleColumns; ++column)
      console.CellAt(column, line) = ConsoleCell{static_cast<uint8_t>(column * 7 + line),
                                                 static_cast<uint8_t>(column + line * 3)};
}

std::vector<ConsoleCell> AllCells() {
  std::vector<ConsoleCell> cells;
  for (int line = 1; line <= kConsoleLines; ++line)
    for (int column = 1; column <= kConsoleColumns; ++column)
      cells.push_back(Console().CellAt(column, line));
  return cells;
}

// What a dialog may do: its own window, colours and cursor, boxes, clearing,
// writing until the window scrolls.
void DrawLikeADialog() {
  TextConsole& console = Console();
  console.SetWindow(1, 1, kConsoleColumns, kConsoleLines);
  DrawBox({20, 6, 60, 19}, {kRaisedGrey, "Title"});
  console.SetWindow(30, 10, 50, 14);
  SetColours(0x8E, 3);
  console.ClearWindow();
  for (int i = 0; i < 12; ++i) console.WriteLine("scrolling text in a window");
  SetCursorShape(kCursorField);
  console.GotoXY(4, 2);
}

TEST(SaveScreen, RestoreBringsBackCellsCursorAndColours) {
  struct Row {
    const char* name;
    int left, top, right, bottom;  // the window in use before the dialog
    int column, line;              // cursor, relative to that window
    int text, background;
  };
  const Row rows[] = {
      {"whole screen", 1, 1, 80, 25, 17, 9, 14, 1},
      {"inner window, blinking colours", 10, 5, 60, 20, 3, 4, 0x8B, 6},
      {"cursor in the last cell", 1, 1, 80, 25, 80, 25, 7, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FillWithPattern();
    TextConsole& console = Console();
    console.SetWindow(row.left, row.top, row.right, row.bottom);
    console.GotoXY(row.column, row.line);
    SetColours(row.text, row.background);
    std::vector<ConsoleCell> before = AllCells();
    int cursorColumn = console.CursorColumn();
    int cursorLine = console.CursorLine();
    uint8_t attribute = console.Attribute();

    SavedScreen saved = SaveScreen();
    DrawLikeADialog();
    ASSERT_NE(AllCells(), before)
        << "the dialog must change the screen for this test to mean anything";
    RestoreScreen(std::move(saved));

    EXPECT_EQ(AllCells(), before);
    EXPECT_EQ(console.CursorColumn(), cursorColumn);
    EXPECT_EQ(console.CursorLine(), cursorLine);
    EXPECT_EQ(console.Attribute(), attribute);
    EXPECT_EQ(console.WindowLeft(), 1);
    EXPECT_EQ(console.WindowTop(), 1);
    EXPECT_EQ(console.WindowRight(), kConsoleColumns);
    EXPECT_EQ(console.WindowBottom(), kConsoleLines);
  }
}

TEST(SaveScreen, SavesTheWholeScreenWhateverTheWindow) {
  FillWithPattern();
  Console().SetWindow(10, 5, 19, 8);
  SavedScreen saved = SaveScreen();
  EXPECT_EQ(saved.cells.size(), 80u * 25u * 2u);
  EXPECT_EQ(saved.window.left, 9);
  EXPECT_EQ(saved.window.top, 4);
  EXPECT_EQ(saved.window.right, 18);
  EXPECT_EQ(saved.window.bottom, 7);
  EXPECT_EQ(saved.window.cursorColumn, 1);
  EXPECT_EQ(saved.window.cursorRow, 1);
  RestoreScreen(std::move(saved));
}

TEST(WindowCells, OnlyTheWindowRowAfterRow) {
  FillWithPattern();
  TextConsole& console = Console();
  console.SetWindow(10, 5, 19, 8);
  EXPECT_EQ(WindowCellBytes(), 10u * 4u * 2u);

  std::vector<uint8_t> buffer;
  SaveWindowCells(buffer);
  ASSERT_EQ(buffer.size(), WindowCellBytes());
  // The first row's cells, then the second row's: glyph byte, attribute byte.
  EXPECT_EQ(buffer[0], console.CellAt(10, 5).ch);
  EXPECT_EQ(buffer[1], console.CellAt(10, 5).attribute);
  EXPECT_EQ(buffer[18], console.CellAt(19, 5).ch);
  EXPECT_EQ(buffer[20], console.CellAt(10, 6).ch);
  EXPECT_EQ(buffer[79], console.CellAt(19, 8).attribute);

  std::vector<ConsoleCell> before = AllCells();
  SetColours(15, 0);
  console.ClearWindow();
  RestoreWindowCells(buffer);
  EXPECT_EQ(AllCells(), before);

  // A short buffer restores what it holds and stops.
  console.ClearWindow();
  std::vector<uint8_t> shortBuffer(buffer.begin(), buffer.begin() + 4);
  RestoreWindowCells(shortBuffer);
  EXPECT_EQ(console.CellAt(11, 5), before[(5 - 1) * 80 + (11 - 1)]);
  EXPECT_EQ(console.CellAt(12, 5), (ConsoleCell{' ', 0x0F}));
}

TEST(WindowState, KeepsCornersCursorAndAttribute) {
  TextConsole& console = Console();
  console.Reset();
  console.SetWindow(5, 6, 40, 20);
  console.GotoXY(3, 2);
  SetColours(0x8C, 2);
  WindowState state = SaveWindowState();

  console.SetWindow(1, 1, 80, 25);
  console.GotoXY(70, 24);
  SetColours(1, 0);
  RestoreWindowState(state);
  EXPECT_EQ(console.WindowLeft(), 5);
  EXPECT_EQ(console.WindowTop(), 6);
  EXPECT_EQ(console.WindowRight(), 40);
  EXPECT_EQ(console.WindowBottom(), 20);
  EXPECT_EQ(console.WhereX(), 3);
  EXPECT_EQ(console.WhereY(), 2);
  EXPECT_EQ(console.Attribute(), 0xAC);
}

}  // namespace
