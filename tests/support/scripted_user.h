#pragma once
// For the editor's tests (Qt): the user who answers the modal windows.
#include <QAbstractButton>
#include <QApplication>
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

}  // namespace zindora::test
