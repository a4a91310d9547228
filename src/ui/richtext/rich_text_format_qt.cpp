/*
 * Converts a run's format to a QTextCharFormat and back, in two modes chosen by
 * TRichTextQtLook::OpenDefaults. With it off, every attribute is written, any the run lacks taken
 * from TRtfDefaults, and the protected and hidden flags travel as user properties. Hidden text is
 * drawn tiny and transparent while its real colour and size are kept in further properties for the
 * way back. With it on, only what the run sets is written, and a link becomes an anchor whose
 * colour and underline come from the look and are not read back into the run.
 */
#include "ui/richtext/rich_text_format_qt.h"

#include <QFont>

#include "ui/design_surface/design_look.h"

namespace zindora {

// Red goes in the low byte, then green, then blue: QColor(0x12, 0x34, 0x56) gives 0x563412. Alpha
// is dropped.
TColor FromQtColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

namespace {

// The new text area's runs: only what the run sets.
QTextCharFormat ToOpenQtFormat(const TRichTextFormat& format, const TRichTextQtLook& look) {
  // Fields the run leaves unset add no property at all, so the editor's own default font, size and
  // colour show through.
  QTextCharFormat qt;
  if (!format.FontFamily.empty()) qt.setFontFamilies(QStringList{QString::fromStdString(format.FontFamily)});
  if (format.FontSize > 0) qt.setFontPointSize(format.FontSize);
  if (format.Color) qt.setForeground(ToQColor(*format.Color));
  if (format.Bold) qt.setFontWeight(QFont::Bold);
  if (format.Italic) qt.setFontItalic(true);
  if (format.Underline) qt.setFontUnderline(true);
  if (format.StrikeOut) qt.setFontStrikeOut(true);
  // A link's colour and underline replace any the run set above.
  if (!format.LinkURL.empty()) {
    qt.setAnchor(true);
    qt.setAnchorHref(QString::fromStdString(format.LinkURL));
    qt.setForeground(ToQColor(look.LinkColor));
    qt.setFontUnderline(look.LinkUnderline);
  }
  return qt;
}

TRichTextFormat FromOpenQtFormat(const QTextCharFormat& qt) {
  TRichTextFormat format;
  if (qt.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = qt.fontFamilies().toStringList();
    if (!families.isEmpty()) format.FontFamily = families.front().toStdString();
  }
  if (qt.hasProperty(QTextFormat::FontPointSize) && qt.fontPointSize() > 0) format.FontSize = qt.fontPointSize();
  // Any weight from DemiBold up counts as bold, so a semi-bold run comes back as Bold and is later
  // written with the full bold weight.
  format.Bold = qt.fontWeight() >= QFont::DemiBold;
  format.Italic = qt.fontItalic();
  format.StrikeOut = qt.fontStrikeOut();
  if (qt.isAnchor() && !qt.anchorHref().isEmpty()) {
    // A link looks as the area says; what Qt shows of it is not the run's own.
    format.LinkURL = qt.anchorHref().toStdString();
    // Returning here leaves Underline and Color unset; ToOpenQtFormat applies them again from the
    // look on the next trip.
    return format;
  }
  format.Underline = qt.fontUnderline();
  // A foreground with NoBrush, or none at all, leaves Color empty so the text keeps following the
  // editor's colour.
  if (qt.hasProperty(QTextFormat::ForegroundBrush) && qt.foreground().style() != Qt::NoBrush)
    format.Color = FromQtColor(qt.foreground().color());
  return format;
}

}  // namespace

QTextCharFormat ToQtFormat(const TRichTextFormat& format, const TRtfDefaults& defaults, const TRichTextQtLook& look) {
  if (look.OpenDefaults) return ToOpenQtFormat(format, look);
  QTextCharFormat qt;
  // Family, size and colour fall back to the defaults one by one, so a run setting only a size
  // still gets the defaults' family and colour.
  const std::string& family = format.FontFamily.empty() ? defaults.FontFamily : format.FontFamily;
  qt.setFontFamilies(QStringList{QString::fromStdString(family)});
  const double size = format.FontSize > 0 ? format.FontSize : defaults.FontSize;
  const TColor color = format.Color.value_or(defaults.Color);
  qt.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
  qt.setFontItalic(format.Italic);
  qt.setFontUnderline(format.Underline);
  qt.setFontStrikeOut(format.StrikeOut);
  // Set only when true; boolProperty reads a missing property as false on the way back.
  if (format.Protected) qt.setProperty(rqProtected, true);
  // The real colour and size are stored before being replaced by a 0.5 pt transparent look, so
  // FromQtFormat can restore them.
  if (format.Hidden) {
    qt.setProperty(rqHidden, true);
    qt.setProperty(rqHiddenColor, static_cast<int>(color));
    qt.setProperty(rqHiddenSize, size);
    qt.setFontPointSize(0.5);
    qt.setForeground(QColor(Qt::transparent));
  } else {
    qt.setFontPointSize(size);
    qt.setForeground(ToQColor(color));
  }
  return qt;
}

TRichTextFormat FromQtFormat(const QTextCharFormat& qt, const TRtfDefaults& defaults, const TRichTextQtLook& look) {
  if (look.OpenDefaults) return FromOpenQtFormat(qt);
  TRichTextFormat format;
  const QStringList families = qt.fontFamilies().toStringList();
  format.FontFamily = families.isEmpty() ? defaults.FontFamily : families.front().toStdString();
  format.Bold = qt.fontWeight() >= QFont::DemiBold;
  format.Italic = qt.fontItalic();
  format.Underline = qt.fontUnderline();
  format.StrikeOut = qt.fontStrikeOut();
  format.Protected = qt.boolProperty(rqProtected);
  format.Hidden = qt.boolProperty(rqHidden);
  if (format.Hidden) {
    // Without the stored properties, hidden text gets the defaults' colour and size.
    format.Color = qt.hasProperty(rqHiddenColor) ? static_cast<TColor>(qt.intProperty(rqHiddenColor)) : defaults.Color;
    format.FontSize = qt.hasProperty(rqHiddenSize) ? qt.doubleProperty(rqHiddenSize) : defaults.FontSize;
  } else {
    // An unset size reads as 0 and becomes the defaults' size.
    format.FontSize = qt.fontPointSize() > 0 ? qt.fontPointSize() : defaults.FontSize;
    const QBrush brush = qt.foreground();
    format.Color = brush.style() == Qt::NoBrush ? defaults.Color : FromQtColor(brush.color());
  }
  return format;
}

}  // namespace zindora
