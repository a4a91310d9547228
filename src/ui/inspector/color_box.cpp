/*
 * Rebuilds the whole list on every colour change: the standard colours with swatches and names, a
 * leading row for a shown colour that is none of them, and a last custom entry. Picking the custom
 * entry opens the colour dialog; any choice is shown through SetColor, then reported.
 */
#include "ui/inspector/color_box.h"

#include <QColorDialog>
#include <QIcon>
#include <QPixmap>

#include "ui/design_surface/design_look.h"

namespace zindora {

namespace {

// The colours the box offers before its custom entry.
constexpr TColor StandardColors[] = {clBlack, clMaroon,  clGreen, clOlive,     clNavy,     clPurple, clTeal,
                                     clGray,  clSilver,  clRed,   clLime,      clYellow,   clBlue,   clFuchsia,
                                     clAqua,  clWhite,   clMoneyGreen, clSkyBlue, clCream, clMedGray};
constexpr int CustomEntry = -1;

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("StandardColorBox"));
  Fill();
  connect(this, &QComboBox::activated, this, [this](int index) {
    TColor colour = itemData(index).toInt();
    if (index == count() - 1 && colour == CustomEntry) {
      const QColor chosen = QColorDialog::getColor(ToQColor(ShownColor), this);
      if (!chosen.isValid()) {
        // A cancelled dialog leaves the custom entry selected; showing the old colour again
        // restores the selection, and nothing is reported.
        SetColor(ShownColor);
        return;
      }
      // Red goes in the low byte, green and blue above it: red 255, green 128, blue 0 gives 255 +
      // 32768 = 33023.
      colour = chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
    }
    SetColor(colour);
    emit ColorChosen(colour);
  });
}

void TColorBox::SetColor(TColor colour) {
  ShownColor = colour;
  Fill();
}

void TColorBox::Fill() {
  // Signals stay blocked so the rebuild sends none of them.
  const QSignalBlocker block(this);
  clear();
  int current = -1;
  for (const TColor colour : StandardColors) {
    QPixmap swatch(12, 12);
    swatch.fill(ToQColor(colour));
    addItem(QIcon(swatch), Q(StandardColorName(colour)), colour);
    if (colour == ShownColor) current = count() - 1;
  }
  addItem(QStringLiteral("Benutzerdefiniert..."), CustomEntry);
  if (current < 0) {
    QPixmap swatch(12, 12);
    swatch.fill(ToQColor(ShownColor));
    insertItem(0, QIcon(swatch), Q(ColorRowText(ShownColor)).trimmed(), ShownColor);
    current = 0;
  }
  setCurrentIndex(current);
}

}  // namespace zindora
