#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ports/clock.h"
#include "core/ports/ui_port.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/text_content_buffer.h"
#include "core/persistence/window_files.h"
#include "json_test_util.h"
#include "support/fake_metrics.h"
#include "support/recording_ui_port.h"

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace zindora::test {

// Keeps a folder from taking new files while it lives: by its permissions, or, for the superuser
// whom permissions do not stop, by the file system's immutable flag. Active() is false when
// neither works here.
class TUnwritableFolder {
public:
  explicit TUnwritableFolder(std::filesystem::path folder) : Folder(std::move(folder)) {
#ifdef __linux__
    if (geteuid() != 0) {
      std::filesystem::permissions(Folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
      Mode = 1;
    } else if (SetImmutable(true)) {
      Mode = 2;
    }
#endif
  }
  ~TUnwritableFolder() {
#ifdef __linux__
    if (Mode == 1) std::filesystem::permissions(Folder, std::filesystem::perms::owner_all);
    if (Mode == 2) SetImmutable(false);
#endif
  }
  TUnwritableFolder(const TUnwritableFolder&) = delete;
  TUnwritableFolder& operator=(const TUnwritableFolder&) = delete;
  bool Active() const { return Mode != 0; }

private:
#ifdef __linux__
  bool SetImmutable(bool on) {
    const int fd = open(Folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    close(fd);
    return done;
  }
#endif
  std::filesystem::path Folder;
  int Mode = 0;
};

// A project in a temporary folder whose windows are saved and opened through its window files.
class WindowFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Project.FileDir = Dir.Path.string();
    Project.FileName = "Projekt.tpr";
    Project.TemplateSource = &Files;
    Project.Clock = &Clock;
  }

  // A new open page (template) with a record, as "Neue Seite" makes it, with its file name.
  TWHTMLPage& NewPage(const std::string& name, const std::string& templateName = {}) {
    auto& page = static_cast<TWHTMLPage&>(Project.PageList.Add(std::make_unique<TWHTMLPage>(Project)));
    Setup(page, Project.PageInfoList, name, templateName);
    return page;
  }
  TWHTMLTemplate& NewTemplate(const std::string& name, const std::string& templateName = {}) {
    auto& tmpl = static_cast<TWHTMLTemplate&>(Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project)));
    Setup(tmpl, Project.TemplateInfoList, name, templateName);
    return tmpl;
  }

  // A component of kind T on the window (or in a container of it).
  template <class T>
  T& Place(TWHTMLWindow& window, TWObject* container = nullptr, int x = 10, int y = 20, int w = 100, int h = 30) {
    return static_cast<T&>(window.AddComponent(std::make_unique<T>(window, x, y, w, h), container));
  }

  // Opens a page (template) of the project as the commands do: a new window named after its
  // record, read from the record's file and taken into the open windows. None when it fails.
  TWHTMLWindow* OpenPage(const std::string& name) { return Open(std::make_unique<TWHTMLPage>(Project), name); }
  TWHTMLWindow* OpenTemplate(const std::string& name) {
    return Open(std::make_unique<TWHTMLTemplate>(Project), name);
  }

  // Closes an open window (it stays in the project).
  void Close(TWHTMLWindow& window) {
    if (Project.ActPageObject == &window) Project.ActPageObject = nullptr;
    (window.WOType == wotTemplate ? Project.TemplateList : Project.PageList).Take(&window);
  }

  std::string FileText(const std::string& name) const { return Dir.Bytes(name); }
  bool Exists(const std::string& relative) const { return std::filesystem::exists(Dir.Path / relative); }

  TTempDir Dir;
  TProgInfo ProgInfo{"/opt/zindora/"};
  TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TFixedClock Clock{45000.5};
  TPrjInfo Project{ProgInfo};
  TWindowFiles Files{Project};
  TTextContentBuffer Buffer;

private:
  void Setup(TWHTMLWindow& window, TPageInfoList& records, const std::string& name, const std::string& templateName) {
    window.WName = name;
    window.WFileName = name + (window.WOType == wotTemplate ? ".ttp" : ".tpg");
    window.WTemplateName = templateName;
    window.WDesignModeVisible = true;
    TPageInfo& record = records.Add(name);
    record.TemplateName = templateName;
  }

  TWHTMLWindow* Open(std::unique_ptr<TWHTMLWindow> window, const std::string& name) {
    TPageInfoList& records = window->WOType == wotTemplate ? Project.TemplateInfoList : Project.PageInfoList;
    TPageInfo* record = records.Find(name);
    if (!record) return nullptr;
    window->WName = name;
    window->WFileName = record->FileName;
    window->WDesignModeVisible = true;
    Project.SetModified(window.get(), false);
    if (!Files.LoadWindowFile(*window, false, false)) return nullptr;
    record->TemplateName = window->WTemplateName;
    TWindowList& list = window->WOType == wotTemplate ? Project.TemplateList : Project.PageList;
    return &list.Add(std::move(window));
  }
};

}  // namespace zindora::test
