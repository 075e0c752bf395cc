// UTF-8 names as code page 437 glyphs for the browser.
#include "vanfont/ui/browser_glyphs.h"

#include <cstdint>

#include "platform/cp437.h"

namespace {

constexpr char kUnshowable = '?';
constexpr char kCutAtEnd = static_cast<char>(0xAF);    // »
constexpr char kCutAtStart = static_cast<char>(0xAE);  // «

// The code page 437 byte whose glyph is `code`, or the unshowable mark.
char GlyphOf(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  for (int byte = 1; byte < 256; ++byte)
    if (Cp437ToUnicode(static_cast<uint8_t>(byte)) == code) return static_cast<char>(byte);
  return kUnshowable;
}

// Decodes one UTF-8 character at `at`; returns its length, or 0 when the
// bytes there are not valid UTF-8 (overlong forms and surrogates included).
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& code) {
  auto lead = static_cast<uint8_t>(text[at]);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (lead < 0xC2 || lead > 0xF4 || at + length > text.size()) return 0;
  code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    auto next = static_cast<uint8_t>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string NameGlyphs(std::string_view name) {
  std::string glyphs;
  for (size_t at = 0; at < name.size();) {
    char32_t code = 0;
    size_t length = DecodeUtf8(name, at, code);
    glyphs += length ? GlyphOf(code) : kUnshowable;
    at += length ? length : 1;
  }
  return glyphs;
}

std::string KeepStart(std::string glyphs, size_t room) {
  if (glyphs.size() <= room || room == 0) return glyphs.substr(0, room);
  glyphs.resize(room);
  glyphs.back() = kCutAtEnd;
  return glyphs;
}

std::string KeepEnd(std::string glyphs, size_t room) {
  if (glyphs.size() <= room || room == 0) return glyphs.substr(0, room);
  glyphs.erase(0, glyphs.size() - room);
  glyphs.front() = kCutAtStart;
  return glyphs;
}
