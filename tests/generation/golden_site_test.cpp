// Golden websites (see support/golden_cases.h): each case's project is opened as "Projekt
// öffnen" opens it (the desktop file names the templates and pages to open), with the
// deterministic measurements, and its website is built; the website folder must then hold
// exactly the files of the case's expected/, byte for byte, also when built a second time.
#include <gtest/gtest.h>

#include <string>

#include "core/generation/site_build.h"
#include "core/ports/clock.h"
#include "support/fake_metrics.h"
#include "support/file_tree.h"
#include "support/golden_cases.h"
#include "support/opened_project.h"
#include "support/temp_folder.h"

namespace zindora::test {
namespace {

class GoldenSite : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenSite, BuildsTheExpectedWebsite) {
  const std::string name = GetParam();
  const TTempFolder work("zindora_golden_" + name);
  const std::filesystem::path projectFile = CopyGoldenProject(name, work.Path);
  ASSERT_FALSE(projectFile.empty()) << "no project file in " << GoldenDir() / name / "project";

  TFakeMetrics metrics;
  const TFixedClock clock(45413.5);
  TOpenedProject opened(metrics, clock);
  TPrjInfo& project = opened.Project;
  ASSERT_TRUE(opened.Open(projectFile));
  ASSERT_TRUE(GenerateWebsite(project));
  EXPECT_TRUE(opened.Ui.Messages.empty()) << ::testing::PrintToString(opened.Ui.Messages);

  const std::filesystem::path expected = GoldenDir() / name / "expected";
  const std::filesystem::path website = projectFile.parent_path() / "website";
  ExpectShippedQueryScript(expected, website);
  ExpectSameFiles(expected, website);
  {
    SCOPED_TRACE("built again");
    ASSERT_TRUE(GenerateWebsite(project));
    ExpectShippedQueryScript(expected, website);
    ExpectSameFiles(expected, website);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenSite, ::testing::ValuesIn(GoldenWebsiteCases()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace zindora::test
