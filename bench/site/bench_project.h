#pragma once
#include <filesystem>
#include <string>

#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/ports/clock.h"
#include "support/recording_ui_port.h"

namespace zindora::bench {

// Components on every page of a generated project.
constexpr int ComponentsPerPage = 50;

// A project of `pageCount` open pages, each with the same 50 components: one menu structure and
// the three menus over it, text fields, old and new text areas, pictures, tables, bar charts and a
// form with text entries, text areas, check boxes, radio buttons, a radio group, list boxes and
// buttons. It is built in memory below `dir` (only the pictures are files); Save writes it as the
// editor saves a project, so that the command-line tool can open it.
class TBenchProject {
public:
  TBenchProject(const std::filesystem::path& dir, int pageCount, TMetrics& metrics);

  // Writes the page files, the project file and the desktop file (every page open). False when a
  // file could not be written or saving reported anything.
  bool Save();
  std::filesystem::path ProjectFile() const { return Dir / Project.FileName; }

  std::filesystem::path Dir;
  TProgInfo ProgInfo{""};
  TPrjInfo Project{ProgInfo};
  // Messages of the build are collected; a benchmark whose build reports anything is void.
  test::TRecordingUiPort Ui;

private:
  void AddPage(int i);

  TSystemClock Clock;
};

}  // namespace zindora::bench
