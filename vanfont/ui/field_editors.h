// One-line field editors of the save dialog. A field is edited in place:
// typing overwrites, nothing is ever inserted, and the last of the `width`
// positions can be reached with Right but never typed into.
#pragma once

#include <cstdint>
#include <string>

// Exit keys besides Tab (9), Enter (13) and Esc (27): the scan-code letters of
// the Up and Down keys.
constexpr uint8_t kExitUp = 'H';
constexpr uint8_t kExitDown = 'P';

// Edits `text` at (column, row) in capitals. A text shorter than `width` is
// padded with spaces to it first, so every position the cursor reaches is
// part of the text. Returns the key that ended the editing.
uint8_t EditTextField(int column, int row, int background, int textColour, int width,
                      std::string& text);
// The same for a DOS file name of up to 8 characters: only characters a DOS
// name may hold are typed, and the cursor stays within the typed name.
uint8_t EditFileNameField(int column, int row, int background, int textColour, int width,
                          std::string& text);
