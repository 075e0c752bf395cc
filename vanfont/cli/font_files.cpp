// Reading and writing font files for the command line, where a bad file is a
// message and exit status 1 rather than the editor's runtime error halt.
#include "vanfont/cli/font_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <span>

#include "platform/file_replacement.h"
#include "platform/io_status.h"
#include "vanfont/font/tdf_import.h"
#include "vanfont/font/tdf_layout.h"
#include "vanfont/font/tdf_reader.h"

namespace {

std::string SystemError(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// What a failed create, write or rename left in the I/O status, in words.
std::string IoCodeText(int code) {
  switch (code) {
    case kFileNotFound:
    case kPathNotFound:
      return "No such file or directory";
    case kAccessDenied:
      return "Permission denied";
    case kDiskWriteError:
      return "No space left on device";
    default:
      return "error " + std::to_string(code);
  }
}

}  // namespace

bool IsTdfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  uint8_t id[sizeof kTdfFileId] = {};
  in.read(reinterpret_cast<char*>(id), sizeof id);
  return HasTdfFileId(std::span<const uint8_t>(id, static_cast<size_t>(in.gcount())));
}

bool ReadVftFile(const std::string& path, FontRecord& font, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  FontRecord read{};
  in.read(reinterpret_cast<char*>(&read), sizeof read);
  if (in.gcount() != static_cast<std::streamsize>(sizeof read)) {
    error = path + ": not a font file (.VFT or .TDF)";
    return false;
  }
  font = read;
  return true;
}

bool ImportTdfFile(const std::string& path, int fontNumber, int outlineStyle, FontRecord& font,
                   std::vector<std::string>& report, std::string& error) {
  TdfReadResult result = ReadTdfFile(path);
  if (!result.error.empty()) {
    error = path + ": " + result.error;
    return false;
  }
  int fonts = static_cast<int>(result.bundle.fonts.size());
  if (fontNumber > fonts) {
    error = path + ": no font " + std::to_string(fontNumber) + " (the file holds " +
            std::to_string(fonts) + ")";
    return false;
  }
  report = result.bundle.warnings;
  font = ImportTdfFont(result.bundle.fonts[fontNumber - 1], TdfImportDescription(path, fontNumber),
                       outlineStyle, report);
  return true;
}

// The editor's save with any bytes, reporting instead of halting: the same
// replacement, so a failure or a kill leaves the old file whole.
bool SaveFileBytes(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  TakeIoStatus();
  FileReplacement file;
  file.Create(path, FileReplacement::ReadOnlyTarget::kReplaced);
  if (PeekIoStatus() == 0 && !file.WriteAll(bytes)) {
    error = SystemError("cannot write", path);
    file.Abandon();
    TakeIoStatus();
    return false;
  }
  if (PeekIoStatus() == 0) file.Commit();
  const int code = TakeIoStatus();
  if (code == 0) return true;
  error = "cannot write " + path + ": " + IoCodeText(code);
  return false;
}
