// A temporary folder under /tmp for one test, removed with everything in it
// when the test ends. Under root it belongs to the unprivileged runner, as do
// the files made through it, so that runs as that user can read and write there.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // Path() + "/" + name.
  std::string operator/(std::string_view name) const;

  // Writes a file (folders are made on the way) and sets its mode.
  std::string WriteFile(std::string_view name, std::string_view bytes, mode_t mode = 0644) const;
  // Makes a folder with that mode.
  std::string MakeDir(std::string_view name, mode_t mode = 0755) const;

 private:
  std::string path_;
};

// The bytes of a file; `exists` tells whether it could be read.
std::string ReadWholeFile(const std::string& path, bool* exists = nullptr);
bool FileExists(const std::string& path);
// The permission bits of a file, or -1.
int FileMode(const std::string& path);
