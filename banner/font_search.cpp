// The font search. A name with a folder in it is a path and is never looked
// up elsewhere, so a typo in a path cannot pick up another font silently.
#include "banner/font_search.h"

#include <sys/stat.h>

#include <string_view>

namespace {

// Turns a few folder settings into one ordered list, then walks that list for the first regular
// file that matches a name. MakeFontSearchPlaces only assembles strings and never touches the
// disk; FindFontFile does the probing, one folder at a time through FindInFolder. An earlier
// folder therefore wins over a later one, whichever extension matched.
constexpr const char* kExtensions[] = {".VFT", ".vft", ".TDF", ".tdf"};
constexpr const char* kFontsSubfolder = "/vantrel/fonts";

bool IsRegularFile(const std::string& path) {
  struct stat info;
  // stat follows symbolic links, so a link to a font file counts, while a folder or a dangling
  // link does not.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HasExtension(std::string_view name) { return name.find('.') != std::string_view::npos; }

std::vector<std::string> SplitPath(std::string_view list) {
  std::vector<std::string> folders;
  // "/a::/b:" gives /a and /b. An empty entry kept here would make FindInFolder look for /NAME at
  // the root.
  while (!list.empty()) {
    size_t colon = list.find(':');
    std::string_view folder = list.substr(0, colon);
    if (!folder.empty()) folders.emplace_back(folder);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return folders;
}

std::optional<std::string> FindInFolder(const std::string& folder, const std::string& name) {
  std::string base = folder + "/" + name;
  if (IsRegularFile(base)) return base;
  // A dot anywhere in the name counts as an extension, so BIG.2 is never tried as BIG.2.VFT.
  if (HasExtension(name)) return std::nullopt;
  for (const char* extension : kExtensions)
    if (IsRegularFile(base + extension)) return base + extension;
  return std::nullopt;
}

}  // namespace

FontSearchPlaces MakeFontSearchPlaces(const char* fontPath, const char* dataHome, const char* home,
                                      const std::string& installedFolder,
                                      const std::string& lastFolder) {
  FontSearchPlaces places;
  if (fontPath) places.folders = SplitPath(fontPath);
  // An empty value counts as unset and falls through to the home folder.
  if (dataHome && *dataHome) {
    places.folders.push_back(std::string(dataHome) + kFontsSubfolder);
  } else if (home && *home) {
    places.folders.push_back(std::string(home) + "/.local/share" + kFontsSubfolder);
  }
  places.folders.push_back(installedFolder);
  if (!lastFolder.empty()) places.folders.push_back(lastFolder);
  return places;
}

std::optional<std::string> FindFontFile(const std::string& name, const FontSearchPlaces& places) {
  if (name.empty()) return std::nullopt;
  if (IsRegularFile(name)) return name;
  if (name.find('/') != std::string::npos) return std::nullopt;
  for (const std::string& folder : places.folders)
    if (std::optional<std::string> found = FindInFolder(folder, name)) return found;
  return std::nullopt;
}
