// Walking the directories to pick one font file.
#pragma once

#include <string>
#include <string_view>

// Returned in both results when the user leaves with Esc.
constexpr std::string_view kBrowserCancelMarker = "~<><>~";

struct BrowseResult {
  std::string path;  // the chosen file's path, or the cancel marker
  std::string name;  // its name, or the cancel marker
};

// Lists the entries of the current directory and the other roots, and every
// file matching `mask` that is one font record long. The current directory
// is the same afterwards.
BrowseResult BrowseFontFiles(std::string_view mask);
