// Roots for the font browser from the mount table. Real file systems are told
// from pseudo ones by type, plus the rule that the kernel's own trees (/proc,
// /sys, /dev, /run) hold nothing a user keeps fonts in.
#include "vanfont/ui/browser_roots.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

constexpr std::array<std::string_view, 23> kPseudoFileSystems = {
    "autofs",    "binfmt_misc", "bpf",      "cgroup",      "cgroup2",        "configfs",
    "debugfs",   "devpts",      "devtmpfs", "efivarfs",    "fusectl",        "hugetlbfs",
    "mqueue",    "nsfs",        "proc",     "pstore",      "rpc_pipefs",     "securityfs",
    "selinuxfs", "sysfs",       "tracefs",  "fuse.portal", "fuse.gvfsd-fuse"};

constexpr std::array<std::string_view, 4> kSystemTrees = {"/proc", "/sys", "/dev", "/run"};

// Where the mount table is: the process's own view first, the classic file after.
constexpr std::array<const char*, 2> kMountTables = {"/proc/self/mounts", "/etc/mtab"};

bool IsPseudoFileSystem(std::string_view type) {
  for (std::string_view pseudo : kPseudoFileSystems)
    if (type == pseudo) return true;
  return false;
}

// True when `path` is `parent` or lies below it, by whole components.
bool IsOnOrBelow(std::string_view path, std::string_view parent) {
  if (path.substr(0, parent.size()) != parent) return false;
  if (path.size() == parent.size() || parent == "/") return true;
  return path[parent.size()] == '/';
}

bool IsInSystemTree(std::string_view mountPoint) {
  for (std::string_view tree : kSystemTrees)
    if (IsOnOrBelow(mountPoint, tree)) return true;
  return false;
}

// The value of a \ooo escape at `at`, or -1 when none stands there.
int OctalEscapeAt(std::string_view field, size_t at) {
  if (field[at] != '\\' || at + 3 >= field.size()) return -1;
  int value = 0;
  for (size_t k = 1; k <= 3; ++k) {
    char digit = field[at + k];
    if (digit < '0' || digit > '7') return -1;
    value = value * 8 + (digit - '0');
  }
  return value <= 0xFF ? value : -1;
}

// The mount table writes space, tab, newline and backslash as \ and three
// octal digits; anything else after a backslash is kept as it stands.
std::string DecodeMountField(std::string_view field) {
  std::string decoded;
  for (size_t i = 0; i < field.size(); ++i) {
    int escaped = OctalEscapeAt(field, i);
    if (escaped >= 0) {
      decoded += static_cast<char>(escaped);
      i += 3;
    } else {
      decoded += field[i];
    }
  }
  return decoded;
}

std::string ReadMountTable() {
  for (const char* name : kMountTables) {
    std::ifstream file(name);
    if (!file) continue;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  return {};
}

// The canonical path of an enterable directory with its device and inode,
// or nothing.
struct ResolvedRoot {
  std::string path;
  dev_t device = 0;
  ino_t inode = 0;
};

bool Resolve(const std::string& path, ResolvedRoot& root) {
  char* canonical = ::realpath(path.c_str(), nullptr);
  if (!canonical) return false;
  root.path = canonical;
  std::free(canonical);
  struct stat info;
  if (::stat(root.path.c_str(), &info) != 0 || !CanEnterDirectory(root.path)) return false;
  root.device = info.st_dev;
  root.inode = info.st_ino;
  return true;
}

}  // namespace

std::vector<std::string> MountPointsOf(std::string_view mountTable) {
  std::vector<std::string> mountPoints;
  std::istringstream lines{std::string(mountTable)};
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mountPoint, type;
    if (!(fields >> device >> mountPoint >> type)) continue;
    if (IsPseudoFileSystem(type)) continue;
    std::string decoded = DecodeMountField(mountPoint);
    if (decoded.empty() || decoded[0] != '/' || IsInSystemTree(decoded)) continue;
    mountPoints.push_back(std::move(decoded));
  }
  return mountPoints;
}

std::vector<std::string> BuildDriveList(std::string_view mountTable, const std::string& home) {
  std::vector<std::string> candidates = {"/"};
  if (!home.empty()) candidates.push_back(home);
  for (std::string& mountPoint : MountPointsOf(mountTable))
    candidates.push_back(std::move(mountPoint));

  std::vector<ResolvedRoot> kept;
  for (const std::string& candidate : candidates) {
    ResolvedRoot root;
    if (!Resolve(candidate, root)) continue;
    bool seen = false;
    for (const ResolvedRoot& other : kept)
      seen = seen || (other.device == root.device && other.inode == root.inode);
    if (!seen) kept.push_back(std::move(root));
  }
  std::vector<std::string> roots;
  roots.reserve(kept.size());
  for (ResolvedRoot& root : kept) roots.push_back(std::move(root.path));
  return roots;
}

std::vector<std::string> BuildDriveList() {
  const char* home = std::getenv("HOME");
  return BuildDriveList(ReadMountTable(), home ? home : "");
}

std::string RootHolding(const std::vector<std::string>& roots, std::string_view directory) {
  std::string holding;
  for (const std::string& root : roots)
    if (root.size() > holding.size() && IsOnOrBelow(directory, root)) holding = root;
  return holding;
}

bool CanEnterDirectory(const std::string& path) {
  int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  ::close(descriptor);
  return ::access(path.c_str(), X_OK) == 0;
}
