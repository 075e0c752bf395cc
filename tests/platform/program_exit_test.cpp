// Both ways out show the console first; the runtime error halt then reports
// on standard error and exits with its code.
#include "platform/program_exit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>

#include "platform/text_console.h"
#include "tests/support/run_program.h"

namespace {

TEST(ProgramExit, EndProgramShowsTheConsoleAndExits) {
  RunResult result = RunInChild([] {
    Console().Reset();
    Console().WriteLine("last words");
    EndProgram(3);
  });
  EXPECT_EQ(result.exitCode, 3);
  EXPECT_EQ(result.out, "last words\n");
  EXPECT_EQ(result.err, "");
}

TEST(ProgramExit, RuntimeErrorComesAfterTheConsole) {
  RunResult result = RunInChild(
      [] {
        Console().Reset();
        Console().Write("on screen");
        HaltWithRuntimeError(204);
      },
      /*mergeStandardError=*/true);
  EXPECT_EQ(result.exitCode, 204);
  EXPECT_TRUE(std::regex_match(
      result.out, std::regex("on screen\nRuntime error 204 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n")))
      << result.out;
}

}  // namespace

namespace {

TEST(ProgramExit, AReaderThatLeftEarlyDoesNotChangeTheExitCode) {
  RunResult result = RunInChild([] {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) _exit(90);
    ::close(pipeFds[0]);  // nobody will read what follows
    ::dup2(pipeFds[1], STDOUT_FILENO);
    Console().Reset();
    Console().Write(std::string(3000, 'x'));
    EndProgram(7);
  });
  EXPECT_EQ(result.exitCode, 7);  // not killed by SIGPIPE
}

}  // namespace
