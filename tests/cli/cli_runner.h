#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <memory>
#include <string>

#include "support/temp_folder.h"

namespace zindora::test {

struct TRunResult {
  int ExitCode = -1;
  std::string Output;  // standard output and standard error
};

inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs a shell command line and collects what it prints on both streams.
inline TRunResult RunCommandLine(const std::string& commandLine) {
  TRunResult result;
  const std::string command = commandLine + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) result.Output += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

// The tool as it is built.
inline std::filesystem::path CliProgram() { return std::filesystem::path(ZINDORA_BIN_DIR) / "zindora-cli"; }

// Runs zindora-cli with the arguments (a shell command line) and collects what it prints. With a
// time limit, a run that takes longer is stopped (exit status 124): for inputs that once made the
// tool wait for ever.
inline TRunResult RunCli(const std::string& arguments, int timeLimitSeconds = 0) {
  const std::string limit = timeLimitSeconds > 0 ? "timeout " + std::to_string(timeLimitSeconds) + " " : "";
  return RunCommandLine(limit + Quoted(CliProgram()) + " " + arguments);
}

// A temporary folder for the files of one test; skips the test when the tool is not built.
class CliTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::exists(CliProgram())) {
      GTEST_SKIP() << "zindora-cli not built";
    }
    Temp = std::make_unique<TTempFolder>("zindora_cli");
    Dir = Temp->Path;
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    Temp->Put(name, bytes);
    return Quoted(Dir / name);
  }
  std::string Bytes(const std::string& name) const { return Temp->Bytes(name); }
  std::unique_ptr<TTempFolder> Temp;
  std::filesystem::path Dir;
};

}  // namespace zindora::test
