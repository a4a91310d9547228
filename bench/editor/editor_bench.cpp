// The design surface with a page of 1,000 components of mixed kinds (text fields, old and new
// text areas, pictures, tables, bar charts, forms with fields, check boxes, radio groups, list
// boxes and buttons, menus over a menu structure, databases).
//
// Open: the page read from its file and composed (LoadWindowFile), its surface made, shown and
// painted once; against reading and composing alone. Goal: at most 3 times.
// Move and resize: one mouse move over the selection frame while it is dragged (the control and
// the frame follow, the inspector's four rows show the bounds, the surface repaints), as a
// fraction of a 60 Hz frame (16.7 ms). Goal: at most 1/8.
//
// Runs on the platform Qt is given (QT_QPA_PLATFORM=offscreen without a display). Times are the
// median of several rounds (15 for opening); opening is also given in CPU time (the process with
// all its threads), which a busy machine disturbs much less than the wall-clock time.
// `--open [ROUNDS]` measures opening only, in ROUNDS rounds (for a profiler: the difference of
// two round counts is what the rounds after the first cost).
//
// Figures and profiles: bench/README.md ("Editor").
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/components/bar_chart.h"
#include "core/components/button.h"
#include "core/components/check_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/image.h"
#include "core/components/label.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/components/radio_group.h"
#include "core/components/table.h"
#include "core/components/text2.h"
#include "core/data/database.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/persistence/window_files.h"
#include "platform/qt_metrics.h"
#include "support/quiet_surface_host.h"
#include "support/recording_ui_port.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_surface.h"
#include "ui/design_surface/selection_frame.h"

using namespace zindora;
using TSteadyClock = std::chrono::steady_clock;

namespace {

double Ms(TSteadyClock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The CPU time of the process with all its threads; it varies much less than the wall-clock
// time on a shared machine.
double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// A host that shows the tracked bounds in an inspector and takes edits as the value route does.
class TBenchHost : public test::TQuietSurfaceHost {
 public:
  explicit TBenchHost(TObjectInspector& inspector) : Inspector(inspector) {}
  void ShowRows(TWObject& object) override { Inspector.Fill(object); }
  void ShowTrackedBounds(TWObject& object, const TDesignRect& b) override {
    if (Inspector.Object() != &object) return;
    Inspector.SetObjectsinspectorValueByItem(oiiTop, std::to_string(b.Top));
    Inspector.SetObjectsinspectorValueByItem(oiiLeft, std::to_string(b.Left));
    Inspector.SetObjectsinspectorValueByItem(oiiWidth, std::to_string(b.Width));
    Inspector.SetObjectsinspectorValueByItem(oiiHeight, std::to_string(b.Height));
  }

 private:
  TObjectInspector& Inspector;
};

// 1,000 components: 40 blocks of 25 on a grid.
void FillPage(TWHTMLWindow& page) {
  auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 5, 5)));
  (void)structure;
  int count = 1;
  for (int block = 0; count < 1000; ++block) {
    const int x = (block % 8) * 260, y = (block / 8) * 420;
    const auto add = [&](std::unique_ptr<TWObject> c, TWObject* container = nullptr) -> TWObject& {
      ++count;
      return page.AddComponent(std::move(c), container);
    };
    for (int i = 0; i < 6; ++i) add(std::make_unique<TWLabel>(page, x, y + i * 22, 120, 20));
    add(std::make_unique<TWText2>(page, x + 130, y, 120, 60));
    add(std::make_unique<TWImage>(page, x + 130, y + 70, 60, 40));
    add(std::make_unique<TWTable>(page, x, y + 140, 120, 60));
    auto& chart = static_cast<TWBarChart&>(add(std::make_unique<TWBarChart>(page, x + 130, y + 120, 120, 80)));
    chart.WValueCount = 3;
    chart.WTextValues = {"a", "b", "c"};
    chart.WDoubleValues = {1, 3, 2};
    chart.WColorValues = {clRed, clGreen, clBlue};
    TWObject& form = add(std::make_unique<TWForm>(page, x, y + 210, 250, 150));
    add(std::make_unique<TWEdit>(page, 5, 5, 100, 20), &form);
    add(std::make_unique<TWMemo>(page, 5, 30, 100, 40), &form);
    add(std::make_unique<TWCheckBox>(page, 110, 5, 100, 20), &form);
    add(std::make_unique<TWRadioButton>(page, 110, 30, 100, 20), &form);
    add(std::make_unique<TWRadioGroup>(page, 110, 55, 100, 50), &form);
    add(std::make_unique<TWListBox>(page, 5, 80, 100, 40), &form);
    add(std::make_unique<TWButton>(page, 110, 110, 80, 25), &form);
    add(std::make_unique<TWVerticalMenu>(page, x, y + 370, 120, 40));
    add(std::make_unique<TWHorizontalMenu>(page, x + 130, y + 370, 120, 20));
    add(std::make_unique<TWBreadcrumbMenu>(page, x + 130, y + 392, 120, 20));
    add(std::make_unique<TWDatabase>(page, x + 200, y + 70));
    for (int i = 0; i < 3; ++i) add(std::make_unique<TWLabel>(page, x + 200, y + 215 + i * 22, 50, 20));
  }
}

void Drag(QWidget* frame, QPoint from, QPoint step, int moves, std::vector<double>& times) {
  QMouseEvent press(QEvent::MouseButtonPress, from, frame->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(frame, &press);
  QPoint at = from;
  for (int i = 0; i < moves; ++i) {
    at += (i % 2 ? -step : step);
    const auto start = TSteadyClock::now();
    QMouseEvent move(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(frame, &move);
    frame->parentWidget()->window()->repaint();
    times.push_back(Ms(TSteadyClock::now() - start));
  }
  QMouseEvent release(QEvent::MouseButtonRelease, at, frame->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(frame, &release);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  TQtMetrics metrics;
  test::TRecordingUiPort ui;
  TProgInfo progInfo{"/opt/zindora/"};
  TPrjInfo project{progInfo};
  project.UiPort = &ui;
  project.Metrics = &metrics;
  project.FileDir = dir.path().toStdString();
  TWindowFiles files(project);
  files.SaveProject = [] { return true; };
  project.TemplateSource = &files;
  {
    auto page = std::make_unique<TWHTMLPage>(project);
    page->WName = "Gross";
    page->WFileName = "Gross.tpg";
    project.PageInfoList.Add("Gross", "Gross.tpg");
    FillPage(*page);
    if (!files.SaveWindowFile(*page)) {
      std::fprintf(stderr, "the page could not be written\n");
      return 1;
    }
    std::printf("page of %zu components\n", page->PageComponents.size());
  }

  // Opening takes a few milliseconds: more rounds keep its median steady on a busy machine.
  const bool openOnly = argc > 1 && std::string(argv[1]) == "--open";
  const int openRounds = openOnly && argc > 2 ? std::max(1, std::atoi(argv[2])) : 15, rounds = 5;
  std::vector<double> readCompose, open, readComposeCpu, openCpu;
  TObjectInspector inspector(&ui);
  TBenchHost host(inspector);
  for (int round = 0; round < openRounds; ++round) {
    {
      TWHTMLPage page(project);
      page.WName = "Gross";
      page.WFileName = "Gross.tpg";
      const double cpu = CpuMs();
      const auto start = TSteadyClock::now();
      files.LoadWindowFile(page, false, false);
      readCompose.push_back(Ms(TSteadyClock::now() - start));
      readComposeCpu.push_back(CpuMs() - cpu);
    }
    {
      TWHTMLPage page(project);
      page.WName = "Gross";
      page.WFileName = "Gross.tpg";
      const double cpu = CpuMs();
      const auto start = TSteadyClock::now();
      files.LoadWindowFile(page, false, false);
      TDesignSurface surface(page, host, dir.path());
      surface.resize(1234, 761);
      surface.show();
      surface.repaint();
      QApplication::processEvents();
      open.push_back(Ms(TSteadyClock::now() - start));
      openCpu.push_back(CpuMs() - cpu);
    }
  }
  const double rc = Median(readCompose), op = Median(open);
  std::printf("read and compose %8.1f ms\nopen (read, compose, show) %8.1f ms   open/read-compose %.2f (goal <= 3)\n", rc,
              op, op / rc);
  const double rcCpu = Median(readComposeCpu), opCpu = Median(openCpu);
  std::printf("  in CPU time: read and compose %.1f ms, open %.1f ms, open/read-compose %.2f\n", rcCpu, opCpu,
              opCpu / rcCpu);
  // Opening alone, for a profiler.
  if (openOnly) return 0;

  TWHTMLPage page(project);
  page.WName = "Gross";
  page.WFileName = "Gross.tpg";
  files.LoadWindowFile(page, false, false);
  TDesignSurface surface(page, host, dir.path());
  surface.resize(1234, 761);
  surface.show();
  QApplication::processEvents();
  TWObject* label = nullptr;
  for (const auto& c : page.PageComponents)
    if (c->WOType == wotTable && !label) label = c.get();
  QMouseEvent click(QEvent::MouseButtonRelease, QPoint(3, 3), QPoint(3, 3), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(surface.ControlOf(label), &click);
  QWidget* frame = surface.Frame();
  std::vector<double> moves, resizes;
  for (int round = 0; round < rounds; ++round) {
    Drag(frame, QPoint(frame->width() / 2, 3), QPoint(3, 2), 50, moves);
    Drag(frame, QPoint(frame->width() - 2, frame->height() - 2), QPoint(3, 2), 50, resizes);
  }
  const double frameMs = 1000.0 / 60.0;
  std::printf("mouse move dragging the frame %6.3f ms = %.3f of a 60 Hz frame (goal <= 0.125)\n", Median(moves),
              Median(moves) / frameMs);
  std::printf("mouse move resizing          %6.3f ms = %.3f of a 60 Hz frame (goal <= 0.125)\n", Median(resizes),
              Median(resizes) / frameMs);
  return 0;
}
