// Saves the console under a dialog and puts it back, with the window, the
// cursor and the colours; running out of memory for the copy halts with
// runtime error 203 (heap overflow).
#include "vanfont/ui/screen_save.h"

#include <new>

#include "platform/program_exit.h"
#include "platform/text_console.h"

namespace {

constexpr int kHeapOverflow = 203;

void UseWholeScreen() { Console().SetWindow(1, 1, kConsoleColumns, kConsoleLines); }

}  // namespace

WindowState SaveWindowState() {
  const TextConsole& console = Console();
  return WindowState{static_cast<uint8_t>(console.WindowLeft() - 1),
                     static_cast<uint8_t>(console.WindowTop() - 1),
                     static_cast<uint8_t>(console.WindowRight() - 1),
                     static_cast<uint8_t>(console.WindowBottom() - 1),
                     static_cast<uint8_t>(console.WhereX()),
                     static_cast<uint8_t>(console.WhereY()),
                     console.Attribute()};
}

void RestoreWindowState(const WindowState& state) {
  TextConsole& console = Console();
  console.SetWindow(state.left + 1, state.top + 1, state.right + 1, state.bottom + 1);
  console.GotoXY(state.cursorColumn, state.cursorRow);
  console.SetAttribute(state.attribute);
}

size_t WindowCellBytes() {
  const TextConsole& console = Console();
  int columns = console.WindowRight() - console.WindowLeft() + 1;
  int rows = console.WindowBottom() - console.WindowTop() + 1;
  return static_cast<size_t>(columns) * static_cast<size_t>(rows) * 2;
}

void SaveWindowCells(std::vector<uint8_t>& buffer) {
  const TextConsole& console = Console();
  buffer.clear();
  buffer.reserve(WindowCellBytes());
  for (int row = console.WindowTop(); row <= console.WindowBottom(); ++row) {
    for (int column = console.WindowLeft(); column <= console.WindowRight(); ++column) {
      const ConsoleCell& cell = console.CellAt(column, row);
      buffer.push_back(cell.ch);
      buffer.push_back(cell.attribute);
    }
  }
}

void RestoreWindowCells(const std::vector<uint8_t>& buffer) {
  TextConsole& console = Console();
  size_t next = 0;
  for (int row = console.WindowTop(); row <= console.WindowBottom(); ++row) {
    for (int column = console.WindowLeft(); column <= console.WindowRight(); ++column) {
      if (next + 2 > buffer.size()) return;
      ConsoleCell& cell = console.CellAt(column, row);
      cell.ch = buffer[next++];
      cell.attribute = buffer[next++];
    }
  }
}

SavedScreen SaveScreen() {
  try {
    SavedScreen saved{SaveWindowState(), {}};
    UseWholeScreen();
    SaveWindowCells(saved.cells);
    return saved;
  } catch (const std::bad_alloc&) {
    HaltWithRuntimeError(kHeapOverflow);
  }
}

// Setting the window homes the console's cursor, so the final switch to the
// whole screen puts the cursor back where the dialog found it.
void RestoreScreen(SavedScreen&& saved) {
  UseWholeScreen();
  RestoreWindowCells(saved.cells);
  saved.cells = {};
  RestoreWindowState(saved.window);
  TextConsole& console = Console();
  int column = console.CursorColumn();
  int row = console.CursorLine();
  UseWholeScreen();
  console.GotoXY(column, row);
}
