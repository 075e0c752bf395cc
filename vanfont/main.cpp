// vanfont: a full-screen editor for block-letter fonts (.VFT files); with
// arguments it opens a font, or converts and lists fonts without the editor.
#include <string>
#include <vector>

#include "vanfont/cli/font_command.h"
#include "vanfont/cli/font_opening.h"
#include "vanfont/cli/font_tasks.h"
#include "vanfont/ui/main_menu.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  FontCommand command = ParseFontCommand(arguments);
  if (command.error.empty() && command.action == FontAction::kEdit) RunVanFont();
  if (command.error.empty() && command.action == FontAction::kOpen)
    return OpenFontInEditor(command);
  return RunFontTask(command);
}
