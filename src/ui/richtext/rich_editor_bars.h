#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QToolBar;

namespace zindora {

class TRichEditor;
class TTextFormatBar;

// The second tool bar row of the editor window (tbTextFormat2): the new text area's three tool
// bars, shown while one is open for typing and acting on it. The first holds the editing
// commands (undo, redo, select all), the second the clipboard and the search, the third the
// character and paragraph formatting (the same bar the old text area has, with its link
// button making links of the new kind). Using them does not leave the area.
class TRichEditorBars : public QWidget {
  Q_OBJECT
 public:
  explicit TRichEditorBars(QWidget* parent = nullptr);

  // The area the bars act on; none: the row is hidden.
  void Attach(TRichEditor* editor);
  TRichEditor* Editor() const { return TextEditor; }

  QToolBar* tbEditing = nullptr;
  QToolBar* tbClipboard = nullptr;
  TTextFormatBar* tbFormat = nullptr;
  QAction* acUndo = nullptr;
  QAction* acRedo = nullptr;
  QAction* acSelectAll = nullptr;
  QAction* acCut = nullptr;
  QAction* acCopy = nullptr;
  QAction* acPaste = nullptr;
  QAction* acFind = nullptr;
  QAction* acFindNext = nullptr;

  // Asks for the text to search for; none: cancelled. An input box unless replaced.
  std::function<std::optional<QString>(const QString& last)> AskSearchText;

 private:
  // The commands that depend on the text's state, enabled as it stands.
  void UpdateCommands();

  QPointer<TRichEditor> TextEditor;
  QString SearchText;
  QList<QMetaObject::Connection> Connections;
};

}  // namespace zindora
