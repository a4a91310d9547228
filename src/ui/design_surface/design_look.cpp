/*
 * Paints the design-time look of each kind of web component with a QPainter, and finds which data
 * entry lies under a point. PaintDesignLook switches on the object's kind and hands it to one
 * painter per kind; those painters share small helpers for fills, bevels, alignment flags and
 * fonts. The TLookCache passed in carries state from one paint to the next: the loaded picture of
 * an image and the QTextDocument of a text area, each built again only when its file path or
 * source text changes. The bar chart is drawn from a TChartLayout computed from the model.
 * DataEntryAt uses the same line heights as the list box and radio group painters, so a hit lands
 * on the entry that was drawn there.
 */
#include "ui/design_surface/design_look.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "core/base/stored_path.h"
#include "core/components/bar_chart.h"
#include "core/components/button.h"
#include "core/components/chart_layout.h"
#include "core/components/check_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/image.h"
#include "core/components/label.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/menu.h"
#include "core/components/radio_group.h"
#include "core/components/table.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/data/data_list_box.h"
#include "core/design/kind_groups.h"
#include "core/generation/rtf_to_html.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/richtext/rtf_format.h"
#include "core/richtext/rte_format.h"
#include "platform/qt_metrics.h"
#include "ui/palette/kind_icon.h"
#include "ui/richtext/rich_editor.h"
#include "ui/richtext/rich_text_qt.h"

namespace zindora {

namespace {

// The length is passed explicitly, so the whole string is converted and no terminating zero is
// needed.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The two bevel colours (dark grey and white) and Face, the fill a button gets when it has no
// colour of its own.
const QColor Sunken(0x80, 0x80, 0x80);
const QColor Light(0xff, 0xff, 0xff);
const QColor Face(0xf0, 0xf0, 0xf0);

// An invalid colour fills nothing, so a component without a colour of its own shows whatever lies
// beneath it.
void Fill(QPainter& p, const QRect& r, TColor color) {
  const QColor c = ToQColor(color);
  if (c.isValid()) p.fillRect(r, c);
}

// Fields and lists are never see-through: without a colour of their own they are white.
void FillField(QPainter& p, const QRect& r, TColor color) {
  const QColor c = ToQColor(color);
  p.fillRect(r, c.isValid() ? c : QColor(Qt::white));
}

// A line one point wide from `from` to `to` (across or down), ends included: filled as a
// rectangle, the same points as a line drawn with a pen, but without a span for every point.
void Rule(QPainter& p, const QPoint& from, const QPoint& to, const QColor& colour) {
  // QRect(from, to) includes both corners, and normalized() makes the order of the points
  // irrelevant; for example, (0,5) to (9,5) fills 10 by 1 points.
  p.fillRect(QRect(from, to).normalized(), colour);
}

// A field border as form controls have it: dark above and left, light below and right.
void Bevel(QPainter& p, const QRect& r, bool raised) {
  const QColor& first = raised ? Light : Sunken;
  const QColor& second = raised ? Sunken : Light;
  if (r.isEmpty()) {
    // A field of a point or less: its edges cross, as the pen draws them.
    p.setPen(first);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(second);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return;
  }
  // The order matters at the corners: the second colour is drawn last, so the bottom-left and
  // top-right corner points take the second colour.
  Rule(p, r.topLeft(), r.topRight(), first);
  Rule(p, r.topLeft(), r.bottomLeft(), first);
  Rule(p, r.bottomLeft(), r.bottomRight(), second);
  Rule(p, r.topRight(), r.bottomRight(), second);
}

// Every alignment other than right and centre is drawn left-aligned.
int HAlignFlag(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

int VAlignFlag(TTextLayout l) {
  switch (l) {
    case tlCenter: return Qt::AlignVCenter;
    case tlBottom: return Qt::AlignBottom;
    default: return Qt::AlignTop;
  }
}

// The text pen falls back to black when the component's text colour is not a valid colour.
void UseFont(QPainter& p, const TWPlaceableRectTextObject& o) {
  p.setFont(TQtMetrics::ToQFont(o.DesignFont()));
  const QColor c = ToQColor(o.WTextColor);
  p.setPen(c.isValid() ? c : QColor(Qt::black));
}

void PaintLabel(QPainter& p, const TWLabel& o, const QRect& r) {
  Fill(p, r, o.WBackgroundColor);
  UseFont(p, o);
  // For example, centred, bottom-aligned and wrapped text gives AlignHCenter | AlignBottom |
  // TextWordWrap.
  const int flags = HAlignFlag(o.WHAlign) | VAlignFlag(o.WVAlign) | (o.WWordWrap ? Qt::TextWordWrap : 0);
  p.drawText(r, flags, Q(o.WText));
}

// Setting the text width to the rectangle's width makes lines wrap at the control's edge. The clip
// is given in document coordinates because the painter is translated to the rectangle's top-left.
// save and restore keep that clip and translation away from later drawing, such as the frame in
// PaintTextArea.
void PaintRichText(QPainter& p, const QRect& r, QTextDocument& document, const QColor& text) {
  document.setDocumentMargin(2);
  document.setTextWidth(r.width());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, text);
  context.clip = QRectF(0, 0, r.width(), r.height());
  p.save();
  p.setClipRect(r);
  p.translate(r.topLeft());
  document.documentLayout()->draw(&p, context);
  p.restore();
}

// The area's text as it shows while it is typed into (the old area's link blocks hidden).
QTextDocument& RichTextDocument(const TWObject& object, TLookCache& cache) {
  // This is reached only from PaintTextArea, which the dispatcher calls for wotText and wotText2,
  // so the cast follows WOType.
  const std::string& rtf = object.WOType == wotText ? static_cast<const TWText&>(object).RTFText
                                                     : static_cast<const TWText2&>(object).RTFText;
  QString source = Q(rtf);
  if (object.WOType == wotText2) {
    // The new area's look also follows its link colour and underlining and its font.
    const auto& area = static_cast<const TWText2&>(object);
    // Link colour, underlining and font are added to the cache key, so changing any of them
    // rebuilds the document even when the RTF is unchanged.
    source += QStringLiteral("\n%1 %2 ").arg(area.WLinkColor).arg(area.WLinkUnderline) + TRichEditor::AreaFont(area).toString();
  }
  // Both tests are needed: the cached source starts out empty, so an empty text would otherwise
  // match on the first paint while no document exists yet.
  if (source == cache.RichTextSource && cache.RichText) return *cache.RichText;
  cache.RichTextSource = source;
  // The new document replaces the cached one; the shared_ptr releases the old one.
  cache.RichText = std::make_shared<QTextDocument>();
  QTextDocument& qt = *cache.RichText;
  if (object.WOType == wotText) {
    TRtfDefaults defaults;
    // Text with no colour of its own takes the text colour of its page window when there is one.
    // PageWindow is called through const_cast because the object is held as const here.
    if (const TWHTMLWindow* window = const_cast<TWObject&>(object).PageWindow()) defaults.Color = window->WTextColor;
    // Text that sets no font of its own shows in this 12-point default.
    qt.setDefaultFont(TQtMetrics::ToQFont(TDesignFont{"Arial", 12}));
    // Text that is no RTF shows as the page would.
    if (const std::optional<TRichTextDocument> document = ReadRtfDocument(rtf, defaults))
      TRichTextQt::ToQt(*document, qt, defaults);
    else
      qt.setHtml(Q(RtfToHtml(rtf, object.WName)));
  } else if (auto document = ReadRteDocument(rtf)) {
    // When the text cannot be read as RTE, the new document stays empty and the area shows only
    // its background and frame.
    TRichEditor::Show(static_cast<const TWText2&>(object), *document, qt);
  }
  return qt;
}

void PaintTextArea(QPainter& p, const TWObject& o, const QRect& r, TLookCache& cache) {
  // Both text kinds are reached through TWPlaceableRectObject to get their background colour.
  const auto& rect = static_cast<const TWPlaceableRectObject&>(o);
  Fill(p, r, rect.WBackgroundColor);
  // The old text area always uses black as its default text colour; the new one uses its own text
  // colour.
  const QColor text = o.WOType == wotText2 ? ToQColor(static_cast<const TWText2&>(o).WTextColor) : QColor(Qt::black);
  // The text is inset by one point so it stays clear of the frame drawn below.
  PaintRichText(p, r.adjusted(1, 1, -1, -1), RichTextDocument(o, cache), text);
  p.setPen(Sunken);
  p.setBrush(Qt::NoBrush);
  // A rectangle drawn with a one-point pen covers one point more than its size, so it is shrunk by
  // one; for a 100 by 50 control the frame runs from x 0 to 99 and from y 0 to 49.
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

// A picture of our own for an image whose file is not there: a grey frame with a hill and a sun.
void PaintPicturePlaceholder(QPainter& p, const QRect& r) {
  p.fillRect(r, QColor(0xee, 0xee, 0xee));
  p.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // The icon side is the smallest of the width, the height and 48, and is centred. For example, a
  // 200 by 30 image gets a 30-point icon; an image under 12 points high or wide shows only the
  // dashed frame.
  const int side = std::min({r.width(), r.height(), 48});
  if (side < 12) return;
  const QRect icon(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  p.drawPixmap(icon, KindPixmap(wotImage, side));
}

void PaintImage(QPainter& p, const TWImage& o, const QRect& r, const QString& projectDir, TLookCache& cache) {
  // An empty file name gives an empty path without resolving it against the project folder.
  const QString file = o.WFileName.empty() ? QString()
                                           : Q(ToNativePath(o.WFileName, projectDir.toStdString()));
  // The picture is read again only when the resolved path changes. A missing file leaves a null
  // pixmap, which stays cached until the path changes.
  if (file != cache.PictureFile) {
    cache.PictureFile = file;
    // The file's existence is checked first; a missing or unreadable file gives a null pixmap,
    // which leads to the placeholder below.
    cache.Picture = file.isEmpty() || !QFileInfo::exists(file) ? QPixmap() : QPixmap(file);
  }
  if (cache.Picture.isNull()) {
    PaintPicturePlaceholder(p, r);
    return;
  }
  // Without stretching, the picture is drawn at its own size from the control's top-left corner.
  QRect target(r.topLeft(), cache.Picture.size());
  if (o.WStretch) {
    target = r;
    if (o.WProportional) {
      // Proportional stretching keeps the aspect ratio and stays anchored at the top-left rather
      // than centred; for example, a 400 by 200 picture in a 100 by 100 control is drawn at 100 by
      // 50.
      QSize size = cache.Picture.size().scaled(r.size(), Qt::KeepAspectRatio);
      target = QRect(r.topLeft(), size);
    }
  }
  p.drawPixmap(target, cache.Picture);
}

void PaintTable(QPainter& p, const TWTable& o, const QRect& r) {
  Fill(p, r, o.WBackgroundColor);
  // At least one row and one column, so the cell positions below never divide by zero.
  const int rows = std::max(o.WRowCount, 1);
  const int cols = std::max(o.WColCount, 1);
  UseFont(p, o);
  // Cell edges are whole-number shares of the size. For example, a width of 100 with 3 columns
  // gives offsets 0, 33, 66 and 100, so the last cell ends exactly one past the right edge.
  const auto x = [&](int col) { return r.left() + r.width() * col / cols; };
  const auto y = [&](int row) { return r.top() + r.height() * row / rows; };
  // The texts stay inside their cells, clear of the cell borders drawn after them.
  for (std::size_t row = 0; row < o.WContent.size() && row < static_cast<std::size_t>(rows); ++row) {
    for (std::size_t col = 0; col < o.WContent[row].size() && col < static_cast<std::size_t>(cols); ++col) {
      const int c = static_cast<int>(col), w = static_cast<int>(row);
      const QRect cell(x(c), y(w), x(c + 1) - x(c), y(w + 1) - y(w));
      // The text is inset by 2 points across and 1 down so it stays clear of the cell borders.
      p.drawText(cell.adjusted(2, 1, -2, -1), HAlignFlag(o.WHAlign) | Qt::AlignTop | Qt::TextWordWrap, Q(o.WContent[row][col]));
    }
  }
  // Each cell has a border of its own, one point inside its edges: the grid's lines.
  const QColor border(0xa0, 0xa0, 0xa0);
  // right and bottom are the last covered points; max keeps them inside the rectangle when the
  // control has no width or height.
  const int right = std::max(x(cols) - 1, r.left()), bottom = std::max(y(rows) - 1, r.top());
  for (int col = 0; col < cols; ++col) {
    // Each column gets a line at its left edge and one at its right edge, so neighbouring cells
    // show a double line; with width 100 and 3 columns, column 0 has lines at 0 and 32, and column
    // 1 at 33 and 65.
    Rule(p, QPoint(x(col), r.top()), QPoint(x(col), bottom), border);
    Rule(p, QPoint(x(col + 1) - 1, r.top()), QPoint(x(col + 1) - 1, bottom), border);
  }
  for (int row = 0; row < rows; ++row) {
    Rule(p, QPoint(r.left(), y(row)), QPoint(right, y(row)), border);
    Rule(p, QPoint(r.left(), y(row + 1) - 1), QPoint(right, y(row + 1) - 1), border);
  }
}

// Each bar's value in a box on white at the bar's end, joined to it by a short line, upright or
// turned a quarter as the chart script writes it.
void PaintValueMarks(QPainter& p, const TWBarChart& o, const TChartLayout& L, const QRect& r, const QFontMetrics& fm,
                     const QColor& text, const QColor& line) {
  // Mark moves the origin to the tick's end and rotates by the given angle; the box and text
  // offsets are measured from that point in the rotated frame, and each value is cast to int.
  const auto Mark = [&](long long x, long long y, int angle, long long bx, long long by, long long bw, long long bh,
                        long long tx, long long ty, const std::string& s) {
    p.save();
    p.translate(r.left() + static_cast<int>(x), r.top() + static_cast<int>(y));
    p.rotate(angle);
    p.setPen(line);
    p.setBrush(Qt::white);
    p.drawRect(static_cast<int>(bx), static_cast<int>(by), static_cast<int>(bw), static_cast<int>(bh));
    p.setPen(text);
    p.drawText(QPoint(static_cast<int>(tx), static_cast<int>(ty) - fm.descent()), Q(s));
    p.restore();
  };
  if (o.WVerticalBars) {
    // The centre of the first bar is half a gap plus half a bar width from Left; each next bar is
    // one gap plus one bar width further on.
    long long x = L.Left + L.Bd / 2 + L.Bw / 2;
    for (std::size_t i = 0; i < L.Count; ++i) {
      // The bar ends at Bottom minus its length, and the tick rises 5 points from there.
      const long long valW = L.ValW[i], y = L.Bottom - L.Length(L.Plotted[i]);
      p.setPen(line);
      p.drawLine(r.left() + static_cast<int>(x), r.top() + static_cast<int>(y), r.left() + static_cast<int>(x),
                 r.top() + static_cast<int>(y - 5));
      if (!o.WValueToBarVertical)
        Mark(x, y, 0, -valW / 2 - 1, -5 - L.FontPx - 1, valW + 1, L.FontPx + 2, -valW / 2 + 1, -4, L.ValueTexts[i]);
      else
        Mark(x, y, 270, 5, -(L.FontPx - L.FontPx / 2) - 2, valW + 2, L.FontPx + 4, 7, L.FontPx / 2 + 1,
             L.ValueTexts[i]);
      x += L.Bd + L.Bw;
    }
  } else {
    long long y = L.Bottom - L.Bd / 2 - L.Bw / 2;
    // Horizontal bars are walked from last to first, starting at the bottom band, so the last
    // value lies lowest and value 0 lies at the top, as the bars themselves are placed below.
    for (std::size_t i = L.Count; i-- > 0;) {
      const long long valW = L.ValW[i], x = L.Left + L.Length(L.Plotted[i]);
      p.setPen(line);
      p.drawLine(r.left() + static_cast<int>(x), r.top() + static_cast<int>(y), r.left() + static_cast<int>(x + 5),
                 r.top() + static_cast<int>(y));
      if (!o.WValueToBarVertical)
        Mark(x + 5, y, 0, -1, -(L.FontPx + 1) / 2 - 1, valW + 2, L.FontPx + 2, 0, L.FontPx / 2 + 1, L.ValueTexts[i]);
      else
        Mark(x + 5, y, 90, -(valW / 2) - 1, -L.FontPx - 4, valW + 1, L.FontPx + 4, -(valW / 2) + 1, -1,
             L.ValueTexts[i]);
      y -= L.Bd + L.Bw;
    }
  }
}

// The design chart is drawn from the layout the website's chart script draws from: plot frame,
// legend, step lines and their labels, bar labels, bars and header and footer in the same places.
void PaintBarChart(QPainter& p, const TWBarChart& o, const QRect& r) {
  // Metrics may be missing; the layout then uses 96 pixels per inch and measures every text as
  // zero wide.
  TMetrics* metrics = o.WPage->PrjInfo.Metrics;
  const QFont font = TQtMetrics::ToQFont(o.DesignFont());
  const QFontMetrics fm(font);
  // Positions come from the project's metrics, as the chart script computes them. Qt's font
  // metrics serve only for the text descent and for aligning the header and footer.
  const TChartLayout L(o, o.WPage->PrjInfo.FormatSettings, metrics ? metrics->PixelsPerInch() : 96,
                       DesignFontName(o.WFontList, metrics),
                       [metrics](const std::string& text, const TDesignFont& f) {
                         return metrics ? metrics->TextWidth(text, f) : 0;
                       });
  // Layout coordinates start at the chart's own origin; X and Y shift them into the control's
  // rectangle.
  const auto X = [&r](long long x) { return r.left() + static_cast<int>(x); };
  const auto Y = [&r](long long y) { return r.top() + static_cast<int>(y); };
  const QColor text = ToQColor(o.WTextColor).isValid() ? ToQColor(o.WTextColor) : QColor(Qt::black);
  const QColor stepLine = ToQColor(o.WStepLineColor).isValid() ? ToQColor(o.WStepLineColor) : QColor(Qt::gray);
  p.save();
  p.setClipRect(r);
  Fill(p, r, o.WBackgroundColor);
  p.setFont(font);
  // Texts stand on their baseline's bottom, as the script's textBaseline "bottom" puts them.
  const auto Text = [&](const std::string& s, long long x, long long y) {
    p.setPen(text);
    // The layout's y is the bottom of the text; Qt draws on the baseline, so raising by the
    // descent puts the text's bottom on y.
    p.drawText(QPoint(X(x), Y(y) - fm.descent()), Q(s));
  };
  const auto Line = [&](long long x1, long long y1, long long x2, long long y2) {
    p.setPen(stepLine);
    p.drawLine(X(x1), Y(y1), X(x2), Y(y2));
  };
  p.setPen(text);
  p.setBrush(Qt::NoBrush);
  p.drawRect(X(L.Left), Y(L.Top), static_cast<int>(L.DrawW), static_cast<int>(L.DrawH));
  if (o.WAxisVisible) {
    if (o.WVerticalBars) {
      for (long long i = 0; i < L.StepLineCount; ++i) {
        const long long y = L.Bottom - L.StepLineOffset(i);
        // The first step line is only the tick to the left of the axis; the later ones cross the
        // plot up to Right.
        Line(L.Left - 5, y, i == 0 ? L.Left : L.Right, y);
        const auto k = static_cast<std::size_t>(i);
        if (L.AxisLabels() && k < L.LabelInt.size())
          Text(L.LabelInt[k] + L.LabelFrac[k], L.Left - 5 - (L.MaxIntW + L.MaxFracW) + L.MaxIntW - L.LabelIntW[k],
               y + L.FontPx / 2);
      }
      long long x = L.Left + L.Bd / 2 + L.Bw / 2;
      for (std::size_t i = 0; i < L.Count; ++i) {
        Line(x, L.Bottom, x, L.Bottom + 5);
        // Each bar name is centred under its tick by subtracting half its width.
        if (L.AxisLabels()) Text(o.WTextValues[i], x - L.NameW[i] / 2, L.Bottom + L.FontPx + 5);
        x += L.Bd + L.Bw;
      }
    } else {
      long long y = L.Bottom - L.Bd / 2 - L.Bw / 2;
      for (std::size_t i = 0; i < L.Count; ++i) {
        Line(L.Left - 5, y, L.Left, y);
        // The names are taken in reverse, because y climbs from the bottom while value 0 lies at
        // the top.
        if (L.AxisLabels()) Text(o.WTextValues[L.Count - 1 - i], L.Left - 5 - L.MaxNameW, y + L.FontPx / 2 + 3);
        y -= L.Bd + L.Bw;
      }
      for (long long i = 0; i < L.StepLineCount; ++i) {
        const long long x = L.Left + L.StepLineOffset(i);
        Line(x, L.Bottom + 5, x, i == 0 ? L.Bottom : L.Top);
        const auto k = static_cast<std::size_t>(i);
        if (L.AxisLabels() && k < L.LabelInt.size())
          Text(L.LabelInt[k] + L.LabelFrac[k], x - (L.LabelIntW[k] + L.LabelFracW[k]) / 2 + 2, L.Bottom + L.FontPx + 6);
      }
    }
  }
  for (std::size_t i = 0; i < L.Count; ++i) {
    const long long length = L.Length(L.Plotted[i]);
    // Empty bars are skipped. The outlined rectangles are one shorter than the length because the
    // pen adds a point, so the bar covers exactly its length.
    if (length == 0) continue;
    const QColor fill = ToQColor(o.WColorValues[i]).isValid() ? ToQColor(o.WColorValues[i]) : QColor(Qt::gray);
    p.setPen(text);
    p.setBrush(fill);
    if (o.WVerticalBars) {
      const long long x = L.Left + L.Bd / 2 + static_cast<long long>(i) * (L.Bd + L.Bw);
      p.drawRect(X(x), Y(L.Bottom - length), static_cast<int>(L.Bw), static_cast<int>(length - 1));
    } else {
      const long long y = L.Bottom - L.Bd / 2 - L.Bw - static_cast<long long>(L.Count - 1 - i) * (L.Bd + L.Bw);
      p.drawRect(X(L.Left + 1), Y(y), static_cast<int>(length - 1), static_cast<int>(L.Bw));
    }
  }
  if (o.WValueToBar) PaintValueMarks(p, o, L, r, fm, text, stepLine);
  // A legend placed above or below the chart that has zero columns is not drawn.
  if (L.HasLegend() && !(L.LegendAtTopOrBottom() && L.LegendColumns == 0)) {
    // The legend starts below the header, when there is one, with C3 as spacing.
    long long x = 0, y = L.Margin + (L.Header() ? L.FontPx + L.C3 : 0);
    switch (L.Align) {
      case laLeft: x = L.Margin; break;
      case laRight: x = L.CanvasW - L.LegendW - L.Margin; break;
      case laTop: x = L.CanvasW / 2 - L.LegendW / 2; break;
      case laBottom:
        x = L.CanvasW / 2 - L.LegendW / 2;
        // At the bottom, the legend sits above the footer, when there is one, and the bottom
        // margin.
        y = L.CanvasH - L.LegendH - L.Margin - (L.Footer() ? L.FontPx + L.C3 : 0);
        break;
    }
    const QColor back = ToQColor(o.WLegendBackgroundColor);
    p.setPen(Qt::black);
    p.setBrush(back.isValid() ? back : QColor(Qt::white));
    p.drawRect(X(x), Y(y), static_cast<int>(L.LegendW), static_cast<int>(L.LegendH));
    const bool column = L.Align == laLeft || L.Align == laRight;
    for (std::size_t i = 0; i < L.Count; ++i) {
      const auto k = static_cast<long long>(i);
      // A legend at the side has one entry per row, with values aligned to the widest value. Above
      // or below, the entries wrap into LegendColumns columns; for example, with 2 columns, entry
      // 5 goes to row 2, column 1, and sx adds ColW[0].
      long long sx = x + L.R3, row = k, valueColumnW = L.MaxLegValW;
      if (!column && L.LegendColumns > 0) {
        row = k / L.LegendColumns;
        const auto j = static_cast<std::size_t>(k % L.LegendColumns);
        for (std::size_t before = 0; before < j; ++before) sx += L.ColW[before];
        valueColumnW = L.ColValW[j];
      }
      const long long sy = y + L.R3 + row * (L.FontPx + L.R3);
      const QColor swatch = ToQColor(o.WColorValues[i]);
      p.setPen(Qt::black);
      p.setBrush(swatch.isValid() ? swatch : QColor(Qt::gray));
      p.drawRect(X(sx), Y(sy), static_cast<int>(L.FontPx), static_cast<int>(L.FontPx));
      // The value is right-aligned within its value column: it starts at the column width minus
      // its own width, after the swatch and a gap of one font height.
      Text(L.ValueTexts[i] + " " + o.WTextValues[i], sx + 2 * L.FontPx + valueColumnW - L.ValW[i],
           y + L.R3 + L.FontPx + row * (L.FontPx + L.R3));
    }
  }
  const auto AlignedX = [&](const std::string& s) -> long long {
    const int w = fm.horizontalAdvance(Q(s));
    switch (o.WHAlign) {
      case taRightJustify: return L.CanvasW - L.Margin - w;
      // (w + 1) / 2 rounds half the width up; for example, text 101 wide on a canvas 200 wide
      // starts at 100 - 51 = 49.
      case taCenter: return L.CanvasW / 2 - (w + 1) / 2;
      default: return L.Margin;
    }
  };
  // The header's bottom sits at Margin + FontPx, and the footer's bottom sits one margin above the
  // canvas bottom.
  if (L.Header()) Text(o.WHeaderText, AlignedX(o.WHeaderText), L.Margin + L.FontPx);
  if (L.Footer()) Text(o.WFooterText, AlignedX(o.WFooterText), L.CanvasH - L.Margin);
  p.restore();
}

void PaintForm(QPainter& p, const TWForm& o, const QRect& r) {
  Fill(p, r, o.WBackgroundColor);
  // A dotted frame marks the form's area even when it has no background.
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
}

void PaintField(QPainter& p, const TWPlaceableRectTextObject& o, const QRect& r, bool multiLine) {
  FillField(p, r, o.WBackgroundColor);
  Bevel(p, r.adjusted(0, 0, -1, -1), false);
  UseFont(p, o);
  QString text = Q(o.WText);
  // fill keeps the string's length, so a password shows one bullet for each UTF-16 unit of its
  // text.
  if (o.WOType == wotEdit && static_cast<const TWEdit&>(o).WPassword) text.fill(QChar(0x2022));
  // A memo wraps its text from the top; an edit shows a single line centred vertically.
  const int flags = multiLine ? Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap : Qt::AlignLeft | Qt::AlignVCenter;
  p.drawText(r.adjusted(3, 2, -3, -2), flags, text);
}

void PaintCheckable(QPainter& p, const TWCheckableObject& o, const QRect& r) {
  Fill(p, r, o.WBackgroundColor);
  UseFont(p, o);
  // The box side is capped at 13 and kept at least 4; for example, a height of 20 gives 13, 8
  // gives 6 and 3 gives 4.
  const int box = std::min(13, std::max(r.height() - 2, 4));
  const bool textLeft = o.WTextPosition == TLeftRight::left;
  const int boxLeft = textLeft ? r.right() - box - 1 : r.left() + 1;
  const QRect mark(boxLeft, r.top() + (r.height() - box) / 2, box, box);
  // The text pen set by UseFont is kept aside because drawing the mark changes the pen.
  const QPen textPen = p.pen();
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  if (o.WOType == wotRadioButton) {
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(mark);
    if (o.WChecked) {
      p.setBrush(Qt::black);
      p.drawEllipse(mark.adjusted(3, 3, -3, -3));
    }
  } else {
    p.drawRect(mark);
    if (o.WChecked) {
      p.setPen(QPen(Qt::black, 2));
      // The tick is three points joined by a 2-point pen: middle-left, low centre and top-right of
      // the box.
      p.drawPolyline(QPolygon({QPoint(mark.left() + 3, mark.center().y()), QPoint(mark.center().x() - 1, mark.bottom() - 3),
                               QPoint(mark.right() - 2, mark.top() + 3)}));
    }
  }
  p.setPen(textPen);
  // The text fills the space beside the box, with a gap of 4 or 5 points, and is aligned toward
  // the box.
  const QRect text = textLeft ? QRect(r.left(), r.top(), mark.left() - r.left() - 4, r.height())
                              : QRect(mark.right() + 5, r.top(), r.right() - mark.right() - 5, r.height());
  p.drawText(text, Qt::AlignVCenter | (textLeft ? Qt::AlignRight : Qt::AlignLeft), Q(o.WText));
}

// The height of each option line of a radio group: the options share the group's height.
int RadioGroupLineHeight(const TWRadioGroup& o, const QRect& r) {
  // The height inside a 2-point inset on each side is shared among the items, less one point of
  // spacing each. For example, a height of 64 with 3 items gives 60 / 3 - 1 = 19, so the lines lie
  // 20 apart; the result is never below 1.
  return o.WItems.empty() ? 1 : std::max((r.height() - 4) / static_cast<int>(o.WItems.size()) - 1, 1);
}

// The height of each entry line of a list box: a line of its font.
int ListBoxItemHeight(const TWListBox& o) { return QFontMetrics(TQtMetrics::ToQFont(o.DesignFont())).height() + 2; }

void PaintRadioGroup(QPainter& p, const TWRadioGroup& o, const QRect& r) {
  Fill(p, r, o.WBackgroundColor);
  Bevel(p, r.adjusted(0, 0, -1, -1), false);
  UseFont(p, o);
  if (o.WItems.empty()) return;
  const int lineHeight = RadioGroupLineHeight(o, r);
  // The option marks are drawn rather than written, so they show without an emoji font.
  const QPen textPen = p.pen();
  for (std::size_t i = 0; i < o.WItems.size(); ++i) {
    const TWRadioGroupItem& item = o.WItems[i];
    // The lines lie lineHeight + 1 apart from 2 points below the top, which is the spacing
    // DataEntryAt divides by.
    const QRect line(r.left() + 2, r.top() + 2 + static_cast<int>(i) * (lineHeight + 1), r.width() - 4, lineHeight);
    const int side = std::min(line.height() - 2, 11);
    const QRect mark(line.left() + 1, line.center().y() - side / 2, side, side);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawEllipse(mark);
    if (item.WSelected) {
      p.setBrush(Qt::black);
      p.drawEllipse(mark.adjusted(3, 3, -3, -3));
    }
    p.setPen(textPen);
    p.drawText(line.adjusted(side + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(item.WText));
  }
}

// One entry line of a list box.
struct TListLine {
  // Text refers to a model string, so a line is valid only for as long as that string lives, which
  // covers a single paint.
  const std::string& Text;
  bool Selected;
  bool Bold;
};

void PaintListLines(QPainter& p, const TWListBox& o, const QRect& r, const std::vector<TListLine>& lines) {
  FillField(p, r, o.WBackgroundColor);
  Bevel(p, r.adjusted(0, 0, -1, -1), false);
  QFont font = TQtMetrics::ToQFont(o.DesignFont());
  const int itemHeight = ListBoxItemHeight(o);
  int y = r.top() + 2;
  for (const TListLine& item : lines) {
    // Lines that would start at or below the bottom edge are not drawn.
    if (y >= r.bottom()) break;
    const QRect line(r.left() + 2, y, r.width() - 4, itemHeight);
    if (item.Selected) p.fillRect(line, QColor(0x33, 0x66, 0xcc));
    // Bold is set for each line, so a bold caption does not carry over to the lines after it.
    font.setBold(item.Bold);
    p.setFont(font);
    p.setPen(item.Selected ? Qt::white : Qt::black);
    p.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Q(item.Text));
    y += itemHeight;
  }
}

void PaintListBox(QPainter& p, const TWListBox& o, const QRect& r) {
  std::vector<TListLine> lines;
  // Captions show in bold, and every entry does when the whole list is set to bold.
  for (const TWListBoxItem* item : o.WItems) lines.push_back({item->WText, item->WSelected, item->WCaption || o.WBold});
  PaintListLines(p, o, r, lines);
}

// A data list box shows the values of its data, its chosen one selected.
void PaintDataListBox(QPainter& p, const TWDataListBox& o, const QRect& r) {
  std::vector<TListLine> lines;
  const std::vector<std::string>& values = o.Binding.WValues;
  for (std::size_t i = 0; i < values.size(); ++i)
    lines.push_back({values[i], static_cast<int>(i) == o.WItemIndex, o.WBold});
  PaintListLines(p, o, r, lines);
}

void PaintButton(QPainter& p, const TWButton& o, const QRect& r) {
  const QColor c = ToQColor(o.WBackgroundColor);
  p.fillRect(r, c.isValid() ? c : Face);
  Bevel(p, r.adjusted(0, 0, -1, -1), true);
  UseFont(p, o);
  p.drawText(r.adjusted(3, 1, -3, -1), HAlignFlag(o.WHAlign) | Qt::AlignVCenter, Q(o.WText));
}

void PaintMenu(QPainter& p, const TWMenu& o, const QRect& r) {
  Fill(p, r, o.WBackgroundColor);
  UseFont(p, o);
  const QFontMetrics fm(p.font());
  // The menu's lines are drawn one font height apart from the top.
  const std::vector<std::string> lines = o.DrawMenuText();
  int y = r.top();
  for (const std::string& line : lines) {
    p.drawText(QRect(r.left() + 2, y, r.width() - 4, fm.height()), HAlignFlag(o.WHAlign) | Qt::AlignVCenter, Q(line));
    y += fm.height();
  }
  // A menu with no lines gets a dotted frame so it can still be seen and clicked.
  if (lines.empty()) {
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

// Kinds whose look arrives with their own issue: their colour, their picture and their name.
void PaintPlaceholder(QPainter& p, const TWObject& o, const QRect& r) {
  // Only kinds derived from TWPosPageObject have a background colour to fill.
  if (const auto* pos = dynamic_cast<const TWPosPageObject*>(&o)) Fill(p, r, pos->WBackgroundColor);
  p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r.adjusted(0, 0, -1, -1));
  // The icon is up to 24 points and is drawn only when at least 8 fit; the name's left inset
  // follows side even when no icon is drawn.
  const int side = std::min({r.width() - 4, r.height() - 4, 24});
  if (side >= 8) p.drawPixmap(r.left() + 2, r.top() + 2, KindPixmap(o.WOType, side));
  p.setPen(Qt::black);
  p.drawText(r.adjusted(side + 6, 2, -2, -2), Qt::AlignLeft | Qt::AlignTop, Q(o.WName));
}

}  // namespace

int DataEntryAt(const TWObject& o, const QRect& r, const QPoint& at) {
  // A point outside the rectangle, or in its top 2-point border, hits no entry.
  if (!r.contains(at) || at.y() < r.top() + 2) return -1;
  std::size_t index = 0, count = 0;
  if (o.WOType == wotDataListBox) {
    const auto& list = static_cast<const TWDataListBox&>(o);
    // For example, with entries 18 points high, a point 40 below the top gives (40 - 2) / 18 = 2,
    // which is the third entry.
    index = static_cast<std::size_t>((at.y() - r.top() - 2) / ListBoxItemHeight(list));
    count = list.Binding.WValues.size();
  } else if (o.WOType == wotDataRadioGroup) {
    const auto& group = static_cast<const TWRadioGroup&>(o);
    // The same spacing as PaintRadioGroup: each line height plus one point.
    index = static_cast<std::size_t>((at.y() - r.top() - 2) / (RadioGroupLineHeight(group, r) + 1));
    count = group.WItems.size();
  }
  // A point below the last entry gives an index of count or more, and so -1; other kinds keep a
  // count of 0 and always give -1.
  return index < count ? static_cast<int>(index) : -1;
}

QColor ToQColor(TColor color) {
  // A negative value means no colour. Otherwise red sits in the lowest byte, then green, then
  // blue; for example, 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
  if (color < 0) return QColor();
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

void PaintDesignLook(QPainter& p, const TWObject& o, const QRect& r, const QString& projectDir, TLookCache& cache) {
  // Position-only kinds show just their kind's picture, stretched to the control's bounds.
  if (IsPositionOnly(o.WOType)) {
    p.drawPixmap(r, KindPixmap(o.WOType, std::min(r.width(), r.height())));
    return;
  }
  switch (o.WOType) {
    case wotLabel: PaintLabel(p, static_cast<const TWLabel&>(o), r); break;
    case wotText:
    case wotText2: PaintTextArea(p, o, r, cache); break;
    case wotImage: PaintImage(p, static_cast<const TWImage&>(o), r, projectDir, cache); break;
    case wotTable: PaintTable(p, static_cast<const TWTable&>(o), r); break;
    case wotBarChart: PaintBarChart(p, static_cast<const TWBarChart&>(o), r); break;
    case wotLineChart:
    // Line and pie charts show only a white area.
    case wotPieChart: p.fillRect(r, Qt::white); break;
    case wotForm: PaintForm(p, static_cast<const TWForm&>(o), r); break;
    case wotEdit: PaintField(p, static_cast<const TWEdit&>(o), r, false); break;
    case wotMemo: PaintField(p, static_cast<const TWMemo&>(o), r, true); break;
    case wotCheckBox:
    case wotRadioButton: PaintCheckable(p, static_cast<const TWCheckableObject&>(o), r); break;
    case wotRadioGroup: PaintRadioGroup(p, static_cast<const TWRadioGroup&>(o), r); break;
    case wotListBox: PaintListBox(p, static_cast<const TWListBox&>(o), r); break;
    case wotButton: PaintButton(p, static_cast<const TWButton&>(o), r); break;
    case wotVerticalMenu:
    case wotHorizontalMenu:
    case wotBreadcrumbMenu: PaintMenu(p, static_cast<const TWMenu&>(o), r); break;
    // The data kinds look like their standard kinds, showing the preview of their data.
    case wotDataLabel: PaintLabel(p, static_cast<const TWLabel&>(o), r); break;
    case wotDataMemo: PaintField(p, static_cast<const TWMemo&>(o), r, true); break;
    // A data table view is painted through the table painter, and so shows its rows and columns as
    // a table does.
    case wotDataTableView: PaintTable(p, static_cast<const TWTable&>(o), r); break;
    case wotDataListBox: PaintDataListBox(p, static_cast<const TWDataListBox&>(o), r); break;
    case wotDataRadioGroup: PaintRadioGroup(p, static_cast<const TWRadioGroup&>(o), r); break;
    case wotDataBarChart: PaintBarChart(p, static_cast<const TWBarChart&>(o), r); break;
    // Every kind without a painter of its own shows its colour, its kind picture and its name.
    default: PaintPlaceholder(p, o, r); break;
  }
}

}  // namespace zindora
