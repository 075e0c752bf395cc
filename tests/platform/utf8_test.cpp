// The strict UTF-8 decoder and the way back from Unicode to code page 437.
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

// The length is checked for every status, while the code counts only for a complete character. For
// an invalid sequence the length covers the bytes before the one that broke it, but at least 1: E2
// 96 followed by A gives 2, so the A is left to be decoded next.
struct DecodeCase {
  const char* name;
  std::string bytes;
  Utf8Status status;
  char32_t code;
  size_t length;
};

TEST(Utf8Decoder, DecodesOnlyTheShortestFormOfARealCharacter) {
  const DecodeCase cases[] = {
      {"ascii", "A", Utf8Status::kComplete, U'A', 1},
      {"two bytes", "\xC3\xA9", Utf8Status::kComplete, U'\u00E9', 2},
      {"three bytes", "\xE2\x96\x88", Utf8Status::kComplete, U'\u2588', 3},
      {"four bytes", "\xF0\x9F\x98\x80", Utf8Status::kComplete, U'\U0001F600', 4},
      {"last code point", "\xF4\x8F\xBF\xBF", Utf8Status::kComplete, U'\U0010FFFF', 4},
      {"overlong A in two", "\xC1\x81", Utf8Status::kInvalid, 0, 1},
      {"overlong A in three", "\xE0\x81\x81", Utf8Status::kInvalid, 0, 1},
      {"overlong in four", "\xF0\x8F\xBF\xBF", Utf8Status::kInvalid, 0, 1},
      {"surrogate", "\xED\xA0\x80", Utf8Status::kInvalid, 0, 1},
      {"past U+10FFFF", "\xF4\x90\x80\x80", Utf8Status::kInvalid, 0, 1},
      {"F5 lead", "\xF5\x80\x80\x80", Utf8Status::kInvalid, 0, 1},
      {"stray continuation", "\x80", Utf8Status::kInvalid, 0, 1},
      {"broken third byte",
       "\xE2\x96"
       "A",
       Utf8Status::kInvalid, 0, 2},
      {"cut after the lead", "\xE2", Utf8Status::kIncomplete, 0, 1},
      {"cut after two of four", "\xF0\x9F", Utf8Status::kIncomplete, 0, 2},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Utf8Char got = DecodeUtf8Char(c.bytes);
    EXPECT_EQ(got.status, c.status);
    EXPECT_EQ(got.length, c.length);
    if (c.status == Utf8Status::kComplete) {
      EXPECT_EQ(got.code, c.code);
    }
  }
}

TEST(Cp437FromUnicode, IsTheInverseOfEveryGlyph) {
  // The counter is an int because a uint8_t would wrap to 0 and never reach 256.
  for (int byte = 1; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(byte));
    // Any byte whose glyph is a plain space must come back as the space itself, byte 32. All
    // others must return unchanged, so no two of them may share a glyph.
    const uint8_t expected = glyph == U' ' ? ' ' : static_cast<uint8_t>(byte);
    EXPECT_EQ(Cp437FromUnicode(glyph), expected);
  }
  EXPECT_FALSE(Cp437FromUnicode(U'\u20AC').has_value());  // the euro sign
}

TEST(Utf8ToCp437, ShowsNamesAsGlyphsWithAMarkForWhatCannotBeShown) {
  // A complete character without a glyph gives one mark, but undecodable input gives one per byte,
  // so the cut E2 96 at the end becomes two. Some literals are split because a hex escape would
  // otherwise take in the following letters, such as the c after A9.
  const struct {
    std::string text;
    std::string glyphs;
  } cases[] = {
      {"\xC3\xA9"
       "cran.ans",
       "\x82"
       "cran.ans"},
      {"good\b\r\n.ans", "good\b\r\n.ans"},  // control bytes stay, as their glyphs
      {"\xE2\x82\xAC.ans", "?.ans"},         // no euro sign in code page 437
      {"\xE0\x81\x81", "???"},               // overlong 'A': a mark per byte
      {"a\xFF"
       "b",
       "a?b"},
      {"end\xE2\x96", "end??"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToCp437(c.text), c.glyphs) << c.text;
}

}  // namespace
