// Font files as the command line meets them: a .VFT or a .TDF file read into
// the editor's font with an error sentence instead of a halt, and output
// written whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "vanfont/font/font_record.h"
#include "vanfont/font/tdf_reader.h"

// True when the file starts with the TDF file id.
bool IsTdfFile(const std::string& path);

// Reads a .VFT file: at least a whole record, as the editor's load takes it.
bool ReadVftFile(const std::string& path, FontRecord& font, std::string& error);

// Font `fontNumber` (from 1) of a .TDF file as a record; warnings of the
// reader and the import's losses go to `report`.
bool ImportTdfFile(const std::string& path, int fontNumber, int outlineStyle, FontRecord& font,
                   std::vector<std::string>& report, std::string& error);

// Writes `bytes` to a temporary file beside `path`, syncs it and renames it
// over `path`, so that a failure leaves any old file as it was.
bool SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
