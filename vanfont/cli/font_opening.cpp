// Opening the editor on a font from the command line. A .VFT becomes the
// loaded file, as after a load in the browser; a .TDF font is imported and
// the file name offered for saving is the TDF file's base name, so a save
// writes NAME.VFT in the start folder and never touches the .TDF file.
#include "vanfont/cli/font_opening.h"

#include <string>
#include <vector>

#include "vanfont/cli/font_files.h"
#include "vanfont/cli/font_tasks.h"
#include "vanfont/font/font_record.h"
#include "vanfont/ui/font_loading.h"
#include "vanfont/ui/main_menu.h"
#include "vanfont/ui/workspace.h"

int OpenFontInEditor(const FontCommand& command) {
  const std::string path = command.files[0];
  FontRecord font;
  std::string error;
  if (IsTdfFile(path)) {
    std::vector<std::string> report;
    if (!ImportTdfFile(path, command.fontNumber, command.outlineStyle, font, report, error)) {
      ReportProblem(error);
      return kExitBadFile;
    }
    RunVanFontWith([&font, &path] {
      Font() = font;
      TheWorkspace().currentFileName = FileBaseName(path);
    });
  }
  if (!ReadVftFile(path, font, error)) {
    ReportProblem(error);
    return kExitBadFile;
  }
  RunVanFontWith([&path] { LoadFontFile(path); });
}
