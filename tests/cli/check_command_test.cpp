// zindora-cli check FILE: "OK" and exit 0, or the load failure and exit 1.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

struct TRunResult {
  int ExitCode = -1;
  std::string Output;  // standard output and standard error
};

TRunResult RunCli(const std::string& arguments) {
  TRunResult result;
  std::string command = "'";
  command += (std::filesystem::path(ZINDORA_BIN_DIR) / "zindora-cli").string();
  command += "' ";
  command += arguments;
  command += " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) result.Output += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

class CheckCommand : public ::testing::Test {
protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(ZINDORA_BIN_DIR) / "zindora-cli")) {
      GTEST_SKIP() << "zindora-cli not built";
    }
    std::random_device rd;
    Dir = std::filesystem::temp_directory_path() / ("zindora_cli_check_" + std::to_string(rd()));
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override {
    std::error_code ec;
    if (!Dir.empty()) std::filesystem::remove_all(Dir, ec);
  }
  std::string Put(const std::string& name, const std::string& bytes) {
    std::ofstream(Dir / name, std::ios::binary) << bytes;
    return "'" + (Dir / name).string() + "'";
  }
  std::filesystem::path Dir;
};

}  // namespace

TEST_F(CheckCommand, ReadableDocumentsAreOK) {
  const std::string files[] = {
      Put("p.tpg", "\xEF\xBB\xBF{\r\n  \"name\": \"Startseite\"\r\n}\r\n"),
      Put("p.js", "\xEF\xBB\xBFtslPages['Startseite'] = JSON.parse(`{\\\r\n  \"fileName\": \"a\\\\\\\\b.png\"\r\n}`);\r\n"),
  };
  for (const std::string& file : files) {
    const TRunResult result = RunCli("check " + file);
    EXPECT_EQ(result.ExitCode, 0) << file;
    EXPECT_EQ(result.Output, "OK\n") << file;
  }
}

TEST_F(CheckCommand, FailureSaysWhereAndWhy) {
  const std::string file = Put("bad.tpg", "\xEF\xBB\xBF{\r\n  \"a\": 1,\r\n  \"b\" 2\r\n}\r\n");
  const TRunResult result = RunCli("check " + file);
  EXPECT_EQ(result.ExitCode, 1);
  EXPECT_NE(result.Output.find("bad.tpg: line 3, column 7: "), std::string::npos) << result.Output;
  EXPECT_NE(result.Output.find("':'"), std::string::npos) << result.Output;
  EXPECT_EQ(std::count(result.Output.begin(), result.Output.end(), '\n'), 1) << result.Output;

  const TRunResult missing = RunCli("check '" + (Dir / "missing.tpg").string() + "'");
  EXPECT_EQ(missing.ExitCode, 1);
  EXPECT_NE(missing.Output.find("cannot be read"), std::string::npos) << missing.Output;
}
