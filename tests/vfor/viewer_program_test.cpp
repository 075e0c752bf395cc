// vfor -v run without a terminal: every pause takes the end of the input as
// Enter, and the last page is what the program leaves on standard output.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(ViewerProgram, WithoutATerminalThePagesPassAndTheLastOneIsPrinted) {
  TempDir dir;
  std::string rows;
  for (int row = 1; row <= 30; ++row) {
    char label[16];
    std::snprintf(label, sizeof label, "Row %02d\r\n", row);
    rows += label;
  }
  dir.WriteFile("thirty.txt", rows);
  RunOptions options;
  options.cwd = dir.Path();
  RunResult result = RunVfor({"-v", "thirty.txt", "T"}, options);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "");
  std::vector<std::string> expected = {
      "Vantrel v3.0 Frame Oracle File Viewer \u2502 FileName: thirty.txt"};
  for (int row = 9; row <= 30; ++row) {
    char label[16];
    std::snprintf(label, sizeof label, "Row %02d", row);
    expected.push_back(label);
  }
  EXPECT_EQ(Lines(result.out), expected);
}

}  // namespace
