// Strict UTF-8 decoding (see utf8.h): the lead byte fixes the length and the
// range of the second byte, which is what rules out overlong forms,
// surrogates and values past U+10FFFF.
#include "platform/utf8.h"

#include <cstdint>

namespace {

struct LeadRule {
  size_t length;
  uint8_t secondLow;
  uint8_t secondHigh;
};

// 0 length: a byte that never starts a character.
LeadRule RuleFor(uint8_t lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead < 0xC2) return {0, 0, 0};
  if (lead < 0xE0) return {2, 0x80, 0xBF};
  if (lead == 0xE0) return {3, 0xA0, 0xBF};
  if (lead == 0xED) return {3, 0x80, 0x9F};
  if (lead < 0xF0) return {3, 0x80, 0xBF};
  if (lead == 0xF0) return {4, 0x90, 0xBF};
  if (lead < 0xF4) return {4, 0x80, 0xBF};
  if (lead == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Char DecodeUtf8Char(std::string_view bytes) {
  const auto lead = static_cast<uint8_t>(bytes[0]);
  const LeadRule rule = RuleFor(lead);
  if (rule.length == 0) return {Utf8Status::kInvalid, 0, 1};
  if (rule.length == 1) return {Utf8Status::kComplete, lead, 1};
  char32_t code = lead & (0x7F >> rule.length);
  for (size_t i = 1; i < rule.length; ++i) {
    if (i >= bytes.size()) return {Utf8Status::kIncomplete, 0, i};
    const auto next = static_cast<uint8_t>(bytes[i]);
    const bool fits =
        i == 1 ? next >= rule.secondLow && next <= rule.secondHigh : IsContinuation(next);
    if (!fits) return {Utf8Status::kInvalid, 0, i};
    code = (code << 6) | (next & 0x3F);
  }
  return {Utf8Status::kComplete, code, rule.length};
}
