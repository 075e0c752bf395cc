// Loading a font and saving it back where it came from. The field shows at
// most 8 characters of a name, so the name the load put there stands for the
// loaded file only while it is unchanged; any other name is a new file.
#include "vanfont/ui/font_loading.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "vanfont/font/font_record.h"
#include "vanfont/ui/workspace.h"

namespace {

// The path from `/`, so that a save reaches the file from any folder.
std::string FullPath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char* here = ::getcwd(nullptr, 0);
  if (!here) return path;
  std::string full = here;
  ::free(here);
  return full + (full.back() == '/' ? "" : "/") + path;
}

}  // namespace

void LoadFontFile(const std::string& path) {
  ReadFontFile(Font(), path);
  Workspace& workspace = TheWorkspace();
  workspace.currentFileName = FileBaseName(path);
  workspace.loadedPath = FullPath(path);
}

std::string SaveTargetFor(const std::string& fileName) {
  const std::string& loaded = TheWorkspace().loadedPath;
  if (!loaded.empty() && fileName == WithoutTrailingSpaces(FileBaseName(loaded))) return loaded;
  return fileName + ".VFT";
}
