// Key sequences of xterm (normal and application cursor mode, with modifier
// parameters), tmux/screen, rxvt and the Linux console, as DOS keys.
// Departures from a plain reading of those terminals:
// - Shift-F1..F10 give the Alt-F1..F10 codes: desktops keep Alt-F keys for
//   themselves. So do the Linux console's shifted keys ESC[23~..ESC[34~,
//   which xterm sends for F11 and F12: there those two act as Alt-F1, Alt-F2.
// - Alt+key arrives as ESC+key; a meta-prefixed F-key is its Alt variant.
// - Delete (127) is Backspace, a line feed is Enter, NUL is Ctrl-2 (0,3).
// - UTF-8 characters that code page 437 holds arrive as their byte; invalid
//   and overlong forms are ignored, never taken for another character.
// - OSC, DCS, SOS, PM and APC strings are ignored whole, to BEL or ESC \,
//   up to 4096 bytes. A lone ESC P or ESC X (nothing after it in time) is
//   still Alt-P or Alt-X.
#include "platform/key_decoder.h"

#include <algorithm>
#include <optional>

#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "platform/line_ends.h"
#include "platform/utf8.h"

namespace {

constexpr uint8_t kAltFOffset = kScanAltF1 - kScanF1;
constexpr uint8_t kCtrlFOffset = kScanCtrlF1 - kScanF1;
constexpr size_t kLongestSequence = 32;  // longer runs without an end are junk
constexpr uint8_t kBel = 7;

// OSC, DCS, SOS, PM and APC: strings a terminal sends as replies (or a paste
// carries), never keys. One longer than the bound is dropped in pieces.
constexpr char kControlStringIntroducers[] = {']', 'P', 'X', '^', '_'};
constexpr size_t kLongestControlString = 4096;

struct NumberedKey {
  int number;
  uint8_t scan;
};

// ESC [ number ~ (vt220 style; 1/4 and 7/8 are Home/End of vt220 and rxvt).
// clang-format off
constexpr NumberedKey kTildeKeys[] = {
    {1, kScanHome}, {7, kScanHome}, {4, kScanEnd}, {8, kScanEnd},
    {2, kScanIns}, {3, kScanDel}, {5, kScanPgUp}, {6, kScanPgDn},
    {11, kScanF1}, {12, kScanF1 + 1}, {13, kScanF1 + 2}, {14, kScanF1 + 3}, {15, kScanF1 + 4},
    {17, kScanF1 + 5}, {18, kScanF1 + 6}, {19, kScanF1 + 7}, {20, kScanF1 + 8}, {21, kScanF10},
    // Shift-F1..F10 (Linux, rxvt)
    {23, kScanAltF1}, {24, kScanAltF1 + 1}, {25, kScanAltF1 + 2}, {26, kScanAltF1 + 3},
    {28, kScanAltF1 + 4}, {29, kScanAltF1 + 5}, {31, kScanAltF1 + 6}, {32, kScanAltF1 + 7},
    {33, kScanAltF1 + 8}, {34, kScanAltF10},
};

struct LetterKey {
  char final;
  uint8_t scan;
};

// ESC [ letter, ESC O letter, ESC [ 1 ; modifier letter.
constexpr LetterKey kLetterKeys[] = {
    {'A', kScanUp},     {'B', kScanDown},   {'C', kScanRight},  {'D', kScanLeft},
    {'H', kScanHome},   {'F', kScanEnd},    {'P', kScanF1},     {'Q', kScanF1 + 1},
    {'R', kScanF1 + 2}, {'S', kScanF1 + 3}, {'Z', kScanShiftTab},
};

// ESC [ [ letter: F1..F5 of the Linux console.
constexpr LetterKey kLinuxConsoleKeys[] = {
    {'A', kScanF1}, {'B', kScanF1 + 1}, {'C', kScanF1 + 2}, {'D', kScanF1 + 3}, {'E', kScanF1 + 4},
};
// clang-format on

// Alt+a .. Alt+z, and Alt+1 .. Alt+9, Alt+0.
constexpr uint8_t kAltLetterScans[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                         49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
constexpr uint8_t kAltDigitScans[10] = {129, 120, 121, 122, 123, 124, 125, 126, 127, 128};

DecodedKey Key(int length, uint8_t code) { return {DecodeStatus::kKey, length, {code, 0}}; }
DecodedKey Extended(int length, uint8_t scan) { return {DecodeStatus::kKey, length, {0, scan}}; }
DecodedKey Ignored(int length) { return {DecodeStatus::kIgnored, length, {}}; }
DecodedKey NeedMore() { return {DecodeStatus::kNeedMore, 0, {}}; }
DecodedKey LoneEsc() { return Key(1, kEsc); }

bool IsFunctionKey(uint8_t scan) { return scan >= kScanF1 && scan <= kScanF10; }

// xterm's modifier parameter is 1 + (shift 1 | alt 2 | ctrl 4 | meta 8).
DecodedKey WithModifier(int length, uint8_t scan, int modifier) {
  if (modifier == 1) return Extended(length, scan);
  if (IsFunctionKey(scan)) {
    if (modifier >= 2 && modifier <= 4) return Extended(length, scan + kAltFOffset);
    if (modifier == 5) return Extended(length, scan + kCtrlFOffset);
    return Ignored(length);
  }
  // A shifted cursor key is the cursor key, as on the PC keypad.
  if (modifier == 2 && scan != kScanShiftTab && scan < kScanAltF1) return Extended(length, scan);
  return Ignored(length);
}

DecodedKey LetterKeyOf(int length, char final, int modifier) {
  for (const LetterKey& key : kLetterKeys)
    if (key.final == final) return WithModifier(length, key.scan, modifier);
  return Ignored(length);
}

DecodedKey TildeKeyOf(int length, int number, int modifier) {
  for (const NumberedKey& key : kTildeKeys)
    if (key.number == number) return WithModifier(length, key.scan, modifier);
  return Ignored(length);
}

// A control sequence after ESC [ (or the parameters of ESC O): parameter
// bytes, intermediate bytes, one final byte.
DecodedKey DecodeControlSequence(std::string_view bytes, size_t start, bool moreMayFollow) {
  int numbers[2] = {0, 0};
  int count = 0;
  bool plain = true;  // only digits and one ';'
  size_t i = start;
  for (; i < bytes.size() && i < kLongestSequence; ++i) {
    uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b >= '0' && b <= '9') {
      if (numbers[count] < 1000) numbers[count] = numbers[count] * 10 + (b - '0');
    } else if (b == ';') {
      if (++count > 1) {
        plain = false;
        count = 1;
      }
    } else if (b >= 0x20 && b <= 0x3F) {
      plain = false;
    } else {
      break;
    }
  }
  if (i >= kLongestSequence) return Ignored(static_cast<int>(i));
  if (i == bytes.size()) return moreMayFollow ? NeedMore() : LoneEsc();
  uint8_t final = static_cast<uint8_t>(bytes[i]);
  int length = static_cast<int>(i + 1);
  if (final < 0x40 || final > 0x7E) return LoneEsc();  // not a sequence after all
  if (!plain) return Ignored(length);
  int modifier = count == 1 ? numbers[1] : 1;
  if (final == '~') return TildeKeyOf(length, numbers[0], modifier);
  if (numbers[0] > 1) return Ignored(length);
  return LetterKeyOf(length, static_cast<char>(final), modifier);
}

DecodedKey DecodeLinuxConsoleKey(std::string_view bytes, bool moreMayFollow) {
  if (bytes.size() < 4) return moreMayFollow ? NeedMore() : LoneEsc();
  for (const LetterKey& key : kLinuxConsoleKeys)
    if (key.final == bytes[3]) return Extended(4, key.scan);
  return Ignored(4);
}

// ESC ESC [ ...: rxvt's Alt with a function key.
DecodedKey DecodeMetaPrefixed(std::string_view bytes, bool moreMayFollow) {
  DecodedKey inner = DecodeKey(bytes.substr(1), moreMayFollow);
  if (inner.status == DecodeStatus::kNeedMore) return inner;
  if (inner.status == DecodeStatus::kKey && inner.length == 1) return LoneEsc();  // ESC ESC
  ++inner.length;
  if (inner.status == DecodeStatus::kKey && inner.key.code == 0 && IsFunctionKey(inner.key.scan))
    inner.key.scan += kAltFOffset;
  return inner;
}

DecodedKey DecodeAltKey(uint8_t b) {
  if (b >= 'a' && b <= 'z') return Extended(2, kAltLetterScans[b - 'a']);
  if (b >= 'A' && b <= 'Z') return Extended(2, kAltLetterScans[b - 'A']);
  if (b >= '0' && b <= '9') return Extended(2, kAltDigitScans[b - '0']);
  if (b == '-') return Extended(2, kScanAltMinus);
  if (b == '=') return Extended(2, kScanAltEquals);
  return LoneEsc();
}

bool StartsControlString(uint8_t second) {
  for (char introducer : kControlStringIntroducers)
    if (second == static_cast<uint8_t>(introducer)) return true;
  return false;
}

// ESC introducer ... up to BEL or ESC \ (both taken along). Another ESC
// cancels the string and starts the next key, as in terminals' own parsers.
// Only the first kLongestControlString bytes decide, however they arrive.
DecodedKey DecodeControlString(std::string_view bytes, bool moreMayFollow) {
  size_t end = std::min(bytes.size(), kLongestControlString);
  for (size_t i = 2; i < end; ++i) {
    uint8_t b = static_cast<uint8_t>(bytes[i]);
    if (b == kBel) return Ignored(static_cast<int>(i + 1));
    if (b != kEsc) continue;
    if (i + 1 == end) break;  // ESC \ may be on its way (or past the bound)
    return Ignored(static_cast<int>(bytes[i + 1] == '\\' ? i + 2 : i));
  }
  if (end == kLongestControlString) return Ignored(static_cast<int>(end));
  if (moreMayFollow) return NeedMore();
  // Nothing came after the introducer: the user typed Alt with a capital.
  if (bytes.size() == 2) return DecodeAltKey(static_cast<uint8_t>(bytes[1]));
  return Ignored(static_cast<int>(bytes.size()));
}

DecodedKey DecodeEscape(std::string_view bytes, bool moreMayFollow) {
  if (bytes.size() == 1) return moreMayFollow ? NeedMore() : LoneEsc();
  uint8_t second = static_cast<uint8_t>(bytes[1]);
  if (StartsControlString(second)) return DecodeControlString(bytes, moreMayFollow);
  if (second == '[') {
    if (bytes.size() == 2) return moreMayFollow ? NeedMore() : LoneEsc();
    if (bytes[2] == '[') return DecodeLinuxConsoleKey(bytes, moreMayFollow);
    return DecodeControlSequence(bytes, 2, moreMayFollow);
  }
  if (second == 'O') {
    // A lone ESC O is Alt-Shift-O once the wait is over.
    if (bytes.size() == 2) return moreMayFollow ? NeedMore() : DecodeAltKey('O');
    return DecodeControlSequence(bytes, 2, moreMayFollow);
  }
  if (second == kEsc) {
    if (bytes.size() == 2) return moreMayFollow ? NeedMore() : LoneEsc();
    if (bytes[2] == '[' || bytes[2] == 'O') return DecodeMetaPrefixed(bytes, moreMayFollow);
    return LoneEsc();
  }
  return DecodeAltKey(second);
}

DecodedKey DecodeUtf8(std::string_view bytes, bool moreMayFollow) {
  Utf8Char decoded = DecodeUtf8Char(bytes);
  auto length = static_cast<int>(decoded.length);
  switch (decoded.status) {
    case Utf8Status::kIncomplete:
      return moreMayFollow ? NeedMore() : Ignored(length);
    case Utf8Status::kInvalid:
      return Ignored(length);
    case Utf8Status::kComplete:
      break;
  }
  std::optional<uint8_t> byte = Cp437FromUnicode(decoded.code);
  return byte ? Key(length, *byte) : Ignored(length);
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, bool moreMayFollow) {
  uint8_t first = static_cast<uint8_t>(bytes[0]);
  switch (first) {
    case 0:
      return Extended(1, kScanCtrl2);
    case kLineFeed:
      return Key(1, kEnter);
    case kDelete:
      return Key(1, kBackspace);
    case kEsc:
      return DecodeEscape(bytes, moreMayFollow);
    default:
      break;
  }
  if (first >= 0x80) return DecodeUtf8(bytes, moreMayFollow);
  return Key(1, first);
}
