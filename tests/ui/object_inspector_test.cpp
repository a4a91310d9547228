// The object inspector window driven like a user: typed values, key filters, pick lists, the
// colour box, the duration editor, the reject idiom and committing when a cell is left.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include "core/base/color.h"
#include "core/components/image.h"
#include "core/components/label.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/fake_metrics.h"
#include "support/recording_ui_port.h"
#include "ui/change_adapter.h"
#include "ui/inspector/duration_editor.h"
#include "ui/inspector/object_inspector_window.h"

using namespace zindora;

namespace {

struct TInspectorFixture {
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  test::TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TObjectInspector Inspector{&Ui};
  TWHTMLWindow* Page = nullptr;
  TWLabel* Label = nullptr;
  std::unique_ptr<TChangeAdapter> Changes;
  std::unique_ptr<TfmObjectinspector> Window;

  TInspectorFixture() {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    Project.PageInfoList.Add(Page->WName);
    Project.ActPageObject = Page;
    Label = static_cast<TWLabel*>(&Page->AddComponent(std::make_unique<TWLabel>(*Page, 10, 20, 100, 30)));
    Changes = std::make_unique<TChangeAdapter>(Project, Inspector, nullptr);
    Window = std::make_unique<TfmObjectinspector>(Inspector, *Changes);
    Window->resize(301, 561);
    Window->show();
  }

  int Line(const char* caption) const {
    for (int i = 0; i < Inspector.Count(); ++i)
      if (Inspector.Row(i).Name == caption) return i;
    return -1;
  }
  QString Cell(const char* caption) const {
    return Window->vlObjectValues->item(Line(caption), 1)->text();
  }
  template <class T>
  T* Select(const char* caption) {
    Window->SelectLine(Line(caption));
    return qobject_cast<T*>(Window->CurrentEditor());
  }
};

}  // namespace

class TestObjectInspector : public QObject {
  Q_OBJECT
 private slots:
  // Captions on the left in the inspector's order, values on the right; the caption column
  // cannot be chosen.
  void rowsInTheirOrder() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Label);
    QTableWidget* grid = f.Window->vlObjectValues;
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Eigenschaft "));
    QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Wert"));
    QCOMPARE(grid->columnWidth(0), 144);
    QCOMPARE(grid->rowCount(), f.Inspector.Count());
    for (int i = 0; i < grid->rowCount(); ++i) {
      QCOMPARE(grid->item(i, 0)->text(), QString::fromStdString(f.Inspector.Row(i).Name));
      QCOMPARE(grid->item(i, 1)->text(), QString::fromStdString(f.Inspector.Row(i).Value));
    }
    grid->setCurrentCell(3, 0);
    QCOMPARE(grid->currentColumn(), 1);
  }

  // A typed value is committed on Enter; a refused one comes back with a beep.
  void typedValuesAndTheRejectIdiom() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Label);
    auto* top = f.Select<QLineEdit>("Oben");
    QVERIFY(top);
    top->selectAll();
    QTest::keyClicks(top, "-5");
    QTest::keyClick(top, Qt::Key_Return);
    QCOMPARE(f.Label->WTop, -5);
    QCOMPARE(f.Cell("Oben"), QStringLiteral("-5"));
    QCOMPARE(f.Ui.Beeps, 0);

    auto* left = f.Select<QLineEdit>("Links");
    left->selectAll();
    QTest::keyClicks(left, "12a");
    QTest::keyClick(left, Qt::Key_Return);
    QCOMPARE(f.Label->WLeft, 10);
    QCOMPARE(f.Cell("Links"), QStringLiteral("10"));
    QCOMPARE(qobject_cast<QLineEdit*>(f.Window->CurrentEditor())->text(), QStringLiteral("10"));
    QCOMPARE(f.Ui.Beeps, 1);
  }

  // Leaving a changed cell commits it to the object.
  void leavingAChangedCellCommits() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Label);
    auto* text = f.Select<QLineEdit>("Text");
    text->selectAll();
    QTest::keyClicks(text, "Willkommen");
    QCOMPARE(f.Label->WText, std::string("Text"));
    f.Window->SelectLine(f.Line("Oben"));
    QCOMPARE(f.Label->WText, std::string("Willkommen"));
  }

  // Rows of whole numbers take digits (and a leading minus) only.
  void keyFilterOfNumberRows() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Label);
    f.Inspector.FindRow(oiiHeight)->ValueType = vcardinal;
    f.Inspector.Notify({ckRowsChanged, f.Label, {}});
    auto* height = f.Select<QLineEdit>("Höhe");
    QVERIFY(height);
    height->selectAll();
    QTest::keyClicks(height, "-4x2");
    QCOMPARE(height->text(), QStringLiteral("42"));
  }

  // A read-only pick list offers its entries only; choosing one commits it. A pick list that
  // is not read-only also takes typed text.
  void pickLists() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Label);
    auto* align = f.Select<QComboBox>("Horizontale Ausrichtung");
    QVERIFY(align);
    QVERIFY(!align->isEditable());
    QCOMPARE(align->currentText(), QStringLiteral("Links"));
    QTest::keyClick(align, Qt::Key_Down);
    QCOMPARE(f.Label->WHAlign, taRightJustify);
    QCOMPARE(f.Cell("Horizontale Ausrichtung"), QStringLiteral("Rechts"));

    auto* bold = f.Select<QComboBox>("Fette Schrift");
    QVERIFY(bold);
    QVERIFY(bold->isEditable());
    bold->lineEdit()->selectAll();
    QTest::keyClicks(bold->lineEdit(), "Ja");
    QTest::keyClick(bold->lineEdit(), Qt::Key_Return);
    QVERIFY(f.Label->WBold);
    QCOMPARE(f.Cell("Fette Schrift"), QStringLiteral("Ja"));
  }

  // The colour box commits its colour at once; the row shows blanks, digits and the name.
  void colourBox() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Page);
    auto* colours = f.Select<QComboBox>("Hintergrundfarbe");
    QVERIFY(colours);
    QCOMPARE(colours->objectName(), QStringLiteral("StandardColorBox"));
    QCOMPARE(colours->currentText(), QStringLiteral("White"));
    colours->setCurrentIndex(colours->findText(QStringLiteral("Red")));
    emit colours->activated(colours->currentIndex());
    QCOMPARE(f.Page->WBGColor, clRed);
    QCOMPARE(f.Cell("Hintergrundfarbe"), QStringLiteral("       FF0000 Red"));
  }

  // The duration editor splits the row's text and gives "1 Stunde" for one hour.
  void durationEditor() {
    TInspectorFixture f;
    f.Page->WExpireSeconds = 1800;
    f.Inspector.Fill(*f.Page);
    auto* duration = f.Select<TDurationEditor>("Cache-Zeit");
    QVERIFY(duration);
    QCOMPARE(duration->edTimeUnits->text(), QStringLiteral("30"));
    QCOMPARE(duration->cbTimeUnits->currentText(), QStringLiteral("Minuten"));
    duration->edTimeUnits->selectAll();
    QTest::keyClicks(duration->edTimeUnits, "1x");
    QCOMPARE(duration->edTimeUnits->text(), QStringLiteral("1"));
    duration->cbTimeUnits->setCurrentIndex(2);
    emit duration->cbTimeUnits->activated(2);
    // The editor committed "1 Stunde"; the page reads it as one hour.
    QCOMPARE(f.Page->WExpireSeconds, 3600u);
    QCOMPARE(DurationValue(QStringLiteral(" 2"), QStringLiteral("Stunden")), QStringLiteral("2 Stunden"));
    QCOMPARE(DurationValue(QStringLiteral("1"), QStringLiteral("Tage")), QStringLiteral("1 Tag"));
  }

  // Ellipsis buttons only where a dialog is there to open: without the property dialogs neither
  // the font list nor the picture file offers one (the editor's dialogs are tested with them).
  void ellipsisOnlyForChoicesThatExist() {
    TInspectorFixture f;
    f.Inspector.Fill(*f.Label);
    QVERIFY(!f.Select<QWidget>("Schrift") || !f.Window->CurrentEditor()->findChild<QToolButton*>());
    auto& image = static_cast<TWImage&>(f.Page->AddComponent(std::make_unique<TWImage>(*f.Page, 0, 0, 10, 10)));
    f.Inspector.Fill(image);
    QVERIFY(f.Line("Dateiname") >= 0);
    QWidget* file = f.Select<QWidget>("Dateiname");
    QVERIFY(!file || !file->findChild<QToolButton*>(QStringLiteral("EllipsisButton")));
  }
};

QTEST_MAIN(TestObjectInspector)
#include "object_inspector_test.moc"
