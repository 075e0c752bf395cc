// The Y/N question box: answers Y, N or Esc; extended keys are read whole and
// ignored; the restoring variant puts back what was under the box.
#include "vanfont/ui/yes_no_prompt.h"

#include <optional>

#include "platform/dos_keys.h"
#include "platform/keyboard.h"
#include "platform/text_console.h"
#include "vanfont/ui/screen_save.h"
#include "vanfont/ui/toolkit.h"

namespace {

// Reads keys until Y, N or Esc; extended keys are read whole and ignored.
uint8_t ReadYesNoKey() {
  for (;;) {
    uint8_t key = ReadKey();
    if (key == 0) {
      ReadKey();
      continue;
    }
    key = UpperCaseKey(key);
    if (key == 'Y' || key == 'N' || key == kEsc) return key;
  }
}

}  // namespace

bool AskYesNo(std::string_view message, PromptVariant variant) {
  std::optional<SavedScreen> saved;
  if (variant == PromptVariant::kRestoring) saved = SaveScreen();
  DrawBox({20, 21, 60, 23}, {kRaisedGrey});
  SetColours(15, 7);
  WriteAt(24, 22, message);
  SetColours(14, 0);
  WriteAt(55, 22, " ");
  Console().GotoXY(55, 22);
  uint8_t key = ReadYesNoKey();
  WriteAt(55, 22, key == 'Y' ? "Y" : "N");
  if (saved) RestoreScreen(std::move(*saved));
  return key == 'Y';
}
