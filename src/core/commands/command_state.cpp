/*
 * Maps each project command to the name of its action and back through one table indexed by the
 * enum's values, so the table's order must match TProjectCommand.
 */
#include "core/commands/command_state.h"

namespace zindora {

namespace {

// Entry i is the action of command i; the array is sized by kProjectCommandCount.
constexpr const char* kActionNames[kProjectCommandCount] = {
    "actNewPage",        "actNewTemplate",        "actLoadPage",      "actLoadTemplate",
    "actSaveProject",    "actSaveProjectAs",      "actSavePageOrTemplate",
    "actSavePageOrTemplateAs", "actSaveAll",      "actClose",         "actCloseAll",
    "actRemoveFromProject",    "actBuildWebsite", "actUpdateWebsite", "actBrowse",
    "actProjectOptions",
};

}  // namespace

const char* ProjectCommandActionName(TProjectCommand command) {
  // A value outside the enum gives an empty name instead of reading past the table.
  return command >= 0 && command < kProjectCommandCount ? kActionNames[command] : "";
}

// A linear search over the names; command is left as it was when no name matches.
bool ProjectCommandOfActionName(std::string_view name, TProjectCommand& command) {
  for (int i = 0; i < kProjectCommandCount; ++i) {
    if (name == kActionNames[i]) {
      command = static_cast<TProjectCommand>(i);
      return true;
    }
  }
  return false;
}

}  // namespace zindora
