#pragma once
#include <QComboBox>

#include "core/base/color.h"

namespace zindora {

// The colour drop-down of colour rows and dialogs: the standard colours by name, the colour it
// was set to when that is none of them, and "Benutzerdefiniert..." for any other colour.
class TColorBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TColorBox(QWidget* parent = nullptr);

  void SetColor(TColor colour);
  TColor Color() const { return ShownColor; }

 signals:
  // The user chose a colour (also the one shown before).
  void ColorChosen(TColor colour);

 private:
  void Fill();
  TColor ShownColor = clBlack;
};

}  // namespace zindora
