#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "core/model/model_observer.h"

class QComboBox;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace zindora {

class TChangeAdapter;
class TObjectInspector;
class TPropertyDialogs;
class TWObjectinspectorItem;

// The object inspector window: a two-column grid of the current object's rows, captions on
// the left ("Eigenschaft "), values on the right ("Wert"). The current row's value cell gets
// the editor its row asks for: a typed field with the row's key filter, a drop-down of the pick
// list (which takes only its entries when the row is read-only), the colour box with its
// swatch, the number-and-unit editor of durations, or an ellipsis button that opens the row's
// file or folder choice or its property dialog. Whatever the user types is the current row's value at once; the row is committed to
// the object when the cell is left, on Enter, on a choice in a list, and before the selection
// or the tab changes. A refused value comes back with a beep (the object's setter does that).
class TfmObjectinspector : public QWidget {
  Q_OBJECT
 public:
  // `projectDir` gives the project folder (no trailing separator) for file choices; the rows
  // follow the inspector's change events, which `changes` brings.
  TfmObjectinspector(TObjectInspector& inspector, TChangeAdapter& changes, QWidget* parent = nullptr);

  QTableWidget* vlObjectValues = nullptr;
  // The editor over the current value cell; none for read-only rows without a list.
  QWidget* CurrentEditor() const { return Editor; }

  // Makes a line current (its value cell) as a click would.
  void SelectLine(int line);
  // Commits the current row when its cell holds a changed value.
  void CommitChanged();

  void Changed(const TChange& change);

  // The property dialogs the ellipsis buttons open; without them only the file and folder
  // choices have a button. Not owned.
  void SetDialogs(TPropertyDialogs* dialogs);

 private:
  void ShowRows();
  void ShowValues();
  void PlaceEditor();
  void DropEditor();
  QWidget* MakeEditor(TWObjectinspectorItem& row);
  // The cell of the current row now reads `text`; `commit`: commit it at once.
  void Edited(const std::string& text, bool commit);
  void Commit();
  // The file or folder choice or the dialog behind the ellipsis of a row; none for rows whose
  // dialog is not there yet.
  std::function<void()> ChoiceOf(const TWObjectinspectorItem& row);

  TObjectInspector& Inspector;
  TPropertyDialogs* Dialogs = nullptr;
  QWidget* Editor = nullptr;
  std::string ShownValue;  // the current row's value when its editor was laid over it
  bool Busy = false;
};

}  // namespace zindora
