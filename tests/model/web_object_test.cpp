/*
 * Tests the component model and the object inspector: which component names are valid, a
 * component's defaults, how inspector rows are sorted, which keys number rows take, and the route
 * an edit takes from the inspector into a component. On that route, Fill shows an object and makes
 * it the window's current component. SelectRow and SetCurrentValue stage the text, and Commit
 * returns a result that decides whether the row shows the new or the old value and whether the UI
 * port beeps. A change recorder observes the project, so tests can check which changes were
 * reported. A container test checks that deleting a form also removes what it holds.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/model/web_object.h"
#include "support/recording_ui_port.h"
#include "support/change_recorder.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// A minimal positioned component: a name and a top edge that accepts only integers.
class TTestComponent : public TWObject {
public:
  // The type defaults to a label; the combo box test passes another type.
  explicit TTestComponent(std::string name, TWebObjectType type = wotLabel) : TWObject(type) {
    WName = std::move(name);
  }
  // Stays 0 until an Oben entry is applied, which is the text the row shows again after a
  // rejection.
  int WTop = 0;

  // Adds an integer Oben row to the base rows; its ValueType makes the row filter keys like the
  // number rows tested below.
  void SetValueEditor(TObjectInspector& oi) override {
    TWObject::SetValueEditor(oi);
    oi.AddRow(oiiTop, "Oben", std::to_string(WTop)).ValueType = vinteger;
  }
  // The base handles the rows it knows, such as the name; for any row other than Oben its result
  // is returned unchanged.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override {
    const TSetResult base = TWObject::SetValue(sv, oi);
    if (oi != oiiTop) return base;
    int value = 0;
    const auto [end, error] = std::from_chars(sv.data(), sv.data() + sv.size(), value);
    // from_chars must consume the whole text: for 12a it reads 12 and stops at the a, so end falls
    // short and the entry is rejected without touching WTop.
    if (error != std::errc() || end != sv.data() + sv.size()) return srRejected;
    WTop = value;
    return srApplied;
  }
};

// A container component that keeps its children like a form does.
class TTestContainer : public TTestComponent {
public:
  // Uses the form type and marks itself as a container. IncludedList exposes the vector the window
  // fills when a component is added with this container as parent.
  explicit TTestContainer(std::string name) : TTestComponent(std::move(name), wotForm) { IsContainer = true; }
  std::vector<TWObject*> IncludedComponents;
  std::vector<TWObject*>* IncludedList() override { return &IncludedComponents; }
};

// A project with one open page "Startseite" holding the labels Textfeld1 and Textfeld2;
// the inspector shows Textfeld1.
class CommitRoute : public ::testing::Test {
protected:
  // The page is added and its name recorded, then made the active page before the labels are
  // added. SetModified(Page, false) clears the flags left by construction, so every test starts
  // unmodified. The recorder is attached after that. Fill comes last and makes Label1 current.
  void SetUp() override {
    Page = &static_cast<TWHTMLWindow&>(Project.PageList.Add(std::make_unique<TWHTMLPage>(Project)));
    Project.PageInfoList.Add(Page->WName);
    Project.ActPageObject = Page;
    Label1 = static_cast<TTestComponent*>(&Page->AddComponent(std::make_unique<TTestComponent>("Textfeld1")));
    Label2 = static_cast<TTestComponent*>(&Page->AddComponent(std::make_unique<TTestComponent>("Textfeld2")));
    Project.SetModified(Page, false);
    Project.AddObserver(&Recorder);
    Inspector.Fill(*Label1);
  }

  // Selects the row by its ID, stages the text as if typed, and commits. A missing row fails the
  // test, but the commit still runs.
  TSetResult Enter(TObjectInspectorItem id, const std::string& text) {
    EXPECT_TRUE(Inspector.SelectRow(id));
    Inspector.SetCurrentValue(text);
    return Inspector.Commit();
  }
  // Reads back the row text after a commit, which shows whether the new or the old value is
  // displayed.
  std::string Shown(TObjectInspectorItem id) { return Inspector.FindRow(id)->Value; }

  TProgInfo ProgInfo{"/opt/zindora"};
  TPrjInfo Project{ProgInfo};
  test::TRecordingUiPort Ui;
  TObjectInspector Inspector{&Ui};
  TChangeRecorder Recorder;
  TWHTMLWindow* Page = nullptr;
  TTestComponent* Label1 = nullptr;
  TTestComponent* Label2 = nullptr;
};

}  // namespace

// Valid names start with an ASCII letter and hold only ASCII letters and digits. An empty name, a
// leading digit, an underscore anywhere, a space and non-ASCII bytes are all refused.
TEST(WebObject, NameSyntax) {
  const std::pair<const char*, bool> cases[] = {
      {"", false},         {"1Bild", false},   {"Bild_1", false}, {"Bild 1", false},
      {"\xC3\x84pfel", false /* Äpfel */},     {"Bild\xC3\xA4", false},
      {"B", true},         {"Bild1", true},    {"zZ09", true},    {"_a", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(TWObject::IsValidWName(name), valid) << name;
}

// ClassName reports TWLabel although the class is TTestComponent. A new component has no parent
// and no visual component, and is neither a container nor a template copy.
TEST(WebObject, ConstructorDefaults) {
  TTestComponent label("Textfeld1");
  EXPECT_EQ(label.WOType, wotLabel);
  EXPECT_EQ(label.DefaultName, "Textfeld");
  EXPECT_EQ(label.WBooleanList, (std::vector<std::string>{"Ja", "Nein"}));
  EXPECT_FALSE(label.IsContainer);
  EXPECT_FALSE(label.IsFromTemplate);
  EXPECT_EQ(label.Parent, nullptr);
  EXPECT_EQ(label.VisComp, nullptr);
  EXPECT_STREQ(label.ClassName(), "TWLabel");
}

// AddRow keeps the rows sorted by caption compared in lower case, so schrift and SCHRIFT2 sit
// between Name and Titel whatever their case.
TEST(ObjectInspector, RowsAreSortedByLowerCasedCaption) {
  TObjectInspector oi;
  for (const char* caption : {"Titel", "Autor", "Name", "Beschreibung", "schrift", "H\xC3\xB6he", "Hintergrundfarbe",
                              "SCHRIFT2", "\xC3\x84nderung", "Zeile"})
    oi.AddRow(oiiText, caption, "");
  std::vector<std::string> captions;
  for (int i = 0; i < oi.Count(); ++i) captions.push_back(oi.Row(i).Name);
  // "Höhe" after "Hintergrundfarbe" ("ö" comes after every ASCII letter); "Änderung" last.
  EXPECT_EQ(captions, (std::vector<std::string>{"Autor", "Beschreibung", "Hintergrundfarbe", "H\xC3\xB6he", "Name",
                                                "schrift", "SCHRIFT2", "Titel", "Zeile", "\xC3\x84nderung"}));
}

// Captions that are equal after lowering keep their insertion order.
TEST(ObjectInspector, EqualCaptionsKeepTheirOrder) {
  TObjectInspector oi;
  oi.AddRow(oiiTop, "Oben", "1");
  oi.AddRow(oiiLeft, "oben", "2");
  EXPECT_EQ(oi.Row(0).ID, oiiTop);
  EXPECT_EQ(oi.Row(1).ID, oiiLeft);
}

// AcceptsKey takes the key, the current text and the caret position. An integer row takes digits
// and key code 8. It takes a minus only at position 0 and only when the text has none yet, and it
// takes no key in front of an existing minus. A cardinal row refuses the minus.
TEST(ObjectInspector, KeyFilterOfNumberRows) {
  TWObjectinspectorItem row(oiiTop, "Oben");
  EXPECT_TRUE(row.AcceptsKey(U'x', "", 0));  // text rows take every key
  row.ValueType = vinteger;
  EXPECT_TRUE(row.AcceptsKey(U'7', "12", 2));
  EXPECT_TRUE(row.AcceptsKey(8, "12", 2));
  EXPECT_TRUE(row.AcceptsKey(U'-', "12", 0));
  EXPECT_FALSE(row.AcceptsKey(U'-', "12", 1));
  EXPECT_FALSE(row.AcceptsKey(U'-', "-12", 0));
  EXPECT_FALSE(row.AcceptsKey(U'5', "-12", 0));
  EXPECT_FALSE(row.AcceptsKey(U'a', "", 0));
  row.ValueType = vcardinal;
  EXPECT_FALSE(row.AcceptsKey(U'-', "", 0));
  EXPECT_TRUE(row.AcceptsKey(U'0', "", 0));
}

// The rows are Name, from the base, and Oben, from the test class, in caption order.
TEST_F(CommitRoute, FillShowsTheObjectAndMakesItCurrent) {
  EXPECT_EQ(Inspector.Object(), Label1);
  EXPECT_EQ(Page->ActPageComponent, Label1);
  ASSERT_EQ(Inspector.Count(), 2);
  EXPECT_EQ(Inspector.Row(0).Name, "Name");
  EXPECT_EQ(Inspector.Row(0).Value, "Textfeld1");
  EXPECT_EQ(Inspector.Row(1).Name, "Oben");
}

// Taken names (the other label or the page itself), names that fail the syntax, and the empty name
// all give srUndone. The name stays, the row shows it again, nothing beeps and no flag is set.
TEST_F(CommitRoute, RefusedNamesShowTheOldNameWithoutBeep) {
  for (const char* name : {"Textfeld2", "Startseite", "1Feld", "Text_feld", "", "Feld 1"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Enter(oiiName, name), srUndone);
    EXPECT_EQ(Label1->WName, "Textfeld1");
    EXPECT_EQ(Shown(oiiName), "Textfeld1");
  }
  EXPECT_EQ(Ui.Beeps, 0);
  EXPECT_FALSE(Page->Modified);
  EXPECT_FALSE(Project.Modified);
}

// An accepted rename updates the object and the row and reports ckObjectChanged for the name row,
// but sets no modified flag.
TEST_F(CommitRoute, AcceptedNameLeavesTheMarkToItsEdit) {
  EXPECT_EQ(Enter(oiiName, "Willkommen"), srApplied);
  EXPECT_EQ(Label1->WName, "Willkommen");
  EXPECT_EQ(Shown(oiiName), "Willkommen");
  EXPECT_FALSE(Page->Modified);  // the edit that makes a change marks the window (core/edits)
  EXPECT_FALSE(Project.Modified);
  ASSERT_FALSE(Recorder.Changes.empty());
  bool reported = false;
  for (const auto& c : Recorder.Changes)
    reported |= c.Kind == ckObjectChanged && c.Object == Label1 && c.Items == std::vector{oiiName};
  EXPECT_TRUE(reported);
}

// Entering the current name again gives srIgnored and sets no flag.
TEST_F(CommitRoute, UnchangedNameChangesNothing) {
  EXPECT_EQ(Enter(oiiName, "Textfeld1"), srIgnored);
  EXPECT_FALSE(Page->Modified);
}

// A rejected value leaves WTop alone and puts the old text back with one beep. The accepted -5
// that follows adds no beep, so the count stays at 1.
TEST_F(CommitRoute, RejectedValueComesBackWithABeep) {
  EXPECT_EQ(Enter(oiiTop, "12a"), srRejected);
  EXPECT_EQ(Label1->WTop, 0);
  EXPECT_EQ(Shown(oiiTop), "0");
  EXPECT_EQ(Ui.Beeps, 1);
  EXPECT_FALSE(Page->Modified);

  EXPECT_EQ(Enter(oiiTop, "-5"), srApplied);
  EXPECT_EQ(Label1->WTop, -5);
  EXPECT_EQ(Shown(oiiTop), "-5");
  EXPECT_EQ(Inspector.CurrentRow()->ID, oiiTop);  // the current line stays on the row
  EXPECT_EQ(Ui.Beeps, 1);
}

// The value is applied to the template copy, and neither the page flag nor the project flag is
// set.
TEST_F(CommitRoute, TemplateCopyDoesNotMarkThePage) {
  Label1->IsFromTemplate = true;
  EXPECT_EQ(Enter(oiiTop, "40"), srApplied);
  EXPECT_EQ(Label1->WTop, 40);
  EXPECT_FALSE(Page->Modified);
  EXPECT_FALSE(Project.Modified);
}

// A current line with no row behind it, and an empty inspector, both give srIgnored without
// touching the object.
TEST_F(CommitRoute, LineWithoutRowDoesNothing) {
  Inspector.SetCurrentLine(5);
  EXPECT_EQ(Inspector.Commit(), srIgnored);
  TObjectInspector empty;
  EXPECT_EQ(Label1->GetValueEditorItem(empty), srIgnored);
  EXPECT_EQ(Label1->WName, "Textfeld1");
}

// SetAllValues on a combo box gives srIgnored and leaves WTop at 0.
TEST_F(CommitRoute, ComboBoxHasNoSetter) {
  auto& combo = static_cast<TTestComponent&>(Page->AddComponent(std::make_unique<TTestComponent>("Combo1", wotComboBox)));
  EXPECT_EQ(combo.SetAllValues("9", oiiTop), srIgnored);
  EXPECT_EQ(combo.WTop, 0);
}

// Filled with the page itself, the inspector makes the page its own current component, and the
// name row then renames the page rather than a component.
TEST_F(CommitRoute, PageNameRowOfTheWindowIsNotARenameOfAComponent) {
  Inspector.Fill(*Page);
  EXPECT_EQ(Page->ActPageComponent, Page);
  // Page renames follow the project's rules: a taken name comes back with a beep.
  EXPECT_EQ(Enter(oiiName, "Textfeld2"), srRejected);
  EXPECT_EQ(Page->WName, "Startseite");
  EXPECT_EQ(Ui.Beeps, 1);
}

// With the form as parent, the field goes into the form's list, while the page's
// IncludedComponents holds only the three top-level entries: both labels and the form. Deleting
// the form removes the field too, moves the current component from the field back to the page,
// reports the field as removed and leaves the page unmarked.
TEST_F(CommitRoute, DeletingAContainerDeletesItsContents) {
  auto& form = static_cast<TTestContainer&>(Page->AddComponent(std::make_unique<TTestContainer>("Formular1")));
  TWObject& inner = Page->AddComponent(std::make_unique<TTestComponent>("Eingabefeld1"), &form);
  EXPECT_EQ(inner.Parent, &form);
  EXPECT_EQ(form.IncludedComponents, std::vector<TWObject*>{&inner});
  EXPECT_EQ(Page->IncludedComponents.size(), 3u);

  Page->ActPageComponent = &inner;
  Page->DeleteComponent(&form);
  EXPECT_EQ(Page->PageComponents.size(), 2u);
  EXPECT_EQ(Page->GetPageComponent("Eingabefeld1"), nullptr);
  EXPECT_EQ(Page->IncludedComponents, (std::vector<TWObject*>{Label1, Label2}));
  EXPECT_EQ(Page->ActPageComponent, Page);
  EXPECT_FALSE(Page->Modified);
  EXPECT_TRUE(Recorder.Saw(ckObjectRemoved, &inner));
}

// IsFreeWName compares exactly and counts the page's own name as taken. GetPageComponent finds a
// component by its exact name.
TEST_F(CommitRoute, FreeNamesOfAWindowAreCaseSensitive) {
  EXPECT_FALSE(Page->IsFreeWName("Startseite"));
  EXPECT_FALSE(Page->IsFreeWName("Textfeld2"));
  EXPECT_TRUE(Page->IsFreeWName("textfeld2"));
  EXPECT_EQ(Page->GetPageComponent("Textfeld2"), Label2);
}
