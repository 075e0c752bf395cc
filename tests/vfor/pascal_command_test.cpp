// The -p command from the outside: vfor run as a program on a plain text
// screen, and on an existing read-only output file, which it must not replace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kClosing = "  CB(7,0); WriteLn('');\r\nEND.   {End Program}\r\n";

RunOptions In(const TempDir& dir) {
  RunOptions options;
  options.cwd = dir.Path();
  options.unprivileged = true;
  return options;
}

std::string StatusLine(const RunResult& run) {
  std::vector<std::string> lines = Lines(run.out);
  return lines.empty() ? "" : lines.back();
}

TEST(PascalSourceCommand, WritesTheProgramOfTheScreen) {
  TempDir dir;
  dir.WriteFile("in.txt", "Hi 'x'\r\n");
  RunResult run = RunVfor({"-p", "in.txt", "T", "out.pas"}, In(dir));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(StatusLine(run), "STATUS: in.txt Converted To out.pas");
  std::string program = ReadWholeFile(dir / "out.pas");
  EXPECT_TRUE(program.starts_with("Program MyScreen;\r\nuses VFORLIB;\r\n")) << program;
  // Six cells, eight characters between the quotes: the cut falls two cells
  // before the end of the row.
  EXPECT_TRUE(program.ends_with("  SClear(7,0);\r\n  CB(7,0);\r\n  SWrite('Hi ''x''" +
                                std::string(72, ' ') + "');\r\n  SWrite('  ');\r\n" + kClosing))
      << program;
}

TEST(PascalSourceCommand, ReadOnlyOutputFileIsNotReplaced) {
  if (!CanRunUnprivileged()) GTEST_SKIP() << "no unprivileged user to run vfor as";
  TempDir dir;
  dir.WriteFile("in.txt", "Hi\r\n");
  // The file belongs to the user vfor runs as, who could make it writable
  // again if vfor tried to.
  dir.WriteFile("out.pas", "old program", 0444);
  RunResult run = RunVfor({"-p", "in.txt", "T", "out.pas"}, In(dir));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(StatusLine(run), "STATUS: Error Encountered While Trying To Save!");
  EXPECT_EQ(ReadWholeFile(dir / "out.pas"), "old program");
  EXPECT_EQ(FileMode(dir / "out.pas"), 0444);
}

}  // namespace
