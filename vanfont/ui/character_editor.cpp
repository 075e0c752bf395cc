// The character editor: one glyph copied into a working buffer, drawn cell by
// cell in the glyph panel, stored back on Esc, with one level of undo. Cells
// are put on screen as glyphs, so codes 7, 8, 10 and 13 show as their symbols
// instead of ringing, backing up or moving the cursor out of the panel.
#include "vanfont/ui/character_editor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/dos_keys.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/main_screen.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"

namespace {

constexpr int kTabStep = 5;

// Cell (column, row) of the glyph stands at (51 + column, 5 + row).
constexpr int kPanelLeft = 51;
constexpr int kPanelTop = 5;

// Both buffers outlive an editor run; only their content during a run matters.
GlyphCells editBuffer;
GlyphCells undoBuffer;

struct EditCursor {
  int column = 1;
  int row = 1;
};

void GotoCell(int column, int row) { Console().GotoXY(kPanelLeft + column, kPanelTop + row); }

void SaveUndo() { undoBuffer = editBuffer; }

void SwapUndo() { editBuffer.swap(undoBuffer); }

void DrawEditBuffer() {
  for (int column = 1; column <= kGlyphColumns; ++column) {
    for (int row = 1; row <= kGlyphRows; ++row) {
      GotoCell(column, row);
      Console().PutGlyph(editBuffer[GlyphCellIndex(column, row)]);
    }
  }
}

void StoreEditedGlyph(char ch) { SetGlyphCells(Font(), GlyphIndex(ch), editBuffer); }

void ClearGlyph(char ch) {
  ClearGlyphCells(Font(), GlyphIndex(ch));
  editBuffer.fill(kBlankCell);
  LoadGlyphForEditing(ch);
}

// Stores `code` in the current cell and shows it; the cursor then moves right
// but never past column 22.
void PutCell(EditCursor& cursor, uint8_t code) {
  SaveUndo();
  editBuffer[GlyphCellIndex(cursor.column, cursor.row)] = code;
  GotoCell(cursor.column, cursor.row);
  Console().PutGlyph(code);
  if (cursor.column < kGlyphColumns) ++cursor.column;
}

// Status lines, the Esc hint and the extents as they stand at the start.
void DrawEditorStatus(char ch) {
  ShowFontName();
  WriteAt(56, 3, std::string("Now editing: ") + ch);
  WriteAt(53, 4, "Press [ESC] for menu");
  const Glyph& glyph = GlyphOf(Font(), GlyphIndex(ch));
  WriteAt(42, 7, "    ");
  WriteAt(42, 7, "X=" + std::to_string(glyph.width));
  WriteAt(42, 8, "    ");
  WriteAt(42, 8, "Y=" + std::to_string(glyph.height));
}

// "(cc,rr)", both numbers right-aligned in two places.
void ShowPosition(const EditCursor& cursor) {
  char text[16];
  std::snprintf(text, sizeof text, "(%2d,%2d)", cursor.column, cursor.row);
  SetColours(0, 7);
  WriteAt(59, 17, text);
}

// Moves one step within 1..limit, or beeps at the edge.
void Step(int& value, int delta, int limit) {
  int next = value + delta;
  if (next < 1 || next > limit) {
    Beep();
  } else {
    value = next;
  }
}

void ActOnExtendedKey(char ch, EditCursor& cursor, uint8_t scan) {
  if (scan >= kScanF1 && scan <= kScanF10) {
    PutCell(cursor, FunctionChar(scan - kScanF1 + 1));
    return;
  }
  if (scan >= kScanAltF1 && scan <= kScanAltF10) {
    SelectFunctionSet(scan - kScanAltF1 + 1);
    FunctionKeyLegend();
    return;
  }
  switch (scan) {
    case kScanAltU:
      SwapUndo();
      DrawEditBuffer();
      break;
    case kScanHome:
      cursor.column = 1;
      break;
    case kScanEnd:
      cursor.column = kGlyphColumns;
      break;
    case kScanPgUp:
      cursor.row = 1;
      break;
    case kScanPgDn:
      cursor.row = kGlyphRows;
      break;
    case kScanUp:
      Step(cursor.row, -1, kGlyphRows);
      break;
    case kScanDown:
      Step(cursor.row, +1, kGlyphRows);
      break;
    case kScanLeft:
      Step(cursor.column, -1, kGlyphColumns);
      break;
    case kScanRight:
      Step(cursor.column, +1, kGlyphColumns);
      break;
    case kScanDel:
      SaveUndo();
      ClearGlyph(ch);
      break;
    default:
      Beep();
      break;
  }
}

void Backspace(EditCursor& cursor) {
  if (cursor.column == 1) return;
  SaveUndo();
  --cursor.column;
  editBuffer[GlyphCellIndex(cursor.column, cursor.row)] = kBlankCell;
  GotoCell(cursor.column, cursor.row);
  Console().PutGlyph(kBlankCell);
}

}  // namespace

std::optional<char> AskEditCharacter() {
  LabelBox({7, 12, 36, 14}, kSunkenBlack, 15, "Edit");
  SetColours(15, 0);
  WriteAt(8, 13, " Edit What Character: ");
  for (;;) {
    uint8_t key = ReadKey();
    if (key == 0) {
      ReadKey();  // an extended key is read whole and never taken
      continue;
    }
    key = UpperCaseKey(key);
    if (key == kEsc) return std::nullopt;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) {
      WriteAt(30, 13, std::string(1, static_cast<char>(key)));
      Delay(100);
      return static_cast<char>(key);
    }
  }
}

void CharacterEditor(char ch) {
  ComputeGlyphExtents(Font());
  SetCursorShape(kCursorNormal);
  SetColours(15, 0);
  WriteAt(55, 19, "CHARACTER EDITOR");
  FunctionKeyLegend();
  // Drawn in the colours the legend leaves, so the glyph as it was stands
  // apart from what is typed now.
  editBuffer.fill(kBlankCell);
  LoadGlyphForEditing(ch);
  SaveUndo();
  HelpPanel(HelpMode::kEditor);
  DrawEditorStatus(ch);

  EditCursor cursor;
  for (;;) {
    ShowPosition(cursor);
    GotoCell(cursor.column, cursor.row);
    SetColours(15, 0);
    uint8_t key = ReadKey();
    if (key == kEsc) break;
    if (key == 0) {
      ActOnExtendedKey(ch, cursor, ReadKey());
    } else if (key == kBackspace) {
      Backspace(cursor);
    } else if (key == kTab) {
      cursor.column = std::min(cursor.column + kTabStep, kGlyphColumns);
    } else {
      PutCell(cursor, key);  // Enter and other control codes are drawn too
    }
  }
  StoreEditedGlyph(ch);
}

void LoadGlyphForEditing(char ch) {
  CopyGlyphCells(Font(), GlyphIndex(ch), editBuffer);
  DrawEditBuffer();
}

void ClearGlyphPanel() {
  for (int row = 1; row <= kGlyphRows; ++row) {
    GotoCell(1, row);
    Console().Write(RepeatChar(kGlyphColumns, kBlankCell));
  }
}
