// Turns the bytes a terminal sends for a key press into the key the DOS
// keyboard would have given: an ordinary character code, or an extended key
// (code 0 followed by the PC scan code). Pure: no terminal is needed, so the
// sequences of xterm, the Linux console and their relatives are tested as data.
#pragma once

#include <cstdint>
#include <string_view>

struct DosKey {
  uint8_t code = 0;  // 0 for an extended key
  uint8_t scan = 0;  // the scan code of an extended key, else 0

  friend bool operator==(const DosKey&, const DosKey&) = default;
};

enum class DecodeStatus {
  kKey,       // `key` was pressed; `length` bytes belong to it
  kIgnored,   // `length` bytes form a key that DOS programs never saw
  kNeedMore,  // the bytes so far begin a longer sequence
};

struct DecodedKey {
  DecodeStatus status = DecodeStatus::kNeedMore;
  int length = 0;
  DosKey key;
};

// Decodes the first key in `bytes` (which must not be empty). With
// `moreMayFollow` false the caller has waited long enough: a lone ESC is the
// Esc key and an unfinished sequence is taken apart, never kNeedMore.
DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow);
