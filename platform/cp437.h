// Code page 437 bytes as Unicode glyphs and UTF-8.
#pragma once

#include <cstdint>
#include <string>

// The glyph of a byte; never a control character.
char32_t Cp437ToUnicode(uint8_t byte);
// Appends a code point below U+10000 as UTF-8.
void AppendUtf8(std::string& out, char32_t code);
void AppendCp437AsUtf8(std::string& out, uint8_t byte);
