// Attribute words, free space and PATH search on POSIX.
#include "platform/dos_files.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <string_view>

namespace {

// Translates between POSIX file metadata and DOS attribute words, and answers free-space and PATH
// queries. Each call asks the file system afresh and reports failure through its return value.
// Since stat follows symbolic links, type and write bits are the target's, while hidden is judged
// from the name as given.
bool IsHiddenName(const std::string& fileName) {
  size_t slash = fileName.find_last_of('/');
  std::string_view base =
      std::string_view(fileName).substr(slash == std::string::npos ? 0 : slash + 1);
  return !base.empty() && base[0] == '.' && base != "." && base != "..";
}

bool IsRegularFile(const std::string& fileName) {
  struct stat info;
  return ::stat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The umask can only be read by replacing it, so the second call puts it back. Umask 022 gives
// 0200; one that masks every write bit still gives the owner's.
mode_t WriteBitsAllowedByUmask() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  mode_t bits = 0222 & ~mask;
  return bits ? bits : S_IWUSR;
}

}  // namespace

std::optional<uint16_t> GetFileAttributes(const std::string& fileName) {
  struct stat info;
  if (::stat(fileName.c_str(), &info) != 0) return std::nullopt;
  uint16_t attributes = 0;
  if (S_ISDIR(info.st_mode)) attributes |= kDirectoryAttribute;
  if ((info.st_mode & 0222) == 0) attributes |= kReadOnlyAttribute;
  if (IsHiddenName(fileName)) attributes |= kHiddenAttribute;
  return attributes;
}

bool SetFileAttributes(const std::string& fileName, uint16_t attributes) {
  struct stat info;
  if (::stat(fileName.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  bool isReadOnly = (info.st_mode & 0222) == 0;
  bool wantReadOnly = (attributes & kReadOnlyAttribute) != 0;
  if (isReadOnly == wantReadOnly) return true;
  mode_t mode = info.st_mode & 07777;
  // With umask 022, 0644 turns into 0444 and back into 0644.
  mode = wantReadOnly ? (mode & ~0222) : (mode | WriteBitsAllowedByUmask());
  return ::chmod(fileName.c_str(), mode) == 0;
}

uint64_t FreeDiskSpace() {
  struct statvfs info;
  if (::statvfs(".", &info) != 0) return 0;
  // Blocks available to unprivileged users, counted in f_frsize units; widened before multiplying.
  return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

std::optional<std::string> SearchPath(const std::string& fileName, const char* pathVariable) {
  if (IsRegularFile(fileName)) return fileName;
  if (!pathVariable || fileName.empty()) return std::nullopt;
  std::string_view rest = pathVariable;
  while (true) {
    size_t colon = rest.find(':');
    std::string directory(rest.substr(0, colon));
    // An empty entry, as in "/bin::/usr/bin", is skipped rather than read as the current
    // directory.
    if (!directory.empty()) {
      std::string candidate =
          directory.back() == '/' ? directory + fileName : directory + '/' + fileName;
      if (IsRegularFile(candidate)) return candidate;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(colon + 1);
  }
}
