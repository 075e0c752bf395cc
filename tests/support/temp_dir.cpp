// Temporary folders for tests, owned by the user that the program runs as.
#include "tests/support/temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/run_program.h"

namespace {

void HandToRunner(const std::string& path) {
  if (RunningAsRoot() && ::chown(path.c_str(), RunnerUid(), RunnerGid()) != 0) std::abort();
}

}  // namespace

TempDir::TempDir() {
  // mkdtemp writes the unique name over the X characters, so this must be a writable array.
  char pattern[] = "/tmp/vfor-test-XXXXXX";
  if (!::mkdtemp(pattern)) std::abort();
  path_ = pattern;
  HandToRunner(path_);
}

TempDir::~TempDir() {
  // Folders a test made unwritable must be opened up again before removal.
  std::error_code ignored;
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
    if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0755);
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::operator/(std::string_view name) const {
  return path_ + "/" + std::string(name);
}

std::string TempDir::WriteFile(std::string_view name, std::string_view bytes, mode_t mode) const {
  std::string path = *this / name;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A folder that is already there keeps its owner.
  if (!std::filesystem::exists(parent)) {
    std::filesystem::create_directories(parent);
    HandToRunner(parent.string());
  }
  {
    // The inner scope closes the stream, and so flushes the bytes, before mode and owner are set;
    // a read-only mode therefore doesn't hinder the writing.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ::chmod(path.c_str(), mode);
  HandToRunner(path);
  return path;
}

// The chmod gives the mode asked for whatever the umask is. A folder that already exists is
// accepted and gets the new mode too.
std::string TempDir::MakeDir(std::string_view name, mode_t mode) const {
  std::string path = *this / name;
  std::filesystem::create_directories(path);
  ::chmod(path.c_str(), mode);
  HandToRunner(path);
  return path;
}

// A file that can't be opened gives an empty string, just as an empty file does; only `exists`
// tells them apart.
std::string ReadWholeFile(const std::string& path, bool* exists) {
  std::ifstream in(path, std::ios::binary);
  if (exists) *exists = static_cast<bool>(in);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool FileExists(const std::string& path) {
  struct stat info;
  // lstat doesn't follow links, so a dangling symbolic link counts as existing.
  return ::lstat(path.c_str(), &info) == 0;
}

int FileMode(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return -1;
  // The mask drops the file type and keeps the setuid, setgid and sticky bits: 0100644 becomes
  // 0644.
  return static_cast<int>(info.st_mode & 07777);
}
