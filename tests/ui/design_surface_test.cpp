// The design surface in the real main window: every component of the example project shows as
// a control at the box the website gives it, clicks select, and the frame lies around the
// selection.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include "core/commands/project_commands.h"
#include "core/commands/session.h"
#include "core/components/bar_chart.h"
#include "core/components/button.h"
#include "core/components/chart_layout.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/label.h"
#include "core/components/table.h"
#include "core/data/data_label.h"
#include "core/data/data_list_box.h"
#include "core/data/data_radio_group.h"
#include "core/design/kind_groups.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "ui/application_init.h"
#include "ui/design_surface/banded_scroll_style.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_look.h"
#include "ui/design_surface/design_surface.h"
#include "ui/design_surface/page_desktop.h"
#include "ui/design_surface/selection_frame.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"
#include "support/fake_metrics.h"
#include "support/quiet_surface_host.h"
#include "support/recording_ui_port.h"

using namespace zindora;

namespace {

// The positioned boxes of a generated style sheet: "#id {" rules with position:absolute and
// their top, left, width and height in pixels.
std::map<QString, QRect> StyleSheetBoxes(const QString& file) {
  QFile css(file);
  if (!css.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(css.readAll());
  std::map<QString, QRect> boxes;
  static const QRegularExpression rule(QStringLiteral("#([A-Za-z0-9_]+) \\{([^}]*)\\}"));
  for (auto it = rule.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    const QString body = match.captured(2);
    if (!body.contains(QStringLiteral("position:absolute"))) continue;
    const auto px = [&body](const char* key) -> std::optional<int> {
      const QRegularExpression value(QStringLiteral("(?:^|\\n)%1:(-?\\d+)px;").arg(QLatin1String(key)));
      const auto m = value.match(body);
      return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    const auto top = px("top"), left = px("left"), width = px("width"), height = px("height");
    if (top && left && width && height) boxes[match.captured(1)] = QRect(*left, *top, *width, *height);
  }
  return boxes;
}

// A page of its own, in a project with the deterministic measurements and a recording UI port,
// for a surface or a look without the main window.
struct TLoosePage {
  TProgInfo ProgInfo{"/opt/zindora/"};
  test::TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TPrjInfo Project{ProgInfo};
  TWHTMLPage Page{Wired()};

  TPrjInfo& Wired() {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    return Project;
  }
};

struct TOpenExample {
  QTemporaryDir Dir;
  TfmMain Window;
  TOpenExample() {
    std::filesystem::copy(ZINDORA_SOURCE_DIR "/examples/Verein", Dir.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    Window.resize(1200, 800);
    Window.show();
    Window.OpenProjectFile(Dir.filePath(QStringLiteral("Verein.tpr")));
  }
  TfmEditor& Editor() { return *Window.fmEditor; }
  void ActivateTab(int index) {
    Window.Commands().ChangeTab(index);
    Window.ShowCommandState();
  }
};

}  // namespace

class TestDesignSurface : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InitializeApplication(); }

  // What you see is what the visitor gets: on every open page and template of the example
  // project, each component with a positioned box in the built style sheet has its control at
  // exactly that box, inside its container's control.
  void controlsLieWhereTheWebsitePutsThem() {
    TOpenExample example;
    QVERIFY(example.Window.Commands().BuildWebsite());
    const TEditorWorkspace& workspace = example.Window.Commands().Workspace();
    QVERIFY(workspace.TabCount() >= 5);
    int checked = 0;
    for (int i = 0; i < workspace.TabCount(); ++i) {
      example.ActivateTab(i);
      TWHTMLWindow* window = workspace.Tab(i);
      TDesignSurface* surface = example.Editor().Surface(window);
      QVERIFY(surface);
      QCOMPARE(example.Editor().ActiveSurface(), surface);
      if (window->WOType != wotPage) continue;
      const auto boxes = StyleSheetBoxes(example.Dir.filePath(
          QStringLiteral("website/css/%1.css").arg(QString::fromStdString(window->WName))));
      QVERIFY2(!boxes.empty(), window->WName.c_str());
      for (const auto& [id, box] : boxes) {
        TWObject* component = window->GetPageComponent(id.toStdString());
        QVERIFY2(component, qPrintable(id));
        TDesignControl* control = surface->ControlOf(component);
        QVERIFY2(control, qPrintable(id));
        QCOMPARE(control->geometry(), box);
        QCOMPARE(control->objectName(), id);
        QWidget* container = component->Parent == window ? static_cast<QWidget*>(surface->Desktop())
                                                          : surface->ControlOf(component->Parent);
        QCOMPARE(control->parentWidget(), container);
        ++checked;
      }
      if (!qEnvironmentVariableIsEmpty("ZINDORA_SCREENSHOTS")) {
        QDir().mkpath(qEnvironmentVariable("ZINDORA_SCREENSHOTS"));
        surface->Desktop()->grab().save(qEnvironmentVariable("ZINDORA_SCREENSHOTS") + "/" +
                                        QString::fromStdString(window->WName) + ".png");
      }
    }
    QVERIFY(checked > 20);
  }

  // A click on a control selects its component: the inspector shows its rows and the frame lies
  // around it; a copy received from the template cannot be selected; a click on the empty page
  // selects the page and hides the frame.
  void clicksSelect() {
    TOpenExample example;
    const TEditorWorkspace& workspace = example.Window.Commands().Workspace();
    int pageTab = -1;
    for (int i = 0; i < workspace.TabCount() && pageTab < 0; ++i)
      if (workspace.Tab(i)->WName == "index") pageTab = i;
    QVERIFY(pageTab >= 0);
    example.ActivateTab(pageTab);
    TWHTMLWindow* page = workspace.Tab(pageTab);
    TDesignSurface* surface = example.Editor().Surface(page);
    TObjectInspector& inspector = example.Window.Inspector();

    TWObject* own = nullptr;
    TWObject* inherited = nullptr;
    for (const auto& c : page->PageComponents) {
      if (!surface->ControlOf(c.get()) || c->IsContainer) continue;
      if (c->IsFromTemplate && !inherited) inherited = c.get();
      if (!c->IsFromTemplate && !own && c->Parent == page) own = c.get();
    }
    QVERIFY(own && inherited);

    TDesignControl* control = surface->ControlOf(own);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(page->ActPageComponent, own);
    QCOMPARE(inspector.Object(), own);
    QVERIFY(surface->Frame()->isVisible());
    const int margin = FrameGroupOf(own->WOType) == TFrameGroup::Framed ? FrameMargin : 0;
    QCOMPARE(surface->Frame()->geometry(), control->geometry().adjusted(-margin, -margin, margin, margin));

    QTest::mouseClick(surface->ControlOf(inherited), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(page->ActPageComponent, own);

    // An empty spot of the page: right of and below every control.
    QPoint empty(0, 0);
    for (const auto& c : page->PageComponents)
      if (TDesignControl* other = surface->ControlOf(c.get()); other && other->parentWidget() == surface->Desktop())
        empty = QPoint(std::max(empty.x(), other->geometry().right() + 3), 2);
    surface->Desktop()->resize(surface->Desktop()->size().expandedTo(QSize(empty.x() + 10, 10)));
    QTest::mouseClick(surface->Desktop(), Qt::LeftButton, {}, empty);
    QCOMPARE(page->ActPageComponent, static_cast<TWObject*>(page));
    QCOMPARE(inspector.Object(), static_cast<TWObject*>(page));
    QVERIFY(!surface->Frame()->isVisible());
  }

  // A click on an entry of a data radio group chooses it, first as the click that selects the
  // group and then through its selection frame; the views that follow show its record, the data
  // kinds show their data, and each choice is one edit that Undo takes back.
  void clicksOnDataViewsChooseTheirEntries() {
    TOpenExample example;
    const TEditorWorkspace& workspace = example.Window.Commands().Workspace();
    int tab = -1;
    for (int i = 0; i < workspace.TabCount() && tab < 0; ++i)
      if (workspace.Tab(i)->WName == "Spielplan") tab = i;
    QVERIFY(tab >= 0);
    example.ActivateTab(tab);
    TWHTMLWindow* page = workspace.Tab(tab);
    TDesignSurface* surface = example.Editor().Surface(page);
    auto* teams = dynamic_cast<TWDataListBox*>(page->GetPageComponent("Mannschaftswahl"));
    auto* opponents = dynamic_cast<TWDataRadioGroup*>(page->GetPageComponent("Gegnerwahl"));
    auto* date = dynamic_cast<TWDataLabel*>(page->GetPageComponent("Termin"));
    QVERIFY(teams && opponents && date);
    // The list box's one visible line: the team the page starts with.
    QCOMPARE(teams->Binding.WValues.front(), std::string("A-Jugend"));
    QCOMPARE(teams->WItemIndex, 0);
    QCOMPARE(date->WText, std::string("19.09.2026"));
    example.Editor().ChooseDataEntry(*teams, 1);  // "Damen"
    QCOMPARE(opponents->WItems.size(), std::size_t{2});
    QCOMPARE(opponents->WItemIndex, 0);

    TDesignControl* control = surface->ControlOf(opponents);
    QVERIFY(control);
    const int line = control->height() / 2;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, line + line / 2));
    QCOMPARE(page->ActPageComponent, static_cast<TWObject*>(opponents));
    QCOMPARE(opponents->WItemIndex, 1);
    QCOMPARE(date->WText, std::string("27.09.2026"));

    // Now the frame lies over the selected group.
    QVERIFY(surface->Frame()->isVisible());
    const QPoint first = surface->Frame()->mapFrom(control->parentWidget(), control->geometry().topLeft() + QPoint(20, line / 2));
    QTest::mouseClick(surface->Frame(), Qt::LeftButton, {}, first);
    QCOMPARE(opponents->WItemIndex, 0);
    QCOMPARE(date->WText, std::string("20.09.2026"));
    QCOMPARE(QPoint(opponents->WLeft, opponents->WTop), QPoint(360, 140));

    TSession& session = example.Window.Session();
    QCOMPARE(session.UndoCaption(), std::string("Rückgängig: Auswahl in Gegnerwahl"));
    QVERIFY(session.Undo());
    // An undo may put the window's components back as new objects: they are looked up again.
    const auto component = [page](const char* name) { return page->GetPageComponent(name); };
    QCOMPARE(dynamic_cast<TWDataRadioGroup*>(component("Gegnerwahl"))->WItemIndex, 1);
    QVERIFY(session.Undo());
    QVERIFY(session.Undo());
    QCOMPARE(dynamic_cast<TWDataLabel*>(component("Termin"))->WText, std::string("19.09.2026"));
    QCOMPARE(dynamic_cast<TWDataListBox*>(component("Mannschaftswahl"))->WItemIndex, 0);
  }

  // The page area shows the page's background colour.
  void pageAreaInThePagesColour() {
    TOpenExample example;
    TWHTMLWindow* window = example.Window.Commands().Workspace().ActiveWindow();
    QVERIFY(window);
    window->WBGColor = 0x00336699;  // RR=99 GG=66 BB=33
    TDesignSurface* surface = example.Editor().Surface(window);
    const QImage image = surface->Desktop()->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0x99, 0x66, 0x33));
  }

  // Where components overlap, the one listed later lies on top: among the controls made when the
  // page opens, and when one listed earlier gets its control later, scrolled near or selected.
  void controlsLieInTheOrderOfTheComponents() {
    TLoosePage loose;
    TWHTMLPage& page = loose.Page;
    const auto label = [&page](int left, int top, int width, int height) -> TWObject& {
      return page.AddComponent(std::make_unique<TWLabel>(page, left, top, width, height));
    };
    TWObject& first = label(20, 20, 100, 40);
    TWObject& second = label(60, 30, 100, 40);
    TWObject& farBelow = label(250, 1700, 100, 40);  // far from the view, under `tall`
    TWObject& selectedLater = label(500, 1300, 100, 40);  // far from the view, under `tall`
    TWObject& tall = label(300, 100, 300, 1800);
    test::TQuietSurfaceHost host;
    TDesignSurface surface(page, host, QString());
    surface.resize(400, 300);
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QWidget* area = surface.Desktop();
    QCOMPARE(area->childAt(80, 45), surface.ControlOf(&second));
    QVERIFY(surface.ControlOf(&first));
    QVERIFY(!surface.ControlOf(&farBelow));
    QVERIFY(!surface.ControlOf(&selectedLater));

    surface.verticalScrollBar()->setValue(surface.verticalScrollBar()->maximum());
    QVERIFY(surface.ControlOf(&farBelow));
    QCOMPARE(area->childAt(320, 1720), surface.ControlOf(&tall));

    // Selected, it gets its control, below that of `tall` (the frame lies over both).
    page.ActPageComponent = &selectedLater;
    surface.PaintFrame();
    QVERIFY(surface.ControlOf(&selectedLater));
    const QObjectList& stack = area->children();
    QVERIFY(stack.indexOf(surface.ControlOf(&selectedLater)) < stack.indexOf(surface.ControlOf(&tall)));
    QCOMPARE(area->childAt(520, 1320), surface.Frame());
  }

  // A form listed after what it holds (the list was reordered) still shows its components, in
  // the order they are listed, once its own control is made; a form far from the view makes
  // no other round for its components. A surface shown at the size it was made with makes its
  // controls then.
  void componentsListedBeforeTheirFormGetControls() {
    TLoosePage loose;
    TWHTMLPage& page = loose.Page;
    TWObject& form = page.AddComponent(std::make_unique<TWForm>(page, 10, 10, 200, 100));
    TWObject& under = page.AddComponent(std::make_unique<TWEdit>(page, 5, 5, 60, 20), &form, 0);
    TWObject& over = page.AddComponent(std::make_unique<TWEdit>(page, 30, 10, 60, 20), &form, 1);
    TWObject& farForm = page.AddComponent(std::make_unique<TWForm>(page, 10, 2000, 200, 100));
    TWObject& farField = page.AddComponent(std::make_unique<TWEdit>(page, 5, 5, 60, 20), &farForm);
    QCOMPARE(page.PageComponents.back().get(), &farField);
    test::TQuietSurfaceHost host;
    TDesignSurface surface(page, host, QString());
    surface.show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface));
    QWidget* formControl = surface.ControlOf(&form);
    QVERIFY(formControl);
    QVERIFY(surface.ControlOf(&under) && surface.ControlOf(&over));
    QCOMPARE(surface.ControlOf(&under)->parentWidget(), formControl);
    QCOMPARE(formControl->childAt(40, 15), surface.ControlOf(&over));
    QVERIFY(!surface.ControlOf(&farForm));
    QVERIFY(!surface.ControlOf(&farField));
  }

  // Table grids and field borders are filled one point wide rather than drawn with a pen: they
  // must cover the very points that a rectangle per cell and a pen line per edge cover.
  void bordersCoverThePointsOfPenLines_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("table") << int(wotTable) << QSize(120, 60) << 5 << 5;
    QTest::newRow("table, uneven cells") << int(wotTable) << QSize(121, 47) << 3 << 7;
    QTest::newRow("table, one cell") << int(wotTable) << QSize(30, 20) << 1 << 1;
    QTest::newRow("table, cells one point wide") << int(wotTable) << QSize(7, 9) << 3 << 7;
    QTest::newRow("table, more columns than points") << int(wotTable) << QSize(5, 9) << 2 << 8;
    QTest::newRow("edit") << int(wotEdit) << QSize(100, 20) << 0 << 0;
    QTest::newRow("edit, one point") << int(wotEdit) << QSize(1, 1) << 0 << 0;
    QTest::newRow("button") << int(wotButton) << QSize(80, 25) << 0 << 0;
  }
  void bordersCoverThePointsOfPenLines() {
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, rows);
    QFETCH(int, cols);
    TLoosePage loose;
    TWHTMLPage& page = loose.Page;
    const QRect r(QPoint(3, 2), size);
    QImage expected(size + QSize(6, 4), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::white);
    QImage drawn = expected;
    QPainter reference(&expected);
    std::unique_ptr<TWObject> object;
    if (kind == wotTable) {
      auto table = std::make_unique<TWTable>(page, r.left(), r.top(), r.width(), r.height());
      table->WRowCount = rows;
      table->WColCount = cols;
      table->WContent.clear();
      table->WBackgroundColor = 0x00ccddee;
      reference.fillRect(r, QColor(0xee, 0xdd, 0xcc));
      reference.setPen(QColor(0xa0, 0xa0, 0xa0));
      for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
          const int x0 = r.left() + r.width() * col / cols, x1 = r.left() + r.width() * (col + 1) / cols;
          const int y0 = r.top() + r.height() * row / rows, y1 = r.top() + r.height() * (row + 1) / rows;
          reference.drawRect(QRect(x0, y0, x1 - x0, y1 - y0).adjusted(0, 0, -1, -1));
        }
      object = std::move(table);
    } else {
      std::unique_ptr<TWPlaceableRectTextObject> field;
      if (kind == wotEdit) field = std::make_unique<TWEdit>(page, r.left(), r.top(), r.width(), r.height());
      else field = std::make_unique<TWButton>(page, r.left(), r.top(), r.width(), r.height());
      field->WText.clear();
      field->WBackgroundColor = 0x00ccddee;
      const bool raised = kind == wotButton;
      reference.fillRect(r, QColor(0xee, 0xdd, 0xcc));
      const QRect edge = r.adjusted(0, 0, -1, -1);
      reference.setPen(raised ? QColor(0xff, 0xff, 0xff) : QColor(0x80, 0x80, 0x80));
      reference.drawLine(edge.topLeft(), edge.topRight());
      reference.drawLine(edge.topLeft(), edge.bottomLeft());
      reference.setPen(raised ? QColor(0x80, 0x80, 0x80) : QColor(0xff, 0xff, 0xff));
      reference.drawLine(edge.bottomLeft(), edge.bottomRight());
      reference.drawLine(edge.topRight(), edge.bottomRight());
      object = std::move(field);
    }
    reference.end();
    QPainter painter(&drawn);
    TLookCache cache;
    PaintDesignLook(painter, *object, r, QString(), cache);
    painter.end();
    QVERIFY(drawn == expected);
  }

  // Each bar's value stands in a box on white at the bar's end, upright or turned, when the chart
  // asks for value marks; without them no white shows on the coloured chart.
  void valueMarksStandOnWhiteAtTheBarEnds_data() {
    QTest::addColumn<bool>("upright");
    QTest::addColumn<bool>("turned");
    QTest::newRow("upright bars") << true << false;
    QTest::newRow("upright bars, turned marks") << true << true;
    QTest::newRow("lying bars") << false << false;
    QTest::newRow("lying bars, turned marks") << false << true;
  }
  void valueMarksStandOnWhiteAtTheBarEnds() {
    QFETCH(bool, upright);
    QFETCH(bool, turned);
    TLoosePage loose;
    TWHTMLPage& page = loose.Page;
    TWBarChart chart(page, 0, 0, 300, 240);
    chart.WBackgroundColor = 0x00ccddee;
    chart.WLegend = false;
    chart.WVerticalBars = upright;
    chart.WValueToBarVertical = turned;
    chart.WStepLineColor = 0x0000ff00;
    chart.SetDataItems({{"A", 10, 0x000000ff}, {"B", 25, 0x00ff0000}, {"C", 40, 0x00ff00ff}});
    const auto picture = [&](bool marks) {
      chart.WValueToBar = marks;
      QImage image(QSize(300, 240), QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::black);
      QPainter painter(&image);
      TLookCache cache;
      PaintDesignLook(painter, chart, QRect(0, 0, 300, 240), QString(), cache);
      return image;
    };
    const auto whites = [](const QImage& image) {
      int n = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(Qt::white);
      return n;
    };
    QCOMPARE(whites(picture(false)), 0);
    const QImage drawn = picture(true);
    QVERIFY(whites(drawn) > 0);
    TFakeMetrics& metrics = loose.Metrics;
    const TChartLayout L(chart, loose.Project.FormatSettings, metrics.PixelsPerInch(), "Arial",
                         [&metrics](const std::string& text, const TDesignFont& font) { return metrics.TextWidth(text, font); });
    const QColor line(0, 0xff, 0);
    for (std::size_t i = 0; i < L.Count; ++i) {
      const int length = static_cast<int>(L.Length(L.Plotted[i]));
      const int valW = static_cast<int>(L.ValW[i]);
      if (upright) {
        const int x = static_cast<int>(L.Left + L.Bd / 2 + L.Bw / 2 + static_cast<long long>(i) * (L.Bd + L.Bw));
        const int y = static_cast<int>(L.Bottom) - length;
        QCOMPARE(drawn.pixelColor(x, y - 3), line);  // the line from the bar to its mark
        if (!turned) {
          const int top = y - 5 - static_cast<int>(L.FontPx) - 1;
          QCOMPARE(drawn.pixelColor(x - valW / 2 - 1, top + 3), line);  // the box's left edge
          QCOMPARE(drawn.pixelColor(x - valW / 2, top + 1), QColor(Qt::white));
        }
      } else {
        const int y = static_cast<int>(L.Bottom - L.Bd / 2 - L.Bw / 2 - static_cast<long long>(L.Count - 1 - i) * (L.Bd + L.Bw));
        const int x = static_cast<int>(L.Left) + length;
        QCOMPARE(drawn.pixelColor(x + 3, y), line);
        if (!turned) {
          const int top = y - (static_cast<int>(L.FontPx) + 1) / 2 - 1;
          QCOMPARE(drawn.pixelColor(x + 4, top + 3), line);
          QCOMPARE(drawn.pixelColor(x + 5, top + 1), QColor(Qt::white));
        }
      }
    }
  }

  // The surface's scroll bars are drawn without hand-overs to Qt's painting threads, from
  // pictures kept while their look stays; they must show the very pixels the application's
  // style draws, long and short, at either end and in the middle, also when a bar moves and
  // comes back, or another bar of the same size is drawn.
  void scrollBarsLookAsTheStyleDraws_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("style");  // none: the application's
    QTest::newRow("vertical, long") << Qt::Vertical << 745 << 400 << QString();
    QTest::newRow("vertical, at the end") << Qt::Vertical << 500 << 1000 << QString();
    QTest::newRow("vertical, one band") << Qt::Vertical << 60 << 0 << QString();
    QTest::newRow("horizontal, long") << Qt::Horizontal << 1217 << 0 << QString();
    QTest::newRow("horizontal, in the middle") << Qt::Horizontal << 1217 << 500 << QString();
    QTest::newRow("horizontal, at the end") << Qt::Horizontal << 700 << 1000 << QString();
    QTest::newRow("horizontal, short") << Qt::Horizontal << 60 << 0 << QString();
    // A style that is drawn as it draws itself (its pattern would shift in bands).
    QTest::newRow("windows style, vertical") << Qt::Vertical << 745 << 400 << QStringLiteral("windows");
    QTest::newRow("windows style, horizontal") << Qt::Horizontal << 1217 << 500 << QStringLiteral("windows");
  }
  void scrollBarsLookAsTheStyleDraws() {
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, length);
    QFETCH(int, value);
    QFETCH(QString, style);
    const QString applicationStyle = QApplication::style()->name();
    struct TStyleBack {
      QString Name;
      ~TStyleBack() { QApplication::setStyle(Name); }
    } styleBack{applicationStyle};
    if (!style.isEmpty()) QVERIFY(QApplication::setStyle(style));
    QObject owner;
    QStyle* banded = TBandedScrollStyle::Make(&owner);
    QVERIFY(banded);
    const auto makeBar = [&](QScrollBar& bar) {
      const QSize hint = bar.sizeHint();
      bar.resize(orientation == Qt::Vertical ? QSize(hint.width(), length) : QSize(length, hint.height()));
      bar.setRange(0, 1000);
      bar.setPageStep(300);
    };
    const auto plain = [&](int at) {
      QScrollBar bar(orientation);
      makeBar(bar);
      bar.setValue(at);
      return bar.grab().toImage();
    };
    QScrollBar bar(orientation), twin(orientation);
    for (QScrollBar* b : {&bar, &twin}) {
      b->setStyle(banded);
      b->setAutoFillBackground(true);
      makeBar(*b);
    }
    const int other = value == 0 ? 1000 : 0;
    for (const int at : {value, other, value}) {
      bar.setValue(at);
      const QImage drawn = bar.grab().toImage(), expected = plain(at);
      QCOMPARE(drawn.size(), expected.size());
      QVERIFY2(drawn == expected, qPrintable(QStringLiteral("at %1").arg(at)));
    }
    twin.setValue(value);
    QVERIFY(twin.grab().toImage() == plain(value));
  }
};

QTEST_MAIN(TestDesignSurface)
#include "design_surface_test.moc"
