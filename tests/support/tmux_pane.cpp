/*
 * Drives a shell in a detached tmux session by running one tmux command for each action or query.
 * The constructor starts the server, asks for its socket path and checks that the session is
 * alive; the destructor kills the server and removes the socket. The waiting methods all go
 * through PollUntil, which repeats a query until it holds or the time is up.
 */
#include "tests/support/tmux_pane.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr auto kLongestWait = std::chrono::seconds(10);
// Each pane gets a server of its own: a server being killed may still hold
// its socket while the next one starts.
int panesStarted = 0;

// Runs a shell command and returns its standard output.
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  pclose(pipe);
  return out;
}

}  // namespace

// Inside single quotes sh takes everything literally except the quote itself, so the string is
// closed, an escaped quote added and the string reopened: it's becomes 'it'\''s'.
std::string ShellQuote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

bool TmuxPane::Available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// The process id in the socket name separates test programs that run side by side, the counter the
// panes of one program.
TmuxPane::TmuxPane(int columns, int lines, const std::vector<std::string>& environment)
    : socket_("vfor-pane-" + std::to_string(getpid()) + "-" + std::to_string(++panesStarted)) {
  std::string command =
      "new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(lines);
  std::string shell = "env";
  // Quoted here for the shell that tmux starts; the whole command is quoted again below for the
  // shell of popen, so PS1=$ with its blank survives both.
  for (const std::string& entry : environment) shell += " " + ShellQuote(entry);
  shell += " sh";
  Run(command + " " + ShellQuote(shell) + " && echo started");
  // Asked for now because the server can no longer answer once the destructor has killed it.
  socketPath_ = Format("#{socket_path}");
  // The word is echoed only if has-session succeeds, which turns its exit status into output that
  // Run can return.
  started_ = Run("has-session && echo alive").find("alive") != std::string::npos;
}

// tmux leaves its socket file behind.
TmuxPane::~TmuxPane() {
  Run("kill-server");
  if (!socketPath_.empty()) unlink(socketPath_.c_str());
}

// Blocks until the command ends. Reading /dev/null as the configuration keeps the user's tmux
// settings out of the tests.
std::string TmuxPane::Run(const std::string& arguments) {
  // A test run inside tmux must not talk to the user's own server.
  return Output("env -u TMUX tmux -u -L " + socket_ + " -f /dev/null " + arguments + " 2>&1");
}

void TmuxPane::TypeLine(const std::string& text) {
  // Without -l a text such as "Up" would be sent as the key of that name.
  Run("send-keys -l " + ShellQuote(text));
  Run("send-keys Enter");
}

void TmuxPane::Press(const std::vector<std::string>& keys) {
  std::string names;
  for (const std::string& key : keys) names += " " + ShellQuote(key);
  Run("send-keys" + names);
}

void TmuxPane::Resize(int columns, int lines) {
  Run("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(lines));
}

std::vector<std::string> TmuxPane::Screen(bool colours, int history) {
  std::string arguments = "capture-pane -p -S -" + std::to_string(history);
  if (colours) arguments += " -e";
  std::istringstream text(Run(arguments));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

// Asks at least once, and looks at the clock only between questions, so a slow query can run past
// the deadline. The steady clock ignores changes of the system time.
bool TmuxPane::PollUntil(const std::function<bool()>& done) {
  auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool TmuxPane::WaitFor(const std::string& text) {
  return PollUntil([&] {
    // Each line is searched by itself, so a text that wraps onto the next line isn't found.
    for (const std::string& line : Screen())
      if (line.find(text) != std::string::npos) return true;
    return false;
  });
}

std::string TmuxPane::Format(const std::string& format) {
  std::string value = Run("display -p " + ShellQuote(format));
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

bool TmuxPane::WaitForFormat(const std::string& format, const std::string& value) {
  return PollUntil([&] { return Format(format) == value; });
}

bool TmuxPane::WaitUntilInputRead() {
  // FIONREAD on the pane's terminal counts the input still waiting there. O_NOCTTY keeps the test
  // from acquiring it as its controlling terminal.
  int tty = open(Format("#{pane_tty}").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (tty < 0) return false;
  bool read = PollUntil([tty] {
    int unread = 0;
    return ioctl(tty, FIONREAD, &unread) == 0 && unread == 0;
  });
  close(tty);
  return read;
}

int TmuxPane::ForegroundChild() {
  int shellPid = std::atoi(Format("#{pane_pid}").c_str());
  std::ifstream children("/proc/" + std::to_string(shellPid) + "/task/" + std::to_string(shellPid) +
                         "/children");
  // Linux lists the child processes in this file. With none, the extraction fails and leaves 0;
  // with several, the first is returned.
  int child = 0;
  children >> child;
  return child;
}

std::vector<std::string> PaneEnvironment(const std::string& term) {
  return {"LANG=C.UTF-8", "TERM=" + term, "PS1=$ "};
}
