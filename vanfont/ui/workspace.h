// What the font editor keeps between commands besides the font: the current
// file's base name, the file the font was loaded from and the selected set of
// function-key characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kFunctionSetCount = 10;
constexpr int kFunctionKeyCount = 10;

struct Workspace {
  // Offered as the File Name when saving.
  std::string currentFileName;
  // The full path of the .VFT the last load read; empty when none.
  std::string loadedPath;
  // The selected set, 1..10.
  int functionSet = 1;
  // What F1..F10 insert, at [0]..[9].
  std::array<uint8_t, kFunctionKeyCount> functionChars{};
};

// The workspace of the process.
Workspace& TheWorkspace();

// The ten fixed sets of characters for F1..F10.
extern const uint8_t kFunctionSets[kFunctionSetCount][kFunctionKeyCount];

// Selects set n (1..10) and copies it into the workspace's function chars.
void SelectFunctionSet(int n);
// The character F`key` (1..10) inserts.
uint8_t FunctionChar(int key);

// A blank font, set 1, the file name "NONAME" padded to 12 characters and no
// loaded file.
void ResetWorkspace();
