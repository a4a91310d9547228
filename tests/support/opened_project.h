#pragma once
#include <filesystem>
#include <string>

#include "core/commands/project_commands.h"
#include "core/edits/edit_histories.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/ports/clock.h"
#include "core/ports/metrics_port.h"
#include "support/recording_ui_port.h"

namespace zindora::test {

// A project opened as "Projekt öffnen" opens it (the desktop file names the templates and pages
// to open), with the given measurements and clock, ready to be built as the editor builds it.
// The program's folder holds the client query script, as beside the installed program.
struct TOpenedProject {
  TOpenedProject(TMetrics& metrics, const TClock& clock) {
    Project.Metrics = &metrics;
    Project.Clock = &clock;
  }

  bool Open(const std::filesystem::path& projectFile) { return Commands.LoadProjectFile(projectFile.string()); }

  TProgInfo ProgInfo{std::string(ZINDORA_SOURCE_DIR) + "/web/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TObjectInspector Inspector{&Ui};
  TEditHistories Histories{Project};
  TProjectCommands Commands{Project, ProgInfo, Ui, Inspector, Histories};
};

}  // namespace zindora::test
