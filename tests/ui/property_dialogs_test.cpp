// The property dialogs in the real main window, opened by the inspector's ellipsis buttons and
// worked like a user: each dialog's main path, the edge cases that matter, Cancel changing
// nothing, and OK being one edit that one Ctrl+Z undoes.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/base/color.h"
#include "core/components/bar_chart.h"
#include "core/components/image.h"
#include "core/data/database.h"
#include "core/data/data_bar_chart.h"
#include "core/data/data_source.h"
#include "core/edits/component_edits.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/radio_group.h"
#include "core/components/rect_text_object.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/project_info.h"
#include "support/dialog_fixture.h"
#include "support/example_window.h"
#include "support/scripted_user.h"
#include "ui/application_init.h"
#include "ui/dialogs/assign_items_dialog.h"
#include "ui/dialogs/bar_chart_data_dialog.h"
#include "ui/dialogs/date_dialog.h"
#include "ui/dialogs/dir_open_dialog.h"
#include "ui/dialogs/file_open_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "ui/dialogs/list_box_entries_dialog.h"
#include "ui/dialogs/radio_options_dialog.h"
#include "ui/dialogs/property_dialogs.h"
#include "ui/dialogs/select_colors_dialog.h"
#include "ui/dialogs/text_list_dialog.h"
#include "ui/dialogs/url_input_dialog.h"
#include "ui/inspector/color_box.h"
#include "ui/inspector/object_inspector_window.h"
#include "ui/main_window.h"

using namespace zindora;
using namespace zindora::test;

namespace {

std::vector<std::string> ListTexts(const QListWidget* list) {
  std::vector<std::string> texts;
  for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
  return texts;
}

// One dialog as a case: the object whose row opens it, the user's work in it before OK or
// Cancel, what the object shows of the change, and that reading after OK.
struct TDialogCase {
  const char* Label;
  const char* Window;
  const char* Component;  // empty: the window itself
  const char* Caption;    // the row
  std::function<void(QDialog&)> Work;
  std::function<std::string(TWObject&)> Probe;
  std::string AfterOk;
};

// A component of that kind made on the fixture's window as the user would (one edit), then
// selected: the case's object from now on.
TWObject* Create(TDialogFixture& f, TWebObjectType kind, int top) {
  auto edit = std::make_unique<TCreateEdit>(*f.Window, kind, nullptr, TComponentRect{600, top, 120, 60});
  TCreateEdit* created = edit.get();
  if (!f.W.Session().Apply(std::move(edit)) || !created->Created()) return nullptr;
  f.ComponentName = created->Created()->WName;
  f.W.Session().Select(created->Created());
  return created->Created();
}

// A value given to a row as the inspector gives it (one edit).
void Set(TDialogFixture& f, TWObject& object, TObjectInspectorItem oi, const std::string& value) {
  f.W.Session().Apply(std::make_unique<TPropertyEdit>(object, oi, value, "Wert"));
}

std::string Joined(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& entry : list) text += (text.empty() ? "" : "|") + entry;
  return text;
}

std::vector<TDialogCase> Cases() {
  return {
      {"fonts", "Kontakt", "NameText", "Schrift",
       [](QDialog& d) {
         auto& dialog = static_cast<TfmFontDialog&>(d);
         QCOMPARE(dialog.windowTitle(), QStringLiteral("Schrift-Editor"));
         QCOMPARE(ListTexts(dialog.lbFontNames), std::vector<std::string>{"Arial"});
         dialog.btnNew->click();
         dialog.cbGeneric->setCurrentIndex(0);
         dialog.btnGroupOK->click();
         dialog.lbFontNames->setCurrentRow(0);
         dialog.btnDown->click();
       },
       [](TWObject& o) { return Joined(static_cast<TWPlaceableRectTextObject&>(o).WFontList); }, "serif|Arial"},
      {"memo text", "Kontakt", "Nachricht", "Text",
       [](QDialog& d) {
         auto& dialog = static_cast<TDlgTextList&>(d);
         QCOMPARE(dialog.windowTitle(), QStringLiteral("Text-Editor"));
         QCOMPARE(dialog.mmListItems->toPlainText(), QStringLiteral("Ihre Nachricht an uns:\n"));
         dialog.mmListItems->moveCursor(QTextCursor::End);
         QTest::keyClicks(dialog.mmListItems, "Hallo, Welt");
       },
       [](TWObject& o) { return static_cast<TWMemo&>(o).WText; }, "Ihre Nachricht an uns:\r\nHallo, Welt"},
      {"keywords", "Kontakt", "", "Schlagwörter",
       [](QDialog& d) {
         auto& dialog = static_cast<TDlgTextList&>(d);
         QCOMPARE(dialog.windowTitle(), QStringLiteral("Schlagwörter-Editor"));
         QCOMPARE(dialog.mmListItems->toPlainText(), QString());
         // Blanks, commas and semicolons make no part of a keyword.
         QTest::keyClicks(dialog.mmListItems, "Verein, Sport;");
         QTest::keyClick(dialog.mmListItems, Qt::Key_Return);
         QTest::keyClicks(dialog.mmListItems, "Kontakt");
         QCOMPARE(dialog.mmListItems->toPlainText(), QStringLiteral("VereinSport\nKontakt"));
       },
       [](TWObject& o) { return Joined(static_cast<TWHTMLWindow&>(o).WKeywords); }, "VereinSport|Kontakt"},
      {"radio options", "Kontakt", "Anrede", "Einträge",
       [](QDialog& d) {
         auto& dialog = static_cast<TdlgEditItem2&>(d);
         QCOMPARE(dialog.windowTitle(), QStringLiteral("Einträge bearbeiten"));
         QCOMPARE(ListTexts(dialog.lbItems), (std::vector<std::string>{"Frau", "Herr", "keine Angabe"}));
         dialog.lbItems->setCurrentRow(0);
         dialog.btnAdd->click();
         QVERIFY(dialog.gbEditItem->isVisible());
         QVERIFY(!dialog.btnCancel->isVisible());
         QVERIFY(!dialog.lbItems->isEnabled());
         QCOMPARE(dialog.edText->text(), QStringLiteral("Option 4"));
         QCOMPARE(dialog.edValue->text(), QStringLiteral("Wert 4"));
         dialog.edText->setText(QStringLiteral(" Divers "));
         dialog.edValue->setText(QStringLiteral("d"));
         dialog.cbSelected->setChecked(true);
         dialog.btnGroupOK->click();
         QVERIFY(!dialog.gbEditItem->isVisible());
         QVERIFY(dialog.btnCancel->isVisible());
       },
       [](TWObject& o) {
         const auto& group = static_cast<TWRadioGroup&>(o);
         return group.ItemsText() + "|" + group.SelectedText();
       },
       "Frau, Divers, Herr, keine Angabe|Divers"},
      {"bar values", "Mannschaften", "Mitglieder", "Daten",
       [](QDialog& d) {
         auto& dialog = static_cast<TdlgBarChartData&>(d);
         QCOMPARE(dialog.windowTitle(), QStringLiteral("Datenfelder für Balkendiagramm bearbeiten"));
         dialog.lbItems->setCurrentRow(-1);
         dialog.btnAdd->click();
         QVERIFY(dialog.edValue->isVisible());
         QVERIFY(!dialog.teTime->isVisible());
         QVERIFY(!dialog.btnOK->isVisible());
         QCOMPARE(dialog.cbColor->Color(), clGray);
         dialog.edText->setText(QStringLiteral("Neu"));
         dialog.edValue->setText(QStringLiteral("1,5"));
         dialog.btnGroupOK->click();
       },
       [](TWObject& o) {
         const auto& chart = static_cast<TWBarChart&>(o);
         std::string text = chart.DataValuesText();
         for (std::size_t i = 0; i < chart.WDoubleValues.size(); ++i)
           text += "|" + QString::number(chart.WDoubleValues[i]).toStdString() + " " + ColorToHTML(chart.WColorValues[i]);
         return text;
       },
       "Fußball, Handball, Leichtathletik, Neu|124 307030|67 906030|45.5 3060A0|1.5 808080"},
  };
}

}  // namespace

class TestPropertyDialogs : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { zindora::InitializeApplication(); }

  // Every dialog: Cancel after the user's work changes nothing and makes no edit; OK makes the
  // change as one edit named after the row, and one Ctrl+Z takes it back.
  void cancelChangesNothingAndOkIsOneEdit_data() {
    QTest::addColumn<int>("index");
    const auto cases = Cases();
    for (int i = 0; i < static_cast<int>(cases.size()); ++i) QTest::newRow(cases[i].Label) << i;
  }
  void cancelChangesNothingAndOkIsOneEdit() {
    QFETCH(int, index);
    const TDialogCase c = Cases()[static_cast<std::size_t>(index)];
    TDialogFixture f;
    QVERIFY(f.Open(c.Window, c.Component));
    const std::string before = c.Probe(*f.Object);
    const auto work = [&c](bool ok) {
      return Work<QDialog>([&c, ok](QDialog& dialog) {
        c.Work(dialog);
        dialog.findChild<QPushButton*>(ok ? QStringLiteral("btnOK") : QStringLiteral("btnCancel"))->click();
      });
    };

    QVERIFY(f.Run(c.Caption, {work(false)}));
    QCOMPARE(c.Probe(*f.Object), before);
    QVERIFY(!f.Window->Modified);
    QVERIFY(!f.W.actUndo->isEnabled());

    QVERIFY(f.Run(c.Caption, {work(true)}));
    const std::string after = c.Probe(*f.Object);
    QVERIFY(after != before);
    QCOMPARE(after, c.AfterOk);
    QVERIFY(f.Window->Modified);
    const std::string name = std::string(c.Component).empty() ? f.Window->WName : c.Component;
    QCOMPARE(f.W.actUndo->text().toStdString(), "&Rückgängig: Ändern von " + std::string(c.Caption) + " an " + name);
    // The inspector stays on the dialog's row.
    QCOMPARE(f.W.Inspector().CurrentRow()->Name, std::string(c.Caption));

    f.Undo();
    QCOMPARE(c.Probe(f.Current()), before);
    QVERIFY(!f.Window->Modified);
    QVERIFY(!f.W.actUndo->isEnabled());
  }

  // The font dialog offers each installed family once; its group shows only the chosen option's
  // control; a generic family listed twice is refused with its message; deleting asks first; and
  // OK on an empty list beeps and keeps the fonts, making no edit.
  void fontDialogRefusals() {
    TDialogFixture f;
    QVERIFY(f.Open("Kontakt", "NameText"));
    auto& label = static_cast<TWPlaceableRectTextObject&>(*f.Object);
    QString question;
    const bool done = f.Run("Schrift", {Work<TfmFontDialog>([&question](TfmFontDialog& dialog) {
      QStringList installed;
      for (int i = 0; i < dialog.cbSystem->count(); ++i) installed << dialog.cbSystem->itemText(i);
      QVERIFY(!installed.isEmpty());
      for (int i = 1; i < installed.size(); ++i)
        QVERIFY2(installed[i - 1].compare(installed[i], Qt::CaseInsensitive) < 0, qPrintable(installed[i]));

      QVERIFY(!dialog.gbEditFont->isVisible());
      dialog.btnNew->click();
      QVERIFY(dialog.gbEditFont->isVisible());
      QVERIFY(!dialog.lbFontNames->isEnabled());
      for (QWidget* hidden : {static_cast<QWidget*>(dialog.btnNew), static_cast<QWidget*>(dialog.btnOK),
                              static_cast<QWidget*>(dialog.btnCancel)})
        QVERIFY(!hidden->isVisible());
      QVERIFY(dialog.rbGeneric->isChecked());
      QCOMPARE(dialog.cbGeneric->currentText(), QStringLiteral("sans-serif (ohne Serifen)"));
      QVERIFY(!dialog.cbSystem->isVisible());
      dialog.rbSystem->click();
      QVERIFY(dialog.cbSystem->isVisible() && dialog.lbSample->isVisible() && !dialog.cbGeneric->isVisible());
      QCOMPARE(dialog.lbSample->text(), QStringLiteral("ABC abc 123"));
      QCOMPARE(dialog.lbSample->font().family(), dialog.cbSystem->currentText());
      dialog.rbGeneric->click();
      dialog.btnGroupOK->click();
      QCOMPARE(ListTexts(dialog.lbFontNames), (std::vector<std::string>{"Arial", "sans-serif"}));

      dialog.btnNew->click();
      {
        TScriptedUser user({Press(QStringLiteral("Schrift ist bereits vorhanden!"), QStringLiteral("OK"))});
        dialog.btnGroupOK->click();
        QVERIFY(user.Done());
      }
      QCOMPARE(ListTexts(dialog.lbFontNames), (std::vector<std::string>{"Arial", "sans-serif"}));
      QVERIFY(!dialog.gbEditFont->isVisible());

      dialog.btnNew->click();
      dialog.rbOther->click();
      {
        TScriptedUser user({Press(QStringLiteral("Es wurde kene Schrift eingegeben!"), QStringLiteral("OK"))});
        dialog.btnGroupOK->click();
        QVERIFY(user.Done());
      }

      for (const char* answer : {"Nein", "Ja", "Ja"}) {
        dialog.lbFontNames->setCurrentRow(0);
        const std::string font = dialog.lbFontNames->item(0)->text().toStdString();
        TScriptedUser user({Press(QString::fromStdString("Soll die Schrift  \"" + font + "\" wirklich gelöscht werden?"),
                                  QString::fromUtf8(answer), &question)});
        dialog.btnDelete->click();
        QVERIFY(user.Done());
      }
      QCOMPARE(dialog.lbFontNames->count(), 0);
      dialog.btnOK->click();
    })});
    QVERIFY(done);
    QCOMPARE(question, QStringLiteral("Zindora"));
    QCOMPARE(label.WFontList, std::vector<std::string>{"Arial"});
    QVERIFY(!f.W.actUndo->isEnabled());
    QVERIFY(!f.Window->Modified);
  }

  // "Ändern" opens the group on the chosen font: a generic family, an installed font, any other
  // name.
  void fontDialogChangeOpensOnTheChosenFont() {
    TDialogFixture f;
    QVERIFY(f.Open("Kontakt", "NameText"));
    TfmFontDialog& dialog = f.W.Dialogs().FontDialog();
    QVERIFY(dialog.cbSystem->count() > 1);
    const std::string installed = dialog.cbSystem->itemText(1).toStdString();
    TScriptedUser user({Work<TfmFontDialog>([&installed](TfmFontDialog& d) {
      struct TExpected {
        QRadioButton* Option;
        QWidget* Shown;
        QString Text;
      };
      const TExpected expected[] = {{d.rbGeneric, d.cbGeneric, QStringLiteral("serif (mit Serifen)")},
                                    {d.rbSystem, d.cbSystem, QString::fromStdString(installed)},
                                    {d.rbOther, d.edOther, QStringLiteral("Gill Sans Nova")}};
      for (int row = 0; row < 3; ++row) {
        d.lbFontNames->setCurrentRow(row);
        d.btnChange->click();
        QVERIFY(d.rbGeneric->isChecked() == (expected[row].Option == d.rbGeneric));
        QVERIFY(expected[row].Option->isChecked());
        QVERIFY(expected[row].Shown->isVisible());
        const QString shown = expected[row].Shown == d.edOther ? d.edOther->text()
                                                               : static_cast<QComboBox*>(expected[row].Shown)->currentText();
        QCOMPARE(shown, expected[row].Text);
        QCOMPARE(d.lbFontNames->currentRow(), row);
        d.btnGroupCancel->click();
      }
      // A changed entry takes the place of the chosen one.
      d.lbFontNames->setCurrentRow(2);
      d.btnChange->click();
      d.edOther->setText(QStringLiteral("Optima"));
      d.btnGroupOK->click();
      d.btnOK->click();
    })});
    const auto fonts = dialog.Edit("Schrift-Editor", {"serif", installed, "Gill Sans Nova"});
    QVERIFY(user.Done());
    QVERIFY(fonts);
    QCOMPARE(*fonts, (std::vector<std::string>{"serif", installed, "Optima"}));
  }

  // Times are picked with the time picker and the milliseconds field; the last value cannot be
  // deleted; the arrows move the chosen value.
  void barValuesOfTimes() {
    TDialogFixture f;
    QVERIFY(f.Open("Mannschaften", "Mitglieder"));
    TdlgBarChartData& dialog = f.W.Dialogs().BarValuesDialog();
    TScriptedUser user({Work<TdlgBarChartData>([](TdlgBarChartData& d) {
      d.lbItems->setCurrentRow(0);
      d.btnDelete->click();
      QCOMPARE(d.lbItems->count(), 1);
      d.btnChange->click();
      QVERIFY(d.teTime->isVisible());
      QVERIFY(d.seMilliseconds->isVisible());
      QVERIFY(!d.edValue->isVisible());
      QCOMPARE(d.teTime->time(), QTime(6, 0, 0));
      d.teTime->setTime(QTime(10, 30, 15));
      d.seMilliseconds->setValue(250);
      d.btnGroupOK->click();
      d.btnAdd->click();
      QCOMPARE(d.teTime->time(), QTime(0, 0, 0));
      QCOMPARE(d.seMilliseconds->value(), 0);
      d.edText->setText(QStringLiteral("Abend"));
      d.btnGroupOK->click();
      QCOMPARE(ListTexts(d.lbItems), (std::vector<std::string>{"Morgen", "Abend"}));
      d.lbItems->setCurrentRow(1);
      d.btnUp->click();
      d.btnUp->click();
      QCOMPARE(ListTexts(d.lbItems), (std::vector<std::string>{"Abend", "Morgen"}));
      QCOMPARE(d.lbItems->currentRow(), 0);
      d.btnOK->click();
    })});
    const auto values = dialog.Edit({{"Morgen", 0.25, clRed}}, cvtTime, TFormatSettings{});
    QVERIFY(user.Done());
    QVERIFY(values);
    QCOMPARE(values->size(), std::size_t{2});
    QCOMPARE((*values)[0].WText, std::string("Abend"));
    QCOMPARE((*values)[0].WValue, 0.0);
    QCOMPARE((*values)[1].WColor, clRed);
    QVERIFY(qAbs((*values)[1].WValue - (10 * 3600 + 30 * 60 + 15.25) / 86400.0) < 1e-12);
  }

  // The options dialog keeps the last option, and the options' order follows the arrows.
  void radioOptionsKeepTheLastOne() {
    TDialogFixture f;
    QVERIFY(f.Open("Kontakt", "Anrede"));
    TScriptedUser user({Work<TdlgEditItem2>([](TdlgEditItem2& d) {
      d.lbItems->setCurrentRow(2);
      d.btnUp->click();
      QCOMPARE(ListTexts(d.lbItems), (std::vector<std::string>{"Frau", "keine Angabe", "Herr"}));
      for (int i = 0; i < 3; ++i) {
        d.lbItems->setCurrentRow(0);
        d.btnDelete->click();
      }
      QCOMPARE(ListTexts(d.lbItems), std::vector<std::string>{"Herr"});
      d.btnOK->click();
    })});
    const auto options = f.W.Dialogs().RadioOptionsDialog().Edit(static_cast<TWRadioGroup&>(*f.Object).WItems);
    QVERIFY(user.Done());
    QVERIFY(options);
    QCOMPARE(options->size(), std::size_t{1});
  }

  // The list box's entries dialog stays open beside the editor: the chosen entry's rows are in
  // the inspector, each command is one edit, and the list follows the list box through the
  // inspector's edits and through undo.
  void listBoxEntries() {
    TDialogFixture f;
    QVERIFY(f.Open("Kontakt", "Abteilung"));
    auto& list = static_cast<TWListBox&>(*f.Object);
    QToolButton* button = f.Ellipsis("Einträge");
    QVERIFY(button);
    button->click();
    TdlgEditItem& dialog = f.W.Dialogs().ListBoxEntriesDialog();
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isModal());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Einträge bearbeiten"));
    const std::vector<std::string> entries{"Ballsport", "Fußball", "Handball", "Laufen", "Leichtathletik"};
    QCOMPARE(ListTexts(dialog.lbItems), entries);
    QCOMPARE(dialog.lbItems->currentRow(), 0);
    QCOMPARE(list.WItemIndex, 0);
    QCOMPARE(f.W.Inspector().Object(), static_cast<TWObject*>(list.WItems[0]));
    QCOMPARE(f.Cell("Text"), QStringLiteral("Ballsport"));

    dialog.lbItems->setCurrentRow(2);
    QCOMPARE(list.WItemIndex, 2);
    QCOMPARE(f.Cell("Text"), QStringLiteral("Handball"));
    QVERIFY(!f.W.actUndo->isEnabled());  // choosing is no edit

    dialog.actAdd->trigger();
    QCOMPARE(f.W.actUndo->text(), QStringLiteral("&Rückgängig: Ändern von Einträge an Abteilung"));
    QCOMPARE(dialog.lbItems->count(), 6);
    QCOMPARE(dialog.lbItems->currentRow(), 5);
    TWListBoxItem* added = list.WItems.back();
    QCOMPARE(added->WText, added->WName);
    QCOMPARE(f.W.Inspector().Object(), static_cast<TWObject*>(added));

    // The entry's text typed into the inspector shows in the dialog's list.
    auto* text = qobject_cast<QLineEdit*>(f.Editor("Text"));
    QVERIFY(text);
    text->selectAll();
    QTest::keyClicks(text, "Schwimmen");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(dialog.lbItems->item(5)->text(), QStringLiteral("Schwimmen"));

    dialog.lbItems->setCurrentRow(0);
    dialog.actDelete->trigger();
    QCOMPARE(ListTexts(dialog.lbItems),
             (std::vector<std::string>{"Fußball", "Handball", "Laufen", "Leichtathletik", "Schwimmen"}));
    QCOMPARE(dialog.lbItems->currentRow(), 0);
    dialog.actDown->trigger();
    QCOMPARE(ListTexts(dialog.lbItems),
             (std::vector<std::string>{"Handball", "Fußball", "Laufen", "Leichtathletik", "Schwimmen"}));
    QCOMPARE(dialog.lbItems->currentRow(), 1);

    // Four edits: the move, the deletion, the text and the new entry, each undone by itself.
    for (int i = 0; i < 4; ++i) f.Undo();
    QCOMPARE(ListTexts(dialog.lbItems), entries);
    QVERIFY(!f.Window->Modified);
    QVERIFY(!f.W.actUndo->isEnabled());
    QVERIFY(dialog.isVisible());

    // The dialog goes with its list box.
    f.W.Session().Select(&f.Current());
    f.W.actDelete->trigger();
    QVERIFY(!f.Window->GetPageComponent("Abteilung"));
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.ListBox());
  }

  // The link address dialog gives the typed address and the chosen window; Cancel gives nothing.
  void linkAddress() {
    TfmURLInput dialog;
    struct TCase {
      const char* Typed;
      bool NewWindow;
      bool Ok;
    };
    for (const TCase& c : {TCase{" http://verein.de/kontakt.htm ", false, true}, TCase{"seite2.htm", true, true},
                           TCase{"abgebrochen.htm", true, false}}) {
      TScriptedUser user({Work<TfmURLInput>([&c](TfmURLInput& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("URL-Eingabe"));
        QVERIFY(!d.leURL->text().isEmpty());
        QVERIFY(d.rbCurrentWindow->isChecked());
        d.leURL->setText(QString::fromUtf8(c.Typed));
        if (c.NewWindow) d.rbNewWindow->click();
        (c.Ok ? d.btnOK : d.btnCancel)->click();
      })});
      const auto link = dialog.Ask();
      QVERIFY(user.Done());
      QCOMPARE(link.has_value(), c.Ok);
      if (!link) continue;
      QCOMPARE(link->Url, QString::fromUtf8(c.Typed).trimmed().toStdString());
      QCOMPARE(link->Target, c.NewWindow ? TLinkTarget::blank : TLinkTarget::self);
    }
  }

  // The date dialog: "Datum" as given, "Zeit" hidden; OK gives the box's state, Cancel nothing.
  void date() {
    TdlgEditDate dialog;
    for (const bool ok : {true, false}) {
      TScriptedUser user({Work<TdlgEditDate>([ok](TdlgEditDate& d) {
        QVERIFY(d.cbDate->isVisible());
        QVERIFY(!d.cbTime->isVisible());
        QVERIFY(!d.cbDate->isChecked());
        d.cbDate->click();
        (ok ? d.btnOK : d.btnCancel)->click();
      })});
      const auto dated = dialog.Edit(false);
      QVERIFY(user.Done());
      QCOMPARE(dated, ok ? std::optional<bool>(true) : std::nullopt);
    }
  }

  // The colour list: "+" adds a row at the current one, each row takes its colour from its box,
  // "-" and the arrows change the rows; Cancel gives nothing.
  void colourList() {
    TdlgSelectColors dialog;
    for (const bool ok : {true, false}) {
      TScriptedUser user({Work<TdlgSelectColors>([ok](TdlgSelectColors& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Balkenfarben bearbeiten"));
        QCOMPARE(d.asgItems->rowCount(), 2);
        QCOMPARE(d.asgItems->columnWidth(0), 100);
        d.asgItems->setCurrentCell(1, 0);
        d.btnInsert->click();
        QCOMPARE(d.asgItems->rowCount(), 3);
        auto* box = qobject_cast<TColorBox*>(d.asgItems->cellWidget(1, 0));
        QVERIFY(box);
        box->setCurrentIndex(box->findText(QStringLiteral("Lime")));
        emit box->activated(box->currentIndex());
        QCOMPARE(d.shColor->palette().color(QPalette::Window), QColor(0, 255, 0));
        d.btnUp->click();
        d.asgItems->setCurrentCell(2, 0);
        d.btnDelete->click();
        QCOMPARE(d.asgItems->rowCount(), 2);
        (ok ? d.btnOK : d.btnCancel)->click();
      })});
      const auto colours = dialog.Edit({clRed, clBlue}, "Balkenfarben bearbeiten");
      QVERIFY(user.Done());
      if (ok) {
        QVERIFY(colours);
        QCOMPARE(*colours, (std::vector<TColor>{clLime, clRed}));
      } else {
        QVERIFY(!colours);
      }
    }
  }

  // The colour list of a data bar chart opens on its colours under its caption; Cancel changes
  // nothing; OK is the committed row, shown with the colour names, and one Ctrl+Z takes it back.
  void dataBarChartColours() {
    TDialogFixture f;
    QVERIFY(f.Open("Mannschaften", ""));
    auto* chart = dynamic_cast<TWDataBarChart*>(Create(f, wotDataBarChart, 300));
    QVERIFY(chart);
    const std::vector<TColor> before = chart->WColors;
    QCOMPARE(before.size(), std::size_t{8});
    const QString shown = f.Cell("Balkenfarben");
    const QString undoText = f.W.actUndo->text();
    const auto work = [](bool ok) {
      return Work<TdlgSelectColors>([ok](TdlgSelectColors& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("BalkenfarbenStandardfarben für Balken bearbeiten"));
        QCOMPARE(d.asgItems->rowCount(), 8);
        for (int i = 0; i < 6; ++i) {
          d.asgItems->setCurrentCell(0, 0);
          d.btnDelete->click();
        }
        d.asgItems->setCurrentCell(1, 0);
        d.btnUp->click();
        (ok ? d.btnOK : d.btnCancel)->click();
      });
    };
    QVERIFY(f.Run("Balkenfarben", {work(false)}));
    QCOMPARE(chart->WColors, before);
    QCOMPARE(f.W.actUndo->text(), undoText);

    QVERIFY(f.Run("Balkenfarben", {work(true)}));
    auto& changed = static_cast<TWDataBarChart&>(f.Current());
    QCOMPARE(changed.WColors, (std::vector<TColor>{before[7], before[6]}));
    QCOMPARE(f.Cell("Balkenfarben").toStdString(), changed.ColorsText());
    QCOMPARE(f.W.actUndo->text().toStdString(), "&Rückgängig: Ändern von Balkenfarben an " + changed.WName);
    f.Undo();
    QCOMPARE(static_cast<TWDataBarChart&>(f.Current()).WColors, before);
    QCOMPARE(f.Cell("Balkenfarben"), shown);
    QCOMPARE(f.W.actUndo->text(), undoText);
  }

  // The fields of a data source: no dialog while its table is not open; then ">>" puts the
  // selected fields after the chosen one, "löschen" takes the selected ones and the arrows move
  // the chosen one; Cancel changes nothing, OK is one edit that one Ctrl+Z takes back.
  void fieldAssignment() {
    TDialogFixture f;
    QVERIFY(f.Open("Verein", ""));
    const std::filesystem::path folder = std::filesystem::path(f.Dir.path().toStdString()) / "Verein" / "daten";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "spieler.ptf")
        << "var t = new Array('Name', 'Team', 'Tore', 'Anna', 'A', 3, 'Ben', 'B', 5, 'Cem', 'A', 1, 3);";
    TWObject* database = Create(f, wotDatabase, 300);
    QVERIFY(database);
    Set(f, *database, oiiPath, "daten\\");
    auto* source = dynamic_cast<TWDataSource*>(Create(f, wotDataSource, 360));
    QVERIFY(source);
    QVERIFY(!f.Ellipsis("Felder"));
    Set(f, *source, oiiDatabase, database->WName);
    Set(f, *source, oiiTable, "spieler.ptf");
    f.W.Session().Select(source);
    const std::vector<std::string> before{"Name", "Team", "Tore"};
    QCOMPARE(source->WAssignedFields, before);
    const QString undoText = f.W.actUndo->text();

    const auto work = [](bool ok) {
      return Work<TfmAssignItems>([ok](TfmAssignItems& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Tabellenfelder zuweisen"));
        QCOMPARE(ListTexts(d.lbFields), (std::vector<std::string>{"Name", "Team", "Tore"}));
        QCOMPARE(ListTexts(d.lbAssignedFields), (std::vector<std::string>{"Name", "Team", "Tore"}));
        d.btnSelectAll->click();
        QCOMPARE(d.lbFields->selectedItems().size(), 3);
        d.lbFields->clearSelection();
        d.lbFields->item(2)->setSelected(true);
        d.lbFields->item(0)->setSelected(true);
        d.lbAssignedFields->setCurrentRow(0);
        d.btnAssign->click();
        QCOMPARE(ListTexts(d.lbAssignedFields), (std::vector<std::string>{"Name", "Name", "Tore", "Team", "Tore"}));
        QCOMPARE(d.lbAssignedFields->currentRow(), 2);
        d.lbAssignedFields->clearSelection();
        d.lbAssignedFields->item(0)->setSelected(true);
        d.lbAssignedFields->item(4)->setSelected(true);
        d.btnDelete->click();
        QCOMPARE(ListTexts(d.lbAssignedFields), (std::vector<std::string>{"Name", "Tore", "Team"}));
        d.lbAssignedFields->setCurrentRow(2);
        d.btnUp->click();
        QCOMPARE(ListTexts(d.lbAssignedFields), (std::vector<std::string>{"Name", "Team", "Tore"}));
        QCOMPARE(d.lbAssignedFields->currentRow(), 1);
        d.btnDown->click();
        d.btnDown->click();
        QCOMPARE(ListTexts(d.lbAssignedFields), (std::vector<std::string>{"Name", "Tore", "Team"}));
        (ok ? d.btnOK : d.btnCancel)->click();
      });
    };
    QVERIFY(f.Run("Felder", {work(false)}));
    QCOMPARE(source->WAssignedFields, before);
    QCOMPARE(f.W.actUndo->text(), undoText);

    QVERIFY(f.Run("Felder", {work(true)}));
    auto& changed = static_cast<TWDataSource&>(f.Current());
    QCOMPARE(changed.WAssignedFields, (std::vector<std::string>{"Name", "Tore", "Team"}));
    QCOMPARE(f.Cell("Felder"), QStringLiteral("Name, Tore, Team"));
    QCOMPARE(f.W.actUndo->text().toStdString(), "&Rückgängig: Ändern von Felder an " + changed.WName);
    f.Undo();
    QCOMPARE(static_cast<TWDataSource&>(f.Current()).WAssignedFields, before);
    QCOMPARE(f.W.actUndo->text(), undoText);
  }

  // The image's picture: the dialog opens on the current picture's full path in its read-only
  // field, its browse button puts the chooser's file there; Cancel changes nothing, OK stores
  // the file relative to the project as one edit that one Ctrl+Z takes back.
  void pictureFile() {
    TDialogFixture f;
    QVERIFY(f.Open("Verein", ""));
    auto* image = dynamic_cast<TWImage*>(Create(f, wotImage, 300));
    QVERIFY(image);
    Set(f, *image, oiiFileName, "bilder\\logo.png");
    const QString pictures = f.Dir.path() + QStringLiteral("/Verein/bilder/");
    const QString undoText = f.W.actUndo->text();

    const auto work = [&pictures](bool ok) {
      return Work<TdlgFileOpen>([&pictures, ok](TdlgFileOpen& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Bilddatei öffnen"));
        QVERIFY(d.edFileName->isReadOnly());
        QCOMPARE(QFileInfo(d.edFileName->text()).canonicalFilePath(),
                 QFileInfo(pictures + QStringLiteral("logo.png")).canonicalFilePath());
        const TScriptedUser::TStep typePicture =
            TypeFile(QStringLiteral("Bilddatei öffnen"), pictures + QStringLiteral("pokal.png"));
        TScriptedUser chooser({[&typePicture](QWidget* modal) {
          // The chooser marks the current picture once it has read its folder; the user then
          // types the other one, which takes the mark's place.
          auto* files = modal->findChild<QListView*>(QStringLiteral("listView"));
          if (!files || !files->selectionModel()->hasSelection()) return false;
          files->clearSelection();
          return typePicture(modal);
        }});
        d.btnBrowse->click();
        QVERIFY(chooser.Done());
        QCOMPARE(d.edFileName->text(), QDir::toNativeSeparators(pictures + QStringLiteral("pokal.png")));
        (ok ? d.btnOK : d.btnCancel)->click();
      });
    };
    QVERIFY(f.Run("Dateiname", {work(false)}));
    QCOMPARE(static_cast<TWImage&>(f.Current()).WFileName, std::string("bilder\\logo.png"));
    QCOMPARE(f.W.actUndo->text(), undoText);
    // OK on the picture the image already shows is no change.
    QVERIFY(f.Run("Dateiname", {Work<TdlgFileOpen>([](TdlgFileOpen& d) { d.btnOK->click(); })}));
    QCOMPARE(static_cast<TWImage&>(f.Current()).WFileName, std::string("bilder\\logo.png"));
    QCOMPARE(f.W.actUndo->text(), undoText);

    QVERIFY(f.Run("Dateiname", {work(true)}));
    QCOMPARE(static_cast<TWImage&>(f.Current()).WFileName, std::string("bilder\\pokal.png"));
    QCOMPARE(f.Cell("Dateiname"), QStringLiteral("bilder\\pokal.png"));
    QCOMPARE(f.W.actUndo->text().toStdString(), "&Rückgängig: Ändern von Dateiname an " + f.ComponentName);
    f.Undo();
    QCOMPARE(static_cast<TWImage&>(f.Current()).WFileName, std::string("bilder\\logo.png"));
    QCOMPARE(f.W.actUndo->text(), undoText);
  }

  // The database's folder: the directory dialog opens on the current folder in the tree of its
  // drive; Cancel changes nothing, and OK on the same folder makes no edit; OK on another folder
  // stores it relative to the project, ending in "\\", as one edit that one Ctrl+Z takes back.
  void databaseFolder() {
    TDialogFixture f;
    QVERIFY(f.Open("Verein", ""));
    const QString project = f.Dir.path() + QStringLiteral("/Verein/");
    QVERIFY(QDir(project).mkpath(QStringLiteral("tabellen")));
    auto* database = dynamic_cast<TWDatabase*>(Create(f, wotDatabase, 300));
    QVERIFY(database);
    Set(f, *database, oiiPath, "datenbank\\");
    const QString undoText = f.W.actUndo->text();

    const auto work = [&project](const char* folder, bool ok) {
      return Work<TdlgDirOpen>([&project, folder, ok](TdlgDirOpen& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Datenbankverzeichnis wählen"));
        QVERIFY(d.cbDrives->count() > 0);
        QCOMPARE(d.ChosenDirectory(), QDir::toNativeSeparators(project + QStringLiteral("datenbank")));
        QVERIFY(d.btnOK->isEnabled());
        QVERIFY(d.ChooseDirectory(project + QString::fromUtf8(folder)));
        QCOMPARE(d.tvDirectories->currentIndex().data().toString(), QString::fromUtf8(folder));
        (ok ? d.btnOK : d.btnCancel)->click();
      });
    };
    QVERIFY(f.Run("Pfad", {work("tabellen", false)}));
    QCOMPARE(static_cast<TWDatabase&>(f.Current()).WPath, std::string("datenbank\\"));
    QCOMPARE(f.W.actUndo->text(), undoText);
    QVERIFY(f.Run("Pfad", {work("datenbank", true)}));
    QCOMPARE(f.W.actUndo->text(), undoText);

    QVERIFY(f.Run("Pfad", {work("tabellen", true)}));
    QCOMPARE(static_cast<TWDatabase&>(f.Current()).WPath, std::string("tabellen\\"));
    QCOMPARE(f.Cell("Pfad"), QStringLiteral("tabellen\\"));
    QCOMPARE(f.W.actUndo->text().toStdString(), "&Rückgängig: Ändern von Pfad an " + f.ComponentName);
    f.Undo();
    QCOMPARE(static_cast<TWDatabase&>(f.Current()).WPath, std::string("datenbank\\"));
    QCOMPARE(f.W.actUndo->text(), undoText);
  }

  // A list box on a template: the entries added, renamed and moved in its dialog reach its copies
  // on the open pages, and each Ctrl+Z takes them back there too.
  void listBoxEntriesOnATemplate() {
    TDialogFixture f;
    QVERIFY(f.Open("Basis", ""));
    auto* list = dynamic_cast<TWListBox*>(Create(f, wotListBox, 300));
    QVERIFY(list);
    const std::string name = list->WName;
    const auto copyEntries = [&f, &name](const char* page, const std::string& path) {
      auto* copy = dynamic_cast<TWListBox*>(OpenWindow(f.W, page)->GetPageComponent(path + name));
      if (!copy) return std::string("(no copy)");
      std::string text;
      for (const TWListBoxItem* item : copy->WItems) text += (text.empty() ? "" : "|") + item->WText;
      return text;
    };
    QCOMPARE(copyEntries("index", "Basis_"), std::string());
    QCOMPARE(copyEntries("Kontakt", "Basis_Unterseite_"), std::string());

    QToolButton* button = f.Ellipsis("Einträge");
    QVERIFY(button);
    button->click();
    TdlgEditItem& dialog = f.W.Dialogs().ListBoxEntriesDialog();
    dialog.actAdd->trigger();
    dialog.actAdd->trigger();
    QCOMPARE(list->WItems.size(), std::size_t{2});
    const std::string first = list->WItems[0]->WText;
    const std::string second = list->WItems[1]->WText;
    QCOMPARE(copyEntries("index", "Basis_"), first + "|" + second);
    auto* text = qobject_cast<QLineEdit*>(f.Editor("Text"));
    QVERIFY(text);
    text->selectAll();
    QTest::keyClicks(text, "Schwimmen");
    QTest::keyClick(text, Qt::Key_Return);
    dialog.actUp->trigger();
    QCOMPARE(copyEntries("index", "Basis_"), "Schwimmen|" + first);
    QCOMPARE(copyEntries("Kontakt", "Basis_Unterseite_"), "Schwimmen|" + first);

    // Undone step by step: the move, the text, the two new entries.
    for (const std::string& expected : {first + "|Schwimmen", first + "|" + second, first, std::string()}) {
      f.Undo();
      QCOMPARE(copyEntries("index", "Basis_"), expected);
      QCOMPARE(copyEntries("Kontakt", "Basis_Unterseite_"), expected);
    }
    dialog.hide();
  }
};

QTEST_MAIN(TestPropertyDialogs)
#include "property_dialogs_test.moc"
