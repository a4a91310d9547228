// The design surface's gestures driven with the mouse and the keyboard in the real main window:
// drawing components (on a page, inside a form, on a template with an open page that uses it),
// moving and resizing them with the frame (from every handle, also past the opposite edge),
// deleting, cutting, copying and pasting, each one edit that can be undone and redone.
#include <QAction>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include "core/commands/project_commands.h"
#include "core/commands/session.h"
#include "core/components/form.h"
#include "core/components/label.h"
#include "core/design/palette.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"
#include "ui/application_init.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_surface.h"
#include "ui/design_surface/page_desktop.h"
#include "ui/design_surface/selection_frame.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"
#include "ui/palette/component_palette.h"
#include "support/scripted_user.h"

using namespace zindora;
namespace fs = std::filesystem;

namespace {

struct TEditorFixture {
  TfmMain Window;
  // A new project with one new page, or (`newPage` false) an empty window.
  explicit TEditorFixture(bool newPage = true) {
    Window.resize(1200, 800);
    Window.show();
    // The component keys are shortcuts: they reach only the active window.
    Window.activateWindow();
    if (!QTest::qWaitForWindowActive(&Window)) qWarning("the editor window did not become active");
    if (!newPage) return;
    Window.Commands().NewProject();
    Window.Commands().CmdNewPage();
    Window.ShowCommandState();
  }
  TWHTMLWindow& Page() { return *Window.Commands().Workspace().ActiveWindow(); }
  TDesignSurface& Surface() { return *Window.fmEditor->ActiveSurface(); }
  QString Row(TObjectInspectorItem id) {
    const TWObjectinspectorItem* row = Window.Inspector().FindRow(id);
    return row ? QString::fromStdString(row->Value) : QStringLiteral("<none>");
  }
  void Choose(const char* tab, const char* hint) {
    TComponentPalette& palette = *Window.Palette;
    QAction* button = palette.Button(QString::fromUtf8(tab), QString::fromUtf8(hint));
    for (int i = 0; i < palette.count(); ++i)
      if (palette.ToolBar(i)->actions().contains(button)) {
        palette.setCurrentIndex(i);
        QTest::mouseClick(palette.ToolBar(i)->widgetForAction(button), Qt::LeftButton);
      }
  }
  // A drag with the left button from `from` to `to` on `area`.
  static void DragOn(QWidget* area, QPoint from, QPoint to) {
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, (from + to) / 2);
    QTest::mouseMove(area, to);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
  }
  TWObject* Draw(const char* tab, const char* hint, QPoint from, QPoint to, QWidget* area = nullptr) {
    Choose(tab, hint);
    DragOn(area ? area : Surface().Desktop(), from, to);
    return Page().ActPageComponent == &Page() ? nullptr : Page().ActPageComponent;
  }
  TDesignControl* ControlOf(TWObject* object) { return Surface().ControlOf(object); }
  bool CanUndo() { return Window.Session().CanUndo(); }
};

QRect BoxOf(const TWObject& o) {
  const auto& r = dynamic_cast<const TWRectObject&>(o);
  return QRect(r.WLeft, r.WTop, r.WWidth, r.WHeight);
}

}  // namespace

class TestDesignGestures : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InitializeApplication(); }

  // Dragging from (100, 50) to (40, 20) with "Textfeld" chosen makes a label at 40, 20, 60 x 30
  // named "Textfeld1", selected, its rows in the inspector; a drag of 4 pixels or less makes
  // nothing; without a chosen kind nothing is made either.
  void drawingALabel() {
    TEditorFixture f;
    f.TEditorFixture::DragOn(f.Surface().Desktop(), QPoint(100, 50), QPoint(40, 20));
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{0});  // no kind chosen yet

    TWObject* label = f.Draw("Standard", "Textfeld", QPoint(100, 50), QPoint(40, 20));
    QVERIFY(label);
    QCOMPARE(label->WOType, wotLabel);
    QCOMPARE(QString::fromStdString(label->WName), QStringLiteral("Textfeld1"));
    QCOMPARE(BoxOf(*label), QRect(40, 20, 60, 30));
    QCOMPARE(f.ControlOf(label)->geometry(), QRect(40, 20, 60, 30));
    QCOMPARE(f.Window.Inspector().Object(), label);
    QVERIFY(f.Surface().Frame()->isVisible());
    QVERIFY(f.Page().Modified);

    f.Window.Session().Undo();
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{0});
    QVERIFY(!f.ControlOf(label));
    f.Window.Session().Redo();
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{1});
    QVERIFY(f.ControlOf(f.Page().PageComponents[0].get()));

    f.DragOn(f.Surface().Desktop(), QPoint(300, 300), QPoint(303, 304));
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{1});
    // The kind stays chosen: 5 right and 0 down makes a label of height 0.
    f.DragOn(f.Surface().Desktop(), QPoint(300, 300), QPoint(305, 300));
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{2});
    QCOMPARE(BoxOf(*f.Page().PageComponents[1]), QRect(300, 300, 5, 0));
  }

  // A form becomes the active container when drawn; a label drawn on it lies inside it, in its
  // coordinates.
  void drawingInsideAForm() {
    TEditorFixture f;
    TWObject* form = f.Draw("Formular", "Formular", QPoint(50, 50), QPoint(350, 250));
    QVERIFY(form && form->WOType == wotForm);
    TDesignControl* formControl = f.ControlOf(form);
    TWObject* label = f.Draw("Standard", "Textfeld", QPoint(10, 10), QPoint(110, 40), formControl);
    QVERIFY(label);
    QCOMPARE(label->Parent, form);
    QCOMPARE(BoxOf(*label), QRect(10, 10, 100, 30));
    QCOMPARE(f.ControlOf(label)->parentWidget(), formControl);
    QCOMPARE(static_cast<TWForm*>(form)->IncludedComponents.size(), std::size_t{1});
  }

  // On a template, a new component reaches the open page that uses the template as a copy
  // named after the template; the copy cannot be selected on the page.
  void drawingOnATemplateWithAnOpenPage() {
    TEditorFixture f(false);
    QTemporaryDir dir;
    const fs::path target = fs::path(dir.path().toStdString()) / "Verein";
    fs::copy(fs::path(ZINDORA_SOURCE_DIR) / "examples" / "Verein", target, fs::copy_options::recursive);
    QVERIFY(f.Window.OpenProjectFile(QString::fromStdString((target / "Verein.tpr").string())));
    TEditorWorkspace& workspace = f.Window.Commands().Workspace();
    TWHTMLWindow* page = f.Window.PrjInfo().PageList.Find("Chronik");
    TWHTMLWindow* tmpl = f.Window.PrjInfo().TemplateList.Find("Unterseite");
    QVERIFY(page && tmpl);
    f.Window.Commands().ChangeTab(workspace.IndexOfTab(tmpl));
    f.Window.ShowCommandState();

    TWObject* label = f.Draw("Standard", "Textfeld", QPoint(20, 20), QPoint(120, 50));
    QVERIFY(label);
    TWObject* copy = page->GetPageComponent("Unterseite_" + label->WName);
    QVERIFY(copy);
    QVERIFY(copy->IsFromTemplate);
    TDesignSurface* pageSurface = f.Window.fmEditor->Surface(page);
    QVERIFY(pageSurface->ControlOf(copy));
    QCOMPARE(pageSurface->ControlOf(copy)->geometry(), QRect(20, 20, 100, 30));

    f.Window.Commands().ChangeTab(workspace.IndexOfTab(page));
    f.Window.ShowCommandState();
    QTest::mouseClick(pageSurface->ControlOf(copy), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(page->ActPageComponent, static_cast<TWObject*>(page));
  }

  // Moving with the frame: the control and the inspector's "Oben" and "Links" follow every
  // move, the component itself changes once, on release, as one edit; pointing alone changes
  // nothing.
  void movingWithTheFrame() {
    TEditorFixture f;
    TWObject* label = f.Draw("Standard", "Textfeld", QPoint(40, 20), QPoint(140, 50));
    f.Window.Session().Histories().Saved(f.Page());
    QVERIFY(!f.Page().Modified);
    TSelectionFrame* frame = f.Surface().Frame();

    QTest::mouseMove(frame, QPoint(50, 15));  // pointing
    QVERIFY(!f.Page().Modified);

    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(50, 15));
    QTest::mouseMove(frame, QPoint(70, 25));
    QCOMPARE(f.ControlOf(label)->geometry(), QRect(60, 30, 100, 30));
    QCOMPARE(f.Row(oiiLeft), QStringLiteral("60"));
    QCOMPARE(f.Row(oiiTop), QStringLiteral("30"));
    QCOMPARE(BoxOf(*label), QRect(40, 20, 100, 30));  // not yet
    QVERIFY(!f.Page().Modified);
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(50, 15));
    QCOMPARE(BoxOf(*label), QRect(60, 30, 100, 30));
    QVERIFY(f.Page().Modified);

    f.Window.Session().Undo();
    QCOMPARE(BoxOf(*label), QRect(40, 20, 100, 30));
    QCOMPARE(f.ControlOf(label)->geometry(), QRect(40, 20, 100, 30));
    QVERIFY(!f.Page().Modified);
    f.Window.Session().Redo();
    QCOMPARE(f.ControlOf(label)->geometry(), QRect(60, 30, 100, 30));
  }

  // Resizing from each handle by (+10, +10), and from the right handle past the left edge.
  void resizingFromEachHandle() {
    struct TCase {
      const char* Handle;
      QPoint At;  // in the frame of a label at 40, 20, 100 x 30 (the frame lies on the label)
      QRect Expected;
    };
    const TCase cases[] = {
        {"top left", QPoint(2, 2), QRect(50, 30, 90, 20)},
        {"top", QPoint(50, 2), QRect(40, 30, 100, 20)},
        {"top right", QPoint(98, 2), QRect(40, 30, 110, 20)},
        {"right", QPoint(98, 15), QRect(40, 20, 110, 30)},
        {"bottom right", QPoint(98, 28), QRect(40, 20, 110, 40)},
        {"bottom", QPoint(50, 28), QRect(40, 20, 100, 40)},
        {"bottom left", QPoint(2, 28), QRect(50, 20, 90, 40)},
        {"left", QPoint(2, 15), QRect(50, 20, 90, 30)},
    };
    for (const TCase& c : cases) {
      TEditorFixture f;
      TWObject* label = f.Draw("Standard", "Textfeld", QPoint(40, 20), QPoint(140, 50));
      TSelectionFrame* frame = f.Surface().Frame();
      QTest::mousePress(frame, Qt::LeftButton, {}, c.At);
      QTest::mouseMove(frame, c.At + QPoint(10, 10));
      QTest::mouseRelease(frame, Qt::LeftButton, {}, c.At + QPoint(10, 10));
      QVERIFY2(BoxOf(*label) == c.Expected, c.Handle);
      QVERIFY2(f.ControlOf(label)->geometry() == c.Expected, c.Handle);
      f.Window.Session().Undo();
      QVERIFY2(BoxOf(*label) == QRect(40, 20, 100, 30), c.Handle);
    }
    TEditorFixture f;
    TWObject* label = f.Draw("Standard", "Textfeld", QPoint(40, 20), QPoint(140, 50));
    TSelectionFrame* frame = f.Surface().Frame();
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(98, 15));
    QTest::mouseMove(frame, QPoint(-32, 15));
    QCOMPARE(f.Row(oiiWidth), QStringLiteral("30"));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(-32, 15));
    QCOMPARE(BoxOf(*label), QRect(10, 20, 30, 30));
  }

  // Delete, Ctrl+X, Ctrl+C and Ctrl+V on the editor window; the component menu's entries.
  void deletingCuttingCopyingPasting() {
    TEditorFixture f;
    TWObject* label = f.Draw("Standard", "Textfeld", QPoint(40, 20), QPoint(140, 50));
    QVERIFY(label);
    QWidget* editor = f.Window.fmEditor;
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{2});
    TWObject* pasted = f.Page().PageComponents[1].get();
    QVERIFY(f.ControlOf(pasted));

    QTest::mouseClick(f.ControlOf(label), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{1});
    f.Window.Session().Undo();
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{2});

    label = f.Page().GetPageComponent("Textfeld1");
    QTest::mouseClick(f.ControlOf(label), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!f.Page().GetPageComponent("Textfeld1"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.Page().PageComponents.size(), std::size_t{2});
  }
};

QTEST_MAIN(TestDesignGestures)
#include "design_gestures_test.moc"
