// Runs of the real vfor program with VBBS menu input: an unreadable file halts
// with the runtime error report, and a file found only along PATH is read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/byte_dump.h"
#include "tests/support/cell_dump.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string output;  // standard output and standard error together
};

std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs `command` through the shell in `folder`, with no input.
RunResult RunShell(const fs::path& folder, const std::string& command) {
  fs::path log = folder / "run.log";
  std::string line = "cd " + Quote(folder.string()) + " && " + command + " </dev/null >" +
                     Quote(log.string()) + " 2>&1";
  int status = std::system(line.c_str());
  RunResult result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.output = cell_dump::FileBytes(log.string());
  fs::remove(log);
  return result;
}

// A scratch folder that any user may enter and write, with its own copy of
// the program so that an unprivileged user can reach it.
class VbbsInputRuns : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_ / "";
    fs::permissions(folder_, fs::perms::all);
    fs::copy_file(VFOR_BINARY, folder_ / "vfor");
    fs::permissions(folder_ / "vfor", fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
  }

  TempDir scratch_;
  fs::path folder_;
};

TEST_F(VbbsInputRuns, UnreadableFileHaltsWithRuntimeError5) {
  cell_dump::WriteBytes((folder_ / "locked.mnu").string(), byte_dump::FromDump(R"(\x032Hi\r\n)"));
  fs::permissions(folder_ / "locked.mnu", fs::perms::none);
  // Root reads everything: drop to an unprivileged user for the run.
  std::string asUser;
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "setpriv missing";
    asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  RunResult run = RunShell(folder_, asUser + "./vfor -c locked.mnu M out.txt T");
  EXPECT_EQ(run.exitCode, 5) << run.output;
  EXPECT_NE(run.output.find("Runtime error 5 at"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("STATUS:"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(folder_ / "out.txt"));
}

TEST_F(VbbsInputRuns, FileFoundOnlyAlongPathIsRead) {
  fs::create_directories(folder_ / "menus");
  fs::create_directories(folder_ / "work");
  cell_dump::WriteBytes((folder_ / "menus" / "found.mnu").string(),
                        byte_dump::FromDump(R"(\x032Hi\r\nthere\r\n)"));
  std::string path =
      (folder_ / "menus").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  RunResult run =
      RunShell(folder_ / "work", "PATH=" + Quote(path) + " ../vfor -c found.mnu M out.txt T");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Runtime error"), std::string::npos) << run.output;
  EXPECT_EQ(cell_dump::FileBytes((folder_ / "work" / "out.txt").string()), "Hi\r\nthere");
}

}  // namespace
