#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "core/design/palette.h"
#include "support/recording_ui_port.h"
#include "ui/palette/component_palette.h"

using namespace zindora;

namespace {

QToolButton* ButtonWidget(const TComponentPalette& palette, int tab, QAction* action) {
  return qobject_cast<QToolButton*>(palette.ToolBar(tab)->widgetForAction(action));
}

int TabOf(const char* tab) {
  for (std::size_t i = 0; i < PaletteTabs.size(); ++i)
    if (QLatin1String(PaletteTabs[i]) == QLatin1String(tab)) return static_cast<int>(i);
  return -1;
}

QStringList Pressed(const TComponentPalette& palette) {
  QStringList pressed;
  for (const TPaletteButton& b : PaletteButtons)
    if (palette.Button(QString::fromUtf8(b.Tab), QString::fromUtf8(b.Hint))->isChecked())
      pressed << QString::fromUtf8(b.Tab) + "/" + QString::fromUtf8(b.Hint);
  return pressed;
}

}  // namespace

class TestPalette : public QObject {
  Q_OBJECT
 private slots:
  // Five tabs in order; every button's hint is its caption; hidden and disabled ones as listed.
  void tabsAndButtons() {
    test::TRecordingUiPort ui;
    TComponentPalette palette(ui);
    palette.show();
    QCOMPARE(palette.count(), 5);
    const QStringList tabs{"Standard", "Formular", "Navigation", "Datenbank", "Datensteuerung"};
    for (int i = 0; i < 5; ++i) QCOMPARE(palette.tabText(i), tabs[i]);

    for (const TPaletteButton& b : PaletteButtons) {
      QAction* action = palette.Button(QString::fromUtf8(b.Tab), QString::fromUtf8(b.Hint));
      QVERIFY2(action, b.Hint);
      QCOMPARE(action->toolTip(), QString::fromUtf8(b.Hint));
      QCOMPARE(action->isVisible(), b.Shown);
      // A hidden action reports itself disabled; its own state shows once it is shown.
      action->setVisible(true);
      QVERIFY2(action->isEnabled() == b.Enabled, b.Hint);
      action->setVisible(b.Shown);
      QVERIFY(!action->icon().isNull());
      QCOMPARE(palette.ToolBar(TabOf(b.Tab))->actions().contains(action), true);
    }
    QCOMPARE(palette.ButtonOf(wotLabel)->objectName(), QStringLiteral("sbWOLabel"));
  }

  // The picture button starts pressed, yet no kind is chosen; a click chooses its kind and
  // releases every other button on every tab, and the kind stays chosen.
  void oneKindForTheWholeProgram() {
    test::TRecordingUiPort ui;
    TComponentPalette palette(ui);
    palette.show();
    QCOMPARE(Pressed(palette), QStringList{"Standard/Bild"});
    QVERIFY(!palette.NewObjectKind());

    QTest::mouseClick(ButtonWidget(palette, 0, palette.Button("Standard", "Textfeld")), Qt::LeftButton);
    QCOMPARE(palette.NewObjectKind(), std::optional<TWebObjectType>(wotLabel));
    QCOMPARE(Pressed(palette), QStringList{"Standard/Textfeld"});

    palette.setCurrentIndex(2);
    QTest::mouseClick(ButtonWidget(palette, 2, palette.Button("Navigation", QString::fromUtf8("Menüstruktur"))),
                      Qt::LeftButton);
    QCOMPARE(palette.NewObjectKind(), std::optional<TWebObjectType>(wotMenuStructure));
    QCOMPARE(Pressed(palette), QStringList{QString::fromUtf8("Navigation/Menüstruktur")});
    // Clicking the pressed button again keeps it pressed and its kind chosen.
    QTest::mouseClick(ButtonWidget(palette, 2, palette.Button("Navigation", QString::fromUtf8("Menüstruktur"))),
                      Qt::LeftButton);
    QCOMPARE(Pressed(palette), QStringList{QString::fromUtf8("Navigation/Menüstruktur")});
    QVERIFY(ui.Messages.empty());
  }

  // The old text area is chosen after its notice.
  void oldTextAreaShowsItsNoticeFirst() {
    test::TRecordingUiPort ui;
    TComponentPalette palette(ui);
    palette.show();
    QTest::mouseClick(ButtonWidget(palette, 0, palette.Button("Standard", "Textbereich (alt)")), Qt::LeftButton);
    QCOMPARE(ui.Messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(ui.Messages[0]),
             QString::fromUtf8("Diese Komponente wird eventuell in nachfolgenden Versionen nicht mehr zur "
                               "Verfügung stehen. Sie können stattdessen die neue Textbereich-Komponente "
                               "verwenden"));
    QCOMPARE(palette.NewObjectKind(), std::optional<TWebObjectType>(wotText));
  }
};

QTEST_MAIN(TestPalette)
#include "palette_test.moc"
