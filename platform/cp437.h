// Code page 437 bytes as Unicode glyphs and UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The glyph of a byte; never a control character.
char32_t Cp437ToUnicode(uint8_t byte);
// Appends a code point below U+10000 as UTF-8.
void AppendUtf8(std::string& out, char32_t code);
void AppendCp437AsUtf8(std::string& out, uint8_t byte);

// The byte whose glyph is `code`: ASCII as itself (control codes included,
// they are glyphs on the console), nothing when code page 437 lacks it.
std::optional<uint8_t> Cp437FromUnicode(char32_t code);

// The code page 437 glyphs that show UTF-8 `text`, e.g. a file name: each
// character as the glyph of the same look, '?' for a character code page 437
// cannot show and for each byte that is not valid UTF-8. Draw the result
// cell by cell as glyphs, never through the console's write rules.
std::string Utf8ToCp437(std::string_view text);

// `glyphs` cut to `room` columns: the start kept and the last column a '»'
// when it is too long.
std::string KeepStart(std::string glyphs, size_t room);
// `glyphs` cut to `room` columns: the end kept and the first column a '«'
// when it is too long; for paths, whose last part tells most.
std::string KeepEnd(std::string glyphs, size_t room);
