// Glyphs as compact text for expectations: rows as code page 437 glyphs in
// UTF-8 with trailing blanks cut, joined by '|', trailing blank rows left out.
// A blank glyph dumps as "".
#pragma once

#include <string>

#include "vanfont/font/font_record.h"

std::string GlyphDump(const GlyphCells& cells);
// The glyph `ch` of the process's font.
std::string FontGlyphDump(char ch);
// What the glyph panel of the console shows (columns 52..73, rows 6..15).
std::string PanelDump();
