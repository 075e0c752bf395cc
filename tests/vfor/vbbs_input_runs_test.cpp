// Runs of the real vfor program with VBBS menu input: an unreadable file halts
// with the runtime error report, and a file found only along PATH is read.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

std::string ReadWhole(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs `command` through the shell in `folder`, with no input.
RunResult RunShell(const fs::path& folder, const std::string& command) {
  fs::path log = folder / "run.log";
  std::string line = "cd " + Quote(folder.string()) + " && " + command + " </dev/null >" +
                     Quote(log.string()) + " 2>&1";
  int status = std::system(line.c_str());
  RunResult result;
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.output = ReadWhole(log);
  fs::remove(log);
  return result;
}

// A scratch folder that any user may enter and write, with its own copy of
// the program so that an unprivileged user can reach it.
class VbbsInputRuns : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vfor-vbbs-runs-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::permissions(folder_, fs::perms::all);
    fs::copy_file(VFOR_BINARY, folder_ / "vfor");
    fs::permissions(folder_ / "vfor", fs::perms::owner_all | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read |
                                          fs::perms::others_exec);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  fs::path folder_;
};

TEST_F(VbbsInputRuns, UnreadableFileHaltsWithRuntimeError5) {
  WriteFile(folder_ / "locked.mnu",
            "\x03"
            "2Hi\r\n");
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
  WriteFile(folder_ / "menus" / "found.mnu",
            "\x03"
            "2Hi\r\nthere\r\n");
  std::string path =
      (folder_ / "menus").string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
  RunResult run =
      RunShell(folder_ / "work", "PATH=" + Quote(path) + " ../vfor -c found.mnu M out.txt T");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output.find("Runtime error"), std::string::npos) << run.output;
  EXPECT_EQ(ReadWhole(folder_ / "work" / "out.txt"), "Hi\r\nthere");
}

}  // namespace
