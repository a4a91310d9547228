#pragma once
#include <QPointer>
#include <QToolBar>
#include <functional>
#include <string>

#include "core/base/color.h"
#include "ui/richtext/in_place_text_editor.h"

class QActionGroup;
class QComboBox;
class QFontComboBox;
class QSpinBox;

namespace zindora {

// The formatting tool bar of a text area open for typing (the old area's own bar, and the
// character and paragraph bar of the new one): font family, size in points, text colour (the
// standard colours and custom ones), bold, italic, underline, the three paragraph alignments,
// the bullet list and the link button. It follows the selection of the open area; while it does
// so (FUpdating) its controls do not act, so that setting them does not feed back into the
// text. Only the size field takes the focus (to type a size into); it belongs to the area's
// editing, so typing there does not leave the area, and Enter hands the focus back.
class TTextFormatBar : public QToolBar {
  Q_OBJECT
 public:
  explicit TTextFormatBar(QWidget* parent = nullptr);

  // The area the bar acts on; none: the bar is hidden.
  void Attach(TInPlaceTextEditor* editor);
  TInPlaceTextEditor* Editor() const { return TextEditor; }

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
  TInPlaceTextEditor::TAskLink AskLink;
  // Asks for a custom text colour; none: cancelled. The colour dialog unless replaced.
  std::function<std::optional<TColor>(TColor current)> AskColor;

  // Makes the selection a link or removes the link it is (the open area's SetLink).
  void SetLink();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Sets one attribute of the selected text (with nothing selected: of what is typed next).
  void MergeFormat(const QTextCharFormat& format);
  void SetFontFamily(const QString& families);
  void SetAlign(Qt::Alignment align);
  void SetList(bool isList);
  // The colour box's entry of a colour; a custom colour gets an entry before "Benutzerdefiniert".
  int ColorIndex(TColor color);
  void ColorChosen(int index);

  QPointer<TInPlaceTextEditor> TextEditor;
  QMetaObject::Connection CursorConnection, FormatConnection;
};

}  // namespace zindora
