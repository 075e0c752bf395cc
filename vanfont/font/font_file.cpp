// The font file: the 8048 bytes of the record, nothing before or after.
// Departs from the old save on purpose: it never truncates the file it
// replaces. The record goes to a temporary file beside the target, is synced,
// and is renamed over it, so a full disk or a crash leaves the old font whole.
// The read-only outcome is the old one: the new file takes the old one's mode.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/dos_files.h"
#include "platform/io_status.h"
#include "platform/program_exit.h"
#include "vanfont/font/font_record.h"

namespace {

// How often the temporary file's create is tried before it counts as a failure.
constexpr int kCreateAttempts = 3;
// Symbolic links followed at most, as the kernel's own limit for a path.
constexpr int kMaxLinkHops = 40;
// Starts with '.' and does not end in ".VFT": the browser never offers it.
constexpr const char* kTemporaryPattern = ".vanfont-save-XXXXXX";

[[noreturn]] void Fail(int error, FileOperation operation) {
  HaltWithRuntimeError(DosCodeForErrno(error, operation));
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file that writing to `fileName` in place would have changed: a symbolic
// link is followed (also to a target that does not exist yet), so the link
// stays a link and the file it names gets the new font.
std::string FinalTarget(const std::string& fileName) {
  std::string path = fileName;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char target[4096];
    ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0) return path;
    std::string next(target, static_cast<size_t>(length));
    path = !next.empty() && next[0] == '/' ? next : DirectoryOf(path) + "/" + next;
  }
  Fail(ELOOP, FileOperation::kCreate);  // as opening the name would have failed
}

mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Writes all of `size` bytes, riding out partial writes and signals.
bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// A temporary file open for writing beside the target, or a halt.
int CreateTemporary(const std::string& directory, std::string& name) {
  int error = 0;
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    name = directory + "/" + kTemporaryPattern;
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) return fd;
    error = errno;
  }
  Fail(error, FileOperation::kCreate);
}

// Ends the save with the runtime error after taking the temporary file away.
[[noreturn]] void Abandon(int fd, const std::string& temporary, int error,
                          FileOperation operation) {
  if (fd >= 0) ::close(fd);
  ::unlink(temporary.c_str());
  Fail(error, operation);
}

// The mode (and, where allowed, the owner) that the replaced file had, so the
// rename changes the font and nothing else; a new file gets what creat(0666)
// would give it. Ownership is best effort: only root may give a file away.
void TakeOverPermissions(int fd, const std::string& temporary, const struct stat* old) {
  mode_t mode = NewFileMode();
  if (old) {
    bool ownerKept = ::fchown(fd, old->st_uid, old->st_gid) == 0;
    (void)ownerKept;  // a user who is not root keeps the file as theirs
    mode = old->st_mode & 07777;
  }
  if (::fchmod(fd, mode) != 0) Abandon(fd, temporary, errno, FileOperation::kCreate);
}

// Makes the rename itself durable; a file system that cannot sync a folder
// still has both the old and the new file whole, so failures are ignored.
void SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteFontFile(FontRecord& font, const std::string& fileName) {
  SetText(font.magic, "VF00000F");
  ComputeGlyphExtents(font);

  const std::string target = FinalTarget(fileName);
  // Clearing the read-only bit of the old file, as a save in place needs, is
  // left out: the old file is never opened, and a failed save leaves it as it
  // was, attributes included. The word is still read to be set back at the end.
  uint16_t attributes = GetFileAttributes(target).value_or(0);
  struct stat oldInfo;
  bool replacing = ::stat(target.c_str(), &oldInfo) == 0 && S_ISREG(oldInfo.st_mode);

  const std::string directory = DirectoryOf(target);
  std::string temporary;
  int fd = CreateTemporary(directory, temporary);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&font);
  if (!WriteAll(fd, bytes, sizeof font)) Abandon(fd, temporary, errno, FileOperation::kWrite);
  if (::fsync(fd) != 0) Abandon(fd, temporary, errno, FileOperation::kWrite);
  TakeOverPermissions(fd, temporary, replacing ? &oldInfo : nullptr);
  if (::close(fd) != 0) Abandon(-1, temporary, errno, FileOperation::kClose);
  if (::rename(temporary.c_str(), target.c_str()) != 0)
    Abandon(-1, temporary, errno, FileOperation::kCreate);
  SyncDirectory(directory);

  // A read-only file is read-only again, a new file ends writable; with the
  // mode taken over this only acts when the umask left a new file no write bit.
  SetFileAttributes(target, attributes);
}

void ReadFontFile(FontRecord& font, const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(errno, FileOperation::kOpenForReading);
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
