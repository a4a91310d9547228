#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zindora::bench {

// Wall-clock and CPU seconds (user and system) of one run.
struct TTime {
  double Wall = 0;
  double Cpu = 0;
};

// Runs `work` once after `prepare` (untimed) and after the data of the runs before reached the
// disk, so that no run pays for the write-back of another. The CPU time is the program's own.
TTime Measure(const std::function<void()>& work, const std::function<void()>& prepare = {});

// Runs a program as a process (`args[0]` searched on the path), its output and error output into
// `log`, after the data of the runs before reached the disk. The CPU time is the process's own,
// all its threads. `exitStatus` is its exit status, -1 when it did not start or was killed.
TTime RunProcess(const std::vector<std::string>& args, const std::filesystem::path& log, int& exitStatus);

// The medians of the wall-clock and of the CPU times, each on its own.
double Median(std::vector<double> values);
TTime Median(const std::vector<TTime>& times);

}  // namespace zindora::bench
