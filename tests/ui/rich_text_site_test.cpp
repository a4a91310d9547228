// What is typed into the two text areas is what the built website holds: text typed, formatted
// and linked in the old area (Chronik) and in the new one (index) is saved to their side files
// and found, with its formatting and its link, in the pages' HTML.
//
// With ZINDORA_SITE_OUT set, the built website and the texts to look for (texts.json) are
// copied there, for the browser check that shows the pages in Chromium.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

#include <filesystem>

#include "core/commands/editor_workspace.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
#include "ui/application_init.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_surface.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"
#include "ui/richtext/rich_editor_bars.h"
#include "ui/richtext/text_format_bar.h"
#include "ui/open_example_page.h"

using namespace zindora;

namespace {

QString ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// One text area typed into: the words typed at the start of a paragraph, the first of them
// made bold, the second a link.
struct TTyped {
  const char* Page;
  const char* Area;
  int Paragraph;
  const char* Bold;
  const char* Link;
  const char* Address;
};

constexpr TTyped OldArea{"Chronik", "Geschichte", 2, "Altgetippt", "Verweis", "Kontakt.htm"};
constexpr TTyped NewArea{"index", "Willkommen", 2, "Neugetippt", "Mitmachen", "Kontakt.htm"};

}  // namespace

class TestRichTextSite : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InitializeApplication(); }

  void typedTextReachesTheWebsite() {
    TOpenExamplePage example("index");
    QVERIFY(example.Page);
    const QTemporaryDir& dir = example.Dir;
    TfmMain& window = example.Window;
    TfmEditor& editor = *window.fmEditor;
    TColor linkColour = clBlack;  // the new area's

    for (const TTyped& typed : {OldArea, NewArea}) {
      TWHTMLWindow* page = example.Activate(typed.Page);
      QVERIFY(page);
      TDesignSurface* surface = editor.Surface(page);
      TWObject* area = page->GetPageComponent(typed.Area);
      QVERIFY(surface && area);
      TDesignControl* control = surface->ControlOf(area);
      QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
      QTest::mouseDClick(control, Qt::LeftButton, {}, QPoint(5, 5));
      TInPlaceTextEditor* open = surface->OpenEditor();
      QVERIFY(open);
      const bool isNew = area->WOType == wotText2;
      if (isNew) linkColour = static_cast<TWText2*>(area)->WLinkColor;
      TTextFormatBar& bar = isNew ? *editor.tbTextFormat2->tbFormat : *editor.tbTextFormat;
      QVERIFY(bar.isVisible());

      const int start = open->document()->findBlockByNumber(typed.Paragraph).position();
      const QString bold = QString::fromUtf8(typed.Bold), link = QString::fromUtf8(typed.Link);
      QTextCursor cursor(open->document());
      cursor.setPosition(start);
      open->setTextCursor(cursor);
      QTest::keyClicks(open, bold + ' ' + link + ' ');
      const auto select = [&](int from, int count) {
        QTextCursor range(open->document());
        range.setPosition(from);
        range.setPosition(from + count, QTextCursor::KeepAnchor);
        open->setTextCursor(range);
      };
      select(start, int(bold.size()));
      if (!bar.sbFontBold->isChecked()) bar.sbFontBold->trigger();
      select(start + int(bold.size()) + 1, int(link.size()));
      if (bar.sbFontBold->isChecked()) bar.sbFontBold->trigger();
      bar.AskLink = [&] { return std::optional<TfmURLInput::TChoice>(TfmURLInput::TChoice{typed.Address, TLinkTarget::self}); };
      bar.sbLink->trigger();
      editor.setFocus();  // leaving the area commits what was typed
      QVERIFY(!surface->OpenEditor());
    }
    window.actSaveAll->trigger();
    // The example's own website is left aside: only what this build wrote is looked at.
    std::filesystem::remove_all(dir.filePath(QStringLiteral("website")).toStdString());
    QVERIFY(window.Commands().BuildWebsite());

    // The side files hold the typed text.
    QVERIFY(ReadFile(dir.filePath(QStringLiteral("rtf/Chronik_Geschichte.rtf"))).contains(QStringLiteral("Altgetippt")));
    QVERIFY(ReadFile(dir.filePath(QStringLiteral("rte/index_Willkommen.rte"))).contains(QStringLiteral("Neugetippt")));

    // The old area's page: the bold word, and the link text followed by its link block, shown
    // as text (the old area's links are no anchors on the page).
    const QString chronicle = ReadFile(dir.filePath(QStringLiteral("website/Chronik.htm")));
    // The bold word closes its bold run; the link text is underlined in the link colour.
    for (const char* piece : {"Altgetippt</b> <u><span style=\"color:#FF0000;\">Verweissize=46<br>type=link<br>"
                              "url=Kontakt.htm<br>target=self<br></u></span> Gegr\xC3\xBCndet"})
      QVERIFY2(chronicle.contains(QString::fromUtf8(piece)), qPrintable(chronicle.mid(chronicle.indexOf(QStringLiteral("<div id=\"Geschichte\"")), 1500)));
    // The new area's page: the bold word and the link as an anchor inside the area's div.
    const QString index = ReadFile(dir.filePath(QStringLiteral("website/index.htm")));
    const qsizetype div = index.indexOf(QStringLiteral("<div id=\"Willkommen\""));
    QVERIFY2(div >= 0, qPrintable(index));
    for (const char* piece : {"<B>Neugetippt</B> <A href=\"Kontakt.htm\">Mitmachen</A> "})
      QVERIFY2(index.indexOf(QString::fromUtf8(piece), div) > div, qPrintable(index.mid(div, 1500)));

    const QByteArray out = qgetenv("ZINDORA_SITE_OUT");
    if (out.isEmpty()) return;
    const std::filesystem::path target(out.toStdString());
    std::filesystem::remove_all(target);
    std::filesystem::create_directories(target);
    std::filesystem::copy(dir.filePath(QStringLiteral("website")).toStdString(), target / "website",
                          std::filesystem::copy_options::recursive);
    QJsonArray texts;
    for (const TTyped& typed : {OldArea, NewArea}) {
      QJsonObject text{{"page", QString::fromUtf8(typed.Page) + ".htm"},
                       {"id", QString::fromUtf8(typed.Area)},
                       {"text", QString::fromUtf8(typed.Bold) + ' ' + QString::fromUtf8(typed.Link)},
                       {"bold", QString::fromUtf8(typed.Bold)}};
      if (std::string(typed.Area) == NewArea.Area) {
        // The link shows in the area's link colour, as the browser reports colours.
        text.insert("link", QJsonObject{{"text", typed.Link}, {"href", typed.Address},
                                        {"color", QStringLiteral("rgb(%1, %2, %3)").arg(linkColour & 0xFF).arg((linkColour >> 8) & 0xFF).arg((linkColour >> 16) & 0xFF)}});
      }
      texts.append(text);
    }
    QFile json(QString::fromStdString((target / "texts.json").string()));
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(QJsonDocument(texts).toJson());
  }
};

QTEST_MAIN(TestRichTextSite)
#include "rich_text_site_test.moc"
