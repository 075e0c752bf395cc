// The editor's font as a one-font TDF block font: A-Z with a-z sharing their
// data, 0-9, blank glyphs left out. Reading it back gives the same cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vanfont/font/font_record.h"

std::vector<uint8_t> ExportTdfFont(const FontRecord& font);
// The same, telling in `report` which glyphs held a cell byte that a TDF
// glyph cannot hold (0 is written as 255, 13 as 14).
std::vector<uint8_t> ExportTdfFont(const FontRecord& font, std::vector<std::string>& report);
