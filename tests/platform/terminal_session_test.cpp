// The presenter in a real terminal (tmux panes), with both programs: the
// field cursor on terminals whose "very visible" cursor does not undo a hide,
// a terminal too small for the console, and signals inherited as ignored.
#include "platform/terminal_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/tmux_pane.h"
#include "tests/support/vanfont_pane.h"

namespace {

// 30 numbered rows for the viewer: two pages.
void WriteThirtyRows(const TempDir& dir) {
  std::ofstream file(dir / "thirty.txt", std::ios::binary);
  for (int row = 1; row <= 30; ++row) file << "Row " << (row < 10 ? "0" : "") << row << "\r\n";
}

std::string ViewerCommand(const TempDir& dir) {
  return "cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(VFOR_BINARY) + " -v thirty.txt T";
}

// tmux and screen send cvvis without the show that cnorm holds: the field's
// cursor stayed hidden after the main screen hid it.
TEST(TerminalSession, TheFieldCursorIsVisibleOnEveryTerminal) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  for (const char* term : {"tmux-256color", "screen", "xterm-256color"}) {
    SCOPED_TRACE(term);
    TempDir dir;
    TmuxPane pane(80, 25, PaneEnvironment(term));
    ASSERT_TRUE(pane.Started());
    pane.TypeLine("cd " + ShellQuote(dir.Path()) + " && " + ShellQuote(VANFONT_BINARY) +
                  "; echo VANFONT-''DONE");
    ASSERT_TRUE(PassVanfontTitle(pane));
    pane.Press({"Down", "Enter"});
    ASSERT_TRUE(pane.WaitFor("SAVE FONT INFO"));
    // Font name on row 9, file name on row 11, description on row 13.
    for (const char* row : {"8", "10", "12"}) {
      SCOPED_TRACE(row);
      ASSERT_TRUE(pane.WaitForFormat("#{cursor_y}", row));
      EXPECT_EQ(pane.Format("#{cursor_flag}"), "1");
      pane.Press({"Tab"});
    }
    pane.Press({"Escape"});
    ASSERT_TRUE(pane.WaitFor("Do you want to save now? (Y/N)"));
    pane.Press({"n"});
    ASSERT_TRUE(QuitVanfont(pane));
  }
}

// Keys typed into a terminal too small to show the screen once ended the
// viewer and quit vanfont unseen.
TEST(TerminalSession, KeysWaitWhileTheTerminalIsTooSmall) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  TempDir dir;
  WriteThirtyRows(dir);
  TmuxPane pane(60, 20, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine(ViewerCommand(dir) + "; echo VIEWER-''DONE");
  ASSERT_TRUE(pane.WaitFor("80x25 (it is 60x20)."));
  pane.Press({"Enter", "Enter", "Enter"});
  ASSERT_TRUE(pane.WaitUntilInputRead());
  pane.Resize(20, 10);
  ASSERT_TRUE(pane.WaitFor("80x25 (it is 20x10)."));
  std::vector<std::string> screen = pane.Screen();
  ASSERT_GE(screen.size(), 3u);
  EXPECT_EQ(screen[0], "Please enlarge the");
  EXPECT_EQ(screen[1], "terminal to at least");
  pane.Resize(80, 25);
  ASSERT_TRUE(pane.WaitFor("PRESS ENTER TO CONTINUE"));
  EXPECT_EQ(pane.Screen()[1], "Row 01") << "the first page is still shown";
  pane.Press({"Enter", "Enter"});
  ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));

  pane.Resize(60, 20);
  pane.TypeLine("clear; " + ShellQuote(VANFONT_BINARY) + "; echo VANFONT-''DONE");
  ASSERT_TRUE(pane.WaitFor("80x25 (it is 60x20)."));
  pane.Press({"Enter", "Escape", "y"});
  ASSERT_TRUE(pane.WaitUntilInputRead());
  pane.Resize(80, 25);
  ASSERT_TRUE(PassVanfontTitle(pane));
  ASSERT_TRUE(QuitVanfont(pane));
}

// The help screen's lines are 80 columns wide; a 60-column terminal wrapped
// each into two rows.
TEST(TerminalSession, TheConsoleAtExitIsCutToANarrowTerminal) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  TmuxPane pane(60, 40, PaneEnvironment());
  ASSERT_TRUE(pane.Started());
  pane.TypeLine("clear; " + ShellQuote(VFOR_BINARY) + "; echo HELP-''DONE");
  ASSERT_TRUE(pane.WaitFor("HELP-DONE"));
  std::vector<std::string> screen = pane.Screen();
  size_t title = 0;
  while (title < screen.size() && screen[title].find("Vantrel Frame Oracle") == std::string::npos)
    ++title;
  ASSERT_LT(title + 1, screen.size());
  EXPECT_NE(screen[title + 1].find("Freeware"), std::string::npos) << screen[title + 1];
}

// Whether the terminal on `ttyPath` is still in raw mode: no echo, no lines.
bool TerminalIsRaw(const std::string& ttyPath) {
  int tty = open(ttyPath.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (tty < 0) return false;
  termios modes{};
  bool got = tcgetattr(tty, &modes) == 0;
  close(tty);
  return got && (modes.c_lflag & (ECHO | ICANON)) == 0;
}

// Under nohup or trap '' INT the handler gave the terminal back, the ignored
// signal did nothing, and the program carried on in a cooked terminal.
TEST(TerminalSession, SignalsInheritedAsIgnoredStayIgnored) {
  if (!TmuxPane::Available()) GTEST_SKIP() << "tmux is not installed; no real terminal to test in";
  struct Case {
    const char* name;
    int signal;
  };
  const Case cases[] = {{"INT", SIGINT}, {"HUP", SIGHUP}, {"TERM", SIGTERM}, {"QUIT", SIGQUIT}};
  TempDir dir;
  WriteThirtyRows(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxPane pane(80, 25, PaneEnvironment());
    ASSERT_TRUE(pane.Started());
    pane.TypeLine(std::string("trap '' ") + c.name + "; " + ViewerCommand(dir) +
                  "; echo VIEWER-''DONE");
    ASSERT_TRUE(pane.WaitFor("PRESS ENTER TO CONTINUE"));
    int viewer = pane.ForegroundChild();
    ASSERT_GT(viewer, 0);
    ASSERT_EQ(kill(viewer, c.signal), 0);
    // The signal is handled (or not) before the viewer can read the Enter.
    pane.Press({"Enter"});
    ASSERT_TRUE(pane.WaitFor("- END OF FILE -"));
    EXPECT_TRUE(TerminalIsRaw(pane.Format("#{pane_tty}")));
    pane.Press({"Enter"});
    ASSERT_TRUE(pane.WaitFor("VIEWER-DONE"));
  }
}

}  // namespace
