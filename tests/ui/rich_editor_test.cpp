// The new text area typed into in place: its document shown in the rich editor and taken back
// without loss, the three tool bars acting on it, links in the area's link colour, the area's
// rows changing its look at once, and typing committed as one edit when the area is left.
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/commands/editor_workspace.h"
#include "core/commands/session.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/richtext/rte_format.h"
#include "ui/application_init.h"
#include "ui/design_surface/design_control.h"
#include "ui/design_surface/design_surface.h"
#include "ui/editor/editor_window.h"
#include "ui/main_window.h"
#include "ui/richtext/rich_editor.h"
#include "ui/richtext/rich_editor_bars.h"
#include "ui/richtext/rich_text_qt.h"
#include "ui/richtext/text_format_bar.h"
#include "ui/open_example_page.h"

using namespace zindora;

namespace {

// The example project with its start page "index" active; its new text area "Willkommen"
// holds bold and coloured text, a link, a bullet list and a picture.
struct TOpenWelcome : TOpenExamplePage {
  TWText2* Area = nullptr;

  TOpenWelcome() : TOpenExamplePage("index") {
    if (Page) Area = dynamic_cast<TWText2*>(Page->GetPageComponent("Willkommen"));
  }
  TRichEditorBars& Bars() { return *Window.fmEditor->tbTextFormat2; }
  // The area's stored document.
  TRichTextDocument Stored() const { return ReadRteDocument(Area->RTFText).value_or(TRichTextDocument{}); }
  // Commits one inspector row of the area, as typing it into the inspector does.
  void SetRow(TObjectInspectorItem row, const std::string& value) {
    TObjectInspector& inspector = Window.Session().Inspector();
    inspector.Fill(*Area);
    inspector.SelectRow(row);
    inspector.SetCurrentValue(value);
    inspector.Commit();
  }
};

// The pixels of one colour in the area's control as the surface shows it.
int PixelsOf(TDesignControl& control, QColor colour) {
  const QImage image = control.grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += QColor(image.pixel(x, y)) == colour;
  return count;
}

void Select(QTextEdit& editor, int from, int count) {
  QTextCursor cursor(editor.document());
  cursor.setPosition(from);
  cursor.setPosition(from + count, QTextCursor::KeepAnchor);
  editor.setTextCursor(cursor);
}

}  // namespace

class TestRichEditor : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { InitializeApplication(); }

  // The example's document (bold, sizes, colours, a link, blanks, a bullet list, a centred
  // picture) and runs that set fonts, strike-out and italics come back from the editor's Qt
  // document as the same document: unset values stay unset, the link keeps no colour of its own.
  void documentComesBackFromTheEditor() {
    TRichTextDocument document = *ReadRteDocument(ExampleFile("rte/index_Willkommen.rte"));
    TRichTextFormat own;
    own.FontFamily = "Courier New";
    own.FontSize = 9;
    own.Italic = true;
    own.StrikeOut = true;
    TRichTextFormat underlined;
    underlined.Underline = true;
    underlined.Color = clRed;
    document.Paragraphs.push_back({TRichTextAlign::right, false, {{"klein", own, std::nullopt}, {" rot", underlined, std::nullopt}}});
    TOpenWelcome welcome;
    QVERIFY(welcome.Area);
    QTextDocument qt;
    TRichEditor::Show(*welcome.Area, document, qt);
    const TRichTextDocument back = TRichTextQt::FromQt(qt, TRichEditor::AreaDefaults(*welcome.Area), TRichEditor::AreaLook(*welcome.Area));
    QCOMPARE(WriteRteDocument(back), WriteRteDocument(document));
    QVERIFY(back.Paragraphs[6].Spans.front().Picture.has_value());
  }

  // Double-clicking the area opens the rich editor with the second tool bar row; typing, the
  // formatting bar (bold, a typed size, a custom colour) and the link button change only the
  // editor; leaving the area (the focus going elsewhere) commits it all as the one edit
  // "Text bearbeiten", which undo takes back as a whole.
  void typingFormattingAndLinkingIsOneEdit() {
    TOpenWelcome welcome;
    QVERIFY(welcome.Area && welcome.Surface);
    TWText2& area = *welcome.Area;
    const std::string stored = area.RTFText;
    TRichEditorBars& bars = welcome.Bars();
    TTextFormatBar& format = *bars.tbFormat;
    QVERIFY(!bars.isVisible());

    TDesignControl* control = welcome.Surface->ControlOf(&area);
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(control, Qt::LeftButton, {}, QPoint(5, 5));
    TRichEditor* editor = welcome.Surface->RichEditor();
    QVERIFY(editor);
    QVERIFY(bars.isVisible() && format.isVisible());
    QVERIFY(!welcome.Window.fmEditor->tbTextFormat->isVisible());
    QCOMPARE(bars.Editor(), editor);
    QVERIFY(QApplication::focusWidget() == editor);

    // Into the empty third paragraph, which has no format of its own.
    const int empty = editor->document()->findBlockByNumber(2).position();
    Select(*editor, empty, 0);
    QTest::keyClicks(editor, "Hallo Welt! ");
    Select(*editor, empty, 5);  // "Hallo"
    format.sbFontBold->trigger();
    // A size typed into the size field: the area stays open, Enter hands the focus back.
    format.edFontSize->setFocus(Qt::MouseFocusReason);
    format.edFontSize->selectAll();
    QTest::keyClicks(format.edFontSize, "20");
    QVERIFY(welcome.Surface->RichEditor() == editor);
    QTest::keyClick(format.edFontSize, Qt::Key_Return);
    QVERIFY(QApplication::focusWidget() == editor);
    // A custom colour for "Hallo" too.
    format.AskColor = [](TColor) { return std::optional<TColor>(0x00336699); };
    const int custom = format.cbTextColor->findText(QStringLiteral("Benutzerdefiniert..."));
    QVERIFY(custom > 0);
    format.cbTextColor->setCurrentIndex(custom);
    emit format.cbTextColor->activated(custom);
    QCOMPARE(format.cbTextColor->currentText(), QStringLiteral("#996633"));
    Select(*editor, empty + 6, 4);  // "Welt"
    // "Welt" becomes a link; a click on plain text with nothing selected beeps and asks nothing.
    int asked = 0;
    format.AskLink = [&] {
      ++asked;
      return std::optional<TfmURLInput::TChoice>(TfmURLInput::TChoice{"Kontakt.htm", TLinkTarget::self});
    };
    format.sbLink->trigger();
    QCOMPARE(asked, 1);
    Select(*editor, empty + 2, 0);
    format.sbLink->trigger();
    QCOMPARE(asked, 1);
    QCOMPARE(area.RTFText, stored);  // nothing reaches the model while typing

    welcome.Window.fmEditor->setFocus();  // the focus leaves the area
    QVERIFY(!welcome.Surface->OpenEditor());
    QVERIFY(!bars.isVisible());
    TSession& session = welcome.Window.Session();
    QCOMPARE(QString::fromStdString(session.UndoCaption()), QStringLiteral("Rückgängig: Text bearbeiten"));
    const TRichTextDocument typed = welcome.Stored();
    const std::vector<TRichTextSpan>& spans = typed.Paragraphs[2].Spans;
    QCOMPARE(spans.size(), std::size_t(4));
    QCOMPARE(spans[0].Text, std::string("Hallo"));
    QVERIFY(spans[0].Format.Bold);
    QCOMPARE(spans[0].Format.FontSize, 20.0);
    QCOMPARE(spans[0].Format.Color, std::optional<TColor>(0x00336699));
    QCOMPARE(spans[1].Text, std::string(" "));
    QCOMPARE(spans[2].Text, std::string("Welt"));
    QCOMPARE(spans[2].Format.LinkURL, std::string("Kontakt.htm"));
    QVERIFY(!spans[2].Format.Color);  // a link shows in the area's link colour
    QCOMPARE(spans[3].Text, std::string("! "));
    QCOMPARE(spans[3].Format, TRichTextFormat{});
    // The rest of the document is as it was.
    TRichTextDocument rest = typed;
    rest.Paragraphs[2].Spans.clear();
    QCOMPARE(WriteRteDocument(rest), stored);

    QVERIFY(session.Undo());
    QCOMPARE(area.RTFText, stored);
    QVERIFY(session.Redo());
    QCOMPARE(WriteRteDocument(welcome.Stored()), WriteRteDocument(typed));
  }

  // The other two bars: undo and select all act on the open text; cut and paste move text;
  // the search selects the next place that holds the text, going round from the start.
  void editingAndClipboardBarsActOnTheText() {
    TOpenWelcome welcome;
    QVERIFY(welcome.Area && welcome.Surface);
    welcome.Surface->EditTextArea(*welcome.Area);
    TRichEditor* editor = welcome.Surface->RichEditor();
    QVERIFY(editor);
    TRichEditorBars& bars = welcome.Bars();
    QVERIFY(!bars.acUndo->isEnabled());
    QTest::keyClicks(editor, "AB");
    QVERIFY(bars.acUndo->isEnabled());
    bars.acUndo->trigger();
    QVERIFY(editor->document()->firstBlock().text().startsWith(QStringLiteral("Willkommen")));
    QVERIFY(bars.acRedo->isEnabled());

    Select(*editor, 0, 10);  // "Willkommen"
    bars.acCut->trigger();
    QVERIFY(editor->document()->firstBlock().text().startsWith(QStringLiteral(" beim")));
    editor->moveCursor(QTextCursor::End);
    bars.acPaste->trigger();
    QVERIFY(editor->document()->lastBlock().text().endsWith(QStringLiteral("Willkommen")));

    bars.AskSearchText = [](const QString&) { return std::optional<QString>(QStringLiteral("ball")); };
    editor->moveCursor(QTextCursor::Start);
    bars.acFind->trigger();
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("ball"));
    QCOMPARE(editor->textCursor().block().text(), QStringLiteral("Fußball"));
    bars.acFindNext->trigger();
    QCOMPARE(editor->textCursor().block().text(), QStringLiteral("Handball"));
    bars.acFindNext->trigger();  // none further down: round from the start
    QCOMPARE(editor->textCursor().block().text(), QStringLiteral("Fußball"));
    bars.acSelectAll->trigger();
    QCOMPARE(editor->textCursor().selectionStart(), 0);
    QCOMPARE(editor->textCursor().selectionEnd(), editor->document()->characterCount() - 1);

    // The bars take no focus: the area is still open after them all.
    QVERIFY(welcome.Surface->RichEditor() == editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    const std::string text = welcome.Stored().PlainText();
    QVERIFY(text.rfind(" beim Sportverein!", 0) == 0);
    QVERIFY(text.find("Kreismeister 2023  Willkommen") != std::string::npos);
  }

  // The area's rows change what the surface shows at once: the link colour and the underline
  // row the link, the background row the area; the open editor takes them as well.
  void rowsChangeTheLookAtOnce() {
    TOpenWelcome welcome;
    QVERIFY(welcome.Area && welcome.Surface);
    TDesignControl& control = *welcome.Surface->ControlOf(welcome.Area);
    const QColor green(0x00, 0xFF, 0x00);
    QCOMPARE(PixelsOf(control, green), 0);
    welcome.SetRow(oiiLinkUnderline, "Ja");
    welcome.SetRow(oiiLinkColor, "00FF00");
    QCOMPARE(welcome.Area->WLinkColor, TColor(0x0000FF00));
    QVERIFY(PixelsOf(control, green) >= 40);  // at least the underline of "Mannschaften"
    welcome.SetRow(oiiLinkUnderline, "Nein");
    QVERIFY(PixelsOf(control, green) < 40);

    const QColor cream(0xFF, 0xF0, 0xC0);
    welcome.SetRow(oiiBGColor, "FFF0C0");
    QVERIFY(PixelsOf(control, cream) > control.width() * control.height() / 2);

    welcome.Surface->EditTextArea(*welcome.Area);
    TRichEditor* editor = welcome.Surface->RichEditor();
    QVERIFY(editor);
    QCOMPARE(editor->palette().color(QPalette::Base), cream);
    const int link = editor->document()->toPlainText().indexOf(QStringLiteral("Mannschaften"));
    QTextCursor at(editor->document());
    at.setPosition(link + 1);
    QCOMPARE(at.charFormat().foreground().color(), green);
    QVERIFY(!at.charFormat().fontUnderline());
    QCOMPARE(at.charFormat().anchorHref(), QStringLiteral("Mannschaften.htm"));
    // Removing the link leaves plain text that follows the area's text colour again.
    Select(*editor, link + 2, 0);
    welcome.Bars().tbFormat->sbLink->trigger();
    editor->Finish();
    const TRichTextDocument unlinked = welcome.Stored();
    for (const TRichTextSpan& span : unlinked.Paragraphs[1].Spans) QVERIFY(span.Format.LinkURL.empty());
  }

  // Text typed into a new text area on a template reaches its copy on an open page at once,
  // and the editor's undo takes it back on both.
  void templateTextReachesOpenCopies() {
    TOpenWelcome welcome;
    QVERIFY(welcome.Page);
    TWHTMLWindow* basis = welcome.Activate("Basis");
    QVERIFY(basis);
    TfmEditor& editor = *welcome.Window.fmEditor;
    TWObject* area = editor.CreateComponent(*basis, wotText2, nullptr, {20, 430, 200, 60});
    QVERIFY(area);
    auto* copy = dynamic_cast<TWText2*>(welcome.Page->GetPageComponent("Basis_" + area->WName));
    QVERIFY(copy);
    TDesignControl* copyControl = editor.Surface(welcome.Page)->ControlOf(copy);
    QVERIFY(copyControl);
    const QImage empty = copyControl->grab().toImage();

    editor.Surface(basis)->EditTextArea(*area);
    TRichEditor* rich = editor.Surface(basis)->RichEditor();
    QVERIFY(rich);
    QTest::keyClicks(rich, "Vereinsnachrichten");
    editor.setFocus();
    QVERIFY(!editor.Surface(basis)->OpenEditor());
    QCOMPARE(ReadRteDocument(copy->RTFText)->PlainText(), std::string("Vereinsnachrichten"));
    QVERIFY(copyControl->grab().toImage() != empty);

    welcome.Window.actUndo->trigger();
    QVERIFY(copy->RTFText.empty());
    QCOMPARE(copyControl->grab().toImage(), empty);
  }

  // Clicking the bars' buttons keeps the area open (a click that the button does not take
  // would otherwise hand the focus to the editor window); in a window too narrow for the bars
  // their last buttons go behind an overflow button, and opening it keeps the area open too.
  void clickingTheBarsKeepsTheAreaOpen() {
    TOpenWelcome welcome;
    QVERIFY(welcome.Area && welcome.Surface);
    welcome.Window.resize(700, 800);
    welcome.Surface->EditTextArea(*welcome.Area);
    TRichEditor* editor = welcome.Surface->RichEditor();
    QVERIFY(editor);
    QTest::qWait(50);
    TTextFormatBar& format = *welcome.Bars().tbFormat;
    auto* overflow = format.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(overflow && overflow->isVisible());
    Select(*editor, 0, 10);
    QTest::mouseClick(welcome.Bars().tbEditing->widgetForAction(welcome.Bars().acSelectAll), Qt::LeftButton);
    QVERIFY(welcome.Surface->RichEditor() == editor);
    QVERIFY(QApplication::focusWidget() == editor);
    Select(*editor, 0, 10);
    QTest::mouseClick(format.widgetForAction(format.sbFontCursive), Qt::LeftButton);
    QVERIFY(welcome.Surface->RichEditor() == editor);
    QVERIFY(editor->currentCharFormat().fontItalic());
    QTimer::singleShot(100, [&] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::mouseClick(overflow, Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(welcome.Surface->RichEditor() == editor);
    QVERIFY(welcome.Bars().isVisible());
  }

  // A side file that is no document is not opened and stays as it was.
  void unreadableTextIsNotOpened() {
    TOpenWelcome welcome;
    QVERIFY(welcome.Area && welcome.Surface);
    welcome.Area->RTFText = "Kein Dokument";
    welcome.Surface->EditTextArea(*welcome.Area);
    QVERIFY(!welcome.Surface->OpenEditor());
    QCOMPARE(welcome.Area->RTFText, std::string("Kein Dokument"));
  }
};

QTEST_MAIN(TestRichEditor)
#include "rich_editor_test.moc"
