// One font of a .TDF bundle as the editor's font: A-Z (from the lower-case
// glyph when the upper-case one is missing) and 0-9, cut to 22x10. Block
// fonts keep their bytes, colour fonts lose their attributes, outline fonts
// are drawn in one outline style. What could not be kept is reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vanfont/font/font_record.h"
#include "vanfont/font/tdf_font.h"

// The description an imported font carries: "From NAME.TDF #N", with the
// file's base name and the font's number in its bundle (from 1).
std::string TdfImportDescription(std::string_view path, int fontNumber);

// The font as a record with its extents computed; `report` gets one line for
// each kind of loss (missing glyphs, cut glyphs, dropped colours).
FontRecord ImportTdfFont(const TdfFont& font, std::string_view description, int outlineStyle,
                         std::vector<std::string>& report);
