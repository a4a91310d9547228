// The SQL builder dialog in the real main window, opened from a data source's "SQL" row and
// worked like a user: the layout of its work area, the number field's keys, Cancel changing
// nothing, and OK being one edit that one Ctrl+Z undoes. The statement it builds, bound to a data
// table, shows the same rows in Chromium as in the editor's preview.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_source.h"
#include "core/data/database.h"
#include "core/data/data_table_view.h"
#include "core/edits/component_edits.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"
#include "support/example_window.h"
#include "support/scripted_user.h"
#include "ui/application_init.h"
#include "ui/dialogs/create_sql_dialog.h"
#include "ui/dialogs/property_dialogs.h"
#include "ui/inspector/object_inspector_window.h"
#include "ui/main_window.h"

using namespace zindora;
using namespace zindora::test;

namespace {

namespace fs = std::filesystem;

// The example project with a database over the statement corpus' club tables, a data source and
// a data table bound to it on the page "Mannschaften"; the data source selected.
struct TSourceFixture {
  QTemporaryDir Dir;
  TfmMain W;
  TWHTMLWindow* Page = nullptr;
  std::string Source, Table;

  bool Open() {
    W.show();
    W.activateWindow();
    if (!QTest::qWaitForWindowActive(&W) || !OpenExample(W, Dir)) return false;
    const fs::path tables = fs::path(Dir.path().toStdString()) / "Verein" / "daten";
    fs::copy(fs::path(ZINDORA_TEST_DATA) / "data" / "sql_corpus" / "verein", tables);
    fs::remove(tables / "cases.json");
    if (!SelectInExample(W, "Mannschaften", "")) return false;
    Page = OpenWindow(W, "Mannschaften");
    const std::string database = Create(wotDatabase, 10);
    Source = Create(wotDataSource, 60);
    Table = Create(wotDataTableView, 110);
    return Set(database, oiiPath, "daten\\") && Set(Source, oiiDatabase, database) &&
           Set(Table, oiiDataSource, Source) && Select(Source);
  }
  std::string Create(TWebObjectType kind, int top) {
    auto edit = std::make_unique<TCreateEdit>(*Page, kind, nullptr, TComponentRect{700, top, 300, 40});
    TCreateEdit* created = edit.get();
    W.Session().Apply(std::move(edit));
    return created->Created() ? created->Created()->WName : std::string();
  }
  bool Set(const std::string& name, TObjectInspectorItem oi, const std::string& value) {
    TWObject* object = Page->GetPageComponent(name);
    return object && W.Session().Apply(std::make_unique<TPropertyEdit>(*object, oi, value, "Wert"));
  }
  bool Select(const std::string& name) { return SelectInExample(W, "Mannschaften", name) != nullptr; }

  TWDataSource& DataSource() { return dynamic_cast<TWDataSource&>(*Page->GetPageComponent(Source)); }
  TWDataTableView& DataTable() { return dynamic_cast<TWDataTableView&>(*Page->GetPageComponent(Table)); }

  // Opens the dialog by the "SQL" row's ellipsis button and lets `work` use it.
  bool RunSQLDialog(const std::function<void(TfmCreateSQL&)>& work) {
    TObjectInspector& oi = W.Inspector();
    for (int line = 0; line < oi.Count(); ++line) {
      if (oi.Row(line).Name != "SQL") continue;
      W.fmObjectinspector->SelectLine(line);
      QWidget* editor = W.fmObjectinspector->CurrentEditor();
      auto* button = editor ? editor->findChild<QToolButton*>(QStringLiteral("EllipsisButton")) : nullptr;
      if (!button) return false;
      TScriptedUser user({Work<TfmCreateSQL>(work)});
      button->click();
      return user.Done();
    }
    return false;
  }

  void Undo() {
    W.activateWindow();
    QTRY_VERIFY(QApplication::activeWindow() == &W);
    QTest::keyClick(&W, Qt::Key_Z, Qt::ControlModifier);
  }
};

// The work controls of the dialog's current step.
QWidget* Panel(TfmCreateSQL& d) { return d.WorkArea->widget(); }

void Plus(TfmCreateSQL& d, const char* action) {
  auto* button = Panel(d)->findChild<QPushButton*>(QString::fromLatin1(action));
  QVERIFY2(button, action);
  QVERIFY2(button->isEnabled(), action);
  button->click();
}

// Chooses an entry of a list of the current step as the user does.
void Pick(TfmCreateSQL& d, const char* list, const char* entry) {
  auto* box = Panel(d)->findChild<QComboBox*>(QString::fromLatin1(list));
  QVERIFY2(box, list);
  const int index = box->findText(QString::fromUtf8(entry));
  QVERIFY2(index >= 0, entry);
  box->setCurrentIndex(index);
  emit box->activated(index);
}

QStringList GroupNames(TfmCreateSQL& d) {
  QStringList names;
  for (QGroupBox* group : d.WorkGroups()) names << group->objectName();
  return names;
}

// The statement of the end-to-end case: a join, a bracketed OR and ORDER BY.
const char* const JoinStatement =
    "SELECT mitglieder.Vorname, termine.Datum, termine.Gegner FROM mitglieder, termine WHERE mitglieder.Mannschaft = "
    "termine.Mannschaft AND ( termine.Heim IS true OR mitglieder.Ort = \"Siegburg\" ) ORDER BY termine.Datum DESC, "
    "mitglieder.Vorname";

void BuildJoinStatement(TfmCreateSQL& d) {
  QCOMPARE(d.windowTitle(), QStringLiteral("SQL-Editor"));
  QCOMPARE(d.mSQLText->toPlainText(), QStringLiteral("SELECT"));
  QVERIFY(!d.btnOK->isEnabled());
  Pick(d, "cbTable", "mitglieder.ptf");
  Pick(d, "cbField", "Vorname");
  Plus(d, "AddSelectTabFieldClick");
  Pick(d, "cbTable", "termine.ptf");
  Pick(d, "cbField", "Datum");
  Plus(d, "AddSelectTabFieldClick");
  Pick(d, "cbTable", "termine.ptf");
  Pick(d, "cbField", "Gegner");
  Plus(d, "AddSelectTabFieldClick");
  Plus(d, "AddAutoFromClick");
  Plus(d, "AddWhereClick");
  Pick(d, "cbTable", "mitglieder.ptf");
  Pick(d, "cbField", "Mannschaft");
  Pick(d, "cbTable2", "termine.ptf");
  Pick(d, "cbField2", "Mannschaft");
  Plus(d, "AddConditionWithFieldClick");
  Plus(d, "AddAndClick");
  Plus(d, "AddBracketOpenClick");
  Pick(d, "cbTable", "termine.ptf");
  Pick(d, "cbField", "Heim");
  Pick(d, "cbOperator", "IS");
  QVERIFY(Panel(d)->findChild<QComboBox*>(QStringLiteral("cbBoolean")));
  QVERIFY(!Panel(d)->findChild<QComboBox*>(QStringLiteral("cbConditionType")));
  Plus(d, "AddConditionWithFieldClick");
  QVERIFY2(!GroupNames(d).contains(QStringLiteral("gbAddEndeClick")), "a bracket is open");
  Plus(d, "AddOrClick");
  Pick(d, "cbTable", "mitglieder.ptf");
  Pick(d, "cbField", "Ort");
  Pick(d, "cbOperator", "=");
  Pick(d, "cbConditionType", "Zeichenkette:");
  auto* value = Panel(d)->findChild<QLineEdit*>(QStringLiteral("edString"));
  QVERIFY(value);
  QTest::keyClicks(value, "Siegburg");
  Plus(d, "AddConditionWithFieldClick");
  Plus(d, "AddBracketCloseClick");
  Plus(d, "AddOrderByClick");
  Pick(d, "cbTable", "termine.ptf");
  Pick(d, "cbField", "Datum");
  Plus(d, "AddOrderByFieldClick");
  Plus(d, "AddDescClick");
  Pick(d, "cbTable", "mitglieder.ptf");
  Pick(d, "cbField", "Vorname");
  Plus(d, "AddOrderByNextFieldClick");
  QVERIFY(!d.btnOK->isEnabled());
  Plus(d, "AddEndeClick");
  QVERIFY(d.WorkGroups().isEmpty());
  QVERIFY(d.btnOK->isEnabled());
  QCOMPARE(d.mSQLText->toPlainText().toStdString(), std::string(JoinStatement));
}

std::vector<std::vector<std::string>> FromJson(const QByteArray& json) {
  std::vector<std::vector<std::string>> rows;
  const QJsonArray array = QJsonDocument::fromJson(json).array();
  for (const QJsonValue& row : array) {
    rows.emplace_back();
    for (const QJsonValue& cell : row.toArray()) rows.back().push_back(cell.toString().toStdString());
  }
  return rows;
}

}  // namespace

class TestSQLBuilderDialog : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { zindora::InitializeApplication(); }

  // The first step's groups stand where the work area's measures put them; " &Löschen" starts
  // again; the number field takes only what a number may hold.
  void layoutRestartAndNumberKeys() {
    TSourceFixture f;
    QVERIFY(f.Open());
    const bool done = f.RunSQLDialog([](TfmCreateSQL& d) {
      QCOMPARE(d.btnDelete->text(), QStringLiteral(" &Löschen"));
      QCOMPARE(d.btnCancel->text(), QStringLiteral("Abbruch"));
      QCOMPARE(GroupNames(d), (QStringList{"gbAddDistinctClick", "gbAddStarClick", "gbAddSelectTabFieldClick"}));
      const QList<QGroupBox*> groups = d.WorkGroups();
      QCOMPARE(groups[0]->geometry().topLeft(), QPoint(23, 24));
      for (int i = 0; i < groups.size(); ++i) {
        QGroupBox* group = groups[i];
        QCOMPARE(group->height(), 49);
        if (i > 0) QCOMPARE(group->x(), groups[i - 1]->geometry().right() + 1 + 23);
        auto* plus = group->findChild<QPushButton*>();
        QCOMPARE(plus->text(), QStringLiteral("+"));
        QCOMPARE(plus->geometry(), QRect(plus->x(), 9, 33, 33));
        QCOMPARE(group->width(), plus->geometry().right() + 1 + 16);
        QVERIFY(plus->font().bold());
      }
      auto* tables = groups[2]->findChild<QComboBox*>(QStringLiteral("cbTable"));
      QCOMPARE(tables->geometry().topLeft(), QPoint(16, 14));
      QCOMPARE(tables->height(), 24);
      QCOMPARE(tables->count(), 3);

      Plus(d, "AddDistinctClick");
      QCOMPARE(d.mSQLText->toPlainText(), QStringLiteral("SELECT DISTINCT"));
      d.btnDelete->click();
      QCOMPARE(d.mSQLText->toPlainText(), QStringLiteral("SELECT"));
      QCOMPARE(GroupNames(d).size(), 3);

      Plus(d, "AddStarClick");
      Plus(d, "AddTableClick");
      Plus(d, "AddWhereClick");
      Pick(d, "cbConditionType", "Zahl:");
      auto* number = Panel(d)->findChild<QLineEdit*>(QStringLiteral("edNumber"));
      QVERIFY(number);
      QCOMPARE(number->text(), QStringLiteral("0"));
      number->setFocus();
      number->end(false);
      QTest::keyClicks(number, "5,3.2x-");
      QCOMPARE(number->text(), QStringLiteral("05,32"));
      number->home(false);
      QTest::keyClicks(number, "-");
      QCOMPARE(number->text(), QStringLiteral("-05,32"));
      number->home(false);
      QTest::keyClicks(number, "7-");
      QCOMPARE(number->text(), QStringLiteral("-05,32"));
      QTest::keyClick(number, Qt::Key_Backspace);
      QCOMPARE(number->text(), QStringLiteral("-05,32"));
      d.btnCancel->click();
    });
    QVERIFY(done);
  }

  // A database folder without table files offers nothing to build: the dialog ends as cancelled
  // before it shows, and the source stays as it was.
  void folderWithoutTablesEndsAsCancelled() {
    TSourceFixture f;
    QVERIFY(f.Open());
    QVERIFY(QDir(f.Dir.path()).mkpath(QStringLiteral("Verein/leer")));
    const std::string database = f.DataSource().WDatabase->WName;
    QVERIFY(f.Set(database, oiiPath, "leer\\"));
    QVERIFY(f.Select(f.Source));
    const QString undoBefore = f.W.actUndo->text();
    QVERIFY(!f.RunSQLDialog([](TfmCreateSQL& d) { d.btnOK->click(); }));
    QVERIFY(!f.W.Dialogs().SQLDialog().isVisible());
    QVERIFY(f.DataSource().WSQL.empty());
    QCOMPARE(f.W.actUndo->text(), undoBefore);
  }

  // Cancel after building leaves the source as it was and makes no edit; OK is one edit named
  // after the row that evaluates the statement into the data table's preview, and one Ctrl+Z
  // takes all of it back. The website built from it shows the preview's rows in Chromium.
  void cancelOkUndoAndTheWebsite() {
    TSourceFixture f;
    QVERIFY(f.Open());
    const QString undoBefore = f.W.actUndo->text();
    const auto tableBefore = f.DataTable().WContent;

    QVERIFY(f.RunSQLDialog([](TfmCreateSQL& d) {
      BuildJoinStatement(d);
      d.btnCancel->click();
    }));
    QVERIFY(f.DataSource().WSQL.empty());
    QCOMPARE(f.W.actUndo->text(), undoBefore);

    QVERIFY(f.RunSQLDialog([](TfmCreateSQL& d) {
      BuildJoinStatement(d);
      d.btnOK->click();
    }));
    QCOMPARE(f.DataSource().WSQL, std::string(JoinStatement));
    QCOMPARE(f.W.actUndo->text().toStdString(), "&Rückgängig: Ändern von SQL an " + f.Source);
    QCOMPARE(f.W.Inspector().CurrentRow()->Name, std::string("SQL"));
    const std::vector<std::vector<std::string>> preview = f.DataTable().WContent;
    // Worked out by hand from the club's tables: each member with the dates of the member's team
    // that are home games, or any date of the team for a member from Siegburg.
    const std::vector<std::vector<std::string>> expected{
        {"Vorname", "Datum", "Gegner"},   {"Jonas", "2024-05-11", "FC Grün"}, {"Paul", "2024-05-11", "FC Grün"},
        {"Anna", "2024-05-04", "SV Rot"}, {"Can", "2024-05-04", "TuS Blau"},  {"Lea", "2024-05-04", "SV Rot"}};
    QCOMPARE(preview, expected);

    // The website: the data table asks the client query script, whose answer Chromium shows.
    QVERIFY(f.W.Commands().SaveAll());
    QVERIFY(f.W.Commands().BuildWebsite());
    const QString website = f.Dir.path() + QStringLiteral("/Verein/website");
    const QString script = QStringLiteral(ZINDORA_SOURCE_DIR "/web/publicsql.js");
    QFile::remove(website + QStringLiteral("/javascript/publicsql.js"));
    QDir().mkpath(website + QStringLiteral("/javascript"));
    QVERIFY(QFile::copy(script, website + QStringLiteral("/javascript/publicsql.js")));
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) QSKIP("node is not installed");
    QProcess browser;
    browser.setWorkingDirectory(QStringLiteral(ZINDORA_SOURCE_DIR "/web"));
    browser.start(node, {QStringLiteral("browser/table_rows.mjs"), website + QStringLiteral("/Mannschaften.htm"),
                         QString::fromStdString(f.Table)});
    QVERIFY(browser.waitForFinished(120000));
    QVERIFY2(browser.exitCode() == 0, browser.readAllStandardError().constData());
    QCOMPARE(FromJson(browser.readAllStandardOutput()), preview);

    f.Undo();
    QVERIFY(f.DataSource().WSQL.empty());
    QCOMPARE(f.DataTable().WContent, tableBefore);
    QCOMPARE(f.W.actUndo->text(), undoBefore);
  }
};

QTEST_MAIN(TestSQLBuilderDialog)
#include "sql_builder_dialog_test.moc"
