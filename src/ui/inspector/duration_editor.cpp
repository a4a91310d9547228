#include "ui/inspector/duration_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zindora {

namespace {

const QStringList Units{"Sekunden", "Minuten", "Stunden", "Tage", "Jahre"};

}  // namespace

QString DurationValue(const QString& number, const QString& unit) {
  const QString trimmed = number.trimmed();
  QString value = trimmed + QLatin1Char(' ') + unit;
  if (trimmed == QLatin1String("1")) value.chop(1);
  return value;
}

TDurationEditor::TDurationEditor(const std::string& value, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TimeUnitsBox"));
  edTimeUnits = new QLineEdit(this);
  edTimeUnits->setObjectName(QStringLiteral("edTimeUnits"));
  cbTimeUnits = new QComboBox(this);
  cbTimeUnits->setObjectName(QStringLiteral("cbTimeUnits"));
  cbTimeUnits->addItems(Units);
  cbTimeUnits->setCurrentIndex(0);

  // The row's text: the number before the first blank, the unit after it, found exactly or as
  // the singular of an entry ("1 Stunde" chooses "Stunden").
  const QString text = QString::fromStdString(value).trimmed();
  const int blank = text.indexOf(QLatin1Char(' '));
  edTimeUnits->setText(blank < 0 ? text : text.left(blank));
  if (blank >= 0) {
    const QString unit = text.mid(blank + 1);
    int index = Units.indexOf(unit);
    for (int i = 0; index < 0 && i < Units.size(); ++i)
      if (Units[i].chopped(1) == unit) index = i;
    if (index >= 0) cbTimeUnits->setCurrentIndex(index);
  }
  Last = Value();
  edTimeUnits->installEventFilter(this);
  connect(edTimeUnits, &QLineEdit::editingFinished, this, [this] {
    if (Value() != Last) emit Committed(Last = Value());
  });
  connect(cbTimeUnits, &QComboBox::activated, this, [this] {
    if (Value() != Last) emit Committed(Last = Value());
  });
}

QString TDurationEditor::Value() const { return DurationValue(edTimeUnits->text(), cbTimeUnits->currentText()); }

// The number field takes digits and backspace only.
bool TDurationEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edTimeUnits && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() == 1 && text[0].isPrint() && !text[0].isDigit()) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The number field takes half the width, the unit list the rest from one pixel beyond it.
void TDurationEditor::resizeEvent(QResizeEvent*) {
  const int half = width() / 2;
  edTimeUnits->setGeometry(0, 0, half, height());
  cbTimeUnits->setGeometry(half + 1, 0, width() - half - 1, height());
}

}  // namespace zindora
