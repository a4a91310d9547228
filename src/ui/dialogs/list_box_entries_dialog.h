#pragma once
#include <QDialog>
#include <functional>
#include <string>

#include "core/model/model_observer.h"

class QAction;
class QListWidget;
class QToolBar;

namespace zindora {

class TChangeAdapter;
class TSession;
class TWHTMLWindow;
class TWListBox;

// The entries dialog of a list box ("Einträge bearbeiten"): a tool window, shown without
// waiting, with a tool bar (add, delete, up, down) over the list of the entries' texts. The
// chosen entry's rows are shown in the inspector, where its text, value and flags are edited.
// Each command is one edit of the list box's window; the list follows the list box through
// every change, undo and redo included, and the dialog closes when the list box goes.
class TdlgEditItem : public QDialog {
  Q_OBJECT
 public:
  TdlgEditItem(TSession& session, TChangeAdapter& changes, QWidget* parent = nullptr);

  // Shows the entries of the list box, the first one chosen.
  void ShowFor(TWListBox& listBox);
  // The list box whose entries are shown; none when the dialog shows none.
  TWListBox* ListBox() const;

  QToolBar* tbItems = nullptr;
  QAction* actAdd = nullptr;
  QAction* actDelete = nullptr;
  QAction* actUp = nullptr;
  QAction* actDown = nullptr;
  QListWidget* lbItems = nullptr;

 private:
  void Changed(const TChange& change);
  void ShowEntries();
  // The entry becomes the one edited and the inspector shows its rows.
  void Choose(int index);
  // A command on the list box as one edit named after its "Einträge" row.
  void Apply(const std::function<void(TWListBox&)>& command);

  TSession& Session;
  // The list box is found again by name: an undo may rebuild it.
  TWHTMLWindow* Window = nullptr;
  std::string Name;
  bool Busy = false;
};

}  // namespace zindora
