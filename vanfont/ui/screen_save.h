// Saving the whole console under a dialog and putting it back, with the
// window, the cursor and the colours that were in use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct WindowState {
  uint8_t left, top, right, bottom;  // zero-based screen corners
  uint8_t cursorColumn, cursorRow;   // 1-based, relative to the window
  uint8_t attribute;
};

struct SavedScreen {
  WindowState window;
  std::vector<uint8_t> cells;  // character byte, attribute byte, row after row
};

WindowState SaveWindowState();
void RestoreWindowState(const WindowState& state);
// Bytes the current window's cells take: two per cell.
size_t WindowCellBytes();
void SaveWindowCells(std::vector<uint8_t>& buffer);
void RestoreWindowCells(const std::vector<uint8_t>& buffer);

SavedScreen SaveScreen();
void RestoreScreen(SavedScreen&& saved);
