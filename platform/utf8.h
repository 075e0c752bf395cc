// Strict UTF-8 decoding, one character at a time: the only decoder of the
// project, shared by the key decoder and by everything that shows a name.
// Overlong forms, surrogates, values past U+10FFFF and stray continuation
// bytes are invalid, so no two byte sequences ever decode to one character.
#pragma once

#include <cstddef>
#include <string_view>

enum class Utf8Status {
  kComplete,    // `code` is the character, `length` its bytes
  kIncomplete,  // every byte held is right so far, but more are needed
  kInvalid,     // the first `length` bytes (at least 1) are no character
};

struct Utf8Char {
  Utf8Status status;
  char32_t code;
  size_t length;
};

// The character at the start of `bytes`, which is not empty.
Utf8Char DecodeUtf8Char(std::string_view bytes);
