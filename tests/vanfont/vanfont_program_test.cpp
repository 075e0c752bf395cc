// vanfont as a whole with its keys piped in: scripted keys drive it to the
// end, and when the keys run out wherever it waits (title, menu, a prompt)
// it leaves with the farewell picture and exit code 0 instead of waiting for
// ever on stand-in Enters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"

namespace {

TEST(VanFontProgram, PipedKeysAndKeysThatRunOut) {
  struct Row {
    const char* name;
    std::string keys;
  };
  const Row rows[] = {
      {"Enter, Esc, y: a confirmed quit", "\r\x1by"},
      {"no keys at all", ""},
      {"keys run out in the menu", std::string("\r\0\x50", 3)},
      {"keys run out at the quit prompt after N", "\r\x1bn\x1b"},
      {"keys run out at the erase prompt", std::string("\r\0\x53", 3)},
  };
  TempDir dir;
  RunOptions inDir;
  inDir.cwd = dir.Path();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string keys = dir.WriteFile("keys", row.keys);
    RunResult result =
        RunProgram({"sh", "-c", ShellQuote(VANFONT_BINARY) + " <" + ShellQuote(keys)}, inDir);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 12u) << result.out;
    EXPECT_EQ(lines[11], std::string(34, ' ') + "VanFont 1.00");
    EXPECT_NE(lines[4].find("╦═╗  ╦  ╦ ╦══╗"), std::string::npos) << lines[4];
    EXPECT_EQ(result.err, "");
  }
}

}  // namespace
