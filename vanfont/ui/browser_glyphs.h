// File names on the browser's screen. A Linux name is any bytes but '/' and
// 0, usually UTF-8; the console holds code page 437 glyphs, so a name is
// turned into glyphs before it is drawn, and no byte of it ever reaches the
// terminal as a control code.
#pragma once

#include <string>
#include <string_view>

// The code page 437 glyphs that show `name`: each UTF-8 character as the
// glyph of the same look (control characters as their PC symbols, so a
// newline shows as ◙), '?' for a character code page 437 cannot show and for
// each byte that is not valid UTF-8. Draw the result with PutGlyph.
std::string NameGlyphs(std::string_view name);

// `glyphs` cut to `room` columns: the start kept and the last column a '»'
// when it is too long.
std::string KeepStart(std::string glyphs, size_t room);
// `glyphs` cut to `room` columns: the end kept and the first column a '«'
// when it is too long; for paths, whose last part tells most.
std::string KeepEnd(std::string glyphs, size_t room);
