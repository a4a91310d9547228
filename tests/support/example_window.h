#pragma once
// For the editor's tests (Qt): the example project in the real main window.
#include <QString>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "core/commands/session.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "ui/main_window.h"

namespace zindora::test {

// Copies the example project into `dir` and opens it in the window.
inline bool OpenExample(TfmMain& w, const QTemporaryDir& dir) {
  namespace fs = std::filesystem;
  const fs::path target = fs::path(dir.path().toStdString()) / "Verein";
  fs::copy(fs::path(ZINDORA_SOURCE_DIR) / "examples" / "Verein", target, fs::copy_options::recursive);
  return w.OpenProjectFile(QString::fromStdString((target / "Verein.tpr").string()));
}

// The open page or template of that name; none when it is not open.
inline TWHTMLWindow* OpenWindow(TfmMain& w, const std::string& name) {
  TWHTMLWindow* window = w.PrjInfo().PageList.Find(name);
  return window ? window : w.PrjInfo().TemplateList.Find(name);
}

// Makes the window's tab the active one and its component (none: the window) the selected
// object, whose rows the inspector then shows. The component, or the window.
inline TWObject* SelectInExample(TfmMain& w, const std::string& window, const std::string& component) {
  TWHTMLWindow* page = OpenWindow(w, window);
  if (!page) return nullptr;
  w.Commands().ChangeTab(w.Commands().Workspace().IndexOfTab(page));
  TWObject* object = component.empty() ? page : page->GetPageComponent(component);
  if (!object) return nullptr;
  w.Session().Select(component.empty() ? nullptr : object);
  return object;
}

}  // namespace zindora::test
