// vanbanner in a real terminal (a tmux pane): the terminal's width is the
// default width, and colours reach the screen.
#include <gtest/gtest.h>

#include "tests/support/tmux_pane.h"

namespace {

TEST(BannerTerminalTest, WrapsAtThePaneWidthAndColours) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  TmuxPane pane(40, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  // HELLO is 29 columns and HI 9: together with a space they pass 40.
  pane.TypeLine("clear && " + ShellQuote(VANBANNER_BINARY) +
                " -c --colour 12 HELLO HI; echo BANNER-''DONE rc=$?");
  ASSERT_TRUE(pane.WaitFor("BANNER-DONE"));
  std::vector<std::string> screen = pane.Screen();
  ASSERT_GE(screen.size(), 10u);
  EXPECT_EQ(screen[0], "     █   █ █▀▀▀▀ █     █     ▄▀▀▀▄");
  EXPECT_EQ(screen[4], "               █   █ ▀█▀");
  EXPECT_EQ(screen[8], "BANNER-DONE rc=0");
  std::vector<std::string> coloured = pane.Screen(true);
  EXPECT_NE(coloured[4].find("\x1b[91m"), std::string::npos) << coloured[4];
}

}  // namespace
