/*
 * Tests the form, input field, text-entry area, button and combo box kinds on the KindTest
 * fixture. It covers their default fields and rows and which entered values are applied, rejected
 * or ignored. It also checks how the design size is derived from the fixture's metrics. A form is
 * shown to own the controls placed into it and to remove them along with itself. The text-entry
 * area is checked for the short preview its text row shows and for the text editor dialog that
 * sets its text.
 */
#include <gtest/gtest.h>

#include "core/components/button.h"
#include "core/components/check_box.h"
#include "core/components/combo_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/memo.h"
#include "kind_test_fixture.h"
#include "support/change_recorder.h"

using namespace zindora;
using namespace zindora::test;

namespace {

using FormTest = KindTest;

// ---------------------------------------------------------------------------------------------
// Form

TEST_F(FormTest, FormDefaultsAndRows) {
  // A form is a container and starts with no controls of its own and no receiver.
  TWForm& form = Place<TWForm>();
  EXPECT_EQ(form.WOType, wotForm);
  EXPECT_EQ(form.WName, "Formular1");
  EXPECT_TRUE(form.IsContainer);
  EXPECT_TRUE(form.IncludedComponents.empty());
  EXPECT_EQ(form.WReceiver, "");
  EXPECT_EQ(form.WMethod, TFormMethods::get);
  // The two send methods list in enum order: "Adresszeile" stands for get and "Hintergrund" for
  // post.
  EXPECT_EQ(form.WMethodList, (std::vector<std::string>{"Adresszeile", "Hintergrund"}));

  Inspector.Fill(form);
  // Only position, size, name, background, receiver and send method rows appear; a form fills no
  // font rows.
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      Typed("Empfänger", oiiReceiver, ""),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Typed("Höhe", oiiHeight, "30"),
      Typed("Links", oiiLeft, "10"),
      Typed("Name", oiiName, "Formular1"),
      Typed("Oben", oiiTop, "20"),
      Pick("Übertragungsmethode", oiiSendMethod, "Adresszeile", {"Adresszeile", "Hintergrund"}),
  });
}

TEST_F(FormTest, FormValueRules) {
  // The method row takes only the German list entries: "post" is applied, but it sets the method
  // to -1 and leaves the row empty.
  RunValueCases<TWForm>({
      {oiiReceiver, "mailto:info@example.com", srApplied, "mailto:info@example.com",
       [](const TWForm& f) { EXPECT_EQ(f.WReceiver, "mailto:info@example.com"); }},
      {oiiSendMethod, "Hintergrund", srApplied, "Hintergrund",
       [](const TWForm& f) { EXPECT_EQ(f.WMethod, TFormMethods::post); }},
      {oiiSendMethod, "post", srApplied, "", [](const TWForm& f) { EXPECT_EQ(static_cast<int>(f.WMethod), -1); }},
      {oiiWidth, "breit", srRejected, "100", [](const TWForm& f) { EXPECT_EQ(f.WWidth, 100); }},
  });
}

TEST_F(FormTest, ControlsPlacedInAFormBelongToItAndGoWithIt) {
  // The form is made large so the three controls placed into it fit inside its box.
  TWForm& form = Place<TWForm>(nullptr, 0, 0, 300, 200);
  // Passing the form as the first argument places the control inside it, making the form its
  // Parent.
  TWEdit& edit = Place<TWEdit>(&form);
  TWCheckBox& box = Place<TWCheckBox>(&form);
  TWButton& button = Place<TWButton>(&form);
  TWEdit& outside = Place<TWEdit>();
  EXPECT_EQ(edit.Parent, &form);
  // The form lists its controls in placing order, while the page's own list holds only top-level
  // objects.
  EXPECT_EQ(form.IncludedComponents, (std::vector<TWObject*>{&edit, &box, &button}));
  EXPECT_EQ(Page->IncludedComponents, (std::vector<TWObject*>{&form, &outside}));
  EXPECT_EQ(outside.WName, "Eingabefeld2");  // names are unique on the page, in forms or not

  TChangeRecorder removals;
  Project.AddObserver(&removals);
  Project.SetModified(Page, false);
  // Deleting the form takes its controls with it.
  Page->DeleteComponent(&form);
  // Removal notices come in reverse of placing, with the controls first and the form itself last.
  EXPECT_EQ(removals.Names(ckObjectRemoved),
            (std::vector<std::string>{"Schaltflaeche1", "Kontrollkaestchen1", "Eingabefeld1", "Formular1"}));
  // PageComponents owns the page's objects; only the control placed outside the form survives.
  ASSERT_EQ(Page->PageComponents.size(), 1u);
  EXPECT_EQ(Page->PageComponents[0].get(), &outside);
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  Project.RemoveObserver(&removals);
}

// ---------------------------------------------------------------------------------------------
// Input field

TEST_F(FormTest, InputFieldDefaultsAndRows) {
  // A new input field has empty text, is 12 characters wide and takes at most 24.
  TWEdit& edit = Place<TWEdit>();
  EXPECT_EQ(edit.WOType, wotEdit);
  EXPECT_EQ(edit.WName, "Eingabefeld1");
  EXPECT_EQ(edit.WText, "");
  // WLength feeds the design width (see InputFieldIsAsWideAsItsLettersX), while WMaxLength only
  // limits input.
  EXPECT_EQ(edit.WLength, 12);
  EXPECT_EQ(edit.WMaxLength, 24);
  EXPECT_FALSE(edit.WPassword);

  Inspector.Fill(edit);
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Links", oiiLeft, "10"),
      Typed("Maximale Zeichenanzahl", oiiMaxLength, "24"),
      Typed("Name", oiiName, "Eingabefeld1"),
      Typed("Oben", oiiTop, "20"),
      YesNo("Passwortfeld", oiiPassword, false),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Typed("Text", oiiText, ""),
      YesNo("Unterstrichen", oiiUnderline, false),
      Typed("Zeichenanzahl", oiiLength, "12"),
  });
}

TEST_F(FormTest, InputFieldValueRules) {
  // Lengths must be whole numbers: "zwanzig", "2.5" and an empty text are rejected and keep their
  // old values. The password flag is on only for exactly "Ja"; "yes" is applied but reads back as
  // "Nein".
  RunValueCases<TWEdit>({
      {oiiLength, "20", srApplied, "20", [](const TWEdit& e) { EXPECT_EQ(e.WLength, 20); }},
      {oiiLength, "zwanzig", srRejected, "12", [](const TWEdit& e) { EXPECT_EQ(e.WLength, 12); }},
      {oiiLength, "2.5", srRejected, "12", [](const TWEdit& e) { EXPECT_EQ(e.WLength, 12); }},
      {oiiMaxLength, "100", srApplied, "100", [](const TWEdit& e) { EXPECT_EQ(e.WMaxLength, 100); }},
      {oiiMaxLength, "", srRejected, "24", [](const TWEdit& e) { EXPECT_EQ(e.WMaxLength, 24); }},
      {oiiPassword, "Ja", srApplied, "Ja", [](const TWEdit& e) { EXPECT_TRUE(e.WPassword); }},
      {oiiPassword, "yes", srApplied, "Nein", [](const TWEdit& e) { EXPECT_FALSE(e.WPassword); }},
      {oiiText, "a&b", srApplied, "a&b", [](const TWEdit& e) { EXPECT_EQ(e.WText, "a&b"); }},
  });
}

TEST_F(FormTest, InputFieldIsAsWideAsItsLettersX) {
  TWEdit& edit = Place<TWEdit>();
  Inspector.Fill(edit);
  ASSERT_EQ(Enter(oiiLength, "20"), srApplied);
  // Twenty characters of 6 px give 120 px of client width, computed from WLength rather than from
  // WWidth.
  EXPECT_EQ(edit.DesignClientWidth(), 20 * 6);  // "X" at 12 px = 9 pt is 6 px wide
  EXPECT_EQ(edit.WWidth, 100);                  // the stored width stays
  // Without metrics there is nothing to measure with, so the design width is not known.
  Project.Metrics = nullptr;
  EXPECT_EQ(edit.DesignClientWidth(), std::nullopt);
}

// ---------------------------------------------------------------------------------------------
// Text-entry area

TEST_F(FormTest, TextEntryAreaDefaultsAndRows) {
  // The text-entry area starts empty, 25 rows by 80 columns, editable, with soft wrapping.
  TWMemo& memo = Place<TWMemo>();
  EXPECT_EQ(memo.WOType, wotMemo);
  EXPECT_EQ(memo.WName, "Eingabebereich1");
  EXPECT_EQ(memo.WText, "");
  EXPECT_EQ(memo.WRows, 25);
  EXPECT_EQ(memo.WCols, 80);
  EXPECT_EQ(memo.WMaxLength, 1000);
  EXPECT_EQ(memo.WEditMode, TEditMode::enabled);
  EXPECT_EQ(memo.WWrapMode, TWrapMode::soft);

  // The edit modes list in enum order (enabled, readonly, disabled) and the wrap modes likewise
  // (soft, hard, off).
  const std::vector<std::string> editModes{"editierbar", "nur lesen", "gesperrt"};
  const std::vector<std::string> wrapModes{"virtuell", "physisch", "aus"};
  EXPECT_EQ(memo.WEditModeList, editModes);
  EXPECT_EQ(memo.WWrapModeList, wrapModes);
  Inspector.Fill(memo);
  // The text row opens a dialog and shows the preview "..." for the empty text, and "Zeichen pro
  // Zeile" is keyed oiiFields and holds WCols.
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      Pick("Editiermodus", oiiEditMode, "editierbar", editModes),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Links", oiiLeft, "10"),
      Typed("Maximale Zeichenanzahl", oiiMaxLength, "1000"),
      Typed("Name", oiiName, "Eingabebereich1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Ellipsis("Text", oiiText, "..."),
      YesNo("Unterstrichen", oiiUnderline, false),
      Typed("Zeichen pro Zeile", oiiFields, "80"),
      Typed("Zeilen", oiiRows, "25"),
      Pick("Zeilenumbruch", oiiWrapMode, "virtuell", wrapModes),
  });
}

TEST_F(FormTest, TextEntryAreaPreview) {
  struct TCase {
    std::string text, expected;
  };
  // The preview keeps at most ten characters and then adds "...". Each line break, CR LF or a lone
  // LF, shows as two dots, and a break cut in half at the limit is dropped whole. So
  // "123456789\r\nx" keeps nine characters and adds "...", while "12345678\r\nx" keeps eight
  // characters, shows the break as "..", then adds "...".
  const std::vector<TCase> cases{
      {"", "..."},
      {"Zeile eins\r\nZeile zwei", "Zeile eins..."},
      {"ab\r\ncd", "ab..cd..."},
      {"a\r\nb\r\nc", "a..b..c..."},
      {"0123456789ABC", "0123456789..."},
      {"123456789\r\nx", "123456789..."},                            // the break's LF is cut off
      {"12345678\r\nx", "12345678....."},                          // the break fills the ten
      {"Gr\xC3\xB6\xC3\x9F" "e \xC3\xBC" "ber alles", "Gr\xC3\xB6\xC3\x9F" "e \xC3\xBC" "ber..."},  // characters, not bytes
      {"a\nb", "a..b..."},                                            // a line feed alone
      {"\r\n\r\n\r\n\r\n\r\n\r\n", "............."},  // five breaks fill the ten
  };
  // The text is streamed as the failure message so a failing case names its input.
  for (const TCase& c : cases) EXPECT_EQ(MemoTextPreview(c.text), c.expected) << c.text;

  // The same preview reaches the inspector row once the memo is filled.
  TWMemo& memo = Place<TWMemo>();
  memo.WText = "ab\r\ncd";
  Inspector.Fill(memo);
  EXPECT_EQ(RowValue(oiiText), "ab..cd...");
}

TEST_F(FormTest, TextEntryAreaValueRules) {
  // Whole numbers only: the letter O in "4O" and the exponent in "1e3" are rejected. A pick must
  // match an entry exactly, so "gesperrt " with a trailing space is applied but gives -1 and an
  // empty row.
  RunValueCases<TWMemo>({
      {oiiRows, "10", srApplied, "10", [](const TWMemo& m) { EXPECT_EQ(m.WRows, 10); }},
      {oiiRows, "zehn", srRejected, "25", [](const TWMemo& m) { EXPECT_EQ(m.WRows, 25); }},
      {oiiFields, "40", srApplied, "40", [](const TWMemo& m) { EXPECT_EQ(m.WCols, 40); }},
      {oiiFields, "4O", srRejected, "80", [](const TWMemo& m) { EXPECT_EQ(m.WCols, 80); }},
      {oiiMaxLength, "500", srApplied, "500", [](const TWMemo& m) { EXPECT_EQ(m.WMaxLength, 500); }},
      {oiiMaxLength, "1e3", srRejected, "1000", [](const TWMemo& m) { EXPECT_EQ(m.WMaxLength, 1000); }},
      {oiiEditMode, "nur lesen", srApplied, "nur lesen",
       [](const TWMemo& m) { EXPECT_EQ(m.WEditMode, TEditMode::readonly); }},
      {oiiEditMode, "gesperrt", srApplied, "gesperrt", [](const TWMemo& m) { EXPECT_EQ(m.WEditMode, TEditMode::disabled); }},
      {oiiEditMode, "gesperrt ", srApplied, "", [](const TWMemo& m) { EXPECT_EQ(static_cast<int>(m.WEditMode), -1); }},
      {oiiWrapMode, "aus", srApplied, "aus", [](const TWMemo& m) { EXPECT_EQ(m.WWrapMode, TWrapMode::off); }},
      {oiiWrapMode, "physisch", srApplied, "physisch", [](const TWMemo& m) { EXPECT_EQ(m.WWrapMode, TWrapMode::hard); }},
      // The text is not set through its row: the row only shows it.
      {oiiText, "neu", srIgnored, "...", [](const TWMemo& m) { EXPECT_EQ(m.WText, ""); }},
  });
}

TEST_F(FormTest, TextEditorDialogSetsTheText) {
  TWMemo& memo = Place<TWMemo>();
  Inspector.Fill(memo);
  Project.SetModified(Page, false);
  // The dialog stores the lines as given, CR LF included, without beeping and without marking the
  // page.
  memo.TextEditDlgOk(Inspector, "Zeile eins\r\nZeile zwei");
  EXPECT_EQ(memo.WText, "Zeile eins\r\nZeile zwei");
  EXPECT_FALSE(Page->Modified);
  EXPECT_EQ(Ui.Beeps, 0);
  // Until the rows are read again the row shows the lines as delimited text.
  EXPECT_EQ(RowValue(oiiText), "\"Zeile eins\",\"Zeile zwei\"");
  // Filling again replaces the delimited text with the preview of the first ten characters.
  Inspector.Fill(memo);
  EXPECT_EQ(RowValue(oiiText), "Zeile eins...");
}

TEST_F(FormTest, TextEntryAreaIsAsLargeAsItsRowsAndColumns) {
  // The sizes are entered through the rows, so the design size comes from the fixture's metrics.
  TWMemo& memo = Place<TWMemo>();
  Inspector.Fill(memo);
  ASSERT_EQ(Enter(oiiFields, "40"), srApplied);
  ASSERT_EQ(Enter(oiiRows, "10"), srApplied);
  // Forty columns of 6 px give 240 px, and ten rows of the 12 px line height give 120 px.
  EXPECT_EQ(memo.DesignClientWidth(), 40 * 6);
  EXPECT_EQ(memo.DesignClientHeight(), 10 * 12);
}

// ---------------------------------------------------------------------------------------------
// Button

TEST_F(FormTest, ButtonDefaultsAndRows) {
  // Caption and value start as the default name; the action starts as submit.
  TWButton& button = Place<TWButton>();
  EXPECT_EQ(button.WOType, wotButton);
  EXPECT_EQ(button.WName, "Schaltflaeche1");
  EXPECT_EQ(button.WText, "Schaltflaeche1");
  EXPECT_EQ(button.WValue, "Schaltflaeche1");
  EXPECT_EQ(button.WButtonType, TSendButtonType::submit);
  EXPECT_FALSE(button.WDisabled);

  // The actions list in enum order: "abschicken" is submit and "zurücksetzen" is reset.
  const std::vector<std::string> actions{"abschicken", "zurücksetzen"};
  EXPECT_EQ(button.WButtonTypeList, actions);
  Inspector.Fill(button);
  ExpectRows(Inspector, {
      Pick("Aktion", oiiButtonType, "abschicken", actions),
      Typed("Breite", oiiWidth, "100"),
      YesNo("Durchgestrichen", oiiStrikeThrough, false),
      YesNo("Fette Schrift", oiiBold, false),
      YesNo("Gesperrt", oiiDisabled, false),
      YesNo("Größe anpassen", oiiAutoSize, false),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Pick("Horizontale Ausrichtung", oiiHAlign, "Links", HAlignList),
      YesNo("HTML maskieren", oiiMaskHTML, true),
      Typed("Höhe", oiiHeight, "30"),
      YesNo("Kursive Schrift", oiiCursive, false),
      Typed("Links", oiiLeft, "10"),
      Typed("Name", oiiName, "Schaltflaeche1"),
      Typed("Oben", oiiTop, "20"),
      Ellipsis("Schrift", oiiFontList, "Arial"),
      Pick("Schrifteinheit", oiiFontUnit, "Pixel", UnitList),
      Colour("Schriftfarbe", oiiTextColor, "       000000 Black"),
      Typed("Schriftgröße", oiiFontSize, "12"),
      Typed("Text", oiiText, "Schaltflaeche1"),
      YesNo("Unterstrichen", oiiUnderline, false),
      Typed("Wert", oiiValue, "Schaltflaeche1"),
  });
}

TEST_F(FormTest, ButtonValueRules) {
  // An unknown action such as "reset" is applied but gives -1 and an empty row. A caption with an
  // ampersand is kept as typed.
  RunValueCases<TWButton>({
      {oiiButtonType, "zurücksetzen", srApplied, "zurücksetzen",
       [](const TWButton& b) { EXPECT_EQ(b.WButtonType, TSendButtonType::reset); }},
      {oiiButtonType, "reset", srApplied, "", [](const TWButton& b) { EXPECT_EQ(static_cast<int>(b.WButtonType), -1); }},
      {oiiValue, "senden", srApplied, "senden", [](const TWButton& b) { EXPECT_EQ(b.WValue, "senden"); }},
      {oiiDisabled, "Ja", srApplied, "Ja", [](const TWButton& b) { EXPECT_TRUE(b.WDisabled); }},
      {oiiText, "A & B", srApplied, "A & B", [](const TWButton& b) { EXPECT_EQ(b.WText, "A & B"); }},
      // Renaming keeps caption and value.
      {oiiName, "Senden", srApplied, "Senden", [](const TWButton& b) {
         // Both checks are inequalities, so after renaming to "Senden" neither the caption nor the
         // value may follow the name.
         EXPECT_NE(b.WText, "Senden");
         EXPECT_NE(b.WValue, "Senden");
       }},
  });
}

TEST_F(FormTest, ButtonSizesItselfToItsCaption) {
  TWButton& button = Place<TWButton>();
  Inspector.Fill(button);
  ASSERT_EQ(Enter(oiiText, "OK"), srApplied);
  ASSERT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  // The caption "OK" is 2 characters of 6 px plus 16, giving 28 px, and the height is one 12 px
  // line plus 8, giving 20 px.
  EXPECT_EQ(button.WWidth, 2 * 6 + 16);
  EXPECT_EQ(button.WHeight, 12 + 8);
}

// ---------------------------------------------------------------------------------------------
// Combo box

TEST_F(FormTest, ComboBoxExistsWithoutBehaviour) {
  // The combo box has no default name, so its name stays empty and no number is appended.
  TWComboBox& combo = Place<TWComboBox>();
  EXPECT_EQ(combo.WOType, wotComboBox);
  EXPECT_EQ(combo.DefaultName, "");
  EXPECT_EQ(combo.WName, "");
  Inspector.Fill(combo);
  ExpectRows(Inspector, {
      Typed("Breite", oiiWidth, "100"),
      Colour("Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream"),
      Typed("Höhe", oiiHeight, "30"),
      Typed("Links", oiiLeft, "10"),
      Typed("Name", oiiName, ""),
      Typed("Oben", oiiTop, "20"),
  });
  // Every row the combo box shows ignores input, its name and colour included.
  for (TObjectInspectorItem id : {oiiTop, oiiWidth, oiiName, oiiBGColor}) {
    EXPECT_EQ(combo.SetAllValues("5", id), srIgnored) << id;
  }
  // The ignored "5" leaves the top at 20 and the width at 100.
  EXPECT_EQ(combo.WTop, 20);
  EXPECT_EQ(combo.WWidth, 100);
}

}  // namespace
