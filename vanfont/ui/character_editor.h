// Drawing one glyph cell by cell in the glyph panel of the main screen.
#pragma once

#include <optional>

// A capital letter or digit, or nothing when the user pressed Esc.
std::optional<char> AskEditCharacter();
// Edits the glyph of `ch` until Esc, then stores it in the font.
void CharacterEditor(char ch);
// Copies the glyph of `ch` into the edit buffer and draws it in the panel.
void LoadGlyphForEditing(char ch);
// Blanks the 22x10 glyph panel in the current colours.
void ClearGlyphPanel();
