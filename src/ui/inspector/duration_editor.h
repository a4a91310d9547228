#pragma once
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace zindora {

// The number-and-unit editor of duration rows ("Cache-Zeit"): a number field that takes only
// digits and the unit list "Sekunden", "Minuten", "Stunden", "Tage", "Jahre". Leaving either
// part gives the row's value: the number, a blank and the unit, the unit's last letter dropped
// for exactly "1" ("1 Stunde", "1 Tag").
class TDurationEditor : public QWidget {
  Q_OBJECT
 public:
  explicit TDurationEditor(const std::string& value, QWidget* parent = nullptr);

  QLineEdit* edTimeUnits = nullptr;
  QComboBox* cbTimeUnits = nullptr;

  // The value the two parts give now.
  QString Value() const;

 signals:
  void Committed(const QString& value);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString Last;
};

// The value of a duration row: `number` trimmed, a blank and `unit`, for exactly "1" without the
// unit's last letter.
QString DurationValue(const QString& number, const QString& unit);

}  // namespace zindora
