/*
 * Draws a small vector picture for each component kind onto a square pixmap of any size. Drawing
 * happens on a 24-unit grid that the painter scales to the requested size. KindPixmap caches each
 * kind-and-size pair in QPixmapCache and adds a corner drum for the data kinds. KindIcon bundles
 * four sizes of that pixmap into one icon.
 */
#include "ui/palette/kind_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace zindora {

namespace {

// Every picture is drawn on a grid of 24 × 24 units and scaled to the size asked for.
constexpr qreal Grid = 24.0;

// Colours shared by all pictures. Pen widths below are grid units, so they scale with the painter.
const QColor Ink(0x30, 0x38, 0x48);
const QColor Paper(0xff, 0xff, 0xff);
const QColor Accent(0x2f, 0x7d, 0xc4);
const QColor Warm(0xe0, 0x8a, 0x1e);
const QColor Green(0x3c, 0xa0, 0x4a);
const QColor FormBlue(0xd8, 0xe6, 0xf8);

// Every stroke uses round caps and joins. The pen stays set for whatever is drawn next.
void Pen(QPainter& p, const QColor& c, qreal width = 1.2) { p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

// Draws an outlined, filled rectangle and leaves its pen and brush active for later drawing.
void Box(QPainter& p, QRectF r, const QColor& fill, const QColor& line = Ink) {
  Pen(p, line);
  p.setBrush(fill);
  p.drawRect(r);
}

// Draws count lines spaced gap apart, with the last one stopping halfway like a paragraph end. For
// example, top 7, count 4, left 6, right 18 gives lines at y 7, 10, 13 and 16, and the last one
// ends at x 12.
void TextLines(QPainter& p, qreal left, qreal top, qreal right, int count, qreal gap = 3.0) {
  Pen(p, Ink, 1.4);
  for (int i = 0; i < count; ++i) {
    const qreal y = top + i * gap;
    p.drawLine(QPointF(left, y), QPointF(i == count - 1 ? (left + right) / 2 : right, y));
  }
}

// The pixel size equals the rectangle height in grid units, so the letter scales with the painter
// along with everything else.
void Letter(QPainter& p, QRectF r, const QString& text, const QColor& c = Ink) {
  QFont font(QStringLiteral("Sans"));
  font.setPixelSize(static_cast<int>(r.height()));
  font.setBold(true);
  p.setFont(font);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, text);
}

// A database drum: the sign of the data-driven kinds.
void Drum(QPainter& p, QRectF r, const QColor& fill = Warm) {
  // The lid is a quarter of the height. For the database drum at (5, 3, 14, 18) that gives 4.5, so
  // the body runs from y 5.25 to 18.75 before the bottom arc.
  const qreal lid = r.height() / 4;
  Pen(p, Ink, 1.0);
  p.setBrush(fill);
  QPainterPath body;
  body.moveTo(r.left(), r.top() + lid / 2);
  body.lineTo(r.left(), r.bottom() - lid / 2);
  // Starting at 180° and sweeping +180° traces the lower half of the ellipse from left to right,
  // which forms the drum's rounded bottom.
  body.arcTo(QRectF(r.left(), r.bottom() - lid, r.width(), lid), 180, 180);
  body.lineTo(r.right(), r.top() + lid / 2);
  body.closeSubpath();
  p.drawPath(body);
  // The lid is drawn after the body so its full ellipse covers the body's top edge.
  p.drawEllipse(QRectF(r.left(), r.top(), r.width(), lid));
}

// Fixed grid coordinates. Only the node colour separates the plain menu structure from the data
// one.
void Tree(QPainter& p, const QColor& node) {
  Pen(p, Ink, 1.2);
  p.drawLine(QPointF(6, 6), QPointF(6, 19));
  p.drawLine(QPointF(6, 12), QPointF(12, 12));
  p.drawLine(QPointF(6, 19), QPointF(12, 19));
  p.setBrush(node);
  p.drawRect(QRectF(3, 3, 6, 5));
  p.drawRect(QRectF(12, 9.5, 9, 5));
  p.drawRect(QRectF(12, 16.5, 9, 5));
}

// Bar i starts at x 4 + 4.5i with width 3.5, leaving one unit between bars, and all bars stand on
// y 21. For example, bar 3 spans x 17.5 to 21 and reaches up to y 4.
void Bars(QPainter& p) {
  Pen(p, Ink, 1.0);
  const qreal heights[] = {8, 14, 11, 17};
  const QColor colours[] = {Accent, Warm, Green, Accent};
  for (int i = 0; i < 4; ++i) {
    p.setBrush(colours[i]);
    p.drawRect(QRectF(4 + i * 4.5, 21 - heights[i], 3.5, heights[i]));
  }
  p.drawLine(QPointF(2.5, 21), QPointF(22, 21));
}

// The filled inner dot has radius r / 2.2.
void RadioDot(QPainter& p, QPointF c, qreal r, bool on) {
  Pen(p, Ink, 1.1);
  p.setBrush(Paper);
  p.drawEllipse(c, r, r);
  if (on) {
    p.setBrush(Ink);
    p.drawEllipse(c, r / 2.2, r / 2.2);
  }
}

// Plain and data variants share one picture here; KindPixmap adds the drum that marks the data
// variant. Kinds without a case get an empty box.
void DrawKind(QPainter& p, TWebObjectType kind) {
  switch (kind) {
    case wotLabel:
    case wotDataLabel:
      Letter(p, QRectF(2, 1, 20, 20), QStringLiteral("A"));
      Pen(p, Accent, 1.6);
      p.drawLine(QPointF(4, 21.5), QPointF(20, 21.5));
      break;
    case wotText:
    case wotText2:
    case wotDataMemo:
      Box(p, QRectF(3, 3, 18, 18), Paper);
      TextLines(p, 6, 7, 18, 4);
      // The green dot sets the newer text area apart from the older one.
      if (kind == wotText2) {
        p.setBrush(Green);
        Pen(p, Ink, 0.8);
        p.drawEllipse(QPointF(18.5, 18.5), 3, 3);
      }
      break;
    case wotImage:
      Box(p, QRectF(2, 4, 20, 16), QColor(0xcf, 0xe8, 0xff));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xf4, 0xc4, 0x30));
      p.drawEllipse(QPointF(16, 8.5), 2.2, 2.2);
      p.setBrush(Green);
      p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(9, 10), QPointF(14, 19)}));
      p.drawPolygon(QPolygonF({QPointF(10, 19), QPointF(15, 13), QPointF(21, 19)}));
      break;
    case wotTable:
    case wotDataTableView:
      Box(p, QRectF(2, 4, 20, 16), Paper);
      Pen(p, Ink, 0.9);
      for (qreal x : {8.67, 15.33}) p.drawLine(QPointF(x, 4), QPointF(x, 20));
      for (qreal y : {9.33, 14.67}) p.drawLine(QPointF(2, y), QPointF(22, y));
      break;
    case wotBarChart:
    case wotDataBarChart:
      Bars(p);
      break;
    case wotLineChart:
      Pen(p, Ink, 1.0);
      p.drawLine(QPointF(3, 21), QPointF(22, 21));
      p.drawLine(QPointF(3, 3), QPointF(3, 21));
      Pen(p, Accent, 1.6);
      p.drawPolyline(QPolygonF({QPointF(4, 17), QPointF(9, 11), QPointF(14, 14), QPointF(20, 5)}));
      break;
    case wotPieChart:
      Pen(p, Ink, 1.0);
      p.setBrush(Accent);
      // Angles are in sixteenths of a degree. The blue slice spans 90° to 340°, and the orange
      // slice spans 340° to 450°, which wraps back to 90°, so together they close the circle.
      p.drawPie(QRectF(3, 3, 18, 18), 90 * 16, 250 * 16);
      p.setBrush(Warm);
      p.drawPie(QRectF(3, 3, 18, 18), 340 * 16, 110 * 16);
      break;
    case wotForm:
      Box(p, QRectF(2, 3, 20, 18), FormBlue);
      Pen(p, Ink, 0.9);
      p.setBrush(Paper);
      p.drawRect(QRectF(5, 7, 14, 3.5));
      p.drawRect(QRectF(5, 13, 8, 4));
      break;
    case wotEdit:
      Box(p, QRectF(2, 8, 20, 8), Paper);
      Pen(p, Ink, 1.2);
      p.drawLine(QPointF(6, 10), QPointF(6, 14));
      break;
    case wotMemo:
      Box(p, QRectF(2, 3, 20, 18), Paper);
      TextLines(p, 5, 7, 15, 4);
      Pen(p, Ink, 0.9);
      p.drawLine(QPointF(18, 3), QPointF(18, 21));
      break;
    case wotCheckBox:
      Box(p, QRectF(4, 4, 16, 16), Paper);
      Pen(p, Green, 2.2);
      p.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(10.5, 16), QPointF(17, 7.5)}));
      break;
    case wotRadioButton:
      RadioDot(p, QPointF(12, 12), 7.5, true);
      break;
    case wotRadioGroup:
    case wotDataRadioGroup:
      for (int i = 0; i < 3; ++i) {
        RadioDot(p, QPointF(6, 5 + i * 7), 2.8, i == 0);
        Pen(p, Ink, 1.3);
        p.drawLine(QPointF(11, 5 + i * 7), QPointF(21, 5 + i * 7));
      }
      break;
    case wotComboBox:
      Box(p, QRectF(2, 8, 20, 8), Paper);
      p.setBrush(Ink);
      p.drawPolygon(QPolygonF({QPointF(15, 11), QPointF(20, 11), QPointF(17.5, 14)}));
      break;
    case wotListBox:
    case wotDataListBox:
      Box(p, QRectF(3, 3, 18, 18), Paper);
      p.setPen(Qt::NoPen);
      p.setBrush(Accent);
      p.drawRect(QRectF(4, 9.5, 16, 4));
      TextLines(p, 6, 7, 18, 1);
      TextLines(p, 6, 17, 18, 1);
      break;
    case wotButton:
      Box(p, QRectF(2, 6, 20, 12), QColor(0xe4, 0xe4, 0xe4));
      Pen(p, Paper, 1.0);
      p.drawLine(QPointF(3, 7), QPointF(21, 7));
      Letter(p, QRectF(2, 7, 20, 10), QStringLiteral("OK"));
      break;
    case wotMenuStructure:
      Tree(p, Accent);
      break;
    case wotDataMenuStructure:
      Tree(p, Warm);
      break;
    case wotVerticalMenu:
      // Rows step 4.75 units apart, so row 3 spans y 17.25 to 20.75. The second row is
      // highlighted.
      for (int i = 0; i < 4; ++i) Box(p, QRectF(4, 3 + i * 4.75, 16, 3.5), i == 1 ? Accent : FormBlue);
      break;
    case wotHorizontalMenu:
      for (int i = 0; i < 3; ++i) Box(p, QRectF(1.5 + i * 7, 9, 6, 6), i == 0 ? Accent : FormBlue);
      break;
    case wotBreadcrumbMenu:
      Pen(p, Ink, 1.6);
      for (int i = 0; i < 3; ++i)
        p.drawPolyline(QPolygonF({QPointF(4 + i * 6, 7), QPointF(8 + i * 6, 12), QPointF(4 + i * 6, 17)}));
      break;
    case wotDatabase:
      Drum(p, QRectF(5, 3, 14, 18));
      break;
    case wotDataSource:
      Drum(p, QRectF(2, 3, 11, 15));
      Pen(p, Accent, 2.0);
      p.drawLine(QPointF(13, 16), QPointF(21, 16));
      p.drawPolyline(QPolygonF({QPointF(18, 13), QPointF(21, 16), QPointF(18, 19)}));
      break;
    case wotDataMenuItem:
      Box(p, QRectF(2, 5, 16, 6), Accent);
      Box(p, QRectF(2, 13, 16, 6), FormBlue);
      break;
    default:
      Box(p, QRectF(4, 4, 16, 16), Paper);
      break;
  }
}

// Only these kinds get the corner drum. Database and data source draw their own drum, and the data
// menu structure is marked by its node colour instead.
bool IsDataKind(TWebObjectType kind) {
  switch (kind) {
    case wotDataLabel:
    case wotDataMemo:
    case wotDataTableView:
    case wotDataListBox:
    case wotDataRadioGroup:
    case wotDataBarChart:
    case wotDataMenuItem:
      return true;
    default:
      return false;
  }
}

}  // namespace

QPixmap KindPixmap(TWebObjectType kind, int size) {
  // The surface shows the same few pictures on every page it opens: each is drawn once.
  const QString key = QStringLiteral("zindora-kind-%1-%2").arg(static_cast<int>(kind)).arg(size);
  QPixmap pixmap;
  // A cache hit skips drawing. If the cache has evicted the entry, it is simply drawn again.
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  pixmap = QPixmap(size, size);
  // A transparent fill lets the button or surface show through around the strokes.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Maps the 24-unit grid onto the pixmap; size 16 gives a factor of 2/3.
  p.scale(size / Grid, size / Grid);
  DrawKind(p, kind);
  // The drum covers x 15 to 23 and y 13 to 23, drawn last so it sits on top of the picture.
  if (IsDataKind(kind)) Drum(p, QRectF(15, 13, 8, 10));
  // Painting is finished before the pixmap is stored in the cache.
  p.end();
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

QIcon KindIcon(TWebObjectType kind) {
  QIcon icon;
  // Four sizes let Qt pick the closest one for each requested icon size instead of scaling a
  // single pixmap.
  for (int size : {16, 24, 32, 48}) icon.addPixmap(KindPixmap(kind, size));
  return icon;
}

}  // namespace zindora
