#include "ui/richtext/text_format_bar.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include "core/base/color.h"
#include "core/components/text.h"
#include "core/richtext/link_status.h"
#include "core/richtext/font_family.h"
#include "ui/design_surface/design_look.h"
#include "ui/richtext/rich_text_format_qt.h"
#include "ui/richtext/rich_text_qt.h"

namespace zindora {

namespace {

// The standard colours of the colour box, in the order of the inspector's colour box.
constexpr TColor BoxColors[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                                clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

QAction* Toggle(QToolBar& bar, const char* name, const QString& text, const QString& hint) {
  QAction* action = bar.addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(hint);
  action->setCheckable(true);
  return action;
}

}  // namespace

TTextFormatBar::TTextFormatBar(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("tbTextFormat"));
  setFocusPolicy(Qt::NoFocus);

  cbSelectFontFamily = new QFontComboBox(this);
  cbSelectFontFamily->setObjectName(QStringLiteral("cbSelectFontFamily"));
  cbSelectFontFamily->setEditable(false);
  cbSelectFontFamily->setFocusPolicy(Qt::NoFocus);
  cbSelectFontFamily->setPlaceholderText(QStringLiteral("Standardschriftart"));
  cbSelectFontFamily->setCurrentIndex(-1);
  addWidget(cbSelectFontFamily);
  connect(cbSelectFontFamily, &QComboBox::textActivated, this, &TTextFormatBar::SetFontFamily);

  edFontSize = new QSpinBox(this);
  edFontSize->setObjectName(QStringLiteral("edFontSize"));
  edFontSize->setRange(1, static_cast<int>(RtfLargestFontSize));
  edFontSize->setValue(12);
  edFontSize->setFocusPolicy(Qt::NoFocus);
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
    cbTextColor->addItem(QIcon(swatch), QString::fromStdString(StandardColorName(color)), static_cast<int>(color));
  }
  addWidget(cbTextColor);
  connect(cbTextColor, &QComboBox::activated, this, [this](int index) {
    QTextCharFormat format;
    format.setForeground(ToQColor(static_cast<TColor>(cbTextColor->itemData(index).toInt())));
    MergeFormat(format);
  });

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
  sbLink = addAction(QStringLiteral("Link"));
  sbLink->setObjectName(QStringLiteral("sbLink"));
  sbLink->setToolTip(QStringLiteral("Link"));
  connect(sbLink, &QAction::triggered, this, &TTextFormatBar::SetLink);
  AskLink = [this] { return TfmURLInput::Ask(window()); };
  hide();
}

void TTextFormatBar::Attach(TTextAreaEditor* editor) {
  disconnect(FCursorConnection);
  disconnect(FFormatConnection);
  FEditor = editor;
  setVisible(editor != nullptr);
  if (!editor) return;
  FCursorConnection = connect(editor, &QTextEdit::cursorPositionChanged, this, &TTextFormatBar::SelectionChange);
  FFormatConnection = connect(editor, &QTextEdit::currentCharFormatChanged, this, &TTextFormatBar::SelectionChange);
  SelectionChange();
}

void TTextFormatBar::SelectionChange() {
  if (!FEditor) return;
  FUpdating = true;
  const TRichTextFormat format = FromQtFormat(FEditor->currentCharFormat(), FEditor->Defaults);
  sbFontBold->setChecked(format.Bold);
  sbFontCursive->setChecked(format.Italic);
  sbFontUnderline->setChecked(format.Underline);
  const QTextCursor cursor = FEditor->textCursor();
  sbList->setChecked(cursor.currentList() != nullptr);
  edFontSize->setValue(static_cast<int>(format.FontSize));
  cbSelectFontFamily->setCurrentFont(QFont(QString::fromStdString(format.FontFamily)));
  const Qt::Alignment align = cursor.blockFormat().alignment();
  (align & Qt::AlignHCenter ? sbAlignCenter : align & Qt::AlignRight ? sbAlignRight : sbAlignLeft)->setChecked(true);
  const int colour = cbTextColor->findData(static_cast<int>(format.Color.value_or(FEditor->Defaults.Color)));
  cbTextColor->setCurrentIndex(colour);
  FUpdating = false;
}

void TTextFormatBar::MergeFormat(const QTextCharFormat& format) {
  if (FUpdating || !FEditor) return;
  FEditor->mergeCurrentCharFormat(format);
}

void TTextFormatBar::SetFontFamily(const QString& families) {
  if (FUpdating || !FEditor) return;
  const std::string chosen = ChooseFontFamily(families.toStdString(), IsFontInstalled);
  QTextCharFormat format;
  format.setFontFamilies(QStringList{QString::fromStdString(chosen)});
  MergeFormat(format);
}

void TTextFormatBar::SetAlign(Qt::Alignment align) {
  if (FUpdating || !FEditor) return;
  FEditor->setAlignment(align);
}

void TTextFormatBar::SetLink() {
  if (FUpdating || !FEditor) return;
  QTextDocument& document = *FEditor->document();
  const TRtfDefaults& defaults = FEditor->Defaults;
  const TWText& area = FEditor->Area;
  const QTextCursor selection = FEditor->textCursor();
  const int start = selection.selectionStart();
  const int length = selection.selectionEnd() - start;
  const TLinkStatusResult status = GetLinkStatus(TRichTextQt::LinkText(document), start, length);
  const auto range = [&](int from, int count) {
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(from + count, QTextCursor::KeepAnchor);
    return cursor;
  };

  // A link needs text to click on: an empty selection makes none.
  if (status.Status == IsNotLink && length > 0) {
    const std::optional<TfmURLInput::TChoice> choice = AskLink ? AskLink() : std::nullopt;
    if (!choice) return;
    QTextCursor text = range(start, length);
    text.beginEditBlock();
    QTextCharFormat link;
    link.setForeground(ToQColor(area.WLinkColor));
    link.setFontUnderline(area.WLinkUnderline);
    link.setProperty(rqProtected, true);
    text.mergeCharFormat(link);
    TRichTextFormat block = FromQtFormat(range(start + length - 1, 1).charFormat(), defaults);
    block.Protected = true;
    block.Hidden = true;
    QTextCursor after(&document);
    after.setPosition(start + length);
    after.insertText(TRichTextQt::ToQtText(LinkBlockText(choice->Url, choice->Target), true), ToQtFormat(block, defaults));
    text.endEditBlock();
    return;
  }
  if (status.Status == IsLink) {
    const int textLength = status.Length - status.LinkInfoSize;
    QTextCursor edit = range(status.Start + textLength, status.LinkInfoSize);
    edit.beginEditBlock();
    edit.removeSelectedText();
    QTextCharFormat plain;
    plain.setForeground(ToQColor(defaults.Color));
    plain.setProperty(rqProtected, false);
    if (area.WLinkUnderline) plain.setFontUnderline(false);
    QTextCursor text = range(status.Start, textLength);
    text.mergeCharFormat(plain);
    edit.endEditBlock();
    FEditor->setTextCursor(text);
    return;
  }
  QApplication::beep();
}

void TTextFormatBar::SetList(bool isList) {
  if (FUpdating || !FEditor) return;
  QTextCursor cursor = FEditor->textCursor();
  cursor.beginEditBlock();
  if (isList && !cursor.currentList()) {
    cursor.createList(QTextListFormat::ListDisc);
  } else if (!isList) {
    for (QTextBlock block = FEditor->document()->findBlock(cursor.selectionStart());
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
  cursor.endEditBlock();
}

}  // namespace zindora
