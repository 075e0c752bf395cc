// Listing a directory for the font browser. One pass over readdir collects
// directories and font files apart, which gives the same order as two
// searches would. Entries are looked at through stat, not lstat: a link to a
// folder of fonts is a folder to the user, and a dangling link is not listed.
// A font file that cannot be opened for reading is not listed either: picking
// it would only end the program when the font is read.
#include "vanfont/ui/browser_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "vanfont/font/font_record.h"

namespace {

bool SameLetter(char a, char b) {
  return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

// A font file: a regular file (through any link) of one record that opens.
// O_NONBLOCK so that a fifo of a matching name can never hold the open up.
bool IsFontFile(int directory, const char* name) {
  struct stat info;
  if (::fstatat(directory, name, &info, 0) != 0 || !S_ISREG(info.st_mode)) return false;
  if (static_cast<size_t>(info.st_size) != kFontRecordSize) return false;
  int file = ::openat(directory, name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  ::close(file);
  return true;
}

bool IsSubdirectory(int directory, std::string_view name) {
  if (name == "." || name == "..") return false;
  struct stat info;
  return ::fstatat(directory, std::string(name).c_str(), &info, 0) == 0 && S_ISDIR(info.st_mode);
}

std::string WithSlash(const std::string& directory) {
  return !directory.empty() && directory.back() == '/' ? directory : directory + "/";
}

}  // namespace

bool MatchesMask(std::string_view name, std::string_view mask) {
  // Iterative wildcard match with one backtracking point: the last '*'.
  size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < mask.size() && (mask[m] == '?' || SameLetter(mask[m], name[n]))) {
      ++m;
      ++n;
    } else if (starMask != std::string_view::npos) {
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

std::vector<BrowserEntry> ListEntries(const std::string& currentDirectory, std::string_view mask,
                                      const std::vector<std::string>& roots,
                                      const std::string& skippedRoot) {
  std::vector<BrowserEntry> entries = {{currentDirectory, ".", kDirectoryEntry}};
  if (currentDirectory != "/") entries.push_back({currentDirectory, "..", kDirectoryEntry});
  for (const std::string& root : roots)
    if (root != skippedRoot) entries.push_back({root, root, kRootEntry});

  std::vector<BrowserEntry> files;
  if (DIR* directory = ::opendir(".")) {
    int descriptor = ::dirfd(directory);
    while (const dirent* found = ::readdir(directory)) {
      std::string_view name = found->d_name;
      if (IsSubdirectory(descriptor, name)) {
        entries.push_back({currentDirectory, std::string(name), kDirectoryEntry});
      } else if (MatchesMask(name, mask) && IsFontFile(descriptor, found->d_name)) {
        files.push_back({WithSlash(currentDirectory), std::string(name), kFontFileEntry});
      }
    }
    ::closedir(directory);
  }
  entries.insert(entries.end(), files.begin(), files.end());
  return entries;
}

std::string EntryLabel(const BrowserEntry& entry) {
  switch (entry.kind) {
    case kDirectoryEntry:
      return "[" + entry.name + "]";
    case kRootEntry:
      return "<" + entry.name + ">";
    default:
      return entry.name;
  }
}

std::string EntryFullPath(const BrowserEntry& entry) {
  switch (entry.kind) {
    case kDirectoryEntry:
      return WithSlash(entry.path) + entry.name;
    case kRootEntry:
      return "<" + entry.name + ">";
    default:
      return entry.path + entry.name;
  }
}
