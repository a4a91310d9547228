#pragma once
// For the editor's tests (Qt): the user who answers the modal windows.
#include <QApplication>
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

}  // namespace zindora::test
