#pragma once
#include <array>
#include <initializer_list>

namespace zindora {

// The sixteen commands of the main window that need a project. Their enabled state is kept
// here, in the order of their actions, so the editor only mirrors it.
enum TProjectCommand {
  pcNewPage,
  pcNewTemplate,
  pcLoadPage,
  pcLoadTemplate,
  pcSaveProject,
  pcSaveProjectAs,
  pcSavePageOrTemplate,
  pcSavePageOrTemplateAs,
  pcSaveAll,
  pcClose,
  pcCloseAll,
  pcRemoveFromProject,
  pcBuildWebsite,
  pcUpdateWebsite,
  pcBrowse,
  pcProjectOptions,
};

inline constexpr int kProjectCommandCount = pcProjectOptions + 1;

// Which of the sixteen commands are enabled. All are disabled at start-up: there is no
// project yet.
class TCommandState {
public:
  bool IsEnabled(TProjectCommand command) const { return Enabled[command]; }
  void Set(TProjectCommand command, bool enabled) { Enabled[command] = enabled; }
  void Set(std::initializer_list<TProjectCommand> commands, bool enabled) {
    for (TProjectCommand command : commands) Enabled[command] = enabled;
  }
  void SetAll(bool enabled) { Enabled.fill(enabled); }

  bool operator==(const TCommandState&) const = default;

private:
  std::array<bool, kProjectCommandCount> Enabled{};
};

}  // namespace zindora
