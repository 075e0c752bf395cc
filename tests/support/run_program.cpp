// fork/exec with both output streams captured through poll, so that a child
// which fills one pipe while we wait on the other cannot stall the test.
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

constexpr unsigned kNobody = 65534;

// The child sees a fixed PATH and the sanitizer options, not the rest of our environment. An extra
// entry replaces an earlier one of the same name, so "PATH=/x" drops the default.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> env = {"PATH=/usr/bin:/bin"};
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
    if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
  for (const std::string& entry : extra) {
    std::string name = entry.substr(0, entry.find('='));
    std::erase_if(env, [&](const std::string& e) { return e.substr(0, e.find('=')) == name; });
    env.push_back(entry);
  }
  return env;
}

// Reads both pipes to their end, then reaps the child.
RunResult Collect(pid_t pid, int outFd, int errFd) {
  RunResult result;
  pollfd fds[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  // A negative errFd means that there is just one pipe to read.
  int open = errFd >= 0 ? 2 : 1;
  while (open > 0) {
    if (::poll(fds, errFd >= 0 ? 2 : 1, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      // Any event leads to a read, a hang-up too: the read then returns 0, which closes the pipe
      // below.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char chunk[4096];
      ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
      if (got > 0) {
        sinks[i]->append(chunk, static_cast<size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        // poll skips negative descriptors, so a finished pipe no longer wakes the loop while the
        // other is still open.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // Waiting comes after reading, since a child blocked on a full pipe would never exit.
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A copy of the program in a folder of its own under /tmp, reachable by any
// user even when the build folder lies under a private home. Removed at exit
// by the process that made it (not by forked children that exit).
class ReachableCopy {
 public:
  // mkdtemp makes the folder accessible to its owner alone, hence the change to 0755. If it fails,
  // Path() stays empty.
  explicit ReachableCopy(const std::string& program) {
    char pattern[] = "/tmp/vfor-bin-XXXXXX";
    if (!::mkdtemp(pattern)) return;
    folder_ = pattern;
    ::chmod(folder_.c_str(), 0755);
    path_ = folder_ + "/" + std::filesystem::path(program).filename().string();
    std::filesystem::copy_file(program, path_);
    ::chmod(path_.c_str(), 0755);
    owner_ = ::getpid();
  }
  ~ReachableCopy() {
    if (!folder_.empty() && ::getpid() == owner_) std::filesystem::remove_all(folder_);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_, path_;
  pid_t owner_ = 0;
};

}  // namespace

bool RunningAsRoot() { return ::geteuid() == 0; }
// For root this is the uid that RunProgram passes to setpriv as a literal, so the two numbers must
// stay equal.
unsigned RunnerUid() { return RunningAsRoot() ? kNobody : ::geteuid(); }
unsigned RunnerGid() { return RunningAsRoot() ? kNobody : ::getegid(); }

bool CanRunUnprivileged() {
  // The trial run happens once per process and its answer is kept.
  static const bool can = [] {
    if (!RunningAsRoot()) return true;
    RunOptions options;
    options.unprivileged = true;
    return RunProgram({"true"}, options).exitCode == 0;
  }();
  return can;
}

RunResult RunProgram(const std::vector<std::string>& argv, const RunOptions& options) {
  // The wrapper comes first, so it starts setpriv, which drops the rights and then starts the
  // program.
  std::vector<std::string> full = options.wrapper;
  if (options.unprivileged && RunningAsRoot()) {
    for (const char* part : {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"})
      full.push_back(part);
  }
  full.insert(full.end(), argv.begin(), argv.end());
  std::vector<std::string> env = ChildEnvironment(options.env);

  int outPipe[2], errPipe[2];
  // The pipe ends close on exec, but the dup2 copies on descriptors 1 and 2 do not inherit that
  // flag and stay open for the program.
  if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) return {};
  // Output still buffered at the fork would exist in both processes and could be written twice.
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    int null = ::open("/dev/null", O_RDONLY);
    ::dup2(null, STDIN_FILENO);
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::dup2(errPipe[1], STDERR_FILENO);
    // The directory changes before the exec, so a relative program path is resolved from `cwd`.
    if (!options.cwd.empty() && ::chdir(options.cwd.c_str()) != 0) _exit(126);
    // These pointers borrow from `full` and `env`, which must stay unchanged until the exec.
    std::vector<char*> args, envp;
    for (const std::string& a : full) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    ::execvpe(args[0], args.data(), envp.data());
    // Reached only when the exec failed; the message arrives in the result's `err`, with exit code
    // 127.
    std::fprintf(stderr, "cannot run %s: %s\n", args[0], std::strerror(errno));
    _exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // Our write ends must be closed by now: while one is open, the reads never see the end and
  // Collect would not return.
  return Collect(pid, outPipe[0], errPipe[0]);
}

RunResult RunVfor(const std::vector<std::string>& parameters, const RunOptions& options) {
  std::string program = VFOR_BINARY;
  if (options.unprivileged && RunningAsRoot()) {
    // Being static, one copy serves all later calls and is removed at exit.
    static ReachableCopy copy(program);
    program = copy.Path();
  }
  std::vector<std::string> argv = {program};
  argv.insert(argv.end(), parameters.begin(), parameters.end());
  return RunProgram(argv, options);
}

// Runs `body` in a forked copy of this process, without an exec. When the streams are merged, both
// arrive in `out` and `err` stays empty.
RunResult RunInChild(const std::function<void()>& body, bool mergeStandardError) {
  int outPipe[2], errPipe[2];
  if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0) return {};
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::dup2(mergeStandardError ? outPipe[1] : errPipe[1], STDERR_FILENO);
    body();
    // _exit does not flush stdio, so this must come first; it also skips the exit handlers and
    // static destructors inherited from the parent.
    std::fflush(nullptr);
    _exit(0);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  return Collect(pid, outPipe[0], errPipe[0]);
}

// A final line end adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives "a", ""
// and "b", and "" gives nothing.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}
