// Where a font named on the command line is looked for, in this order: the
// name as given, then by name (with or without extension) in each folder of
// $VANFONT_PATH, the user's data folder and the installed fonts folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct FontSearchPlaces {
  std::vector<std::string> folders;  // searched in order after the name as given
};

// $VANFONT_PATH (colon-separated; empty entries skipped), then
// ($XDG_DATA_HOME or $HOME/.local/share)/vantrel/fonts, then
// `installedFolder`, then `lastFolder` when it is not empty.
FontSearchPlaces MakeFontSearchPlaces(const char* fontPath, const char* dataHome, const char* home,
                                      const std::string& installedFolder,
                                      const std::string& lastFolder);

// The first existing regular file for `name`. A name with a '/' is only
// taken as given; a name without an extension is also tried with .VFT, .vft,
// .TDF and .tdf appended.
std::optional<std::string> FindFontFile(const std::string& name, const FontSearchPlaces& places);
