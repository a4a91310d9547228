/*
 * A tool bar of font, size, colour, style, alignment, list and link controls acting on one
 * attached TInPlaceTextEditor. SelectionChange reads the editor's current character format into
 * the controls with FUpdating raised, so the signals those setters fire apply nothing back. The
 * controls' handlers build a partial QTextCharFormat and merge it through MergeFormat, or change
 * alignment and lists directly. Attach keeps exactly one pair of connections to the current
 * editor. AskColor and AskLink default to dialogs and can be replaced.
 */
#include "ui/richtext/text_format_bar.h"

#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QFontComboBox>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include "core/base/color.h"
#include "core/richtext/font_family.h"
#include "ui/dialogs/url_input_dialog.h"
#include "ui/design_surface/design_look.h"
#include "ui/richtext/rich_text_format_qt.h"
#include "ui/richtext/rich_text_qt.h"

namespace zindora {

namespace {

// The standard colours of the colour box, in the order of the inspector's colour box.
constexpr TColor BoxColors[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                                clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

// A checkable action; its triggered signal carries the new checked state, which the handlers below
// apply.
QAction* Toggle(QToolBar& bar, const char* name, const QString& text, const QString& hint) {
  QAction* action = bar.addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(hint);
  action->setCheckable(true);
  return action;
}

// The colour box's last entry, which asks for a colour of the user's own.
constexpr int CustomColorEntry = -1;

}  // namespace

TTextFormatBar::TTextFormatBar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("tbTextFormat"));
  setFocusPolicy(Qt::NoFocus);
  setProperty(TInPlaceTextEditor::KeepsAreaOpen, true);

  cbSelectFontFamily = new QFontComboBox(this);
  cbSelectFontFamily->setObjectName(QStringLiteral("cbSelectFontFamily"));
  cbSelectFontFamily->setEditable(false);
  cbSelectFontFamily->setFocusPolicy(Qt::NoFocus);
  cbSelectFontFamily->setPlaceholderText(QStringLiteral("Standardschriftart"));
  // Index -1 shows the placeholder until SelectionChange picks a font.
  cbSelectFontFamily->setCurrentIndex(-1);
  // Narrow enough that the new text area's three bars share one row in a common window.
  cbSelectFontFamily->setMaximumWidth(170);
  addWidget(cbSelectFontFamily);
  // textActivated fires only on a user's choice, not on setCurrentFont, so showing a run's font
  // applies nothing.
  connect(cbSelectFontFamily, &QComboBox::textActivated, this, &TTextFormatBar::SetFontFamily);

  edFontSize = new QSpinBox(this);
  edFontSize->setObjectName(QStringLiteral("edFontSize"));
  edFontSize->setRange(1, static_cast<int>(RtfLargestFontSize));
  // The value is set before valueChanged is connected, so it applies nothing to any text.
  edFontSize->setValue(12);
  // A size is typed digit by digit and applied as it stands; an empty field applies nothing.
  edFontSize->setFocusPolicy(Qt::ClickFocus);
  // With keyboard tracking each digit is applied as typed: typing "14" applies 1 pt, then 14 pt.
  edFontSize->setKeyboardTracking(true);
  edFontSize->installEventFilter(this);
  addWidget(edFontSize);
  connect(edFontSize, &QSpinBox::valueChanged, this, [this](int size) {
    QTextCharFormat format;
    format.setFontPointSize(size);
    MergeFormat(format);
  });

  cbTextColor = new QComboBox(this);
  cbTextColor->setObjectName(QStringLiteral("cbTextColor"));
  cbTextColor->setFocusPolicy(Qt::NoFocus);
  for (const TColor color : BoxColors) {
    QPixmap swatch(12, 12);
    swatch.fill(ToQColor(color));
    // The item data holds the colour as an int; ColorIndex finds entries by it.
    cbTextColor->addItem(QIcon(swatch), QString::fromStdString(StandardColorName(color)), static_cast<int>(color));
  }
  cbTextColor->addItem(QStringLiteral("Benutzerdefiniert..."), CustomColorEntry);
  addWidget(cbTextColor);
  // activated fires only on a user's choice, so the box being set by SelectionChange changes no
  // text.
  connect(cbTextColor, &QComboBox::activated, this, &TTextFormatBar::ColorChosen);
  // An invalid colour from the dialog means it was cancelled.
  AskColor = [this](TColor current) -> std::optional<TColor> {
    const QColor chosen = QColorDialog::getColor(ToQColor(current), window(), QStringLiteral("Farbe"));
    if (!chosen.isValid()) return std::nullopt;
    return FromQtColor(chosen);
  };

  sbFontBold = Toggle(*this, "sbFontBold", QStringLiteral("F"), QStringLiteral("Fett"));
  connect(sbFontBold, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    MergeFormat(format);
  });
  sbFontCursive = Toggle(*this, "sbFontCursive", QStringLiteral("K"), QStringLiteral("Kursiv"));
  connect(sbFontCursive, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontItalic(on);
    MergeFormat(format);
  });
  sbFontUnderline = Toggle(*this, "sbFontUnderline", QStringLiteral("U"), QStringLiteral("Unterstrichen"));
  connect(sbFontUnderline, &QAction::triggered, this, [this](bool on) {
    QTextCharFormat format;
    format.setFontUnderline(on);
    MergeFormat(format);
  });
  addSeparator();

  // The group is exclusive, so checking one alignment unchecks the other two.
  auto* alignments = new QActionGroup(this);
  sbAlignLeft = Toggle(*this, "sbAlignLeft", QStringLiteral("Links"), QStringLiteral("Linksbündig"));
  sbAlignCenter = Toggle(*this, "sbAlignCenter", QStringLiteral("Mitte"), QStringLiteral("Zentriert"));
  sbAlignRight = Toggle(*this, "sbAlignRight", QStringLiteral("Rechts"), QStringLiteral("Rechtsbündig"));
  for (QAction* align : {sbAlignLeft, sbAlignCenter, sbAlignRight}) alignments->addAction(align);
  sbAlignLeft->setChecked(true);
  connect(sbAlignLeft, &QAction::triggered, this, [this] { SetAlign(Qt::AlignLeft); });
  connect(sbAlignCenter, &QAction::triggered, this, [this] { SetAlign(Qt::AlignHCenter); });
  connect(sbAlignRight, &QAction::triggered, this, [this] { SetAlign(Qt::AlignRight); });
  addSeparator();
  sbList = Toggle(*this, "sbList", QStringLiteral("•"), QStringLiteral("Aufzählung"));
  connect(sbList, &QAction::triggered, this, &TTextFormatBar::SetList);
  // Not checkable; the editor's SetLink decides what the press does.
  sbLink = addAction(QStringLiteral("Link"));
  sbLink->setObjectName(QStringLiteral("sbLink"));
  sbLink->setToolTip(QStringLiteral("Link"));
  connect(sbLink, &QAction::triggered, this, &TTextFormatBar::SetLink);
  AskLink = [this] { return TfmURLInput::Ask(window()); };
  // Hidden until Attach gives it an editor.
  hide();
}

// Unknown colours are inserted before the custom entry: with 16 standard colours and the custom
// entry, the first unknown colour lands at index 16 and the custom entry moves to 17. Inserted
// colours stay for the bar's lifetime and are found by later lookups.
int TTextFormatBar::ColorIndex(TColor color) {
  const int found = cbTextColor->findData(static_cast<int>(color));
  if (found >= 0) return found;
  QPixmap swatch(12, 12);
  swatch.fill(ToQColor(color));
  const int custom = cbTextColor->count() - 1;
  cbTextColor->insertItem(custom, QIcon(swatch), QStringLiteral("#") + QString::fromStdString(ColorToHTML(color)),
                          static_cast<int>(color));
  return custom;
}

void TTextFormatBar::ColorChosen(int index) {
  if (FUpdating || !TextEditor) return;
  const int data = cbTextColor->itemData(index).toInt();
  TColor color = static_cast<TColor>(data);
  if (data == CustomColorEntry) {
    const TRichTextFormat current = FromQtFormat(TextEditor->currentCharFormat(), TextEditor->Defaults);
    // The dialog starts from the text's colour, or the defaults' when the format has none.
    const std::optional<TColor> chosen = AskColor ? AskColor(current.Color.value_or(TextEditor->Defaults.Color)) : std::nullopt;
    if (!chosen) {
      SelectionChange();  // the box shows the text's colour again
      return;
    }
    color = *chosen;
    // Raised so that showing the chosen colour in the box applies nothing on its own.
    FUpdating = true;
    cbTextColor->setCurrentIndex(ColorIndex(color));
    FUpdating = false;
  }
  QTextCharFormat format;
  format.setForeground(ToQColor(color));
  MergeFormat(format);
}

// Return, Enter and Escape give the focus back to the text and are consumed; all other keys reach
// the size field as usual.
bool TTextFormatBar::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the size field hands the focus back to the text.
  if (watched == edFontSize && event->type() == QEvent::KeyPress && TextEditor) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
      TextEditor->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return QToolBar::eventFilter(watched, event);
}

void TTextFormatBar::Attach(TInPlaceTextEditor* editor) {
  // The old editor's signals no longer update this bar.
  disconnect(CursorConnection);
  disconnect(FormatConnection);
  TextEditor = editor;
  TInPlaceTextEditor::KeepFocusIn(*this, editor);
  setVisible(editor != nullptr);
  if (!editor) return;
  CursorConnection = connect(editor, &QTextEdit::cursorPositionChanged, this, &TTextFormatBar::SelectionChange);
  FormatConnection = connect(editor, &QTextEdit::currentCharFormatChanged, this, &TTextFormatBar::SelectionChange);
  // The controls are set once now for where the cursor already stands.
  SelectionChange();
}

void TTextFormatBar::SelectionChange() {
  if (!TextEditor) return;
  FUpdating = true;
  // The old look's conversion fills font, size and colour from the editor's Defaults, so every
  // control has something to show.
  const TRichTextFormat format = FromQtFormat(TextEditor->currentCharFormat(), TextEditor->Defaults);
  sbFontBold->setChecked(format.Bold);
  sbFontCursive->setChecked(format.Italic);
  sbFontUnderline->setChecked(format.Underline);
  const QTextCursor cursor = TextEditor->textCursor();
  sbList->setChecked(cursor.currentList() != nullptr);
  // The size is truncated: 10.5 pt shows as 10. A value outside the range is clamped by the spin
  // box.
  edFontSize->setValue(static_cast<int>(format.FontSize));
  cbSelectFontFamily->setCurrentFont(QFont(QString::fromStdString(format.FontFamily)));
  const Qt::Alignment align = cursor.blockFormat().alignment();
  (align & Qt::AlignHCenter ? sbAlignCenter : align & Qt::AlignRight ? sbAlignRight : sbAlignLeft)->setChecked(true);
  cbTextColor->setCurrentIndex(ColorIndex(format.Color.value_or(TextEditor->Defaults.Color)));
  FUpdating = false;
}

void TTextFormatBar::MergeFormat(const QTextCharFormat& format) {
  // The merge acts on the selection, or on what is typed next when nothing is selected.
  if (FUpdating || !TextEditor) return;
  TextEditor->mergeCurrentCharFormat(format);
}

void TTextFormatBar::SetFontFamily(const QString& families) {
  if (FUpdating || !TextEditor) return;
  // The picked name passes through ChooseFontFamily, with IsFontInstalled as its test, before
  // being applied.
  const std::string chosen = ChooseFontFamily(families.toStdString(), IsFontInstalled);
  QTextCharFormat format;
  format.setFontFamilies(QStringList{QString::fromStdString(chosen)});
  MergeFormat(format);
}

void TTextFormatBar::SetAlign(Qt::Alignment align) {
  if (FUpdating || !TextEditor) return;
  // Acts on every paragraph the selection touches.
  TextEditor->setAlignment(align);
}

void TTextFormatBar::SetLink() {
  if (FUpdating || !TextEditor) return;
  TextEditor->SetLink(AskLink);
}

void TTextFormatBar::SetList(bool isList) {
  if (FUpdating || !TextEditor) return;
  QTextCursor cursor = TextEditor->textCursor();
  cursor.beginEditBlock();
  // Turning a list on where the cursor is already in one changes nothing.
  if (isList && !cursor.currentList()) {
    cursor.createList(QTextListFormat::ListDisc);
  } else if (!isList) {
    // Walks from the block holding the selection's start to the last block starting at or before
    // its end; each list block leaves its list and gets indent 0.
    for (QTextBlock block = TextEditor->document()->findBlock(cursor.selectionStart());
         block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next()) {
      if (QTextList* list = block.textList()) {
        list->remove(block);
        QTextCursor plain(block);
        QTextBlockFormat format = block.blockFormat();
        format.setIndent(0);
        plain.setBlockFormat(format);
      }
    }
  }
  // The whole list change is one undo step.
  cursor.endEditBlock();
}

}  // namespace zindora
