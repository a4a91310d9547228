#pragma once
#include <QDialog>
#include <optional>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace zindora {

// The text list dialog: the text of a text-entry area as it is, or a comma-separated list (a
// page's keywords) one entry a line, where a blank, a comma or a semicolon cannot be typed.
class TDlgTextList : public QDialog {
  Q_OBJECT
 public:
  explicit TDlgTextList(QWidget* parent = nullptr);

  // The text (line breaks CR LF) after OK; nothing after "Abbruch".
  std::optional<std::string> EditText(const std::string& caption, const std::string& text);
  // The list of the cell, one entry a line; after OK the lines joined with ", ".
  std::optional<std::string> EditCommaList(const std::string& caption, const std::string& cell);

  QPlainTextEdit* mmListItems = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<QString> Run(const std::string& caption, const QString& text, bool commaList);
  bool CommaList = false;
};

}  // namespace zindora
