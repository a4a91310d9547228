/*
 * Checks that a freshly constructed main window, once shown, carries the fixed beta caption.
 */
#include <QtTest>

#include "ui/main_window.h"

class TestMainWindow : public QObject {
  Q_OBJECT
private slots:
  void startUpCaption() {
    zindora::TfmMain w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Zindora - Betaversion"));
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
