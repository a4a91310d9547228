#pragma once
#include <QString>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QBoxLayout;
class QDialog;
class QGroupBox;
class QLayout;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;

namespace zindora {

// What the property dialogs share: text conversion and their buttons, each named for the tests
// and the user's keyboard alike.
inline QString QText(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string StdText(const QString& text) { return text.toStdString(); }

QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption);
// An arrow button beside a list ("btnUp", "btnDown").
QToolButton* ArrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow);
// The up and down arrows of a list, one above the other, added to `column`.
void AddArrowButtons(QWidget* parent, QBoxLayout* column, QToolButton*& up, QToolButton*& down,
                     const char* upName = "btnUp", const char* downName = "btnDown");
// The dialog's own "OK" and cancel buttons at the right of a row added to `layout`; they close
// the dialog with its result.
void AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel,
                      const char* cancelCaption = "Abbrechen");

// The list of an item dialog (fonts, options, bar values) with its up and down arrows, the
// buttons that add ("Neu", "Hinzufügen"), change ("Ändern") and delete ("Löschen") an entry,
// and the group that edits one entry, ended by its own "OK" and "Abbrechen".
struct TItemListParts {
  QListWidget* List = nullptr;
  QToolButton* Up = nullptr;
  QToolButton* Down = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Change = nullptr;
  QPushButton* Delete = nullptr;
  QGroupBox* Group = nullptr;
  QPushButton* GroupOk = nullptr;
  QPushButton* GroupCancel = nullptr;

  // While the group is open the list is disabled and the three buttons and `alsoHidden` (the
  // dialog's own buttons the dialog hides) are hidden.
  void ShowGroup(bool open, std::initializer_list<QWidget*> alsoHidden) const;
  // The list shows the texts with the entry `chosen` (-1: none) current, without telling.
  void ShowTexts(const std::vector<std::string>& texts, int chosen) const;
  // The arrows move the chosen entry (`move` (-1 or +1) says whether it moved); then `shown`.
  void ConnectArrows(QDialog* dialog, std::function<bool(int)> move, std::function<void()> shown) const;
};

// Adds the parts to `layout`: the list named `listName`, the add button `addName` captioned
// `addCaption`, and the group `groupName` captioned `groupCaption` holding `groupContent`.
TItemListParts AddItemListParts(QDialog* dialog, QBoxLayout* layout, const char* listName, const char* addName,
                                const char* addCaption, const char* groupName, const char* groupCaption,
                                QLayout* groupContent);

}  // namespace zindora
