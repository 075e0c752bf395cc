// Feeds arbitrary bytes to the TDF reader, imports every font it found in one
// outline style chosen by the first byte, and exports the first import: no
// input may crash, hang or grow without bound.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vanfont/font/tdf_export.h"
#include "vanfont/font/tdf_import.h"
#include "vanfont/font/tdf_outline.h"
#include "vanfont/font/tdf_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int style = size > 0 ? data[0] % kTdfOutlineStyles : 0;
  TdfReadResult result = ReadTdfBytes(std::span<const uint8_t>(data, size));
  for (size_t i = 0; i < result.bundle.fonts.size(); ++i) {
    std::vector<std::string> report;
    FontRecord font = ImportTdfFont(result.bundle.fonts[i], "fuzz", style, report);
    if (i == 0) ExportTdfFont(font);
  }
  return 0;
}
