#pragma once
// For the editor's tests (Qt): the example project in the real main window, with one object
// selected whose inspector rows open the dialogs under test.
#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <string>
#include <vector>

#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "support/example_window.h"
#include "support/scripted_user.h"
#include "ui/inspector/object_inspector_window.h"
#include "ui/main_window.h"

namespace zindora::test {

// The example project in the main window, with the object of one case selected.
struct TDialogFixture {
  QTemporaryDir Dir;
  TfmMain W;
  TWHTMLWindow* Window = nullptr;
  TWObject* Object = nullptr;

  bool Open(const char* window, const char* component) {
    W.show();
    W.activateWindow();
    if (!QTest::qWaitForWindowActive(&W) || !OpenExample(W, Dir)) return false;
    Object = SelectInExample(W, window, component);
    Window = OpenWindow(W, window);
    ComponentName = component;
    return Object && Window;
  }
  // The case's object as it stands now (an undo may have rebuilt it).
  TWObject& Current() {
    TWObject* component = ComponentName.empty() ? nullptr : Window->GetPageComponent(ComponentName);
    return component ? *component : *Window;
  }
  std::string ComponentName;

  // The value the inspector shows in the row of that caption.
  QString Cell(const char* caption) const {
    const TObjectInspector& oi = const_cast<TfmMain&>(W).Inspector();
    for (int line = 0; line < oi.Count(); ++line)
      if (oi.Row(line).Name == caption) return W.fmObjectinspector->vlObjectValues->item(line, 1)->text();
    return {};
  }

  // Makes the row of that caption current; the editor over its value cell, if any.
  QWidget* Editor(const char* caption) {
    TObjectInspector& oi = W.Inspector();
    for (int line = 0; line < oi.Count(); ++line) {
      if (oi.Row(line).Name != caption) continue;
      W.fmObjectinspector->SelectLine(line);
      return W.fmObjectinspector->CurrentEditor();
    }
    return nullptr;
  }
  // The ellipsis button of the row of that caption, made current; none when the row has none.
  QToolButton* Ellipsis(const char* caption) {
    QWidget* editor = Editor(caption);
    return editor ? editor->findChild<QToolButton*>(QStringLiteral("EllipsisButton")) : nullptr;
  }

  // Opens the row's dialog and lets the user work it through the steps; true when every step ran.
  bool Run(const char* caption, std::vector<TScriptedUser::TStep> steps) {
    QToolButton* button = Ellipsis(caption);
    if (!button) return false;
    TScriptedUser user(std::move(steps));
    button->click();
    return user.Done();
  }

  // Ctrl+Z in the main window, once it is the application's active window again: the closed
  // dialog may still count as active for a moment, and shortcuts go to the active window.
  void Undo() {
    W.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &W);
    QTest::keyClick(&W, Qt::Key_Z, Qt::ControlModifier);
  }
};

}  // namespace zindora::test
