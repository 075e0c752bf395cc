// Feeds arbitrary byte streams to the key decoder, delivered in pieces as a
// terminal may send them (the first input byte chooses the cuts): the keys
// must be those of the stream decoded whole, a key decided from its own bytes
// must not change with what follows, the end of the input leaves nothing
// waiting, and no decode may read past the bytes it was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"

namespace {

constexpr size_t kLongestPiece = 16;
constexpr size_t kLongestStream = 1024;

bool Same(const DecodedKey& a, const DecodedKey& b) {
  return a.status == b.status && a.length == b.length && a.key == b.key;
}

// A copy of exactly `bytes` on the heap, so that a read past them is caught.
std::unique_ptr<char[]> ExactCopy(std::string_view bytes) {
  std::unique_ptr<char[]> copy(new char[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), copy.get());
  return copy;
}

// A key taken from the front of longer bytes must come out the same from its
// own bytes alone, unless those could still begin a longer sequence.
void CheckAlone(std::string_view rest, const DecodedKey& decoded) {
  std::string_view own = rest.substr(0, static_cast<size_t>(decoded.length));
  std::unique_ptr<char[]> copy = ExactCopy(own);
  DecodedKey alone = DecodeKey(std::string_view(copy.get(), own.size()), true);
  if (alone.status != DecodeStatus::kNeedMore && !Same(alone, decoded)) std::abort();
}

// Decodes the keys at the front of `bytes`; returns how many bytes they took.
// With `moreMayFollow` false every byte must be taken.
size_t DecodeAvailable(std::string_view bytes, bool moreMayFollow, std::vector<DecodedKey>& keys) {
  std::unique_ptr<char[]> copy = ExactCopy(bytes);
  size_t used = 0;
  while (used < bytes.size()) {
    std::string_view rest(copy.get() + used, bytes.size() - used);
    DecodedKey decoded = DecodeKey(rest, moreMayFollow);
    if (decoded.status == DecodeStatus::kNeedMore) {
      if (!moreMayFollow) std::abort();
      break;
    }
    if (decoded.length < 1 || static_cast<size_t>(decoded.length) > rest.size()) std::abort();
    if (moreMayFollow && static_cast<size_t>(decoded.length) < rest.size())
      CheckAlone(rest, decoded);
    keys.push_back(decoded);
    used += static_cast<size_t>(decoded.length);
  }
  return used;
}

// The keys of `stream` arriving in pieces of 1..16 bytes drawn from `seed`;
// seed 0 delivers the stream whole.
std::vector<DecodedKey> DecodeInPieces(std::string_view stream, uint8_t seed) {
  std::minstd_rand cuts(seed);
  std::vector<DecodedKey> keys;
  std::string pending;
  size_t position = 0;
  while (position < stream.size()) {
    size_t piece = seed == 0 ? stream.size() : 1 + cuts() % kLongestPiece;
    piece = std::min(piece, stream.size() - position);
    pending.append(stream.substr(position, piece));
    position += piece;
    pending.erase(0, DecodeAvailable(pending, position < stream.size(), keys));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Far more than a burst of key presses: longer streams only slow the run.
  if (size < 1 || size > kLongestStream) return -1;
  std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<DecodedKey> whole = DecodeInPieces(stream, 0);
  std::vector<DecodedKey> pieces = DecodeInPieces(stream, data[0]);
  if (!std::equal(whole.begin(), whole.end(), pieces.begin(), pieces.end(), Same)) std::abort();
  return 0;
}
