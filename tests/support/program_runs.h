// Scratch directories and child processes for the tests that build and run
// real programs (vfor itself, fpc, generated Pascal programs, tmux).
#pragma once

#include <filesystem>
#include <string>

// A fresh directory under the system's temporary folder, removed with its
// contents when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct CommandResult {
  int exitCode = -1;   // -1 when the command did not exit normally
  std::string output;  // standard output and standard error, interleaved
};

// Runs `command` through /bin/sh with standard error joined to the output.
CommandResult RunCommand(const std::string& command);

// The word in single quotes for /bin/sh.
std::string ShellQuote(const std::string& word);

// True when `program` is found along PATH.
bool HaveProgram(const std::string& program);

std::string ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
