// Placeholder until the character editor is built.
#include "vanfont/ui/character_editor.h"

#include "platform/text_console.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/pending_command.h"

std::optional<char> AskEditCharacter() {
  ShowNotBuiltYet("Edit:                   ");
  return std::nullopt;
}

void CharacterEditor(char) {}

void LoadGlyphForEditing(char ch) {
  const Glyph& glyph = GlyphOf(Font(), GlyphIndex(ch));
  for (int column = 1; column <= kGlyphColumns; ++column) {
    for (int row = 1; row <= kGlyphRows; ++row) {
      Console().GotoXY(51 + column, 5 + row);
      Console().PutGlyph(glyph.cells[GlyphCellIndex(column, row)]);
    }
  }
}

void ClearGlyphPanel() {
  for (int row = 6; row <= 15; ++row) WriteAt(52, row, RepeatChar(kGlyphColumns, ' '));
}
