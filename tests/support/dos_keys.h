// DOS key bytes for scripted keyboards: an extended key is 0 and its scan
// code. Scripts are built from pieces: Keys({Typed("ab"), kLeft, {kEsc}}).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/dos_keys.h"

using KeyBytes = std::vector<uint8_t>;

constexpr uint8_t kKeyBackspace = kBackspace;
constexpr uint8_t kKeyTab = kTab;
constexpr uint8_t kKeyEnter = kEnter;
constexpr uint8_t kKeyEsc = kEsc;

// The braces make a vector of two elements, the 0 and the scan code, not a vector of a given size.
inline KeyBytes Extended(uint8_t scan) { return {0, scan}; }
// As inline variables these exist once per program, however many test files include the header.
inline const KeyBytes kAltU = Extended(kScanAltU);
inline const KeyBytes kHome = Extended(kScanHome);
inline const KeyBytes kUp = Extended(kScanUp);
inline const KeyBytes kPgUp = Extended(kScanPgUp);
inline const KeyBytes kLeft = Extended(kScanLeft);
inline const KeyBytes kRight = Extended(kScanRight);
inline const KeyBytes kEnd = Extended(kScanEnd);
inline const KeyBytes kDown = Extended(kScanDown);
inline const KeyBytes kPgDn = Extended(kScanPgDn);
inline const KeyBytes kInsert = Extended(kScanIns);
inline const KeyBytes kDel = Extended(kScanDel);
// F1..F10 and Alt-F1..Alt-F10.
inline KeyBytes FunctionKey(int n) { return Extended(static_cast<uint8_t>(kScanF1 - 1 + n)); }
// Counts from 1 and relies on consecutive scan codes: 1 gives kScanAltF1 itself, 10 gives
// kScanAltF1 + 9. The range of n is not checked.
inline KeyBytes AltFunctionKey(int n) { return Extended(static_cast<uint8_t>(kScanAltF1 - 1 + n)); }

inline KeyBytes Typed(std::string_view text) { return KeyBytes(text.begin(), text.end()); }

// Whole keys are appended, so the two bytes of an extended key stay together; zero or negative
// `times` gives no bytes.
inline KeyBytes Repeated(const KeyBytes& key, int times) {
  KeyBytes bytes;
  for (int i = 0; i < times; ++i) bytes.insert(bytes.end(), key.begin(), key.end());
  return bytes;
}

// Joins the pieces in the order given, with nothing between them.
inline KeyBytes Keys(std::initializer_list<KeyBytes> pieces) {
  KeyBytes bytes;
  for (const KeyBytes& piece : pieces) bytes.insert(bytes.end(), piece.begin(), piece.end());
  return bytes;
}
