// Placeholder until the browser is built.
#include "vanfont/ui/font_browser.h"

#include "vanfont/ui/pending_command.h"

BrowseResult BrowseFontFiles(std::string_view) {
  ShowNotBuiltYet("Load Font File:         ");
  return {std::string(kBrowserCancelMarker), std::string(kBrowserCancelMarker)};
}
