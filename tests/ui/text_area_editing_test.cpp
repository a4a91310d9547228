// The old text area typed into in place: its RTF shown as a Qt document and taken back without
// loss, typing committed as one edit when the area is left, the page built from what was typed,
// and undo taking it back.
#include <QFontComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/commands/editor_workspace.h"
#include "core/commands/session.h"
#include "core/components/text.h"
#include "core/generation/rtf_to_html.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"
#include "core/richtext/rtf_format.h"
#include "ui/application_init.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_surface.h"
#include "ui/dialogs/url_input_dialog.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"
#include "ui/richtext/rich_text_qt.h"
#include "ui/richtext/text_area_editor.h"
#include "ui/richtext/text_format_bar.h"
#include "ui/open_example_page.h"

using namespace zindora;

namespace {

struct TOpenChronicle : TOpenExamplePage {
  TWText* Area = nullptr;
  TOpenChronicle() : TOpenExamplePage("Chronik") {
    if (Page) Area = dynamic_cast<TWText*>(Page->GetPageComponent("Geschichte"));
  }
};

}  // namespace

class TestTextAreaEditing : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InitializeApplication(); }

  // The example's chronicle (bold, sizes, colours, umlauts, a bullet list, a centred line) and a
  // link with its hidden block come back from the Qt document as the same model.
  void qtDocumentKeepsTheModel() {
    TRichTextDocument chronicle = *ReadRtfDocument(ExampleFile("rtf/Chronik_Geschichte.rtf"));
    TRichTextFormat link;
    link.FontFamily = "Arial";
    link.FontSize = 12;
    link.Color = clRed;
    link.Underline = true;
    link.Protected = true;
    TRichTextFormat block = link;
    block.Hidden = true;
    chronicle.Paragraphs.push_back({TRichTextAlign::right, false,
                                    {{"Seite", link, std::nullopt},
                                     {"size=45\ntype=link\nurl=seite2.htm\ntarget=self\n", block, std::nullopt}}});
    QTextDocument qt;
    TRichTextQt::ToQt(chronicle, qt, {});
    const TRichTextDocument back = TRichTextQt::FromQt(qt, {});
    QCOMPARE(WriteRtfDocument(back), WriteRtfDocument(chronicle));
    QVERIFY(back == chronicle);
    // The block's line breaks are one position each, inside the link's paragraph.
    QCOMPARE(qt.lastBlock().length(), int(QString("Seite").size() + 45 + 1));
    QCOMPARE(qt.blockCount(), int(chronicle.Paragraphs.size()));

    QTextDocument empty;
    TRichTextQt::ToQt({}, empty, {});
    QVERIFY(TRichTextQt::FromQt(empty, {}).Paragraphs.empty());
  }

  // Double-clicking the area opens it; what is typed and formatted reaches the model once, when
  // the area is left, as the edit "Text bearbeiten", and the page shows it; undo takes it back
  // to the stored text.
  void typingCommitsOneEditWhenTheAreaIsLeft() {
    TOpenChronicle chronicle;
    QVERIFY(chronicle.Area && chronicle.Surface);
    TWText& area = *chronicle.Area;
    const std::string stored = area.RTFText;
    QVERIFY(stored.rfind("{\\rtf1", 0) == 0);

    TDesignControl* control = chronicle.Surface->ControlOf(&area);
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    TTextAreaEditor* editor = chronicle.Surface->TextEditor();
    QVERIFY(editor);
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    editor->setTextCursor(cursor);
    QTest::keyClicks(editor, "Neu: ");
    // The last word of the first line in italic, through the control's own formatting.
    cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.movePosition(QTextCursor::StartOfWord, QTextCursor::KeepAnchor);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.mergeCharFormat(italic);
    QCOMPARE(area.RTFText, stored);  // nothing reaches the model while typing

    TSession& session = chronicle.Window.Session();
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!chronicle.Surface->TextEditor());
    QVERIFY(area.RTFText != stored);
    QCOMPARE(QString::fromStdString(session.UndoCaption()), QStringLiteral("Rückgängig: Text bearbeiten"));
    QVERIFY(chronicle.Page->Modified);

    const std::optional<TRichTextDocument> typed = ReadRtfDocument(area.RTFText, {"Arial", 12, chronicle.Page->WTextColor});
    QVERIFY(typed);
    QCOMPARE(typed->Paragraphs.front().Spans.front().Text, std::string("Neu: Unsere "));
    QVERIFY(typed->Paragraphs.front().Spans.front().Format.Bold);
    QCOMPARE(typed->Paragraphs.front().Spans.back().Text, std::string("Geschichte"));
    QVERIFY(typed->Paragraphs.front().Spans.back().Format.Italic);
    QCOMPARE(typed->Paragraphs.size(), std::size_t(7));
    QVERIFY(typed->Paragraphs[4].Bullet);
    const std::string html = RtfToHtml(area.RTFText, area.WName);
    QVERIFY2(html.find("Neu: Unsere <i>Geschichte") != std::string::npos, html.c_str());
    QVERIFY(html.find("<ul style=\"margin:0; padding-left: 1em;\"><li>1952: Bau des Sportplatzes am See") != std::string::npos);

    QVERIFY(session.Undo());
    QCOMPARE(area.RTFText, stored);
    QVERIFY(session.Redo());
    QVERIFY(area.RTFText != stored);
  }

  // The formatting tool bar shows while the area is open and follows its selection without
  // changing the text; its controls format the selection, and what they did is in the RTF.
  void toolBarFollowsTheSelectionAndFormats() {
    TOpenChronicle chronicle;
    QVERIFY(chronicle.Area && chronicle.Surface);
    TTextFormatBar& bar = *chronicle.Window.fmEditor->tbTextFormat;
    QVERIFY(!bar.isVisible());
    chronicle.Surface->EditTextArea(*chronicle.Area);
    TTextAreaEditor* editor = chronicle.Surface->TextEditor();
    QVERIFY(editor);
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.Editor(), editor);

    const auto placeIn = [&](int block, int offset, int length = 0) {
      QTextCursor cursor(editor->document()->findBlockByNumber(block));
      cursor.setPosition(cursor.position() + offset);
      cursor.setPosition(cursor.position() + length, QTextCursor::KeepAnchor);
      editor->setTextCursor(cursor);
    };
    placeIn(0, 3);  // in the bold, 16-point title
    QVERIFY(bar.sbFontBold->isChecked());
    QCOMPARE(bar.edFontSize->value(), 16);
    QVERIFY(!bar.sbList->isChecked());
    placeIn(3, 2);  // in the first list entry
    QVERIFY(!bar.sbFontBold->isChecked());
    QCOMPARE(bar.edFontSize->value(), 12);
    QVERIFY(bar.sbList->isChecked());
    placeIn(6, 2);  // the centred, underlined last line
    QVERIFY(bar.sbAlignCenter->isChecked() && bar.sbFontUnderline->isChecked());
    QVERIFY(!bar.FUpdating);
    QVERIFY(!editor->document()->isModified());  // following the selection changed nothing

    placeIn(2, 0, 9);  // "Gegründet"
    // Clicked, as the user does: the click keeps the area open.
    QTest::mouseClick(bar.widgetForAction(bar.sbFontCursive), Qt::LeftButton);
    QCOMPARE(chronicle.Surface->TextEditor(), editor);
    bar.edFontSize->setValue(20);
    emit bar.cbSelectFontFamily->textActivated(QStringLiteral("Keine Schrift, serif"));
    bar.sbAlignRight->trigger();
    bar.sbList->trigger();
    placeIn(3, 2);
    bar.sbList->trigger();  // the first old entry leaves the list
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!bar.isVisible());

    const std::optional<TRichTextDocument> read = ReadRtfDocument(chronicle.Area->RTFText, {"Arial", 12, chronicle.Page->WTextColor});
    QVERIFY(read);
    const TRichTextParagraph& founded = read->Paragraphs[2];
    QCOMPARE(founded.Spans.front().Text, std::string("Gegr\xC3\xBCndet"));
    QVERIFY(founded.Spans.front().Format.Italic);
    QCOMPARE(founded.Spans.front().Format.FontSize, 20.0);
    QVERIFY2(founded.Spans.front().Format.FontFamily == "Times New Roman", founded.Spans.front().Format.FontFamily.c_str());
    QCOMPARE(founded.Align, TRichTextAlign::right);
    QVERIFY(founded.Bullet);
    QVERIFY(!read->Paragraphs[3].Bullet);
    QVERIFY(read->Paragraphs[4].Bullet);
    const std::string html = RtfToHtml(chronicle.Area->RTFText, "Geschichte");
    for (const char* piece : {"<p style=\"margin:0; text-align: right\"><ul style=\"margin:0; padding-left: 1em;\"><li>",
                              "<span style=\"font-family:Times New Roman; font-size:20pt;\">Gegr\xC3\xBCndet</i></span>"})
      QVERIFY2(html.find(piece) != std::string::npos, html.c_str());
  }

  // The link button makes the selected word a link with its hidden block (as the chosen address
  // and target say), refuses a selection next to a link, and removes the link again; the page
  // shows the link text and its block.
  void linkButtonMakesAndRemovesLinks() {
    TOpenChronicle chronicle;
    QVERIFY(chronicle.Area && chronicle.Surface);
    TTextFormatBar& bar = *chronicle.Window.fmEditor->tbTextFormat;
    chronicle.Surface->EditTextArea(*chronicle.Area);
    TTextAreaEditor* editor = chronicle.Surface->TextEditor();
    QVERIFY(editor);
    QTextDocument& document = *editor->document();
    const int founded = document.findBlockByNumber(2).position();  // "Gegründet wurde ..."
    const auto select = [&](int from, int count) {
      QTextCursor cursor(&document);
      cursor.setPosition(from);
      cursor.setPosition(from + count, QTextCursor::KeepAnchor);
      editor->setTextCursor(cursor);
    };
    const std::string original = WriteRtfDocument(TRichTextQt::FromQt(document, editor->Defaults));
    int asked = 0;
    std::optional<TfmURLInput::TChoice> answer;
    bar.AskLink = [&] {
      ++asked;
      return answer;
    };

    select(founded, 9);
    bar.sbLink->trigger();  // cancelled
    QCOMPARE(asked, 1);
    QCOMPARE(WriteRtfDocument(TRichTextQt::FromQt(document, editor->Defaults)), original);

    answer = TfmURLInput::TChoice{"seite2.htm", TLinkTarget::self};
    select(founded, 9);
    bar.sbLink->trigger();
    QCOMPARE(asked, 2);
    const TLinkText linked = TRichTextQt::LinkText(document);
    QVERIFY(linked[founded].Protected && !linked[founded].Hidden);
    QVERIFY(linked[founded + 9].Protected && linked[founded + 9].Hidden);
    QVERIFY(linked[founded + 9 + 44].Hidden && !linked[founded + 9 + 45].Hidden);

    select(founded + 9 + 45, 6);  // " wurde", right after the block
    bar.sbLink->trigger();
    QCOMPARE(asked, 2);
    QCOMPARE(TRichTextQt::LinkText(document).size(), linked.size());

    select(founded, 9);
    bar.sbLink->trigger();  // the whole link: removed
    QCOMPARE(asked, 2);
    QCOMPARE(int(TRichTextQt::LinkText(document).size()), int(linked.size()) - 45);
    const TRichTextDocument unlinked = TRichTextQt::FromQt(document, editor->Defaults);
    QVERIFY(!unlinked.Paragraphs[2].Spans.front().Format.Protected);
    QCOMPARE(unlinked.Paragraphs[2].Spans.front().Format.Color, std::optional<TColor>(editor->Defaults.Color));

    select(founded, 9);
    bar.sbLink->trigger();
    QTest::keyClick(editor, Qt::Key_Escape);
    const std::optional<TRichTextDocument> read = ReadRtfDocument(chronicle.Area->RTFText, editor->Defaults);
    QVERIFY(read);
    const auto& spans = read->Paragraphs[2].Spans;
    QCOMPARE(spans[0].Text, std::string("Gegr\xC3\xBCndet"));
    QVERIFY(spans[0].Format.Protected && spans[0].Format.Underline);
    QCOMPARE(spans[0].Format.Color, std::optional<TColor>(chronicle.Area->WLinkColor));
    QCOMPARE(spans[1].Text, std::string("size=45\ntype=link\nurl=seite2.htm\ntarget=self\n"));
    QVERIFY(spans[1].Format.Hidden && spans[1].Format.Protected);
    const std::string html = RtfToHtml(chronicle.Area->RTFText, "Geschichte");
    QVERIFY2(html.find("Gegr\xC3\xBCndetsize=45<br>type=link<br>url=seite2.htm<br>target=self<br>") != std::string::npos,
             html.c_str());
  }

  // A command run while the area is open (here saving the page from the menu, which takes no
  // focus) commits the typed text first, so the saved side file holds it.
  void commandsLeaveTheAreaFirst() {
    TOpenChronicle chronicle;
    QVERIFY(chronicle.Area && chronicle.Surface);
    chronicle.Surface->EditTextArea(*chronicle.Area);
    TTextAreaEditor* editor = chronicle.Surface->TextEditor();
    QVERIFY(editor);
    QTest::keyClicks(editor, "Zuerst ");
    chronicle.Window.actSavePageOrTemplate->trigger();
    QVERIFY(!chronicle.Surface->TextEditor());
    QFile side(chronicle.Dir.filePath(QStringLiteral("rtf/Chronik_Geschichte.rtf")));
    QVERIFY(side.open(QIODevice::ReadOnly));
    const std::optional<TRichTextDocument> saved = ReadRtfDocument(side.readAll().toStdString());
    QVERIFY(saved);
    QVERIFY(saved->PlainText().rfind("Zuerst Unsere Geschichte", 0) == 0);
    QVERIFY(!chronicle.Page->Modified);
  }

  // On the surface the area looks as while it is typed into: a link block is not seen and
  // breaks no line; the text after the link stays on the link's line.
  void designLookHidesLinkBlocks() {
    TOpenChronicle chronicle;
    QVERIFY(chronicle.Area && chronicle.Surface);
    TDesignControl* control = chronicle.Surface->ControlOf(chronicle.Area);
    const auto look = [&](const std::string& rtf) {
      chronicle.Area->RTFText = rtf;
      control->Refresh();
      return control->grab().toImage();
    };
    const std::string head = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;}\\pard\\cf1\\f0\\fs24 ";
    const std::string linked = head + "Siehe Seite{\\v size=45\\line type=link\\line url=seite2.htm\\line target=self\\line} weiter\\par}";
    QVERIFY(look(linked) != look(head + "Siehe Seitesize=45 weiter\\par}"));
    // The rows that hold ink: the linked text takes as many as the plain one.
    const auto inkRows = [](const QImage& image) {
      int rows = 0;
      for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 4; x < image.width() - 20 && !ink; ++x) ink = qGray(image.pixel(x, y)) < 100;
        rows += ink;
      }
      return rows;
    };
    QCOMPARE(inkRows(look(linked)), inkRows(look(head + "Siehe Seite weiter\\par}")));

    QTextDocument qt;
    TRichTextQt::ToQt(*ReadRtfDocument(linked), qt, {});
    qt.setTextWidth(2000);
    qt.size();  // lays the document out
    QCOMPARE(qt.firstBlock().layout()->lineCount(), 1);
    QCOMPARE(qt.firstBlock().length(), int(QString("Siehe Seite weiter").size() + 45 + 1));
  }

  // Leaving without typing is no edit; a stored text that is no RTF is not opened and stays.
  void nothingTypedOrUnreadableTextChangesNothing() {
    TOpenChronicle chronicle;
    QVERIFY(chronicle.Area && chronicle.Surface);
    TWText& area = *chronicle.Area;
    chronicle.Surface->EditTextArea(area);
    QVERIFY(chronicle.Surface->TextEditor());
    chronicle.Surface->TextEditor()->Finish();
    QVERIFY(!chronicle.Window.Session().CanUndo());

    area.RTFText = "Kein RTF \\par";
    chronicle.Surface->EditTextArea(area);
    QVERIFY(!chronicle.Surface->TextEditor());
    QCOMPARE(area.RTFText, std::string("Kein RTF \\par"));
  }
};

QTEST_MAIN(TestTextAreaEditing)
#include "text_area_editing_test.moc"
