// Running a program, or a piece of this one in a child process, and capturing
// what it printed and how it ended. Black-box tests of the real programs use
// these; standard output is a pipe, so the console comes out as plain text.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct RunResult {
  int exitCode = -1;  // -1 when the process did not exit normally (signal)
  std::string out;    // standard output
  std::string err;    // standard error
};

struct RunOptions {
  std::string cwd;                   // empty: the test's own directory
  std::vector<std::string> env;      // NAME=value, added to the minimal environment below
  bool unprivileged = false;         // as user nobody when the test runs as root
  std::vector<std::string> wrapper;  // argv put before the program (e.g. unshare ...)
};

// Runs argv[0] (searched along the test's own PATH) with an environment of
// PATH=/usr/bin:/bin, the sanitizer options of the test's environment and
// `options.env`; no standard input.
RunResult RunProgram(const std::vector<std::string>& argv, const RunOptions& options = {});

// Runs build/vfor with `parameters`. With options.unprivileged it runs a copy
// that user nobody can reach wherever the build folder lies.
RunResult RunVfor(const std::vector<std::string>& parameters, const RunOptions& options = {});

// Runs `body` in a forked child with standard output (and, when
// `mergeStandardError`, standard error in the same pipe) captured; a body
// that returns exits with 0.
RunResult RunInChild(const std::function<void()>& body, bool mergeStandardError = false);

// True when the test runs as root, so files it makes must be handed to the
// unprivileged user and permission tests need that user.
bool RunningAsRoot();
// The uid and gid that unprivileged runs use: nobody under root, else our own.
unsigned RunnerUid();
unsigned RunnerGid();
// True when a run with options.unprivileged really lacks root's powers.
bool CanRunUnprivileged();

// The stdout of a run as lines, without their "\n".
std::vector<std::string> Lines(const std::string& text);
