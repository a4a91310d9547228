#pragma once
// For the editor's tests (Qt): the user who answers the modal windows.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace zindora::test {

// Plays the user: each step handles the next modal window it accepts (returns true for), one
// after the other, while the code under test waits in exec().
class TScriptedUser {
public:
  using TStep = std::function<bool(QWidget*)>;

  explicit TScriptedUser(std::vector<TStep> steps) : Steps(std::move(steps)) {
    QObject::connect(&Timer, &QTimer::timeout, [this] { Poll(); });
    Timer.start(10);
  }
  bool Done() const { return Next == Steps.size(); }

private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || Done()) return;
    if (Steps[Next](modal)) ++Next;
  }

  std::vector<TStep> Steps;
  std::size_t Next = 0;
  QTimer Timer;
};

// Answers a message box that shows `text` by pressing the button with `button`; records the
// box's caption.
inline TScriptedUser::TStep Press(const QString& text, const QString& button, QString* caption = nullptr) {
  return [=](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || box->text() != text) return false;
    if (caption) *caption = box->windowTitle();
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == button) {
        b->click();
        return true;
      }
    }
    return false;
  };
}

// Works the modal dialog of type `TDialog` (the first one that shows) with `work`, which ends
// by closing it (its OK or cancel button); other modal windows are left to later steps. A dialog
// that `work` left open (a failed check returns early) is cancelled, so the test goes on.
// Types a path into the file dialog titled `title` and confirms it.
inline TScriptedUser::TStep TypeFile(const QString& title, const QString& path) {
  return [=](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog || dialog->windowTitle() != title) return false;
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit) return false;
    edit->setText(path);
    static_cast<QDialog*>(dialog)->accept();
    return true;
  };
}

template <class TDialog>
TScriptedUser::TStep Work(std::function<void(TDialog&)> work) {
  return [work = std::move(work)](QWidget* modal) {
    auto* dialog = qobject_cast<TDialog*>(modal);
    if (!dialog) return false;
    work(*dialog);
    if (dialog->isVisible()) dialog->reject();
    return true;
  };
}

}  // namespace zindora::test
