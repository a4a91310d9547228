#include "platform/qt_metrics.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <utility>

#include "core/base/ascii_text.h"

namespace zindora {

namespace {

// The Windows fonts that fontconfig replaces with fonts of the same metrics (the metric
// aliases fontconfig ships), and those replacements. A name counts as installed when
// fontconfig serves it with one of these families.
const std::vector<std::pair<std::string, std::vector<std::string>>>& MetricCompatibleFamilies() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> table{
      {"Arial", {"Liberation Sans", "Arimo", "Albany", "Albany AMT"}},
      {"Arial Narrow", {"Liberation Sans Narrow"}},
      {"Helvetica",
       {"Liberation Sans", "Arimo", "Albany", "Albany AMT", "Nimbus Sans", "Nimbus Sans L", "TeX Gyre Heros"}},
      {"Times New Roman", {"Liberation Serif", "Tinos", "Thorndale", "Thorndale AMT"}},
      {"Times",
       {"Liberation Serif", "Tinos", "Thorndale", "Thorndale AMT", "Nimbus Roman", "Nimbus Roman No9 L",
        "TeX Gyre Termes"}},
      {"Courier New", {"Liberation Mono", "Cousine", "Cumberland", "Cumberland AMT"}},
      // Courier and Courier New share their metrics: every glyph is 0.6 em wide.
      {"Courier",
       {"Liberation Mono", "Cousine", "Cumberland", "Cumberland AMT", "Nimbus Mono PS", "Nimbus Mono",
        "Nimbus Mono L", "TeX Gyre Cursor"}},
      {"Cambria", {"Caladea"}},
      {"Calibri", {"Carlito"}},
      {"Georgia", {"Gelasio"}},
  };
  return table;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  const int order = CompareTextAscii(a, b);
  return order != 0 ? order < 0 : a < b;
}

// Qt names a family that several foundries supply "Family [foundry]"; a page names the family.
std::string WithoutFoundry(const QString& family) {
  const qsizetype bracket = family.lastIndexOf(QStringLiteral(" ["));
  return (bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family).toStdString();
}

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The lines of a text broken at CR LF, CR or LF. An empty text is one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

// The largest pixel size fonts are measured at; beyond it the font engine gives no sensible
// widths, and no page shows bigger text.
constexpr int kLargestPixelSize = 16383;

// The pixel size a design font is measured at.
int PixelSize(const TDesignFont& font) {
  return std::clamp(TQtMetrics::PointsToPixels(font.SizePoints), 1, kLargestPixelSize);
}

}  // namespace

int TQtMetrics::PointsToPixels(int points) {
  const double pixels = std::round(points * static_cast<double>(kPixelsPerInch) / 72.0);
  return static_cast<int>(std::clamp(pixels, -1e9, 1e9));
}

QFont TQtMetrics::ToQFont(const TDesignFont& font) {
  std::string family = font.Name;
  if (family.size() >= 2 && family.front() == '\'' && family.back() == '\'')
    family = family.substr(1, family.size() - 2);
  if (family.empty()) family = "Arial";
  QFont qfont(Q(family));
  qfont.setPixelSize(PixelSize(font));
  qfont.setBold(font.Bold);
  qfont.setItalic(font.Italic);
  qfont.setUnderline(font.Underline);
  qfont.setStrikeOut(font.StrikeOut);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

std::string TQtMetrics::ResolvedFamily(const std::string& name) {
  return WithoutFoundry(QFontInfo(QFont(Q(name))).family());
}

int TQtMetrics::TextWidth(const std::string& text, const TDesignFont& font) {
  if (text.empty()) return 0;
  return QFontMetrics(ToQFont(font)).horizontalAdvance(Q(text));
}

int TQtMetrics::FontHeight(const TDesignFont& font) { return QFontMetrics(ToQFont(font)).height(); }

// One pixel above and below the text for the selection bar.
int TQtMetrics::ListItemHeight(const TDesignFont& font) { return FontHeight(font) + 2; }

int TQtMetrics::PixelsPerInch() { return kPixelsPerInch; }

const std::vector<std::string>& TQtMetrics::Families() {
  if (FamilyList.empty()) {
    // Qt lists fontconfig's generic names beside the real families; they are no fonts a page
    // can name.
    static const QStringList generic{QStringLiteral("Serif"), QStringLiteral("Sans Serif"),
                                     QStringLiteral("Monospace")};
    for (const QString& family : QFontDatabase::families()) {
      if (!QFontDatabase::isPrivateFamily(family) && !generic.contains(family, Qt::CaseInsensitive))
        FamilyList.push_back(WithoutFoundry(family));
    }
    std::sort(FamilyList.begin(), FamilyList.end(), LessIgnoringCase);
    FamilyList.erase(std::unique(FamilyList.begin(), FamilyList.end()), FamilyList.end());
  }
  return FamilyList;
}

bool TQtMetrics::IsFontInstalled(const std::string& name) {
  if (name.empty()) return false;
  const std::string key = LowerAscii(name);
  if (auto it = InstalledByName.find(key); it != InstalledByName.end()) return it->second;
  const auto& families = Families();
  bool installed = std::any_of(families.begin(), families.end(),
                               [&](const std::string& family) { return SameTextAscii(family, name); });
  if (!installed) {
    for (const auto& [windowsName, substitutes] : MetricCompatibleFamilies()) {
      if (!SameTextAscii(windowsName, name)) continue;
      const std::string served = ResolvedFamily(windowsName);
      installed = std::any_of(substitutes.begin(), substitutes.end(),
                              [&](const std::string& substitute) { return SameTextAscii(substitute, served); });
    }
  }
  InstalledByName[key] = installed;
  return installed;
}

std::vector<std::string> TQtMetrics::InstalledFonts() {
  std::vector<std::string> fonts = Families();
  for (const auto& entry : MetricCompatibleFamilies()) {
    const std::string& windowsName = entry.first;
    const bool listed = std::any_of(fonts.begin(), fonts.end(),
                                    [&](const std::string& font) { return SameTextAscii(font, windowsName); });
    if (!listed && IsFontInstalled(windowsName)) fonts.push_back(windowsName);
  }
  std::sort(fonts.begin(), fonts.end(), LessIgnoringCase);
  return fonts;
}

// The number of lines a text takes when it is broken at its line breaks and, with a width
// above 0, wrapped at word boundaries into that width (a word longer than the width stays
// on its own line, as in a Windows label).
int TQtMetrics::LabelLines(const std::string& text, const TDesignFont& font, int width) {
  const std::vector<std::string> paragraphs = SplitLines(text);
  if (width <= 0) return static_cast<int>(paragraphs.size());
  const QFont qfont = ToQFont(font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  int lines = 0;
  for (const std::string& paragraph : paragraphs) {
    QTextLayout layout(Q(paragraph), qfont);
    layout.setTextOption(option);
    layout.beginLayout();
    int inParagraph = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      ++inParagraph;
    }
    layout.endLayout();
    lines += std::max(1, inParagraph);
  }
  return lines;
}

// The natural sizes of the self-sizing design controls, after the Windows controls they stand
// for. h is FontHeight (ascent + descent of the font at 96 pixels per inch).
//   Label        the text as it is drawn: width of the widest line x lines * h. The text is
//                broken at its line breaks; an empty caption measures as one blank, so a
//                label never shrinks to nothing. A wrapping label keeps its width and takes
//                as many lines as the wrapped text needs.
//   Button       text + 8 pixels on either side x h + 4 pixels above and below.
//   CheckBox,    height = max(h, 13) + 4: the 13-pixel box and the text with 2 pixels above and
//   RadioButton  below. width = text width + height: the box sits in a square as high as the
//                control (caption width + inner height, as the control's look has it).
//   Edit         height = h + 8: a 2-pixel frame and a 2-pixel inner margin above and below.
//                The width stays (an input field scrolls its text instead of growing); a field
//                without a width takes its text + 8.
//   Memo         widest line + 8 x lines * h + 8 (frame and inner margin on every side); a
//                wrapping memo keeps its width.
//   ListBox      widest entry + 10 (the entry's indent and the room for the focus frame)
//                + 4 (2-pixel frame) x entries * ListItemHeight + 4; an empty list shows one
//                empty line.
//   Menu         widest line + 8 x lines * (h + 4): each line is a grid row with 2 pixels
//                above and below the text and 4 pixels on either side.
TPixelSize TQtMetrics::NaturalSize(const TNaturalSizeRequest& request) {
  const TDesignFont& font = request.Font;
  const int h = FontHeight(font);
  const auto widest = [&](const std::vector<std::string>& lines) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, TextWidth(line, font));
    return width;
  };
  const std::vector<std::string> lines = request.Lines.empty() ? SplitLines(request.Text) : request.Lines;
  const int count = std::max(1, static_cast<int>(lines.size()));
  switch (request.Control) {
    case TSelfSizingControl::Label: {
      const std::string text = request.Text.empty() ? std::string(" ") : request.Text;
      if (request.WordWrap && request.Width > 0)
        return {request.Width, LabelLines(text, font, request.Width) * h};
      return {widest(SplitLines(text)), LabelLines(text, font, 0) * h};
    }
    case TSelfSizingControl::Button: return {TextWidth(request.Text, font) + 16, h + 8};
    case TSelfSizingControl::CheckBox:
    case TSelfSizingControl::RadioButton: {
      const int height = std::max(h, 13) + 4;
      return {TextWidth(request.Text, font) + height, height};
    }
    case TSelfSizingControl::Edit:
      return {request.Width > 0 ? request.Width : TextWidth(request.Text, font) + 8, h + 8};
    case TSelfSizingControl::Memo: {
      if (request.WordWrap && request.Width > 8) {
        int wrapped = 0;
        for (const std::string& line : lines) wrapped += LabelLines(line, font, request.Width - 8);
        return {request.Width, std::max(1, wrapped) * h + 8};
      }
      return {widest(lines) + 8, count * h + 8};
    }
    case TSelfSizingControl::ListBox: {
      const int entries = std::max(1, static_cast<int>(request.Lines.size()));
      return {widest(request.Lines) + 14, entries * ListItemHeight(font) + 4};
    }
    case TSelfSizingControl::Menu: return {widest(lines) + 8, count * (h + 4)};
  }
  return {TextWidth(request.Text, font), h};
}

std::optional<TPixelSize> TQtMetrics::PictureSize(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // The format is taken from the content, so a picture with a misleading extension still
  // measures; the size is the stored one, without turning by orientation tags.
  // Only a regular file: opening a pipe would wait for a writer.
  if (!QFileInfo(Q(path)).isFile()) return std::nullopt;
  QImageReader reader(Q(path));
  reader.setDecideFormatFromContent(true);
  QSize size = reader.size();
  if (!size.isValid()) size = reader.read().size();
  if (!size.isValid() || size.isEmpty()) return std::nullopt;
  return TPixelSize{size.width(), size.height()};
}

}  // namespace zindora
