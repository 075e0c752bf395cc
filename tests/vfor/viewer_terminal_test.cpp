// vfor -v end to end in a real terminal (a tmux pane of 80x25): the page at a
// pause with its colours, keys that must do nothing, a window too small, the
// console left above the shell's prompt, and a sane terminal afterwards, also
// after a signal; Ctrl-C ending the viewer, and a terminal type it cannot drive.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"

namespace {

const std::string kTitleLine = "Vantrel v3.0 Frame Oracle File Viewer \u2502 FileName: thirty.txt";

class ViewerTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxPane::Available())
      GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
    // 30 rows; row 1 also holds a block (219), a bell (7) and a backspace (8)
    // byte, which must show as their glyphs.
    std::ofstream file(dir_ + "/thirty.txt", std::ios::binary);
    for (int row = 1; row <= 30; ++row) {
      char label[16];
      std::snprintf(label, sizeof label, "Row %02d", row);
      file << label << (row == 1 ? " \xDB\x07\x08" : "") << "\r\n";
    }
  }

  // Runs vfor in the pane (after `prefix`, shell words), then records its exit
  // code, the terminal's modes and a marker.
  void StartViewer(TmuxPane& pane, const std::string& prefix = "") {
    pane.TypeLine("cd " + ShellQuote(dir_) + " && " + prefix + ShellQuote(VFOR_BINARY) +
                  " -v thirty.txt T; echo $? >status.txt; stty -a >stty.txt; echo VIEWER-''DONE");
  }

  int ExitCode() {
    int code = -1;
    std::ifstream(dir_ + "/status.txt") >> code;
    return code;
  }

  // The words of `stty -a` after the run.
  std::vector<std::string> TerminalModes() {
    std::ifstream file(dir_ + "/stty.txt");
    std::vector<std::string> words;
    for (std::string word; file >> word;) words.push_back(word);
    return words;
  }

  void ExpectSaneModes() {
    std::vector<std::string> modes = TerminalModes();
    ASSERT_FALSE(modes.empty()) << "the shell did not run stty after the viewer";
    for (const char* mode : {"icanon", "echo", "isig"})
      EXPECT_NE(std::find(modes.begin(), modes.end(), mode), modes.end())
          << "stty -a lacks " << mode << " (raw mode left behind)";
  }

  TempDir temp_;
  const std::string dir_ = temp_.Path();
};

TEST_F(ViewerTerminal, PagesKeysAndTheConsoleLeftBehind) {
  TmuxPane pane(80, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  StartViewer(pane);
  ASSERT_TRUE(pane.WaitFor("PRESS ENTER TO CONTINUE"));

  std::vector<std::string> screen = pane.Screen();
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_EQ(screen[0], kTitleLine);
  EXPECT_EQ(screen[1], "Row 01 \u2588\u2022\u25D8");
  EXPECT_EQ(screen[22], "Row 22");
  EXPECT_EQ(screen[23], "");
  EXPECT_EQ(screen[24], std::string(27, ' ') + "PRESS ENTER TO CONTINUE");
  // White on blue bars, the yellow separator, light grey rows on black.
  std::vector<std::string> colours = pane.Screen(true);
  EXPECT_EQ(colours[0].rfind("\x1b[97m\x1b[44mVantrel", 0), 0u) << colours[0];
  EXPECT_NE(colours[0].find("\x1b[93m\u2502\x1b[97m"), std::string::npos) << colours[0];
  EXPECT_NE(colours[1].find("\x1b[37m\x1b[40mRow 01"), std::string::npos) << colours[1];
  EXPECT_NE(colours[24].find("\x1b[44m"), std::string::npos) << colours[24];

  // None of these may continue: had one done so, the next Enter would end
  // the viewer and the end-of-file pause would never be seen.
  pane.Press({"Escape", "q", "Up", "F1", "S-F2", "C-z", "Enter"});
  ASSERT_TRUE(pane.WaitFor("- END OF FILE -"));
  screen = pane.Screen();
  EXPECT_EQ(screen[1], "Row 09");
  EXPECT_EQ(screen[22], "Row 30");

  // Too small a window asks to be enlarged, and the page comes back after.
  pane.Resize(70, 20);
  ASSERT_TRUE(pane.WaitFor("Please enlarge the terminal to at least 80x25"));
  pane.Resize(80, 25);
  ASSERT_TRUE(pane.WaitFor("- END OF FILE -"));
  EXPECT_EQ(pane.Screen()[0], kTitleLine);

  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));
  // The console's lines above its cursor stay, then the shell goes on below.
  screen = pane.Screen(false, 10);
  auto title = std::find(screen.begin(), screen.end(), kTitleLine);
  ASSERT_NE(title, screen.end());
  size_t at = static_cast<size_t>(title - screen.begin());
  ASSERT_GE(screen.size(), at + 25);
  EXPECT_EQ(screen[at + 1], "Row 09");
  EXPECT_EQ(screen[at + 22], "Row 30");
  EXPECT_EQ(screen[at + 23], "");
  EXPECT_EQ(screen[at + 24], "VIEWER-DONE");
  EXPECT_NE(pane.Screen(true, 10)[at].find("44m"), std::string::npos)
      << "the title bar keeps its blue";
  ExpectSaneModes();
}

// Bright colours, backgrounds and blink as the terminal receives them, from a
// small ANSI screen: light red on blue, then brown blinking.
TEST_F(ViewerTerminal, ColoursAndBlinkReachTheTerminal) {
  std::ofstream(dir_ + "/colours.ans", std::ios::binary)
      << "Plain \x1b[1;31;44mR\x1b[0;5;33mY\x1b[0m end\r\n";
  TmuxPane pane(80, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("cd " + ShellQuote(dir_) + " && " + ShellQuote(VFOR_BINARY) + " -v colours.ans A");
  ASSERT_TRUE(pane.WaitFor("- END OF FILE -"));
  std::vector<std::string> screen = pane.Screen(true);
  ASSERT_EQ(screen.size(), 25u);
  EXPECT_NE(screen[22].find("Plain \x1b[91m\x1b[44mR\x1b[5m\x1b[33m\x1b[40mY"), std::string::npos)
      << screen[22];
  pane.Press({"Enter"});
}

TEST_F(ViewerTerminal, SignalsGiveTheTerminalBack) {
  struct Case {
    const char* name;
    int signal;
  };
  const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"a crash: SIGSEGV", SIGSEGV}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxPane pane(80, 25, PaneEnvironment());
    ASSERT_TRUE(pane.Started());
    std::remove((dir_ + "/stty.txt").c_str());
    StartViewer(pane);
    ASSERT_TRUE(pane.WaitFor("PRESS ENTER TO CONTINUE"));
    int viewer = pane.ForegroundChild();
    ASSERT_GT(viewer, 0);
    ASSERT_EQ(kill(viewer, c.signal), 0);
    ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));
    ExpectSaneModes();
  }
}

// Ctrl-C, typed or sent as SIGINT, ends the viewer at the first pause: exit
// code 130, the console as it stood printed above the prompt, no status line.
TEST_F(ViewerTerminal, CtrlCEndsTheViewer) {
  const char* cases[] = {"the key", "SIGINT from elsewhere"};
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    TmuxPane pane(80, 25, PaneEnvironment());
    ASSERT_TRUE(pane.Started());
    std::remove((dir_ + "/stty.txt").c_str());
    StartViewer(pane);
    ASSERT_TRUE(pane.WaitFor("PRESS ENTER TO CONTINUE"));
    if (name == cases[0]) {
      pane.Press({"C-c"});
    } else {
      int viewer = pane.ForegroundChild();
      ASSERT_GT(viewer, 0);
      ASSERT_EQ(kill(viewer, SIGINT), 0);
    }
    ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));
    EXPECT_EQ(ExitCode(), 130);
    std::vector<std::string> screen = pane.Screen(false, 10);
    auto title = std::find(screen.begin(), screen.end(), kTitleLine);
    ASSERT_NE(title, screen.end());
    size_t at = static_cast<size_t>(title - screen.begin());
    ASSERT_GE(screen.size(), at + 26);
    EXPECT_EQ(screen[at + 1], "Row 01 \u2588\u2022\u25D8");
    EXPECT_EQ(screen[at + 22], "Row 22");
    EXPECT_EQ(screen[at + 24], std::string(27, ' ') + "PRESS ENTER TO CONTINUE");
    EXPECT_EQ(screen[at + 25], "VIEWER-DONE");
    for (const std::string& line : screen) EXPECT_EQ(line.find("STATUS"), std::string::npos);
    ExpectSaneModes();
  }
}

// A parent that ignores SIGINT keeps Ctrl-C an ordinary key: it does not end
// the viewer, and the next Enter goes on to the last page.
TEST_F(ViewerTerminal, CtrlCIsAKeyWhenInterruptsAreIgnored) {
  TmuxPane pane(80, 25, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("trap '' INT");
  StartViewer(pane);
  ASSERT_TRUE(pane.WaitFor("PRESS ENTER TO CONTINUE"));
  pane.Press({"C-c", "Enter"});
  ASSERT_TRUE(pane.WaitFor("- END OF FILE -"));
  pane.Press({"Enter"});
  ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));
  EXPECT_EQ(ExitCode(), 0);
}

// A terminal type that the presenter cannot drive: one line on standard
// error, then the run of a viewer without a terminal (Enter at each pause from
// standard input, the last page printed as text).
TEST_F(ViewerTerminal, UnknownTerminalTypeShowsThePageAsText) {
  struct Case {
    const char* name;
    const char* prefix;
    const char* message;
  };
  const Case cases[] = {
      {"unknown", "TERM=dumb-nonexistent ",
       "vfor: unknown terminal type \"dumb-nonexistent\"; the page is shown as text."},
      {"empty", "TERM= ", "vfor: unknown terminal type \"\"; the page is shown as text."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxPane pane(80, 25, PaneEnvironment());
    ASSERT_TRUE(pane.Started());
    pane.TypeLine("clear");
    StartViewer(pane, c.prefix);
    ASSERT_TRUE(pane.WaitFor("the page is shown as text"));
    std::vector<std::string> screen = pane.Screen();
    EXPECT_EQ(std::count(screen.begin(), screen.end(), c.message), 1);
    pane.Press({"Enter", "Enter"});
    ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));
    EXPECT_EQ(ExitCode(), 0);
    screen = pane.Screen(false, 40);
    auto title = std::find(screen.begin(), screen.end(), kTitleLine);
    ASSERT_NE(title, screen.end());
    size_t at = static_cast<size_t>(title - screen.begin());
    ASSERT_GE(screen.size(), at + 23);
    EXPECT_EQ(screen[at + 1], "Row 09");
    EXPECT_EQ(screen[at + 22], "Row 30");
  }
}

}  // namespace
