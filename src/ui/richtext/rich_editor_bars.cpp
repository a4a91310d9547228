/*
 * Builds the row of tool bars that drives one TRichEditor in place: two QToolBars made by Bar and
 * filled by Command, then a TTextFormatBar, laid out left to right with a stretch after them.
 * Every action goes through the QPointer TextEditor and does nothing while it is null, so the row
 * can exist before any editor and after one is gone. Attach swaps the editor, drops the signal
 * connections made for the previous one and hands the same editor to the format bar.
 * UpdateCommands then keeps undo, redo, cut and copy enabled as the text stands, and Find and Find
 * Next share SearchText.
 */
#include "ui/richtext/rich_editor_bars.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QToolBar>

#include "ui/richtext/rich_editor.h"
#include "ui/richtext/text_format_bar.h"

namespace zindora {

namespace {

// The key sequence only appears in the tooltip, after the text in the platform's notation; it is
// not set as the action's shortcut. With no keys, the tooltip is just the text.
QAction* Command(QToolBar& bar, const char* name, const QString& text, const QKeySequence& keys = {}) {
  QAction* action = bar.addAction(text);
  action->setObjectName(QLatin1String(name));
  action->setToolTip(keys.isEmpty() ? text : text + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + ")");
  return action;
}

// The bar is owned by row and appended to row's layout, so row must already have one. NoFocus
// keeps a click on the bar from taking the focus away from the text.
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
  // Each handler reads TextEditor when it fires, so the connections made here stay valid across
  // every later Attach.
  connect(acUndo, &QAction::triggered, this, [this] { if (TextEditor) TextEditor->undo(); });
  connect(acRedo, &QAction::triggered, this, [this] { if (TextEditor) TextEditor->redo(); });
  connect(acSelectAll, &QAction::triggered, this, [this] { if (TextEditor) TextEditor->selectAll(); });

  tbClipboard = Bar(*this, "tbRichClipboard");
  acCut = Command(*tbClipboard, "acRichCut", QStringLiteral("Ausschneiden"), QKeySequence::Cut);
  acCopy = Command(*tbClipboard, "acRichCopy", QStringLiteral("Kopieren"), QKeySequence::Copy);
  acPaste = Command(*tbClipboard, "acRichPaste", QStringLiteral("Einfügen"), QKeySequence::Paste);
  tbClipboard->addSeparator();
  acFind = Command(*tbClipboard, "acRichFind", QStringLiteral("Suchen..."), QKeySequence::Find);
  acFindNext = Command(*tbClipboard, "acRichFindNext", QStringLiteral("Weitersuchen"), QKeySequence::FindNext);
  connect(acCut, &QAction::triggered, this, [this] { if (TextEditor) TextEditor->cut(); });
  connect(acCopy, &QAction::triggered, this, [this] { if (TextEditor) TextEditor->copy(); });
  connect(acPaste, &QAction::triggered, this, [this] { if (TextEditor) TextEditor->paste(); });
  // The box is filled with the last search text. Cancel gives nullopt; OK on an empty field gives
  // an empty string, which acFind ignores as well.
  AskSearchText = [this](const QString& last) -> std::optional<QString> {
    bool ok = false;
    const QString text = QInputDialog::getText(window(), QStringLiteral("Suchen"), QStringLiteral("Suchen nach:"),
                                               QLineEdit::Normal, last, &ok);
    if (!ok) return std::nullopt;
    return text;
  };
  // A cancelled or empty answer leaves SearchText as it was. TextEditor is checked again after the
  // dialog because the dialog runs its own event loop, during which the editor can be destroyed
  // and the QPointer become null.
  connect(acFind, &QAction::triggered, this, [this] {
    if (!TextEditor || !AskSearchText) return;
    const std::optional<QString> text = AskSearchText(SearchText);
    if (!text || text->isEmpty()) return;
    SearchText = *text;
    if (TextEditor) TextEditor->FindText(SearchText);
  });
  // Repeats the text last accepted by Find; before any Find, SearchText is empty and nothing
  // happens.
  connect(acFindNext, &QAction::triggered, this, [this] {
    if (TextEditor && !SearchText.isEmpty()) TextEditor->FindText(SearchText);
  });

  tbFormat = new TTextFormatBar(this);
  tbFormat->setObjectName(QStringLiteral("tbRichFormat"));
  layout->addWidget(tbFormat);
  layout->addStretch(1);
  // The row starts hidden; only Attach with an editor shows it.
  hide();
}

void TRichEditorBars::Attach(TRichEditor* editor) {
  // Without this, signals from an earlier editor would keep calling UpdateCommands and set the
  // commands from the wrong text.
  for (const QMetaObject::Connection& connection : Connections) disconnect(connection);
  Connections.clear();
  TextEditor = editor;
  TInPlaceTextEditor::KeepFocusIn(*this, editor);
  tbFormat->Attach(editor);
  // A null editor hides the row and, through tbFormat->Attach, the format bar too.
  setVisible(editor != nullptr);
  if (!editor) return;
  Connections << connect(editor, &QTextEdit::undoAvailable, this, &TRichEditorBars::UpdateCommands)
               << connect(editor, &QTextEdit::redoAvailable, this, &TRichEditorBars::UpdateCommands)
               << connect(editor, &QTextEdit::copyAvailable, this, &TRichEditorBars::UpdateCommands);
  // The signals only report later changes, so the commands are set once here for the text as it
  // stands.
  UpdateCommands();
}

// Select all, paste and the find commands are never disabled here. Cut and copy follow the
// cursor's own selection rather than the copyAvailable argument.
void TRichEditorBars::UpdateCommands() {
  if (!TextEditor) return;
  acUndo->setEnabled(TextEditor->document()->isUndoAvailable());
  acRedo->setEnabled(TextEditor->document()->isRedoAvailable());
  const bool selected = TextEditor->textCursor().hasSelection();
  acCut->setEnabled(selected);
  acCopy->setEnabled(selected);
}

}  // namespace zindora
