// Timing of runs and processes for the site benchmark.
#include "timing.h"

#include <algorithm>
#include <chrono>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so that the child gets this program's environment.
extern char** environ;

namespace zindora::bench {

namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

double CpuSeconds(const rusage& usage) { return Seconds(usage.ru_utime) + Seconds(usage.ru_stime); }

// RUSAGE_SELF counts this process's own threads but not the processes it spawns, whose time
// RunProcess takes from wait4 instead.
double OwnCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return CpuSeconds(usage);
}

}  // namespace

TTime Measure(const std::function<void()>& work, const std::function<void()>& prepare) {
  // `prepare` runs before sync(), so whatever it removes or writes is flushed before the clock
  // starts.
  if (prepare) prepare();
  sync();
  const double cpuStart = OwnCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  work();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {wall, OwnCpuSeconds() - cpuStart};
}

TTime RunProcess(const std::vector<std::string>& args, const std::filesystem::path& log, int& exitStatus) {
  // Set to -1 first, so every early return leaves it at -1; those returns give a TTime of zeros.
  exitStatus = -1;
  std::vector<char*> argv;
  // posix_spawnp takes non-const pointers; they point into `args`, which outlives the call.
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // posix_spawn rather than fork: the benchmark holds big projects in memory, and copying its
  // page tables would be charged to the run.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output is opened on the log and standard error is duplicated onto it,
  // so both go into one truncated file.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  sync();
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (!started) return {};
  int status = 0;
  rusage usage{};
  // wait4 returns the rusage of this child alone, covering all of its threads.
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A child killed by a signal is not WIFEXITED, so `exitStatus` stays -1.
  if (WIFEXITED(status)) exitStatus = WEXITSTATUS(status);
  return {wall, CpuSeconds(usage)};
}

// Takes the vector by value so it can sort it. Empty gives 0. With an even count it averages the
// two middle values: {1, 4, 2, 3} sorts to 1 2 3 4, mid = 2, result (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Wall and CPU medians are taken separately, so they may come from different runs.
TTime Median(const std::vector<TTime>& times) {
  std::vector<double> wall, cpu;
  for (const TTime& t : times) {
    wall.push_back(t.Wall);
    cpu.push_back(t.Cpu);
  }
  return {Median(wall), Median(cpu)};
}

}  // namespace zindora::bench
