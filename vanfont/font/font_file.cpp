// The font file: the 8048 bytes of the record, nothing before or after.
// Departs from the old save on purpose: it never truncates the file it
// replaces. The record goes to an unnamed file beside the target, is synced,
// and is renamed over it, so a full disk, a crash or a kill leaves the old
// font whole and no temporary file. The new file takes the old one's mode.
// Reading opens without waiting, so a FIFO named like a font never blocks.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/byte_input.h"
#include "platform/dos_files.h"
#include "platform/file_replacement.h"
#include "platform/io_status.h"
#include "platform/program_exit.h"
#include "vanfont/font/font_record.h"

namespace {

// How often the new file's create is tried before it counts as a failure.
constexpr int kCreateAttempts = 3;

[[noreturn]] void Fail(int error, FileOperation operation) {
  HaltWithRuntimeError(DosCodeForErrno(error, operation));
}

void HaltOnIoFailure() {
  if (int code = TakeIoStatus(); code != 0) HaltWithRuntimeError(code);
}

void CreateNewVersion(FileReplacement& file, const std::string& fileName) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    TakeIoStatus();
    file.Create(fileName, FileReplacement::ReadOnlyTarget::kReplaced);
    if (PeekIoStatus() == 0) return;
  }
  HaltOnIoFailure();
}

}  // namespace

void WriteFontFile(FontRecord& font, const std::string& fileName) {
  SetText(font.magic, "VF00000F");
  ComputeGlyphExtents(font);

  // Clearing the read-only bit of the old file, as a save in place needs, is
  // left out: the new file takes over the old one's mode, and a failed save
  // leaves the old file as it was. The word is read to be set back at the end.
  uint16_t attributes = GetFileAttributes(fileName).value_or(0);
  FileReplacement file;
  CreateNewVersion(file, fileName);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&font);
  if (!file.WriteAll({bytes, sizeof font})) {
    int error = errno;
    file.Abandon();
    Fail(error, FileOperation::kWrite);
  }
  file.Commit();
  HaltOnIoFailure();

  // A read-only file is read-only again, a new file ends writable; with the
  // mode taken over this only acts when the umask left a new file no write bit.
  SetFileAttributes(fileName, attributes);
}

void ReadFontFile(FontRecord& font, const std::string& path) {
  int fd = OpenRegularFile(path);  // a FIFO or device is no font (2) and is never waited for
  if (fd < 0) HaltOnIoFailure();
  uint8_t bytes[kFontRecordSize];
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = ::read(fd, bytes + got, sizeof bytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(errno, FileOperation::kRead);
    // Reading past the end of a short file is the DOS disk read error.
    if (n == 0) HaltWithRuntimeError(kDiskReadError);
    got += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) Fail(errno, FileOperation::kClose);
  std::memcpy(&font, bytes, sizeof font);
}

// On Linux '/' separates folders; a name without a '.' is taken whole.
std::string FileBaseName(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  size_t end = dot == std::string_view::npos || dot < start ? path.size() : dot;
  return std::string(path.substr(start, std::min<size_t>(end - start, 8)));
}
