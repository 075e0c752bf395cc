// Feeds arbitrary bytes to one reader's byte walk, then writes the result in
// every format: no input may crash, hang or read outside the grid.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "formats/screen_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ScreenBuffer screen;
  const ScreenFormat* reader = FindScreenFormat(FUZZ_FORMAT_LETTER);
  ResetScreenBuffer(screen);
  ByteInput input(std::span<const uint8_t>(data, size));
  reader->decode(input, screen);
  // Kept between inputs: its memory is reused rather than grown afresh.
  static std::string bytes;
  for (char letter : std::string_view("MAWRPT")) {
    const ScreenFormat* writer = FindScreenFormat(letter);
    ScreenBuffer copy = screen;
    bytes.clear();
    ByteOutput output(bytes);
    writer->encode(copy, output);
  }
  return 0;
}
