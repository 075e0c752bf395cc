// Reading the font file a banner is drawn in: a .TDF bundle (told by its
// header, whatever the name) or a .VFT record. Failures are sentences for the
// user, never a halt: a banner tool reports a bad font and exits.
#pragma once

#include <string>
#include <vector>

#include "banner/banner_font.h"

struct FontLoadResult {
  BannerFont font;
  std::vector<std::string> warnings;  // damage the reader survived
  std::string error;                  // empty on success
};

// Font `fontNumber` (counted from 1) of the file; a .VFT file holds one.
FontLoadResult LoadBannerFont(const std::string& path, int fontNumber, int outlineStyle);
