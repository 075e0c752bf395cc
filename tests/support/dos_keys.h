// DOS key bytes for scripted keyboards: an extended key is 0 and its scan
// code. Scripts are built from pieces: Keys({Typed("ab"), kLeft, {kEsc}}).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

using KeyBytes = std::vector<uint8_t>;

constexpr uint8_t kKeyBackspace = 8;
constexpr uint8_t kKeyTab = 9;
constexpr uint8_t kKeyEnter = 13;
constexpr uint8_t kKeyEsc = 27;

inline KeyBytes Extended(uint8_t scan) { return {0, scan}; }
inline const KeyBytes kAltU = Extended(22);
inline const KeyBytes kHome = Extended(71);
inline const KeyBytes kUp = Extended(72);
inline const KeyBytes kPgUp = Extended(73);
inline const KeyBytes kLeft = Extended(75);
inline const KeyBytes kRight = Extended(77);
inline const KeyBytes kEnd = Extended(79);
inline const KeyBytes kDown = Extended(80);
inline const KeyBytes kPgDn = Extended(81);
inline const KeyBytes kInsert = Extended(82);
inline const KeyBytes kDel = Extended(83);
// F1..F10 and Alt-F1..Alt-F10.
inline KeyBytes FunctionKey(int n) { return Extended(static_cast<uint8_t>(58 + n)); }
inline KeyBytes AltFunctionKey(int n) { return Extended(static_cast<uint8_t>(103 + n)); }

inline KeyBytes Typed(std::string_view text) { return KeyBytes(text.begin(), text.end()); }

inline KeyBytes Repeated(const KeyBytes& key, int times) {
  KeyBytes bytes;
  for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), key.begin(), key.end());
  return bytes;
}

inline KeyBytes Keys(std::initializer_list<KeyBytes> pieces) {
  KeyBytes bytes;
  for (const KeyBytes& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
  return bytes;
}
