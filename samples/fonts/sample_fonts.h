// The project's own sample fonts, drawn from one 5x7 bitmap of A-Z and 0-9:
// HALFBLOK.VFT (half blocks, 4 rows, the banner's default font) and
// BIGBLOCK.VFT (two full blocks a dot, 7 rows). make_sample_fonts writes them.
#pragma once

#include "vanfont/font/font_record.h"

enum class SampleFont { HalfBlock, BigBlock };

constexpr SampleFont kSampleFonts[] = {SampleFont::HalfBlock, SampleFont::BigBlock};

const char* SampleFontFileName(SampleFont which);
// The whole record as the editor would save it: magic, name, description,
// 36 glyphs and their extents.
void DrawSampleFont(SampleFont which, FontRecord& font);
