// The "SAVE FONT INFO" dialog: three fields cycled with Tab, Enter, Up and
// Down until Esc, which always keeps the edits; then the question whether to
// save: over the loaded file while the file name is the one its load put
// there, else as NAME.VFT in the current directory. A file name left blank
// writes nothing (a beep says so): ".VFT" is no name a font could be loaded from.
#include "vanfont/ui/save_dialog.h"

#include <string>

#include "platform/dos_keys.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/field_editors.h"
#include "vanfont/ui/font_loading.h"
#include "vanfont/ui/screen_save.h"
#include "vanfont/ui/toolkit.h"
#include "vanfont/ui/workspace.h"
#include "vanfont/ui/yes_no_prompt.h"

namespace {

constexpr int kFileNameWidth = 9;
constexpr size_t kFileNameLength = 8;
constexpr size_t kFontNameLength = 20;
constexpr size_t kDescriptionLength = 25;

// The arrows left, right, up and down.
const std::string kArrows = "\x1b\x1a\x18\x19";

struct SaveFields {
  std::string fontName;
  std::string fileName;
  std::string description;
};

void DrawDialog() {
  DrawBox({20, 6, 60, 19}, {kRaisedGrey});
  DrawBox({22, 15, 58, 18}, {kSunkenBlack});
  SetColours(14, 0);
  WriteAt(24, 16, "Cursor Control: ");
  SetColours(10, 0);
  Console().Write(kArrows + " (Arrow Keys)");
  SetColours(14, 0);
  WriteAt(24, 17, "Function: ");
  SetColours(10, 0);
  Console().Write("Press [ESC] when done.");
  Console().GotoXY(33, 7);
  WriteMarked("$SAVE FONT INFO");
  SetColours(0, 7);
  WriteAt(22, 9, "Font Name:");
  WriteAt(22, 11, "File Name:");
  WriteAt(22, 13, "Description:");
  SetColours(15, 0);
  WriteAt(32, 9, RepeatChar(20, ' '));
  WriteAt(32, 11, RepeatChar(9, ' '));
  WriteAt(34, 13, RepeatChar(25, ' '));
}

SaveFields FieldsFromFont() {
  SaveFields fields;
  fields.fontName = TextOf(Font().fontName).substr(0, kFontNameLength);
  fields.description = TextOf(Font().description).substr(0, kDescriptionLength);
  fields.fileName = TheWorkspace().currentFileName.substr(0, kFileNameLength);
  fields.fileName.resize(kFileNameLength, ' ');
  return fields;
}

// Field 1, 2, 3 in turn until Esc; Up goes back, before field 1 comes field 3.
void EditFields(SaveFields& fields) {
  int field = 1;
  uint8_t exitKey = 0;
  do {
    switch (field) {
      case 1:
        exitKey =
            EditTextField(32, 9, 0, 15, static_cast<int>(fields.fontName.size()), fields.fontName);
        break;
      case 2:
        exitKey = EditFileNameField(32, 11, 0, 15, kFileNameWidth, fields.fileName);
        break;
      default:
        exitKey = EditTextField(34, 13, 0, 15, static_cast<int>(fields.description.size()),
                                fields.description);
        break;
    }
    if (exitKey == kTab || exitKey == kEnter || exitKey == kExitDown) field = field % 3 + 1;
    if (exitKey == kExitUp) field = (field + 1) % 3 + 1;
  } while (exitKey != kEsc);
}

}  // namespace

void SaveDialog() {
  SavedScreen saved = SaveScreen();
  DrawDialog();
  SaveFields fields = FieldsFromFont();
  SetColours(15, 0);
  WriteGlyphsAt(32, 9, fields.fontName);
  WriteGlyphsAt(32, 11, fields.fileName);
  WriteGlyphsAt(34, 13, fields.description);

  EditFields(fields);
  SetText(Font().fontName, fields.fontName);
  SetText(Font().description, fields.description);
  TheWorkspace().currentFileName = fields.fileName;

  if (AskYesNo("Do you want to save now? (Y/N)", PromptVariant::kPlain)) {
    std::string name = WithoutTrailingSpaces(fields.fileName);
    if (name.empty()) {
      Beep();
    } else {
      WriteFontFile(Font(), SaveTargetFor(name));
    }
  }
  RestoreScreen(std::move(saved));
}
