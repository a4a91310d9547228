#include "ui/richtext/rich_editor_bars.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QToolBar>

#include "ui/richtext/rich_editor.h"
#include "ui/richtext/text_format_bar.h"

namespace zindora {

namespace {

QAction* Command(QToolBar& bar, const char* name, const QString& text, const QKeySequence& keys = {}) {
  QAction* action = bar.addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(keys.isEmpty() ? text : text + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + ")");
  return action;
}

QToolBar* Bar(QWidget& row, const char* name) {
  auto* bar = new QToolBar(&row);
  bar->setObjectName(QLatin1String(name));
  bar->setFocusPolicy(Qt::NoFocus);
  row.layout()->addWidget(bar);
  return bar;
}

}  // namespace

TRichEditorBars::TRichEditorBars(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tbTextFormat2"));
  setProperty(TInPlaceTextEditor::KeepsAreaOpen, true);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);

  tbEditing = Bar(*this, "tbRichEditing");
  acUndo = Command(*tbEditing, "acRichUndo", QStringLiteral("Rückgängig"), QKeySequence::Undo);
  acRedo = Command(*tbEditing, "acRichRedo", QStringLiteral("Wiederholen"), QKeySequence::Redo);
  acSelectAll = Command(*tbEditing, "acRichSelectAll", QStringLiteral("Alles markieren"), QKeySequence::SelectAll);
  connect(acUndo, &QAction::triggered, this, [this] { if (FEditor) FEditor->undo(); });
  connect(acRedo, &QAction::triggered, this, [this] { if (FEditor) FEditor->redo(); });
  connect(acSelectAll, &QAction::triggered, this, [this] { if (FEditor) FEditor->selectAll(); });

  tbClipboard = Bar(*this, "tbRichClipboard");
  acCut = Command(*tbClipboard, "acRichCut", QStringLiteral("Ausschneiden"), QKeySequence::Cut);
  acCopy = Command(*tbClipboard, "acRichCopy", QStringLiteral("Kopieren"), QKeySequence::Copy);
  acPaste = Command(*tbClipboard, "acRichPaste", QStringLiteral("Einfügen"), QKeySequence::Paste);
  tbClipboard->addSeparator();
  acFind = Command(*tbClipboard, "acRichFind", QStringLiteral("Suchen..."), QKeySequence::Find);
  acFindNext = Command(*tbClipboard, "acRichFindNext", QStringLiteral("Weitersuchen"), QKeySequence::FindNext);
  connect(acCut, &QAction::triggered, this, [this] { if (FEditor) FEditor->cut(); });
  connect(acCopy, &QAction::triggered, this, [this] { if (FEditor) FEditor->copy(); });
  connect(acPaste, &QAction::triggered, this, [this] { if (FEditor) FEditor->paste(); });
  AskSearchText = [this](const QString& last) -> std::optional<QString> {
    bool ok = false;
    const QString text = QInputDialog::getText(window(), QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"),
                                               QLineEdit::Normal, last, &ok);
    if (!ok) return std::nullopt;
    return text;
  };
  connect(acFind, &QAction::triggered, this, [this] {
    if (!FEditor || !AskSearchText) return;
    const std::optional<QString> text = AskSearchText(FSearchText);
    if (!text || text->isEmpty()) return;
    FSearchText = *text;
    if (FEditor) FEditor->FindText(FSearchText);
  });
  connect(acFindNext, &QAction::triggered, this, [this] {
    if (FEditor && !FSearchText.isEmpty()) FEditor->FindText(FSearchText);
  });

  tbFormat = new TTextFormatBar(this);
  tbFormat->setObjectName(QStringLiteral("tbRichFormat"));
  layout->addWidget(tbFormat);
  layout->addStretch(1);
  hide();
}

void TRichEditorBars::Attach(TRichEditor* editor) {
  for (const QMetaObject::Connection& connection : FConnections) disconnect(connection);
  FConnections.clear();
  FEditor = editor;
  TInPlaceTextEditor::KeepFocusIn(*this, editor);
  tbFormat->Attach(editor);
  setVisible(editor != nullptr);
  if (!editor) return;
  FConnections << connect(editor, &QTextEdit::undoAvailable, this, &TRichEditorBars::UpdateCommands)
               << connect(editor, &QTextEdit::redoAvailable, this, &TRichEditorBars::UpdateCommands)
               << connect(editor, &QTextEdit::copyAvailable, this, &TRichEditorBars::UpdateCommands);
  UpdateCommands();
}

void TRichEditorBars::UpdateCommands() {
  if (!FEditor) return;
  acUndo->setEnabled(FEditor->document()->isUndoAvailable());
  acRedo->setEnabled(FEditor->document()->isRedoAvailable());
  const bool selected = FEditor->textCursor().hasSelection();
  acCut->setEnabled(selected);
  acCopy->setEnabled(selected);
}

}  // namespace zindora
