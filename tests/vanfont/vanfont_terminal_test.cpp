// vanfont end to end in a real terminal (a tmux pane of 80x25): the title
// screen, Enter, the main menu, Esc and Y; the farewell picture stays in the
// pane with the shell's prompt from its row 15 on, the exit code is 0 and the
// terminal is sane afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"

namespace {

TEST(VanFontTerminal, TitleMenuQuitAndTheFarewellLeftBehind) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  TempDir dir;
  TmuxPane pane(80, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("cd " + ShellQuote(dir.Path()) + " && clear && " + ShellQuote(VANFONT_BINARY) +
                "; echo VANFONT-''DONE rc=$?; stty -a >stty.txt");

  ASSERT_TRUE(pane.WaitFor("press <ENTER> to continue"));
  std::vector<std::string> screen = pane.Screen();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_NE(screen[4].find("VANTREL SOFTWARE  PRESENTS"), std::string::npos) << screen[4];
  EXPECT_NE(screen[6].find("██┐   ██┐"), std::string::npos) << screen[6];
  pane.Press({"Enter"});

  ASSERT_TRUE(pane.WaitFor("Load Font File"));
  screen = pane.Screen();
  EXPECT_NE(screen[1].find("VanFont r1.0"), std::string::npos) << screen[1];
  EXPECT_NE(screen[22].find("1┌ 2┐ 3└ 4┘ 5─ 6│ 7├ 8┤ 9┴ 10┬"), std::string::npos) << screen[22];
  EXPECT_NE(screen[17].find("Cursor Control Keys:"), std::string::npos) << screen[17];

  // Ctrl-C is an ordinary key here (unsaved work): had it ended the program,
  // the quit prompt would never come.
  pane.Press({"C-c", "Escape"});
  ASSERT_TRUE(pane.WaitFor("Do you want to quit now? (Y/N)"));
  pane.Press({"y"});
  ASSERT_TRUE(pane.WaitFor("VANFONT-DONE"));

  screen = pane.Screen();
  auto signOff = std::find_if(screen.begin(), screen.end(), [](const std::string& line) {
    return line.find("VanFont 1.00") != std::string::npos;
  });
  ASSERT_NE(signOff, screen.end()) << "the farewell picture stays in the pane";
  size_t row12 = static_cast<size_t>(signOff - screen.begin());
  ASSERT_GE(row12, 9u);
  EXPECT_EQ(row12, 11u) << "the pane was cleared, so the picture stands in the console's own rows";
  size_t row3 = row12 - 9;
  EXPECT_NE(screen[row3].find("▄▄▄▄▄▄▄"), std::string::npos) << screen[row3];
  EXPECT_NE(screen[row3 + 4].find("▐███████████████▌"), std::string::npos) << screen[row3 + 4];
  EXPECT_NE(screen[row3 + 2].find("╦═╗  ╦  ╦ ╦══╗"), std::string::npos) << screen[row3 + 2];
  // Rows 13 and 14 of the console are blank; the shell goes on in row 15.
  ASSERT_GT(screen.size(), row12 + 3);
  EXPECT_EQ(screen[row12 + 1], "");
  EXPECT_EQ(screen[row12 + 2], "");
  EXPECT_EQ(screen[row12 + 3], "VANFONT-DONE rc=0");

  std::ifstream file(dir / "stty.txt");
  std::vector<std::string> modes;
  for (std::string word; file >> word;) modes.push_back(word);
  ASSERT_FALSE(modes.empty()) << "the shell did not run stty after vanfont";
  for (const char* mode : {"icanon", "echo", "isig"})
    EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end())
        << "stty -a lacks " << mode << " (raw mode left behind)";
}

}  // namespace
