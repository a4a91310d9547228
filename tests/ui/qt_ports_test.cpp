// The Qt implementations of the core's ports: measurements with the real fonts, pictures,
// the clipboard, file filters, message boxes and file dialogs answered by a scripted user.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "core/components/rect_text_object.h"
#include "platform/qt_metrics.h"
#include "ui/qt_ui_port.h"
#include "support/scripted_user.h"

using namespace zindora;
using zindora::test::TScriptedUser;

namespace {

// Sets only the name, the size in points and the weight. Every other field keeps its TDesignFont
// default, so each test varies just these three.
TDesignFont Font(const std::string& name, int points, bool bold = false) {
  TDesignFont font;
  font.Name = name;
  font.SizePoints = points;
  font.Bold = bold;
  return font;
}

// Sorting makes the list independent of the order the style lays the buttons out. For example, Ja,
// Nein, Abbrechen becomes Abbrechen, Ja, Nein, which is the order the data rows expect.
QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts << button->text();
  texts.sort();
  return texts;
}

// Returns the first button whose caption matches exactly, or null when none does. Callers that
// click the result straight away rely on the box having that button.
QAbstractButton* ButtonWithText(QMessageBox* box, const QString& text) {
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// Types a file name into a Qt file dialog and confirms it.
bool TypeFileName(QWidget* modal, const QString& name) {
  // Any other modal, such as a message box, gives false, so a scripted step can tell that the
  // window is not a file dialog.
  auto* dialog = qobject_cast<QFileDialog*>(modal);
  if (!dialog) return false;
  // "fileNameEdit" is the object name of the line edit inside Qt's own widget-based file dialog. A
  // dialog without that child makes the helper return false.
  auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!edit) return false;
  edit->setText(name);
  // accept is virtual, so calling it through the QDialog pointer still runs the QFileDialog
  // override.
  static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the typed name
  return true;
}

}  // namespace

// Registering both enums lets QTest data columns of these types be added and fetched in
// questionAnswered.
Q_DECLARE_METATYPE(zindora::TMsgButtons)
Q_DECLARE_METATYPE(zindora::TMsgAnswer)

class TestQtPorts : public QObject {
  Q_OBJECT

 private slots:
  // Widths grow with the text and the size, and bold type is not narrower.
  void textWidthsGrow() {
    // Adding one character at a time means each prefix must measure strictly wider than the one
    // before, so a blank must have a positive width too.
    TQtMetrics metrics;
    const TDesignFont font = Font("Arial", 9);
    int previous = 0;
    std::string text;
    for (char c : std::string("Zindora baut Webseiten")) {
      text += c;
      const int width = metrics.TextWidth(text, font);
      QVERIFY2(width > previous, text.c_str());
      previous = width;
    }
    // The loop's first prefix already has a character, so the empty string's zero width is checked
    // here separately.
    QCOMPARE(metrics.TextWidth("", font), 0);
    QVERIFY(metrics.TextWidth(text, Font("Arial", 12)) > metrics.TextWidth(text, font));
    QVERIFY(metrics.TextWidth(text, Font("Arial", 9, true)) >= metrics.TextWidth(text, font));
    QVERIFY(metrics.FontHeight(Font("Arial", 12)) > metrics.FontHeight(font));
    // 9 points at 96 per inch are 9 * 96 / 72 = 12 pixels, so a line must be at least that high.
    QVERIFY(metrics.FontHeight(font) >= TQtMetrics::PointsToPixels(9));
    QVERIFY(metrics.ListItemHeight(font) >= metrics.FontHeight(font));
    // The resolution is fixed at 96 and does not come from the screen, which is what makes the
    // exact widths in the other tests repeatable.
    QCOMPARE(metrics.PixelsPerInch(), 96);
  }

  // Sizes no page shows are measured at the largest size, tiny ones at one pixel.
  void extremeSizes() {
    TQtMetrics metrics;
    // The 2000000000-point and 100000-point sizes must measure the same, so both are clamped to
    // one largest size, and that size lies above 1000 points because the 1000-point width is
    // smaller.
    const int large = metrics.TextWidth("Hallo", Font("Arial", 1000));
    const int huge = metrics.TextWidth("Hallo", Font("Arial", 2000000000));
    QVERIFY(huge > large);
    QCOMPARE(metrics.TextWidth("Hallo", Font("Arial", 100000)), huge);
    // Zero and negative sizes still give a positive width. Since -7 measures like 0, both fall to
    // the same smallest size instead of being passed on to the font as they are.
    QVERIFY(metrics.TextWidth("Hallo", Font("Arial", 0)) > 0);
    QCOMPARE(metrics.TextWidth("Hallo", Font("Arial", -7)), metrics.TextWidth("Hallo", Font("Arial", 0)));
    // A negative size must also give a usable line height, not zero or less.
    QVERIFY(metrics.FontHeight(Font("Arial", -7)) > 0);
  }

  // Points become pixels at 96 per inch, whatever the screen says.
  void pointsToPixels_data() {
    // Pixels are points * 96 / 72 rounded to the nearest whole number. So 9 gives 12, 10 gives
    // 13.33 and so 13, 11 gives 14.67 and so 15, 12 gives 16 and 72 gives 96. The 11-point row
    // tells rounding apart from truncation.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    QTest::newRow("9 pt") << 9 << 12;
    QTest::newRow("10 pt") << 10 << 13;
    QTest::newRow("11 pt") << 11 << 15;
    QTest::newRow("12 pt") << 12 << 16;
    QTest::newRow("72 pt") << 72 << 96;
  }
  void pointsToPixels() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(TQtMetrics::PointsToPixels(points), pixels);
    // The converted QFont must carry a pixel size, not a point size, so rendering keeps the fixed
    // resolution whatever the screen reports.
    QCOMPARE(TQtMetrics::ToQFont(Font("Arial", points)).pixelSize(), pixels);
  }

  // Arial is served by its metric-compatible substitute and so counts as installed; a name
  // that only reaches a fall-back font does not.
  void arialIsInstalled() {
    TQtMetrics metrics;
    // ResolvedFamily reports the family the font database actually chose for a requested name,
    // here the metric-compatible substitute.
    QCOMPARE(TQtMetrics::ResolvedFamily("Arial"), std::string("Liberation Sans"));
    QVERIFY(metrics.IsFontInstalled("Arial"));
    // Family lookup ignores case.
    QVERIFY(metrics.IsFontInstalled("arial"));
    QVERIFY(metrics.IsFontInstalled("Times New Roman"));
    QVERIFY(metrics.IsFontInstalled("Courier"));
    QVERIFY(metrics.IsFontInstalled("Liberation Sans"));
    QVERIFY(!metrics.IsFontInstalled("Zindora Keine Schrift"));
    // An empty name never counts as installed.
    QVERIFY(!metrics.IsFontInstalled(""));

    // The list must contain the name a page uses exactly once, next to its substitute family,
    // which also appears once.
    const std::vector<std::string> fonts = metrics.InstalledFonts();
    QVERIFY(std::count(fonts.begin(), fonts.end(), "Arial") == 1);
    // Families that several foundries supply are listed once, by the name a page uses.
    QVERIFY(std::none_of(fonts.begin(), fonts.end(),
                         [](const std::string& f) { return f.find(" [") != std::string::npos; }));
    // adjacent_find only finds neighbouring duplicates, so this check relies on the list being
    // sorted, which the loop below verifies.
    QVERIFY(std::adjacent_find(fonts.begin(), fonts.end()) == fonts.end());
    QVERIFY(std::count(fonts.begin(), fonts.end(), "Liberation Sans") == 1);
    QVERIFY(std::count(fonts.begin(), fonts.end(), "Zindora Keine Schrift") == 0);
    // Order is case-insensitive, so a family spelled in lower case sorts among the others instead
    // of after all upper-case names.
    for (std::size_t i = 1; i < fonts.size(); ++i)
      QVERIFY2(QString::fromStdString(fonts[i - 1]).compare(QString::fromStdString(fonts[i]), Qt::CaseInsensitive) <= 0,
               fonts[i].c_str());
  }

  // Arial's digits are 1139/2048 em wide: ten of them at 9 pt (12 px) are 66.7 pixels, at
  // 12 pt (16 px) 89.0. A substitute that is not metric-compatible, or a resolution other
  // than 96 pixels per inch, gives other widths.
  void arialMeasuresLikeArial() {
    TQtMetrics metrics;
    // Ten digits at 12 px are 10 * 1139 / 2048 * 12 = 66.74, giving 67. At 16 px they are 88.98,
    // giving 89. Widths are rounded to the nearest pixel rather than truncated.
    QCOMPARE(metrics.TextWidth("0123456789", Font("Arial", 9)), 67);
    QCOMPARE(metrics.TextWidth("0123456789", Font("Arial", 12)), 89);
    // The requested family and its substitute must measure alike, which only holds if the lookup
    // really resolves to that substitute.
    QCOMPARE(metrics.TextWidth("Willkommen", Font("Arial", 9)),
             metrics.TextWidth("Willkommen", Font("Liberation Sans", 9)));
  }

  // The design font of a font list, decided with the real installed fonts.
  void designFontName_data() {
    // Rules in these rows: a named family wins if it is installed or metric-substituted, and
    // apostrophes stay in the result. Unknown names, sans-serif and an empty list give Arial,
    // while cursive and monospace map to fixed families.
    QTest::addColumn<QStringList>("fontList");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Arial") << QStringList{"Arial"} << "Arial";
    QTest::newRow("metric substitute") << QStringList{"Times New Roman", "serif"} << "Times New Roman";
    QTest::newRow("installed") << QStringList{"Liberation Serif"} << "Liberation Serif";
    QTest::newRow("installed in quotes") << QStringList{"'Liberation Serif'"} << "'Liberation Serif'";
    // The unknown first entry is skipped and the generic entry after it decides, which ends in the
    // same answer as an empty list.
    QTest::newRow("not installed") << QStringList{"Zindora Keine Schrift", "sans-serif"} << "Arial";
    QTest::newRow("not installed in quotes") << QStringList{"'Zindora Keine Schrift'"} << "Arial";
    QTest::newRow("sans-serif") << QStringList{"sans-serif"} << "Arial";
    QTest::newRow("cursive") << QStringList{"cursive"} << "Comic Sans MS";
    QTest::newRow("monospace") << QStringList{"monospace"} << "Courier";
    QTest::newRow("empty list") << QStringList{} << "Arial";
  }
  void designFontName() {
    QFETCH(QStringList, fontList);
    QFETCH(QString, expected);
    TQtMetrics metrics;
    std::vector<std::string> list;
    // Builds the std::string list the core function takes. The metrics object supplies the check
    // for installed fonts.
    for (const QString& entry : fontList) list.push_back(entry.toStdString());
    QCOMPARE(QString::fromStdString(DesignFontName(list, &metrics)), expected);
  }

  // A font name kept in apostrophes measures like the font itself.
  void quotedFontMeasuresLikeTheFont() {
    TQtMetrics metrics;
    // Apostrophes around a name are dropped before the lookup. The second check proves the two
    // families really differ, so equal widths in the first cannot come from both falling back to
    // one default font.
    QCOMPARE(metrics.TextWidth("Seite", Font("'Liberation Serif'", 10)),
             metrics.TextWidth("Seite", Font("Liberation Serif", 10)));
    QVERIFY(metrics.TextWidth("Seite", Font("Liberation Serif", 10)) !=
            metrics.TextWidth("Seite", Font("Liberation Mono", 10)));
  }

  void pictureSizes() {
    // The temporary directory and every file written into it are removed when the test returns.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath("bild.png");
    QVERIFY(QImage(37, 21, QImage::Format_RGB32).save(png, "PNG"));
    const QString jpeg = dir.filePath("foto.jpg");
    QVERIFY(QImage(40, 30, QImage::Format_RGB32).save(jpeg, "JPEG"));
    // A PNG under a misleading name is still measured by its content.
    const QString renamed = dir.filePath("falsch.gif");
    // The copy keeps the PNG bytes under a .gif name, so the size must come from the content, not
    // the extension.
    QVERIFY(QFile::copy(png, renamed));
    // The smallest GIF: one transparent pixel.
    const QString gif = dir.filePath("punkt.gif");
    {
      static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                            0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                            0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                            0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
      QFile file(gif);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The file closes at the end of the block, so its bytes are on disk before PictureSize reads
      // them.
      file.write(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }
    const QString text = dir.filePath("kein_bild.png");
    {
      QFile file(text);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Plain text under a .png name must not be taken for a picture.
      file.write("kein Bild");
    }

    TQtMetrics metrics;
    QCOMPARE(metrics.PictureSize(png.toStdString()), std::optional<TPixelSize>(TPixelSize{37, 21}));
    QCOMPARE(metrics.PictureSize(jpeg.toStdString()), std::optional<TPixelSize>(TPixelSize{40, 30}));
    QCOMPARE(metrics.PictureSize(renamed.toStdString()), std::optional<TPixelSize>(TPixelSize{37, 21}));
    QCOMPARE(metrics.PictureSize(gif.toStdString()), std::optional<TPixelSize>(TPixelSize{1, 1}));
    // Unreadable content, a missing file, a directory and an empty path each give no size rather
    // than a zero size.
    QVERIFY(!metrics.PictureSize(text.toStdString()));
    QVERIFY(!metrics.PictureSize(dir.filePath("fehlt.png").toStdString()));
    QVERIFY(!metrics.PictureSize(dir.path().toStdString()));
    QVERIFY(!metrics.PictureSize(""));
  }

  void naturalSizes() {
    TQtMetrics metrics;
    const TDesignFont font = Font("Arial", 9);
    // Every expected size below is built from this line height h.
    const int h = metrics.FontHeight(font);
    // Each request carries a fixed height of 50. The expectations show that none of the controls
    // measured here keeps that height.
    const auto size = [&](TSelfSizingControl control, const std::string& text, int width = 0,
                          bool wrap = false, std::vector<std::string> lines = {}) {
      TNaturalSizeRequest request;
      request.Control = control;
      request.Text = text;
      request.Font = font;
      request.Width = width;
      request.Height = 50;
      request.WordWrap = wrap;
      request.Lines = std::move(lines);
      return metrics.NaturalSize(request);
    };
    using C = TSelfSizingControl;

    // A label is its text: one line high, as wide as the text; "&" is shown, not a mark.
    QCOMPARE(size(C::Label, "Willkommen"), (TPixelSize{metrics.TextWidth("Willkommen", font), h}));
    // The ampersand is measured as a character and not hidden as a shortcut marker, so the text
    // comes out wider than without it.
    QCOMPARE(size(C::Label, "A&B"), (TPixelSize{metrics.TextWidth("A&B", font), h}));
    QVERIFY(metrics.TextWidth("A&B", font) > metrics.TextWidth("AB", font));
    // An empty label is one blank wide, so it never collapses to zero width.
    QCOMPARE(size(C::Label, ""), (TPixelSize{metrics.TextWidth(" ", font), h}));
    // The CR LF break makes two lines. The width is that of the longer line and the height is 2 *
    // h.
    QCOMPARE(size(C::Label, "Eins\r\nZweite Zeile"), (TPixelSize{metrics.TextWidth("Zweite Zeile", font), 2 * h}));
    // A wrapping label keeps its width and grows downwards.
    const TPixelSize wrapped = size(C::Label, "ein langer Text mit vielen Worten", 60, true);
    // With wrapping on, the given width of 60 is kept and the height is a whole number of lines,
    // at least three for this text.
    QCOMPARE(wrapped.Width, 60);
    QVERIFY(wrapped.Height >= 3 * h);
    QCOMPARE(wrapped.Height % h, 0);

    const int text = metrics.TextWidth("Senden", font);
    // A button adds 16 pixels to the text width and 8 to the line height.
    QCOMPARE(size(C::Button, "Senden"), (TPixelSize{text + 16, h + 8}));
    // The box side is the line height, but at least 13, plus 4. For example, h = 15 gives 19,
    // which is added to the text width and is also the whole height.
    const int box = std::max(h, 13) + 4;
    QCOMPARE(size(C::CheckBox, "Senden"), (TPixelSize{text + box, box}));
    QCOMPARE(size(C::RadioButton, "Senden"), (TPixelSize{text + box, box}));
    // An edit keeps the requested width of 121, and its height is one line plus 8, whatever the
    // text.
    QCOMPARE(size(C::Edit, "Senden", 121), (TPixelSize{121, h + 8}));
    // A memo sizes from Lines rather than Text: the widest line plus 8 across, and the line count
    // times h plus 8 down.
    QCOMPARE(size(C::Memo, "kurz\r\nlängere Zeile", 0, false, {"kurz", "längere Zeile"}),
             (TPixelSize{metrics.TextWidth("längere Zeile", font) + 8, 2 * h + 8}));
    // A list box is its widest item plus 14 wide and the item count times ListItemHeight plus 4
    // high.
    QCOMPARE(size(C::ListBox, "", 0, false, {"Rot", "Grün", "Blau"}),
             (TPixelSize{metrics.TextWidth("Grün", font) + 14, 3 * metrics.ListItemHeight(font) + 4}));
    // With no items, the width is just the 14-pixel margin and the height is that of one item.
    QCOMPARE(size(C::ListBox, ""), (TPixelSize{14, metrics.ListItemHeight(font) + 4}));
    // A menu is its widest item plus 8 wide, and each item is h + 4 high.
    QCOMPARE(size(C::Menu, "", 0, false, {"Start", "Kontakt"}),
             (TPixelSize{metrics.TextWidth("Kontakt", font) + 8, 2 * (h + 4)}));
  }

  void clipboardRoundTrip() {
    TQtUiPort port;
    // The text mixes backslash escapes, umlauts, markup characters and a CR LF, so the round trip
    // must keep UTF-8 and line ends unchanged.
    const std::string text = "{\"fromProject\":\"C:\\\\Web\",\"text\":\"Grüße & <b>\"}\r\nZeile 2";
    QVERIFY(port.SetClipboardText(text));
    QCOMPARE(port.ClipboardText(), std::optional<std::string>(text));
    // An emptied clipboard gives no value at all, not an empty string.
    QApplication::clipboard()->clear();
    QVERIFY(!port.ClipboardText());
  }

  void fileFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    // The "caption|patterns" pairs become Qt's "caption (patterns)" entries joined by ";;".
    // Semicolons turn into blanks, "*.*" turns into "*", a caption with no patterns gets "(*)", an
    // empty caption leaves the bare patterns, and a trailing bar is dropped.
    QTest::newRow("one pair") << "Tessaline - Template|*.ttp" << "Tessaline - Template (*.ttp)";
    QTest::newRow("blanks kept") << "Tessaline -  Project|*.tpr" << "Tessaline -  Project (*.tpr)";
    QTest::newRow("two pairs, several patterns")
        << "Bilder|*.png;*.jpg;*.gif|Alle Dateien|*.*" << "Bilder (*.png *.jpg *.gif);;Alle Dateien (*)";
    QTest::newRow("blanks around patterns") << "Webseiten|*.htm; *.html" << "Webseiten (*.htm *.html)";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("caption only") << "Alles" << "Alles (*)";
    QTest::newRow("no caption") << "|*.gif" << "*.gif";
    QTest::newRow("trailing separator") << "Seiten|*.tpg|" << "Seiten (*.tpg)";
  }
  void fileFilter() {
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    QCOMPARE(QtFileDialogFilter(filter.toStdString()), expected);
  }

  void questionAnswered_data() {
    QTest::addColumn<TMsgButtons>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("press");  // a button text, or "Escape"
    QTest::addColumn<TMsgAnswer>("answer");
    // The captions are the German texts the port puts on the box. YesNoAbort also shows
    // "Abbrechen", so the same press maps to Cancel or to Abort depending on the buttons asked
    // for.
    const QStringList yesNo{"Ja", "Nein"};
    const QStringList yesNoCancel{"Abbrechen", "Ja", "Nein"};
    QTest::newRow("Nein") << TMsgButtons::YesNoCancel << yesNoCancel << "Nein" << TMsgAnswer::No;
    QTest::newRow("Ja") << TMsgButtons::YesNo << yesNo << "Ja" << TMsgAnswer::Yes;
    QTest::newRow("Abbrechen: cancel") << TMsgButtons::YesNoCancel << yesNoCancel << "Abbrechen"
                                       << TMsgAnswer::Cancel;
    QTest::newRow("Abbrechen: abort") << TMsgButtons::YesNoAbort << yesNoCancel << "Abbrechen" << TMsgAnswer::Abort;
    // Escape gives the cancelling answer of each set: Cancel, Abort, or No when the set has no
    // third button.
    QTest::newRow("escape cancels") << TMsgButtons::YesNoCancel << yesNoCancel << "Escape" << TMsgAnswer::Cancel;
    QTest::newRow("escape aborts") << TMsgButtons::YesNoAbort << yesNoCancel << "Escape" << TMsgAnswer::Abort;
    QTest::newRow("escape says no") << TMsgButtons::YesNo << yesNo << "Escape" << TMsgAnswer::No;
    QTest::newRow("OK") << TMsgButtons::Ok << QStringList{"OK"} << "OK" << TMsgAnswer::Ok;
  }
  void questionAnswered() {
    QFETCH(TMsgButtons, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, press);
    QFETCH(TMsgAnswer, answer);
    QString title, text;
    QStringList shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The step records what the box shows before answering, because the box is gone once Ask
    // returns.
    TScriptedUser user({[&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      shown = ButtonTexts(box);
      if (press == "Escape") {
        QTest::keyClick(box, Qt::Key_Escape);
      } else if (QAbstractButton* button = ButtonWithText(box, press)) {
        button->click();
      } else {
        // When no button carries the text, rejecting still ends the box's modal loop, so Ask
        // returns instead of waiting.
        box->reject();
      }
      return true;
    }});
    TQtUiPort port;
    // Ask blocks in the box's modal loop, and the scripted step answers from inside that loop.
    const TMsgAnswer given = port.Ask("Änderungen in Startseite speichern?", TMsgIcon::Information, buttons);
    QVERIFY(user.Done());
    QCOMPARE(given, answer);
    QCOMPARE(shown, texts);
    // No caption is passed to Ask, so the title is the application's name.
    QCOMPARE(title, QStringLiteral("Zindora"));
    QCOMPARE(text, QStringLiteral("Änderungen in Startseite speichern?"));
    QCOMPARE(icon, QMessageBox::Information);
  }

  void messageCaptions_data() {
    QTest::addColumn<QString>("caption");
    // The icons travel as int columns and are cast back below, so neither icon enum needs a
    // metatype registration.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("handbook error") << "Fehler" << int(TMsgIcon::Error) << "Fehler" << int(QMessageBox::Critical);
    // An empty caption falls back to the application's name as the title.
    QTest::newRow("application title") << "" << int(TMsgIcon::Warning) << "Zindora" << int(QMessageBox::Warning);
    QTest::newRow("no icon") << "" << int(TMsgIcon::None) << "Zindora" << int(QMessageBox::NoIcon);
  }
  void messageCaptions() {
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QString, expectedTitle);
    QFETCH(int, expectedIcon);
    QString title;
    QStringList shown;
    int shownIcon = -1;
    TScriptedUser user({[&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return false;
      title = box->windowTitle();
      shownIcon = box->icon();
      shown = ButtonTexts(box);
      // Clicks OK directly. The final check confirms it is the only button the box offers.
      ButtonWithText(box, "OK")->click();
      return true;
    }});
    TQtUiPort port;
    port.ShowMessage("Das System kann die angegebene Datei nicht finden.", static_cast<TMsgIcon>(icon),
                     caption.toStdString());
    QVERIFY(user.Done());
    QCOMPARE(title, expectedTitle);
    QCOMPARE(shownIcon, expectedIcon);
    QCOMPARE(shown, QStringList{"OK"});
  }

  // A name typed without extension gets the default extension; one with an extension keeps it.
  void saveDialogAddsTheDefaultExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "meinprojekt" << "meinprojekt.tpr";
    QTest::newRow("own extension") << "meinprojekt.txt" << "meinprojekt.txt";
  }
  void saveDialogAddsTheDefaultExtension() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString title;
    QStringList filters;
    // Title and filters are read before typing, because accepting closes the dialog.
    TScriptedUser user({[&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return false;
      title = dialog->windowTitle();
      filters = dialog->nameFilters();
      return TypeFileName(dialog, typed);
    }});
    TQtUiPort port;
    // The fields are title, default extension, filter and a starting file inside the temporary
    // folder. A typed "meinprojekt" is resolved in that folder and becomes meinprojekt.tpr there.
    TFileDialogOptions options{"Projekt speichern unter...", "tpr", "Tessaline - Project|*.tpr",
                               dir.filePath("alt.tpr").toStdString()};
    const auto chosen = port.SaveFileDialog(options);
    QVERIFY(user.Done());
    QCOMPARE(title, QStringLiteral("Projekt speichern unter..."));
    QCOMPARE(filters, QStringList{"Tessaline - Project (*.tpr)"});
    QVERIFY(chosen);
    // QDir::filePath builds the expected path with Qt's separators, the same form the port
    // returns.
    QCOMPARE(QString::fromStdString(*chosen), QDir(dir.path()).filePath(saved));
  }

  // A folder that does not exist is refused with a message, and the dialog comes back.
  void saveDialogNeedsAnExistingFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString message;
    // The three steps run in order. The first types a name inside a missing subfolder, the second
    // confirms the error box, and the third cancels the file dialog that comes back.
    TScriptedUser user({[&](QWidget* modal) { return TypeFileName(modal, dir.filePath("fehlt/seite")); },
                        [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          if (!box) return false;
                          message = box->text();
                          ButtonWithText(box, "OK")->click();
                          return true;
                        },
                        [&](QWidget* modal) {
                          auto* dialog = qobject_cast<QFileDialog*>(modal);
                          if (!dialog) return false;
                          dialog->reject();
                          return true;
                        }});
    TQtUiPort port;
    // The starting path is the folder itself here, not a file inside it.
    const auto chosen = port.SaveFileDialog({"Seite speichern", "tpg", "Seiten|*.tpg", dir.path().toStdString()});
    QVERIFY(user.Done());
    QVERIFY(!chosen);
    QVERIFY2(message.contains(QStringLiteral("Der Pfad ist nicht vorhanden")), qPrintable(message));
    // Refusing the name must not create the missing folder.
    QVERIFY(!QFileInfo::exists(dir.filePath("fehlt")));
  }

  void openDialogTakesAnExistingFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString page = dir.filePath("Startseite.tpg");
    {
      // The empty file only needs to exist for the open dialog to take it.
      QFile file(page);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString selectedFilter;
    TScriptedUser user({[&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return false;
      // Read before typing, because accepting closes the dialog.
      selectedFilter = dialog->selectedNameFilter();
      return TypeFileName(dialog, "Startseite.tpg");
    }});
    TQtUiPort port;
    const auto chosen =
        port.OpenFileDialog({"Seite öffnen", "tpg", "Tessaline -  Page|*.tpg", dir.path().toStdString()});
    QVERIFY(user.Done());
    // The dialog shows runs of blanks as one.
    QCOMPARE(selectedFilter, QStringLiteral("Tessaline - Page (*.tpg)"));
    QVERIFY(chosen);
    // The chosen path is the full path of the existing file, not just the typed name.
    QCOMPARE(QString::fromStdString(*chosen), page);
  }

  void cancelledDialogGivesNothing() {
    TScriptedUser user({[&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return false;
      dialog->reject();
      return true;
    }});
    TQtUiPort port;
    // A rejected dialog gives no value, even with an empty starting path.
    QVERIFY(!port.OpenFileDialog({"Projekt öffnen", "tpr", "Tessaline -  Project|*.tpr", ""}));
    QVERIFY(user.Done());
  }

  void missingFileCannotBeOpened() {
    QTemporaryDir dir;
    TQtUiPort port;
    // Opening a missing file or an empty address gives back the same error text, and an empty text
    // would mean success.
    QCOMPARE(port.OpenAddress(dir.filePath("Zindora_0_9_3_Handbuch.pdf").toStdString()),
             std::string("Das System kann die angegebene Datei nicht finden."));
    QCOMPARE(port.OpenAddress(""), std::string("Das System kann die angegebene Datei nicht finden."));
  }
};

// Makes a main that creates the QApplication the fonts, clipboard and dialogs need, then runs each
// private slot as a test, with data rows where a _data slot exists.
QTEST_MAIN(TestQtPorts)
#include "qt_ports_test.moc"
