// The -p command from the outside: vfor run as a program on a plain text
// screen, and on an existing read-only output file, which it must not replace.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/support/program_runs.h"

namespace {

const std::string kClosing = "  CB(7,0); WriteLn('');\r\nEND.   {End Program}\r\n";

std::string SaveCommand(const ScratchDir& dir) {
  return "cd " + ShellQuote(dir.Path().string()) + " && " + ShellQuote(VFOR_BINARY) +
         " -p in.txt T out.pas";
}

TEST(PascalSourceCommand, WritesTheProgramOfTheScreen) {
  ScratchDir dir;
  WriteFileBytes(dir / "in.txt", "Hi 'x'\r\n");
  CommandResult run = RunCommand(SaveCommand(dir));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  std::string program = ReadFileBytes(dir / "out.pas");
  EXPECT_TRUE(program.starts_with("Program MyScreen;\r\nuses VFORLIB;\r\n")) << program;
  // Six cells, eight characters between the quotes: the cut falls two cells
  // before the end of the row.
  EXPECT_TRUE(program.ends_with("  SClear(7,0);\r\n  CB(7,0);\r\n  SWrite('Hi ''x''" +
                                std::string(72, ' ') + "');\r\n  SWrite('  ');\r\n" + kClosing))
      << program;
}

TEST(PascalSourceCommand, ReadOnlyOutputFileIsNotReplaced) {
  ScratchDir dir;
  WriteFileBytes(dir / "in.txt", "Hi\r\n");
  WriteFileBytes(dir / "out.pas", "old program");
  chmod((dir / "out.pas").c_str(), 0444);
  std::string command = SaveCommand(dir);
  if (geteuid() == 0) {
    // Root writes read-only files anyway: run as the unprivileged user, who
    // owns the file and so could make it writable if vfor tried to.
    chmod(dir.Path().c_str(), 0777);
    chmod((dir / "in.txt").c_str(), 0644);
    ASSERT_EQ(chown((dir / "out.pas").c_str(), 65534, 65534), 0);
    const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (RunCommand(asNobody + "test -x " + ShellQuote(VFOR_BINARY)).exitCode != 0)
      GTEST_SKIP() << "the unprivileged user (65534) cannot run " << VFOR_BINARY
                   << " (setpriv missing or the build folder is closed to it)";
    command = asNobody + "sh -c " + ShellQuote(command);
  }
  CommandResult run = RunCommand(command);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(ReadFileBytes(dir / "out.pas"), "old program");
  struct stat info {};
  ASSERT_EQ(stat((dir / "out.pas").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0444u);
}

}  // namespace
