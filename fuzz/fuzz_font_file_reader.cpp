// Feeds arbitrary bytes to the font file reader as a font file, then shows the
// font as the editor does after a load: its name and every glyph. No record,
// however made, may crash, draw outside the console or change in the reading.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "vanfont/font/font_record.h"
#include "vanfont/ui/character_editor.h"
#include "vanfont/ui/main_screen.h"

namespace {

// One file in memory for the whole run, rewritten for each input.
int FontFile() {
  static const int fd = memfd_create("font", 0);
  if (fd < 0) std::abort();
  return fd;
}

void Store(const uint8_t* data, size_t size) {
  int fd = FontFile();
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
    std::abort();
  }
}

constexpr const char kGlyphCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A shorter file ends the program with the disk read error: nothing to walk.
  if (size < kFontRecordSize) return -1;
  Store(data, size);
  static const std::string path = "/proc/self/fd/" + std::to_string(FontFile());
  ReadFontFile(Font(), path);
  // The record is the first 8048 bytes as they are; the rest is never read.
  if (std::memcmp(&Font(), data, kFontRecordSize) != 0) std::abort();
  ShowFontStatus();
  for (const char* ch = kGlyphCharacters; *ch != '\0'; ++ch) LoadGlyphForEditing(*ch);
  ComputeGlyphExtents(Font());
  return 0;
}
