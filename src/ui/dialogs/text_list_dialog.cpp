/*
 * Edits either a free text or a comma-separated list in one plain-text box. Each public entry
 * point turns its input into the box's text, runs the dialog modally through Run, and turns the
 * result back, or returns nothing when the dialog is not accepted. Run records the mode in
 * CommaList, which the event filter on the box reads to drop key presses carrying a character that
 * AcceptsCommaListKey refuses.
 */
#include "ui/dialogs/text_list_dialog.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/dialogs/text_list.h"
#include "ui/dialogs/dialog_parts.h"

namespace zindora {

TDlgTextList::TDlgTextList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DlgTextList"));
  auto* layout = new QVBoxLayout(this);
  mmListItems = new QPlainTextEdit(this);
  mmListItems->setObjectName(QStringLiteral("mmListItems"));
  // The filter lets eventFilter see key presses before the box handles them.
  mmListItems->installEventFilter(this);
  layout->addWidget(mmListItems);
  AddDialogButtons(this, layout, btnOK, btnCancel, "Abbruch");
  resize(320, 300);
}

// The text area's line breaks are CR LF; the text box's are LF.
std::optional<std::string> TDlgTextList::EditText(const std::string& caption, const std::string& text) {
  // Only CR LF pairs become LF on the way in, while every LF becomes CR LF on the way out, so
  // "a\nb" comes back as "a\r\nb".
  const auto edited = Run(caption, QText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), false);
  if (!edited) return std::nullopt;
  return StdText(QString(*edited).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

std::optional<std::string> TDlgTextList::EditCommaList(const std::string& caption, const std::string& cell) {
  QStringList lines;
  for (const std::string& line : CommaListLines(cell)) lines << QText(line);
  const auto edited = Run(caption, lines.join(QLatin1Char('\n')), true);
  if (!edited) return std::nullopt;
  std::vector<std::string> entries;
  // Every line becomes an entry, blank lines included; CommaListText decides how they are joined.
  for (const QString& line : edited->split(QLatin1Char('\n'))) entries.push_back(StdText(line));
  return CommaListText(entries);
}

std::optional<QString> TDlgTextList::Run(const std::string& caption, const QString& text, bool commaList) {
  setWindowTitle(QText(caption));
  // Set before exec so the filter applies this run's mode, not the previous one's.
  CommaList = commaList;
  mmListItems->setPlainText(text);
  mmListItems->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return mmListItems->toPlainText();
}

bool TDlgTextList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mmListItems && CommaList && event->type() == QEvent::KeyPress) {
    // One key press may carry several characters; a single refused character drops the whole
    // press.
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    for (const QChar c : typed)
      if (!AcceptsCommaListKey(c.unicode())) return true;
  }
  // Other events, other objects and the plain-text mode pass on to the base filter.
  return QDialog::eventFilter(watched, event);
}

}  // namespace zindora
