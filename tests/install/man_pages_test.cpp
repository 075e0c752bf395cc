// The hand-written man pages format without a warning: groff reports every
// unknown macro, bad escape or stray request that would spoil the page that
// man shows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_program.h"

namespace {

// Any exit code but 0 counts as groff being absent, and the tests below are then skipped, not
// failed.
bool HaveGroff() { return RunProgram({"groff", "--version"}).exitCode == 0; }

class ManPage : public testing::TestWithParam<const char*> {};

TEST_P(ManPage, FormatsWithoutWarnings) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is not installed";
  std::string page = std::string(VFOR_SOURCE_DIR) + "/man/" + GetParam();
  // -ww turns on every warning and -z suppresses the formatted page. groff can warn and still exit
  // with 0, so the error output must be empty as well.
  RunResult result = RunProgram({"groff", "-man", "-ww", "-z", page});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err, "");
}

TEST_P(ManPage, HasItsNameAndEverySection) {
  if (!HaveGroff()) GTEST_SKIP() << "groff is not installed";
  std::string page = std::string(VFOR_SOURCE_DIR) + "/man/" + GetParam();
  // Cuts the last two characters, so "vfor.1" becomes "vfor". This relies on a one-digit section
  // number.
  std::string program = std::string(GetParam()).substr(0, std::string(GetParam()).size() - 2);
  RunOptions options;
  options.env = {"LC_ALL=C.UTF-8"};
  // The -P options make the terminal driver leave out bold, underlining and escape sequences, so
  // the searches below run on plain text.
  RunResult result = RunProgram({"groff", "-man", "-Tutf8", "-P-cbou", page}, options);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The space after the name keeps a longer name with the same beginning from matching.
  EXPECT_NE(result.out.find("NAME\n       " + program + " "), std::string::npos) << result.out;
  for (const char* section : {"SYNOPSIS", "DESCRIPTION", "FILES", "ENVIRONMENT", "EXIT STATUS",
                              "EXAMPLES", "DIFFERENCES FROM THE DOS PROGRAM"})
    EXPECT_NE(result.out.find(std::string("\n") + section + "\n"), std::string::npos) << section;
}

INSTANTIATE_TEST_SUITE_P(Pages, ManPage, testing::Values("vfor.1", "vanfont.1", "vanbanner.1"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // GoogleTest does not allow a dot in a test name, so "vfor.1" is cut to
                           // "vfor".
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
