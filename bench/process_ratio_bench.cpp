// The whole-process cost of one `vfor -c` against `cp` on the same typical
// screen file: each iteration starts both as real processes (spawn, run, wait),
// output to /dev/null, and times each. The counter "ratio" is vfor over cp.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Runs the program with its standard output and error on /dev/null; the
// exit status, or -1 when it could not start.
int RunProcess(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid;
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double SecondsOf(const std::vector<std::string>& arguments, int& status) {
  auto start = std::chrono::steady_clock::now();
  status = RunProcess(arguments);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_VforConvertAgainstCp(benchmark::State& state) {
  std::string input = VFOR_CORPUS_DIR "/rgd/retrotxtgo__TCC.RG";
  std::string folder =
      std::filesystem::temp_directory_path() / ("vfor-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::vector<std::string> vfor = {VFOR_BINARY, "-c", input, "R", folder + "/OUT.WC3", "W"};
  std::vector<std::string> cp = {"/bin/cp", input, folder + "/COPY.RG"};
  double vforSeconds = 0, cpSeconds = 0;
  for (auto _ : state) {
    int vforStatus = 0, cpStatus = 0;
    cpSeconds += SecondsOf(cp, cpStatus);
    vforSeconds += SecondsOf(vfor, vforStatus);
    if (vforStatus != 0 || cpStatus != 0) {
      state.SkipWithError("a process failed");
      break;
    }
  }
  std::filesystem::remove_all(folder);
  double runs = static_cast<double>(state.iterations());
  state.counters["vfor_us"] = vforSeconds / runs * 1e6;
  state.counters["cp_us"] = cpSeconds / runs * 1e6;
  state.counters["ratio"] = cpSeconds > 0 ? vforSeconds / cpSeconds : 0;
}
BENCHMARK(BM_VforConvertAgainstCp)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
