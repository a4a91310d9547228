/*
 * Tests that an edit to a component of a template reaches every copy of it in windows built on
 * that template, whether they use it directly or through other templates. The fixture adds windows
 * and their info entries to the project and places recording components whose names give their
 * template path. It drives each edit through the inspector's Fill, SelectRow, SetCurrentValue and
 * Commit steps, and an observer records change notices so their order can be checked. Values that
 * name other objects get each copy's own prefix. Values set only from dialogs, such as memo text,
 * radio options and list entries, are checked as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/radio_group.h"
#include "core/components/rect_text_object.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"
#include "support/change_recorder.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// A text-bearing component of any kind that records what reaches it.
class TRecordingObject : public TWPlaceableRectTextObject {
public:
  TRecordingObject(TWHTMLWindow& pg, TWebObjectType type, std::string name)
      : TWPlaceableRectTextObject(pg, type, 10, 20, 100, 30) {
    WName = std::move(name);
  }
  std::vector<std::string> Values;  // every value of a row this base does not know
  // Gets the name of the original from each TakeOverFromOriginal call, in call order.
  std::vector<std::string> TakenOver;

  // The base applies the value first. For the four rows that name other objects, the value is also
  // recorded and srApplied is returned whatever the base said, so copy-path values can be checked
  // without a real target object.
  TSetResult SetValue(const std::string& sv, TObjectInspectorItem oi) override {
    const TSetResult result = TWPlaceableRectTextObject::SetValue(sv, oi);
    if (oi != oiiMenuStructure && oi != oiiDataSource && oi != oiiPrevDataObject && oi != oiiDatabase) return result;
    Values.push_back(sv);
    return srApplied;
  }
  // Replaces the base behaviour: only the original's name is kept and the row is ignored.
  void TakeOverFromOriginal(const TWPageObject& original, TObjectInspectorItem) override {
    TakenOver.push_back(original.WName);
  }
};

class TemplatePropagation : public ::testing::Test {
protected:
  // The project reaches the UI and the metrics only through these pointers, so they are set before
  // any test makes a window.
  void SetUp() override {
    Project.UiPort = &Ui;
    Project.Metrics = &Metrics;
  }

  // Adds the window to the template or page list and also adds an info entry with the same
  // template name, so both the open window and the recorded chain know what it is built on. An
  // empty templateName means the window uses no template.
  TWHTMLWindow& Window(bool isTemplate, const std::string& name, const std::string& templateName = {}) {
    TWHTMLWindow& w = isTemplate ? Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project))
                                 : Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    w.WName = name;
    w.WTemplateName = templateName;
    (isTemplate ? Project.TemplateInfoList : Project.PageInfoList).Add(name).TemplateName = templateName;
    return w;
  }
  // A name with an underscore marks the object as a copy, and the text before the first underscore
  // becomes FromTemplateName. For example, "T_S_X" gives FromTemplateName "T". Names without an
  // underscore are originals.
  TRecordingObject& Object(TWHTMLWindow& w, const std::string& name, TWebObjectType type = wotLabel) {
    auto object = std::make_unique<TRecordingObject>(w, type, name);
    if (name.find('_') != std::string::npos) {
      object->IsFromTemplate = true;
      object->FromTemplateName = name.substr(0, name.find('_'));
    }
    return static_cast<TRecordingObject&>(w.AddComponent(std::move(object)));
  }
  // Acts like a user edit: it makes the object's window active, fills the inspector with the
  // object's rows, selects the row, types the text and commits. A missing row fails the test but
  // still goes on to commit. Returns whatever Commit reports.
  TSetResult Enter(TWObject& object, TObjectInspectorItem id, const std::string& text) {
    Project.ActPageObject = object.PageWindow();
    Inspector.Fill(object);
    EXPECT_TRUE(Inspector.SelectRow(id)) << "no row " << id;
    Inspector.SetCurrentValue(text);
    return Inspector.Commit();
  }

  // Members are initialised in declaration order, so ProgInfo must stay above Project, which takes
  // it by reference.
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  test::TRecordingUiPort Ui;
  TFakeMetrics Metrics;
  TObjectInspector Inspector{&Ui};
};

}  // namespace

// Component X of template T used by template S used by page P, and by page P2 directly.
TEST_F(TemplatePropagation, AComponentEditReachesEveryCopyAtEveryDepth) {
  // T is used by S, S is used by P, and P2 uses T directly; P3 uses no template.
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& s = Window(true, "S", "T");
  TWHTMLWindow& p = Window(false, "P", "S");
  TWHTMLWindow& p2 = Window(false, "P2", "T");
  TWHTMLWindow& unrelated = Window(false, "P3");
  TRecordingObject& x = Object(t, "X");
  TRecordingObject& inS = Object(s, "T_X");
  TRecordingObject& inP = Object(p, "T_S_X");
  TRecordingObject& inP2 = Object(p2, "T_X");
  // Has the same name as the original, but its window uses no template and the object is not
  // marked as a copy.
  TRecordingObject& notACopy = Object(unrelated, "X");
  for (TWHTMLWindow* w : {&s, &p, &p2, &unrelated}) Project.SetModified(w, false);
  TChangeRecorder changed;
  Project.AddObserver(&changed);

  // Colour rows take the padded "RRGGBB Name" text the inspector shows.
  EXPECT_EQ(Enter(x, oiiBGColor, "       00FF00 Lime"), srApplied);
  for (TRecordingObject* o : {&x, &inS, &inP, &inP2}) EXPECT_EQ(o->WBackgroundColor, 0x0000FF00) << o->WName;
  // Keeps the default background, so an equal name alone does not make an object a copy.
  EXPECT_EQ(notACopy.WBackgroundColor, 0x00F0FBFF);
  // The recorder logs component names, so "T_X" shows up once for P2 and once for S.
  EXPECT_EQ(changed.Names(ckObjectChanged), (std::vector<std::string>{"T_X", "T_X", "T_S_X", "X"}));  // P2, S, then P; X last
  for (TWHTMLWindow* w : {&s, &p, &p2}) EXPECT_FALSE(w->Modified) << w->WName;

  // A decimal comma is read, so "1,5" arrives as 1.5.
  EXPECT_EQ(Enter(x, oiiFontSize, "1,5"), srApplied);
  EXPECT_EQ(inP.WFontSize, 1.5);
  // Negative positions are accepted and handed on like any other value.
  EXPECT_EQ(Enter(x, oiiTop, "-5"), srApplied);
  EXPECT_EQ(inP.WTop, -5);

  // A refused value goes nowhere.
  EXPECT_EQ(Enter(x, oiiTop, "12a"), srRejected);
  // The refused "12a" leaves -5 at both depths.
  EXPECT_EQ(inP.WTop, -5);
  EXPECT_EQ(inS.WTop, -5);
}

// S1 and S2 both derive from T, so the copies in Q1 and Q2 differ only in their middle part. Each
// chain has to be followed on its own to find them.
TEST_F(TemplatePropagation, TemplatesUsingTheSameTemplateEachFindTheirCopies) {
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& s1 = Window(true, "S1", "T");
  TWHTMLWindow& s2 = Window(true, "S2", "T");
  TWHTMLWindow& q1 = Window(false, "Q1", "S1");
  TWHTMLWindow& q2 = Window(false, "Q2", "S2");
  TRecordingObject& x = Object(t, "X");
  Object(s1, "T_X");
  Object(s2, "T_X");
  TRecordingObject& inQ1 = Object(q1, "T_S1_X");
  TRecordingObject& inQ2 = Object(q2, "T_S2_X");
  EXPECT_EQ(Enter(x, oiiText, "neu"), srApplied);
  EXPECT_EQ(inQ1.WText, "neu");
  EXPECT_EQ(inQ2.WText, "neu");
}

// A value that names another object is prefixed with each copy's own path, the same way copy names
// are. "Menuestruktur1" becomes "T_Menuestruktur1" in S and P and "T_S_Menuestruktur1" in Q.
TEST_F(TemplatePropagation, ValuesThatNameObjectsTakeTheCopyPath) {
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& s = Window(true, "S", "T");
  TWHTMLWindow& p = Window(false, "P", "T");
  TWHTMLWindow& q = Window(false, "Q", "S");
  TRecordingObject& menu = Object(t, "Menue", wotVerticalMenu);
  TRecordingObject& inS = Object(s, "T_Menue", wotVerticalMenu);
  TRecordingObject& inP = Object(p, "T_Menue", wotVerticalMenu);
  TRecordingObject& inQ = Object(q, "T_S_Menue", wotVerticalMenu);

  // SetAllValues hands the value to the copies without going through the inspector.
  EXPECT_EQ(menu.SetAllValues("Menuestruktur1", oiiMenuStructure), srApplied);
  EXPECT_EQ(inP.Values, std::vector<std::string>{"T_Menuestruktur1"});
  EXPECT_EQ(inS.Values, std::vector<std::string>{"T_Menuestruktur1"});
  EXPECT_EQ(inQ.Values, std::vector<std::string>{"T_S_Menuestruktur1"});
  // Every copy is first given the original to take over from.
  EXPECT_EQ(inQ.TakenOver, std::vector<std::string>{"Menue"});

  EXPECT_EQ(menu.SetAllValues("", oiiMenuStructure), srApplied);  // no structure: nothing to prefix
  // The empty value is added after the earlier one and arrives without a prefix.
  EXPECT_EQ(inQ.Values, (std::vector<std::string>{"T_S_Menuestruktur1", ""}));

  // Rows that do not name objects are handed on as they are.
  EXPECT_EQ(menu.SetAllValues("Start", oiiText), srApplied);
  // The text row is not one of the four rows recorded in Values, so it is checked on WText
  // instead.
  EXPECT_EQ(inQ.WText, "Start");
}

// Checks which kind and row pairs count as naming another object. A menu-structure row counts only
// on menu kinds, and a label's menu-structure row does not count.
TEST(CopyValues, WhichRowsNameOtherObjects) {
  struct TCase {
    TWebObjectType kind;
    TObjectInspectorItem oi;
    bool names;
  };
  const std::vector<TCase> cases{
      {wotVerticalMenu, oiiMenuStructure, true},   {wotHorizontalMenu, oiiMenuStructure, true},
      {wotBreadcrumbMenu, oiiMenuStructure, true}, {wotVerticalMenu, oiiText, false},
      {wotDataLabel, oiiDataSource, true},         {wotDataMemo, oiiPrevDataObject, true},
      {wotDataTableView, oiiDataSource, true},     {wotDataListBox, oiiPrevDataObject, true},
      {wotDataRadioGroup, oiiDataSource, true},    {wotDataBarChart, oiiDataSource, true},
      {wotDataMenuItem, oiiPrevDataObject, true},  {wotDataMenuItem, oiiDataSource, true},
      {wotDataSource, oiiDatabase, true},          {wotDataSource, oiiSQL, false},
      {wotLabel, oiiMenuStructure, false},         {wotDataMenuStructure, oiiMenuItems, false},
      {wotDataLabel, oiiDataField, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CopyValueNamesObject(c.kind, c.oi), c.names) << WebObjectClassName(c.kind) << " " << c.oi;
}

// Renaming the original leaves the copies at both depths with their prefixed names.
TEST_F(TemplatePropagation, NamesAndCopiesAreNotHandedOn) {
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& s = Window(true, "S", "T");
  TWHTMLWindow& p = Window(false, "P", "S");
  TRecordingObject& x = Object(t, "X");
  TRecordingObject& inS = Object(s, "T_X");
  TRecordingObject& inP = Object(p, "T_S_X");

  EXPECT_EQ(Enter(x, oiiName, "Y"), srApplied);
  EXPECT_EQ(x.WName, "Y");
  EXPECT_EQ(inS.WName, "T_X");
  EXPECT_EQ(inP.WName, "T_S_X");

  // A copy changes only through its template: editing one directly goes no further.
  EXPECT_EQ(inS.SetAllValues("Kopie", oiiText), srApplied);
  // P keeps the default "Text", because the edit to S is not passed on to P.
  EXPECT_EQ(inP.WText, "Text");
}

// The copy in P has the right name but is a button, not a label, so the text is not handed to it.
TEST_F(TemplatePropagation, OnlyOpenDependantsWithTheRightKindOfCopyAreReached) {
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& p = Window(false, "P", "T");
  TRecordingObject& x = Object(t, "X");
  TRecordingObject& sameNameOtherKind = Object(p, "T_X", wotButton);
  EXPECT_EQ(Enter(x, oiiText, "neu"), srApplied);
  EXPECT_EQ(sameNameOtherKind.WText, "Text");

  // A page whose template is only recorded (its window is closed) has nothing to reach.
  Project.PageInfoList.Add("Zu").TemplateName = "T";
  // Only checks that the commit still succeeds when a page info entry names T but has no open
  // window.
  EXPECT_EQ(Enter(x, oiiText, "wieder"), srApplied);
}

// The text of a text-entry area and the options of a radio group have no setter: their dialogs'
// OK hands them on to the copies of open dependants, whose views are told.
TEST_F(TemplatePropagation, DialogValuesWithoutASetterReachTheCopies) {
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& p = Window(false, "P", "T");
  // Works like the fixture's Object, but accepts any component and always sets FromTemplateName to
  // "T".
  const auto place = [](TWHTMLWindow& w, std::unique_ptr<TWPageObject> object, const std::string& name) -> TWObject& {
    object->WName = name;
    if (name.find('_') != std::string::npos) {
      object->IsFromTemplate = true;
      object->FromTemplateName = "T";
    }
    return w.AddComponent(std::move(object));
  };
  auto& memo = static_cast<TWMemo&>(place(t, std::make_unique<TWMemo>(t, 0, 0, 100, 50), "Notiz"));
  auto& memoCopy = static_cast<TWMemo&>(place(p, std::make_unique<TWMemo>(p, 0, 0, 100, 50), "T_Notiz"));
  auto& group = static_cast<TWRadioGroup&>(place(t, std::make_unique<TWRadioGroup>(t, 0, 60, 100, 50), "Wahl"));
  auto& groupCopy = static_cast<TWRadioGroup&>(place(p, std::make_unique<TWRadioGroup>(p, 0, 60, 100, 50), "T_Wahl"));
  TChangeRecorder changed;
  Project.AddObserver(&changed);

  Project.ActPageObject = &t;
  Inspector.Fill(memo);
  // The CRLF line break reaches the copy unchanged.
  memo.TextEditDlgOk(Inspector, "Zeile eins\r\nZeile zwei");
  EXPECT_EQ(memoCopy.WText, "Zeile eins\r\nZeile zwei");
  // ChangedWith counts notices for one object and one row. Exactly one notice is expected for the
  // original and one for the copy.
  EXPECT_EQ(changed.ChangedWith(&memo, oiiText), 1) << "the design memo shows the text";
  EXPECT_EQ(changed.ChangedWith(&memoCopy, oiiText), 1);

  const std::vector<TWRadioGroupItem> options{{"Ja", "j", false, false}, {"Nein", "n", false, true}};
  Inspector.Fill(group);
  group.EditItemDlgOk(Inspector, options);
  EXPECT_EQ(groupCopy.WItems, options);
  // Index 1 is the place of the only option whose last flag is set.
  EXPECT_EQ(groupCopy.WItemIndex, 1);
  // WItemList holds only the captions, in option order.
  EXPECT_EQ(groupCopy.WItemList, (std::vector<std::string>{"Ja", "Nein"}));
  EXPECT_EQ(changed.ChangedWith(&groupCopy, oiiItems), 1);
  Project.RemoveObserver(&changed);
}

// The entries of a list box have no setter either: adding, moving and deleting them on a template
// makes the copy's entries anew after the original's, named with the copy's path, and an entry's
// text typed into the inspector reaches the copy's entry of that name.
TEST_F(TemplatePropagation, ListBoxEntriesReachTheCopies) {
  TWHTMLWindow& t = Window(true, "T");
  TWHTMLWindow& p = Window(false, "P", "T");
  // The list box keeps its default name, and the copy's name is built from it.
  auto& list = static_cast<TWListBox&>(t.AddComponent(std::make_unique<TWListBox>(t, 0, 0, 100, 50)));
  auto copyOwned = std::make_unique<TWListBox>(p, 0, 0, 100, 50);
  copyOwned->WName = "T_" + list.WName;
  copyOwned->IsFromTemplate = true;
  copyOwned->FromTemplateName = "T";
  auto& copy = static_cast<TWListBox&>(p.AddComponent(std::move(copyOwned)));
  auto& mine = p.AddComponent(std::make_unique<TRecordingObject>(p, wotLabel, "Eigen"));
  TChangeRecorder changed;
  Project.AddObserver(&changed);
  // Shows entries as "name=text" pairs separated by blanks, in list order.
  const auto entries = [](const TWListBox& box) {
    std::string text;
    for (const TWListBoxItem* item : box.WItems) text += (text.empty() ? "" : " ") + item->WName + "=" + item->WText;
    return text;
  };

  list.AddItem();
  list.AddItem();
  // New entries get the default names Eintrag1 and Eintrag2 with the name as their text. Their
  // copies get the prefix "T_".
  EXPECT_EQ(entries(copy), "T_Eintrag1=Eintrag1 T_Eintrag2=Eintrag2");
  EXPECT_GE(changed.ChangedWith(&copy, oiiItems), 1);
  // Sets the text of the second entry through the inspector, as a user would.
  Enter(*list.WItems[1], oiiText, "Fußball");
  // MoveItem(1, -1) moves the second entry up one place. The copy's entries are made anew in the
  // new order, so T_Eintrag2 comes first and carries the typed text.
  list.MoveItem(1, -1);
  EXPECT_EQ(entries(copy), "T_Eintrag2=Fußball T_Eintrag1=Eintrag1");
  for (const TWListBoxItem* item : copy.WItems) {
    EXPECT_TRUE(item->IsFromTemplate);
    EXPECT_EQ(item->FromTemplateName, "T");
    // Each copy entry that is made anew belongs to the copy box, not to the template's list.
    EXPECT_EQ(item->ListBox(), &copy);
  }
  // The copies stay before the page's own components.
  EXPECT_EQ(p.PageComponents.back().get(), &mine);

  // Deletes entry 0, which is Eintrag2 after the move.
  list.DeleteItem(0);
  EXPECT_EQ(entries(copy), "T_Eintrag1=Eintrag1");
  // Three components remain: the copy box, its one remaining entry and the label, so the copy
  // entries are counted among the page's components.
  EXPECT_EQ(p.PageComponents.size(), 3u);
  Project.RemoveObserver(&changed);
}
