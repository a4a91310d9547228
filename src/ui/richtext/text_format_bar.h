#pragma once
#include <QPointer>
#include <QToolBar>
#include <functional>
#include <string>

#include "ui/dialogs/url_input_dialog.h"
#include "ui/richtext/text_area_editor.h"

class QActionGroup;
class QComboBox;
class QFontComboBox;
class QSpinBox;

namespace zindora {

// The formatting tool bar of the old text area, shown while an area is open for typing: font
// family, size in points, text colour, bold, italic, underline, the three paragraph
// alignments and the bullet list. It follows the selection of the open area; while it does so
// (FUpdating) its controls do not act, so that setting them does not feed back into the text.
// Its controls take no focus, so using them does not leave the area.
class TTextFormatBar : public QToolBar {
  Q_OBJECT
 public:
  explicit TTextFormatBar(QWidget* parent = nullptr);

  // The area the bar acts on; none: the bar is hidden.
  void Attach(TTextAreaEditor* editor);
  TTextAreaEditor* Editor() const { return FEditor; }

  // Brings the controls in line with the open area's selection.
  void SelectionChange();

  QFontComboBox* cbSelectFontFamily = nullptr;
  QSpinBox* edFontSize = nullptr;
  QComboBox* cbTextColor = nullptr;
  QAction* sbFontBold = nullptr;
  QAction* sbFontCursive = nullptr;
  QAction* sbFontUnderline = nullptr;
  QAction* sbAlignLeft = nullptr;
  QAction* sbAlignCenter = nullptr;
  QAction* sbAlignRight = nullptr;
  QAction* sbList = nullptr;
  QAction* sbLink = nullptr;

  bool FUpdating = false;
  // Whether a font is installed, as the site build judges it (the metrics port).
  std::function<bool(const std::string&)> IsFontInstalled;
  // Asks for a link's address and target; none: cancelled. The URL dialog unless replaced.
  std::function<std::optional<TfmURLInput::TChoice>()> AskLink;

  // Makes the selection a link or removes the link it is (SetLink); beeps when the selection
  // is neither plain text nor a whole link.
  void SetLink();

 private:
  // Sets one attribute of the selected text (with nothing selected: of what is typed next).
  void MergeFormat(const QTextCharFormat& format);
  void SetFontFamily(const QString& families);
  void SetAlign(Qt::Alignment align);
  void SetList(bool isList);

  QPointer<TTextAreaEditor> FEditor;
  QMetaObject::Connection FCursorConnection, FFormatConnection;
};

}  // namespace zindora
