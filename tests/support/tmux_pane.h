// A real terminal for end-to-end tests: a detached tmux session of its own
// (private server socket) whose one pane runs a shell. Tests type into it and
// read the screen back, waiting on the screen's content with a bounded poll.
#pragma once

#include <functional>
#include <string>
#include <vector>

class TmuxPane {
 public:
  // True when a tmux program can be run.
  static bool Available();

  // Starts an interactive sh in a pane of `columns` x `lines` with the
  // environment entries (NAME=value) given. Check Started().
  TmuxPane(int columns, int lines, const std::vector<std::string>& environment);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  bool Started() const { return started_; }
  // Types `text` literally, then presses Enter.
  void TypeLine(const std::string& text);
  // Presses keys by tmux's names ("Escape", "Up", "F1", "Enter", "q").
  void Press(const std::vector<std::string>& keys);
  void Resize(int columns, int lines);

  // The visible screen, one string per line, after up to `history` lines
  // that scrolled off its top; with `colours` tmux's SGR sequences are kept.
  std::vector<std::string> Screen(bool colours = false, int history = 0);
  // Polls the screen (every 20 ms, for at most 10 s) until some line holds
  // `text`; false on timeout.
  bool WaitFor(const std::string& text);
  // tmux's value of a format such as "#{cursor_flag}" for the pane, without
  // the line end.
  std::string Format(const std::string& format);
  // Polls (as WaitFor) until Format(format) is `value`; false on timeout.
  bool WaitForFormat(const std::string& format, const std::string& value);
  // Polls (as WaitFor) until the program in the pane has read every byte
  // typed so far; false on timeout. For keys that must leave no trace.
  bool WaitUntilInputRead();
  // The process id of the program that the pane's shell is running, or 0.
  int ForegroundChild();

 private:
  std::string Run(const std::string& arguments);
  // Asks `done` every 20 ms for at most 10 s; true once it says so.
  bool PollUntil(const std::function<bool()>& done);

  std::string socket_;
  std::string socketPath_;
  bool started_ = false;
};

// Quotes a word for sh.
std::string ShellQuote(const std::string& word);

// The environment the tests' panes run in: a UTF-8 locale, the terminal type
// `term` and a plain "$ " prompt.
std::vector<std::string> PaneEnvironment(const std::string& term = "tmux-256color");
