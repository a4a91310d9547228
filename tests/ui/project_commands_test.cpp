// The project commands in the real main window: menus and tool bar run the flows, message
// boxes and file dialogs are answered by a scripted user, and the caption, the commands and
// the docked views follow.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <functional>

#include "core/commands/project_commands.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "platform/desktop_services.h"
#include "ui/about_box.h"
#include "ui/application_init.h"
#include "ui/main_window.h"
#include "ui/project_docks.h"
#include "ui/project_options_dialog.h"
#include "ui/editor/page_tab_bar.h"
#include "ui/inspector/object_inspector_window.h"
#include "support/scripted_user.h"

using namespace zindora;
using zindora::test::Press;
using zindora::test::TScriptedUser;
using zindora::test::TypeFile;

namespace {

// Reads the items' texts in row order, so a whole page or template list is checked with one
// QCOMPARE; an empty list gives an empty QStringList.
QStringList ListEntries(const QListWidget* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

// Works for any bar with count() and tabText(); texts come back exactly as shown, so expected
// names must carry the trailing blanks the editor's tabs show, as in "Startseite     ".
template <class TBar>
QStringList TabTexts(const TBar* bar) {
  QStringList texts;
  for (int i = 0; i < bar->count(); ++i) texts << bar->tabText(i);
  return texts;
}

// Returns the object names of the enabled actions in command index order, so an expected list must
// follow that order; the tests use it, or its size, to see which commands a project state allows.
QStringList EnabledProjectCommands(TfmMain& w) {
  QStringList names;
  for (int i = 0; i < kProjectCommandCount; ++i) {
    // The cast expects every index from 0 to kProjectCommandCount - 1 to be a command with an
    // action, since the result is dereferenced without a check.
    const QAction* action = w.CommandAction(static_cast<TProjectCommand>(i));
    if (action->isEnabled()) names << action->objectName();
  }
  return names;
}

// Clicks a radio button on its indicator, where a click always reaches it.
void ClickRadio(QRadioButton* button) {
  // The point is 6 pixels from the left edge at half the height, e.g. (6, 11) for a 22-pixel-high
  // button; the empty modifier set means no Shift or Ctrl is held.
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Several tests script answers to this question; fromUtf8 decodes the literal as UTF-8 so the ö
// matches the message box's text.
const QString kSaveQuestion = QString::fromUtf8("Aktuelles Projekt und zugehörige Seiten speichern?");

}  // namespace

// Qt Test runs the private slots in declaration order after initTestCase; each test builds its own
// main window on the stack, so no project state carries over from one test to the next.
class TestProjectCommands : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the first test, so every main window below is made in an application prepared
  // by InitializeApplication.
  void initTestCase() { InitializeApplication(); }

  void newProjectThenNewPage() {
    TfmMain w;
    w.show();
    w.actNewProject->trigger();
    // No file has been chosen yet, so the caption shows the placeholder name in brackets.
    QCOMPARE(w.windowTitle(), QStringLiteral("[neues Projekt] - Zindora"));
    QCOMPARE(EnabledProjectCommands(w),
             QStringList({"actNewPage", "actNewTemplate", "actLoadPage", "actLoadTemplate", "actSaveProject",
                          "actSaveProjectAs", "actSaveAll", "actCloseAll", "actProjectOptions"}));
    QVERIFY(w.actNewPage->isIconVisibleInMenu());
    QVERIFY(!w.actBrowse->isIconVisibleInMenu());

    w.actNewPage->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("[neues Projekt] - Zindora"));
    // With a page open 16 commands are enabled, against the nine above for a project without
    // pages.
    QCOMPARE(EnabledProjectCommands(w).size(), 16);
    QVERIFY(w.actBrowse->isIconVisibleInMenu());
    QCOMPARE(TabTexts(w.Docks->pcWebPages), QStringList{"Startseite     "});
    QCOMPARE(ListEntries(w.Docks->lbWebsitePages), QStringList{"Startseite"});
    // The new page is shown in the inspector, whose first row is "Autor"; the size check comes
    // first so item(0, 0) exists.
    QVERIFY(w.Docks->fmObjectinspector->vlObjectValues->rowCount() > 0);
    QCOMPARE(w.Docks->fmObjectinspector->vlObjectValues->item(0, 0)->text(), QString::fromUtf8("Autor"));

    // A template's tab goes before the page's.
    w.actNewTemplate->trigger();
    QCOMPARE(TabTexts(w.Docks->pcWebPages), QStringList({"Vorlage1     ", "Startseite     "}));
    // The new template's tab becomes the current one.
    QCOMPARE(w.Docks->pcWebPages->currentIndex(), 0);
    QCOMPARE(ListEntries(w.Docks->lbWebsiteTemplates), QStringList{"Vorlage1"});

    // Choosing the page's tab makes it the current window.
    w.Docks->pcWebPages->setCurrentIndex(1);
    // Checked before dereferencing, so a missing current window fails here instead of crashing on
    // WName.
    QVERIFY(w.PrjInfo().ActPageObject);
    QCOMPARE(QString::fromStdString(w.PrjInfo().ActPageObject->WName), QStringLiteral("Startseite"));

    // "Alles schließen" asks about the unsaved pages; "Nein" closes without saving.
    TScriptedUser user({Press(kSaveQuestion, QStringLiteral("Nein"))});
    // The scripted user is set up before the trigger because the question box is modal and the
    // trigger returns only once it is answered; Done() then confirms the step was used.
    w.actCloseAll->trigger();
    QVERIFY(user.Done());
    QCOMPARE(w.windowTitle(), QStringLiteral("Zindora"));
    QVERIFY(EnabledProjectCommands(w).isEmpty());
    QCOMPARE(w.Docks->pcWebPages->count(), 0);
    QCOMPARE(w.Docks->lbWebsitePages->count(), 0);
    QCOMPARE(w.Docks->fmObjectinspector->vlObjectValues->rowCount(), 0);
  }

  void optionsDialogEnabling() {
    TfmProjectOptions dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Projekt-Optionen"));
    QCOMPARE(dialog.gbFormat->title(), QString::fromUtf8("Datenformat für Projektdatei, Seiten und Vorlagen:"));
    QCOMPARE(dialog.gbArrayType->title(), QStringLiteral("Array-Typ"));
    QCOMPARE(dialog.gbVariableType->title(), QStringLiteral("Variablen-Typ"));
    QCOMPARE(dialog.rbFormatJSON->text(), QStringLiteral("JSON"));
    QCOMPARE(dialog.rbFormatJavascript->text(), QStringLiteral("JavaScript"));
    QCOMPARE(dialog.rbAssociativeArray->text(), QStringLiteral("Assoziatives Array; Name als Index"));
    QCOMPARE(dialog.rbNumericIndex->text(), QStringLiteral("Array mit numerischen Index"));
    QCOMPARE(dialog.rbJavascriptAsObject->text(), QStringLiteral("Javascript-Objekt"));
    QCOMPARE(dialog.rbJavascriptAsString->text(), QStringLiteral("JSON-String"));
    dialog.show();

    // The four choices that only apply to the JavaScript format.
    const QList<QRadioButton*> inner = {dialog.rbAssociativeArray, dialog.rbNumericIndex, dialog.rbJavascriptAsObject,
                                        dialog.rbJavascriptAsString};
    // True only when all four buttons have the given state; the first mismatch returns false.
    const auto innerEnabled = [&](bool enabled) {
      for (QRadioButton* button : inner)
        if (button->isEnabled() != enabled) return false;
      return true;
    };

    // Fields are format, associative array and object: false here checks the numeric index button,
    // true the object button, as the next lines confirm.
    dialog.SetOptions({jffJSON, false, true});
    QVERIFY(dialog.rbFormatJSON->isChecked());
    QVERIFY(dialog.rbNumericIndex->isChecked());
    QVERIFY(dialog.rbJavascriptAsObject->isChecked());
    QVERIFY(innerEnabled(false));

    ClickRadio(dialog.rbFormatJavascript);
    QVERIFY(dialog.rbFormatJavascript->isChecked());
    QVERIFY(innerEnabled(true));
    ClickRadio(dialog.rbJavascriptAsString);
    // Choosing the JSON string turns only the third field false; the numeric index choice stays.
    QCOMPARE(dialog.Options(), (TProjectOptions{jffJavascript, false, false}));

    // JSON disables the inner choices but keeps them.
    ClickRadio(dialog.rbFormatJSON);
    QVERIFY(innerEnabled(false));
    // The disabled choices still count in Options(), so switching back to JavaScript finds them as
    // left.
    QCOMPARE(dialog.Options(), (TProjectOptions{jffJSON, false, false}));

    dialog.SetOptions({jffJavascript, true, true});
    QVERIFY(innerEnabled(true));
    QVERIFY(dialog.rbAssociativeArray->isChecked());
  }

  void optionsThroughTheMenu() {
    TfmMain w;
    w.show();
    w.actNewProject->trigger();
    // Clears the flag the new project set, so the Modified checks below show only what the
    // dialog's OK does.
    w.PrjInfo().SetModified(nullptr, false);

    // Cancel changes nothing.
    TScriptedUser cancel({[](QWidget* modal) {
      // A false result tells the scripted user this step did not handle the modal widget, since it
      // isn't the options dialog.
      auto* dialog = qobject_cast<TfmProjectOptions*>(modal);
      if (!dialog) return false;
      ClickRadio(dialog->rbFormatJavascript);
      dialog->btnCancel->click();
      return true;
    }});
    w.actProjectOptions->trigger();
    QVERIFY(cancel.Done());
    // Cancel kept the project's format and left it unmodified even though JavaScript had been
    // clicked.
    QCOMPARE(w.PrjInfo().FileFormat, jffJSON);
    QVERIFY(!w.PrjInfo().Modified);

    TScriptedUser ok({[](QWidget* modal) {
      auto* dialog = qobject_cast<TfmProjectOptions*>(modal);
      if (!dialog) return false;
      // The dialog opened with the project's options again, not with the cancelled choice.
      if (!dialog->rbFormatJSON->isChecked()) return false;
      ClickRadio(dialog->rbFormatJavascript);
      ClickRadio(dialog->rbNumericIndex);
      dialog->btnOK->click();
      return true;
    }});
    w.actProjectOptions->trigger();
    QVERIFY(ok.Done());
    QCOMPARE(w.PrjInfo().FileFormat, jffJavascript);
    QVERIFY(!w.PrjInfo().JavascriptAsAssociativeArray);
    QVERIFY(w.PrjInfo().JavascriptAsObject);
    // OK with changed options marks the project modified.
    QVERIFY(w.PrjInfo().Modified);
  }

  // Closing the main window closes the project; when that is aborted the window stays.
  void closingTheWindowAsksForTheProject() {
    TfmMain w;
    w.show();
    w.actNewProject->trigger();
    w.actNewPage->trigger();
    {
      TScriptedUser user({Press(kSaveQuestion, QStringLiteral("Abbrechen"))});
      // close() returns false when the close is refused, here by answering the save question with
      // "Abbrechen".
      QVERIFY(!w.close());
      QVERIFY(user.Done());
      QVERIFY(w.isVisible());
      // The aborted close left the page open.
      QCOMPARE(w.Docks->pcWebPages->count(), 1);
    }
    TScriptedUser user({Press(kSaveQuestion, QStringLiteral("Nein"))});
    // "Nein" lets the close go through without saving.
    QVERIFY(w.close());
    QVERIFY(user.Done());
    QVERIFY(!w.isVisible());
  }

  void exitAfterAbortKeepsRunning() {
    TfmMain w;
    w.show();
    w.actNewProject->trigger();
    TScriptedUser user({Press(kSaveQuestion, QStringLiteral("Abbrechen"))});
    // Exiting asks the same save question; after "Abbrechen" the program must keep running with
    // its window shown.
    w.actExitProgram->trigger();
    QVERIFY(user.Done());
    QVERIFY(w.isVisible());
  }

  void aboutBox() {
    TfmMain w;
    // The about box exists as soon as the main window does; nothing is shown before its caption
    // and labels are read.
    QCOMPARE(w.AboutBox->windowTitle(), QStringLiteral("Info"));
    QCOMPARE(w.AboutBox->lbProductName->text(), QStringLiteral("Zindora"));
    // The version label is built from CompiledVersion() with " (Beta)" after it, so it follows the
    // build's version.
    QCOMPARE(w.AboutBox->lbVersion->text(),
             QStringLiteral("Version ") + QString::fromLatin1(CompiledVersion()) + QStringLiteral(" (Beta)"));
    QCOMPARE(w.AboutBox->btnOK->text(), QStringLiteral("OK"));
    TScriptedUser user({[](QWidget* modal) {
      auto* box = qobject_cast<TAboutBox*>(modal);
      if (!box) return false;
      box->btnOK->click();
      return true;
    }});
    w.actAbout->trigger();
    QVERIFY(user.Done());
  }

  // The test program's folder has no handbook: the system's text in a box captioned "Fehler".
  void handbookThatIsMissing() {
    TfmMain w;
    w.show();
    // ProgDir is joined to the file name without a separator, so it is taken to end in one; the
    // test only means something if the handbook is absent.
    QVERIFY(!QFileInfo::exists(QString::fromStdString(w.ProgInfo().ProgDir) + "Zindora_0_9_3_Handbuch.pdf"));
    QString caption;
    // Passing &caption records the box's caption, checked below.
    TScriptedUser user({Press(QString::fromUtf8(kFileNotFoundText), QStringLiteral("OK"), &caption)});
    w.actHandbook->trigger();
    QVERIFY(user.Done());
    QCOMPARE(caption, QStringLiteral("Fehler"));
  }

  // Save all through the real file dialogs, close the page, reopen it from the page list, close
  // everything and open the project again.
  void saveCloseAndReopen() {
    // The folder and everything saved into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath(QStringLiteral("Startseite.tpg"));
    const QString project = dir.filePath(QStringLiteral("Projekt.tpr"));
    TfmMain w;
    w.show();
    w.actNewProject->trigger();
    w.actNewPage->trigger();

    {
      // Saving all asks first for the page's file and then for the project's; the steps are listed
      // in that order.
      TScriptedUser user({TypeFile(QStringLiteral("Seite [Startseite] speichern unter..."), page),
                          TypeFile(QStringLiteral("Projekt speichern unter..."), project)});
      w.actSaveAll->trigger();
      QVERIFY(user.Done());
    }
    QVERIFY(QFileInfo::exists(page));
    QVERIFY(QFileInfo::exists(project));
    // A desktop file with the project's base name is written beside the project file.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Projekt.dsk"))));
    // The caption uses the platform's separators, so on Windows it shows backslashes.
    const QString caption = QDir::toNativeSeparators(dir.path() + QStringLiteral("/Projekt.tpr")) + QStringLiteral(" - Zindora");
    QCOMPARE(w.windowTitle(), caption);

    // Saved and unchanged: closing asks nothing.
    w.actClose->trigger();
    // No scripted user is set up: a saved, unchanged page closes without a question.
    QCOMPARE(w.Docks->pcWebPages->count(), 0);
    QVERIFY(!w.actClose->isEnabled());
    QVERIFY(!w.actBrowse->isEnabled());
    // Closing the window keeps the page in the project's page list.
    QCOMPARE(ListEntries(w.Docks->lbWebsitePages), QStringList{"Startseite"});

    // A double click in the page list opens it again.
    QListWidget* pages = w.Docks->lbWebsitePages;
    // The page list's tab is made current so the list is on screen and its item has a real
    // rectangle.
    w.Docks->pcPages->setCurrentWidget(pages);
    // Until the window is exposed, visualItemRect could return an empty rectangle and the clicks
    // would miss.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect item = pages->visualItemRect(pages->item(0));
    QVERIFY(!item.isEmpty());
    // The single click selects the item before the double click opens it, as a user's would.
    QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(pages->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(TabTexts(w.Docks->pcWebPages), QStringList{"Startseite     "});
    QVERIFY(w.actClose->isEnabled());
    QVERIFY(w.actBrowse->isEnabled());

    // Everything is saved, so closing all asks nothing here either.
    w.actCloseAll->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Zindora"));
    QVERIFY(EnabledProjectCommands(w).isEmpty());

    {
      TScriptedUser user({TypeFile(QString::fromUtf8("Projekt öffnen"), project)});
      // Loading the project reopens the page recorded in the desktop file, giving the caption and
      // 16 commands seen before closing.
      w.actLoadProject->trigger();
      QVERIFY(user.Done());
    }
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(TabTexts(w.Docks->pcWebPages), QStringList{"Startseite     "});
    QCOMPARE(EnabledProjectCommands(w).size(), 16);
  }

  // The editor started with a project file opens it as "Projekt öffnen" does.
  void projectFileFromTheCommandLine() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The example project is copied so that opening it cannot change the files in the source tree.
    std::filesystem::copy(ZINDORA_SOURCE_DIR "/examples/Verein", dir.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    TfmMain w;
    w.show();
    QVERIFY(w.OpenProjectFile(dir.filePath(QStringLiteral("Verein.tpr"))));
    // The caption names the copied project file with the platform's separators.
    QCOMPARE(w.windowTitle(), QDir::toNativeSeparators(dir.path() + QStringLiteral("/Verein.tpr")) + QStringLiteral(" - Zindora"));
    // The windows of the desktop file, templates first.
    QCOMPARE(TabTexts(w.Docks->pcWebPages),
             (QStringList{"Basis     ", "Unterseite     ", "index     ", "Mannschaften     ", "Kontakt     ",
                          "Verein     ", "Spielplan     ", "Mitgliederliste     ", "Chronik     "}));
    // The page list follows the project's page order, which differs from the tabs' order.
    QCOMPARE(ListEntries(w.Docks->lbWebsitePages),
             (QStringList{"index", "Mannschaften", "Kontakt", "Verein", "Chronik", "Spielplan", "Mitgliederliste"}));
    QVERIFY(w.actBuildWebsite->isEnabled());

    // A file that is no project leaves the editor without one.
    QTemporaryDir other;
    const QString broken = other.filePath(QStringLiteral("Kaputt.tpr"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Unfinished JSON, so the file cannot be read as a project.
    file.write("{ kein Projekt");
    file.close();
    {
      TScriptedUser user({Press(QStringLiteral("Fehler beim Laden der Datei ") + broken + QStringLiteral("!"),
                                QStringLiteral("OK"))});
      // The failed load reports the full path, ending in "!", and OpenProjectFile returns false.
      QVERIFY(!w.OpenProjectFile(broken));
      QVERIFY(user.Done());
    }
    // The project opened before was closed first, so after the failure no project is left open.
    QCOMPARE(w.windowTitle(), QStringLiteral("Zindora"));
  }

  void viewCommandsShowTheirDocks() {
    TfmMain w;
    w.show();
    // All three docks start visible; each is closed so the view commands below have to show it
    // again.
    for (QDockWidget* dock : {w.Docks->dockEditor, w.Docks->dockInspector, w.Docks->dockPageList}) {
      QVERIFY(dock->isVisible());
      dock->close();
    }
    w.actViewWebeditor->trigger();
    w.actViewObjectinspector->trigger();
    w.actViewPageList->trigger();
    QCOMPARE(w.Docks->dockEditor->windowTitle(), QStringLiteral("Zindora - Webeditor"));
    // The inspector dock's caption is spelled "Objectinspektor", and the test expects it as such.
    QCOMPARE(w.Docks->dockInspector->windowTitle(), QStringLiteral("Objectinspektor"));
    QCOMPARE(w.Docks->dockPageList->windowTitle(), QStringLiteral("Seitenliste"));
    for (QDockWidget* dock : {w.Docks->dockEditor, w.Docks->dockInspector, w.Docks->dockPageList})
      QVERIFY(dock->isVisible());
  }
};

// QTEST_MAIN supplies main(), which makes the application object and runs every test slot of
// TestProjectCommands.
QTEST_MAIN(TestProjectCommands)
#include "project_commands_test.moc"
