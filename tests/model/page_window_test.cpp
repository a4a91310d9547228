/*
 * Drives page and template windows through the object inspector. It checks which rows a window
 * shows, how typed text is parsed and committed, how head texts combine along a template chain,
 * and how a change of template rebuilds the copied components. The fixture connects the project to
 * a recording UI port that says yes to every question and counts beeps, messages and questions.
 * Enter edits a value as a user would: make the window current, fill the inspector, select a row,
 * set the text, commit. TMemorySource hands out template windows and component lists from maps, so
 * composition runs without files. Each commit result (applied, ignored, undone, rejected) is
 * checked together with its effect on the windows and on the project's page and template records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/head_texts.h"
#include "core/model/html_window.h"
#include "core/model/object_inspector.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "core/model/template_chain.h"
#include "support/recording_ui_port.h"
#include "support/change_recorder.h"
#include "support/inspector_rows.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// A component a template source hands out: a name and nothing else.
class TPiece : public TWObject {
public:
  // The container flag picks the form kind, otherwise the label kind. Only a container exposes
  // IncludedComponents through IncludedList; any other piece returns null.
  explicit TPiece(std::string name, bool container = false) : TWObject(container ? wotForm : wotLabel) {
    WName = std::move(name);
    IsContainer = container;
  }
  std::vector<TWObject*> IncludedComponents;
  std::vector<TWObject*>* IncludedList() override { return IsContainer ? &IncludedComponents : nullptr; }
};

// Templates from memory: open ones are used as they are; closed ones are "read" from the
// windows in Files; components come from Pieces (name -> list of component names, a name
// ending in "/" is a container holding the names after it up to "/end").
class TMemorySource : public TTemplateSource {
public:
  // Only a reference to the project is kept, so the project must outlive the source.
  explicit TMemorySource(TPrjInfo& prjInfo) : PrjInfo(prjInfo) {}
  TPrjInfo& PrjInfo;
  std::map<std::string, std::vector<std::string>> Pieces;
  std::map<std::string, TColor> ClosedTemplateColors;  // closed, readable templates
  // SaveTemplate appends the names it receives here, in call order.
  std::vector<std::string> Saved;

  // A template is readable only when its name is a key of ClosedTemplateColors; any other name
  // returns null, which counts as a read failure. The new window is owned by `temporary`, and the
  // returned pointer is valid only while the caller keeps it. Name and title both get the record
  // name, so a composed title shows which templates were read, e.g. "CBA".
  TWHTMLTemplate* ReadTemplate(const TPageInfo& record, std::unique_ptr<TWHTMLWindow>& temporary) override {
    auto it = ClosedTemplateColors.find(record.Name);
    if (it == ClosedTemplateColors.end()) return nullptr;
    auto tmpl = std::make_unique<TWHTMLTemplate>(PrjInfo);
    tmpl->WName = record.Name;
    tmpl->WTitle = record.Name;
    tmpl->WBGColor = it->second;
    TWHTMLTemplate* result = tmpl.get();
    temporary = std::move(tmpl);
    return result;
  }
  // SaveTemplate reports success for every template, so a "yes" to a save question always
  // completes.
  bool SaveTemplate(TWHTMLTemplate& tmpl) override {
    Saved.push_back(tmpl.WName);
    return true;
  }
  // An unknown name gives nullopt, a read failure. A known name with an empty list gives an empty
  // vector: readable, with no components. Each piece after a name ending in "/" gets that
  // container as Parent until "/end". A second container before "/end" replaces the first, so
  // nesting is one level. The container's own IncludedComponents is left empty here.
  std::optional<std::vector<std::unique_ptr<TWObject>>> ReadComponents(const TPageInfo& record,
                                                                        TWHTMLWindow&) override {
    auto it = Pieces.find(record.Name);
    if (it == Pieces.end()) return std::nullopt;
    std::vector<std::unique_ptr<TWObject>> result;
    TWObject* container = nullptr;
    for (const std::string& name : it->second) {
      if (name == "/end") {
        container = nullptr;
        continue;
      }
      const bool isContainer = name.back() == '/';
      auto piece = std::make_unique<TPiece>(isContainer ? name.substr(0, name.size() - 1) : name, isContainer);
      piece->Parent = container;
      if (isContainer) container = piece.get();
      result.push_back(std::move(piece));
    }
    return result;
  }
};

class PageWindows : public ::testing::Test {
protected:
  void SetUp() override {
    // The port must be set before any action that asks, beeps or reports.
    Project.UiPort = &Ui;
    Ui.Answer = TMsgAnswer::Yes;  // every question is agreed to
  }

  // Each helper adds the open window and its name record together, because name checks, pick lists
  // and chains look at the records.
  TWHTMLPage& NewPage(const std::string& name, const std::string& templateName = {}) {
    auto& page = static_cast<TWHTMLPage&>(Project.PageList.Add(std::make_unique<TWHTMLPage>(Project)));
    page.WName = name;
    page.WTemplateName = templateName;
    Project.PageInfoList.Add(name).TemplateName = templateName;
    return page;
  }
  TWHTMLTemplate& NewTemplate(const std::string& name, const std::string& templateName = {}) {
    auto& tmpl = static_cast<TWHTMLTemplate&>(Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project)));
    tmpl.WName = name;
    tmpl.WTemplateName = templateName;
    Project.TemplateInfoList.Add(name).TemplateName = templateName;
    return tmpl;
  }
  // A template record without an open window.
  void TemplateRecord(const std::string& name, const std::string& templateName = {}) {
    // The record's file name, name plus ".ttp", is what composition messages list for templates
    // that could not be read.
    Project.TemplateInfoList.Add(name, name + ".ttp").TemplateName = templateName;
  }

  // Shows `window` in the inspector as the window being edited and commits `text` into `id`.
  TSetResult Enter(TWHTMLWindow& window, TObjectInspectorItem id, const std::string& text) {
    // The window must be marked current first, because some rows accept an edit only for the
    // window being edited (see the template row of a page below).
    Project.ActPageObject = &window;
    // The inspector is refilled only when it shows another object.
    if (Inspector.Object() != &window) Inspector.Fill(window);
    // Only EXPECT is used here, so a missing row is reported and the commit still runs.
    EXPECT_TRUE(Inspector.SelectRow(id)) << "no row " << id;
    Inspector.SetCurrentValue(text);
    return Inspector.Commit();
  }
  std::string RowValue(TObjectInspectorItem id) {
    const TWObjectinspectorItem* row = Inspector.FindRow(id);
    // "<no row>" keeps a missing row apart from a row whose value is empty.
    return row ? row->Value : "<no row>";
  }

  // Declaration order matters: Project is built from ProgInfo, and Inspector from Ui, so each must
  // come after what it uses.
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;
  TObjectInspector Inspector{&Ui};
};

// In ordinal order, from IndexingRow: Ja sets follow and index, Nein sets neither, "Nur aktuelle
// Seite" sets index only, "Nur Folgeseiten" sets follow only.
const std::vector<std::string> Robots{"Ja", "Nein", "Nur aktuelle Seite", "Nur Folgeseiten"};
// Same order as PassModeCaptionList, so index i is pass mode i.
const std::vector<std::string> PassModes{"davor", "danach", "Voreinstellung", "ersetzen"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Fields and rows

TEST_F(PageWindows, Defaults) {
  // A page created directly starts as a container with no parent, marked modified and hidden in
  // design mode. 86400 s is one day.
  TWHTMLPage page(Project);
  EXPECT_EQ(page.WOType, wotPage);
  EXPECT_EQ(page.DefaultName, "Seite");
  EXPECT_EQ(page.WName, "Startseite");
  EXPECT_TRUE(page.IsContainer);
  EXPECT_EQ(page.Parent, nullptr);
  EXPECT_TRUE(page.Modified);
  EXPECT_FALSE(page.WDesignModeVisible);
  EXPECT_EQ(page.WTitle, "Meine Homepage");
  EXPECT_EQ(page.WExpireSeconds, 86400u);
  EXPECT_EQ(page.WRefreshSeconds, 0u);
  EXPECT_EQ(page.WRobots, Robots);
  EXPECT_TRUE(page.WRobotsFollow && page.WRobotsIndex);
  EXPECT_EQ(page.WBGColor, 0x00FFFFFF);
  EXPECT_EQ(page.WTextColor, 0);
  EXPECT_EQ(page.WTitlePrevPassMode, TTextPropertyPassMode::before_text);
  EXPECT_EQ(page.WKeywordsPrevPassMode, TTextPropertyPassMode::before_text);
  // The data menu list starts with one entry, whose empty name means "no item".
  ASSERT_EQ(page.WDataMenuItemList.size(), 1u);
  EXPECT_EQ(page.WDataMenuItemList[0].first, "");
  EXPECT_EQ(page.WDataMenuItem, nullptr);

  // A template differs in kind, default name and the pass mode pick list; its own pass modes start
  // at before_text.
  TWHTMLTemplate tmpl(Project);
  EXPECT_EQ(tmpl.WOType, wotTemplate);
  EXPECT_EQ(tmpl.DefaultName, "Vorlage");
  EXPECT_EQ(tmpl.WName, "Vorlage1");
  EXPECT_EQ(tmpl.WPassModeList, PassModes);
  EXPECT_EQ(tmpl.WTitlePassMode, TTextPropertyPassMode::before_text);
  EXPECT_EQ(tmpl.WKeywordsPassMode, TTextPropertyPassMode::before_text);
}

// Rows come sorted by caption. The template pick list is an empty entry plus the project's
// template records only. The page's own template "Fremd" has no record, so the row shows empty.
// Index off with follow on shows "Nur Folgeseiten". Colours show as padded hex plus a colour name.
TEST_F(PageWindows, RowsOfAPage) {
  TemplateRecord("Basis");
  TemplateRecord("Zweite");
  TWHTMLPage& page = NewPage("Startseite", "Fremd");  // a template the project does not hold
  page.WKeywords = {"a", "b"};
  page.WRobotsIndex = false;
  Inspector.Fill(page);
  ExpectRows(Inspector, {
      {"Autor", oiiAutor, "", false, esSimple, {}},
      {"Beschreibung", oiiDescription, "", false, esSimple, {}},
      {"Cache-Zeit", oiiExpireSeconds, "1 Tage", true, esSimple, {}, vekTimeUnits},
      {"Datenmenü", oiiDataMenuItem, "", true, esPickList, {""}},
      {"Hintergrundfarbe", oiiBGColor, "       FFFFFF White", true, esSimple, {}, vekColorBox},
      {"Indizierung", oiiRobots, "Nur Folgeseiten", true, esPickList, Robots},
      {"Name", oiiName, "Startseite", false, esSimple, {}},
      {"Schlagwörter", oiiKeywords, "a, b", true, esEllipsis, {}},
      {"Textfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
      {"Titel", oiiTitel, "Meine Homepage", false, esSimple, {}},
      {"Vorlage", oiiTemplateName, "", true, esPickList, {"", "Basis", "Zweite"}},
  });
  // Filling also stores the pick list on the page itself.
  EXPECT_EQ(page.WTemplateNameList, (std::vector<std::string>{"", "Basis", "Zweite"}));

  page.WTemplateName = "Zweite";
  // Once the page's template is in the list, the row shows it.
  Inspector.Fill(page);
  EXPECT_EQ(RowValue(oiiTemplateName), "Zweite");
}

// The name row is read-only while another record names this template as its template (S uses T).
// The template pick list leaves out the template itself and all templates depending on it,
// directly or through others (S, and R via S), so no cycle can be picked. Pass mode rows appear
// only for templates.
TEST_F(PageWindows, RowsOfATemplate) {
  // T <- S <- R; U <- T; the template shown is T.
  TWHTMLTemplate& t = NewTemplate("T");
  TemplateRecord("S", "T");
  TemplateRecord("A");
  TemplateRecord("R", "S");
  TemplateRecord("Z");
  t.WTitlePassMode = TTextPropertyPassMode::replace_text;
  t.WKeywordsPassMode = TTextPropertyPassMode::default_text;
  Inspector.Fill(t);
  ExpectRows(Inspector, {
      {"Autor", oiiAutor, "", false, esSimple, {}},
      {"Autor-Weitergabemodus", oiiAuthorPassMode, "davor", true, esPickList, PassModes},
      {"Beschreibung", oiiDescription, "", false, esSimple, {}},
      {"Beschreibung-Weitergabemodus", oiiDescriptionPassMode, "davor", true, esPickList, PassModes},
      {"Cache-Zeit", oiiExpireSeconds, "1 Tage", true, esSimple, {}, vekTimeUnits},
      {"Datenmenü", oiiDataMenuItem, "", true, esPickList, {""}},
      {"Hintergrundfarbe", oiiBGColor, "       FFFFFF White", true, esSimple, {}, vekColorBox},
      {"Indizierung", oiiRobots, "Ja", true, esPickList, Robots},
      {"Name", oiiName, "T", true, esSimple, {}},  // S uses T
      {"Schlagwörter", oiiKeywords, "", true, esEllipsis, {}},
      {"Schlagwörter-Weitergabemodus", oiiKeywordsPassMode, "Voreinstellung", true, esPickList, PassModes},
      {"Textfarbe", oiiTextColor, "       000000 Black", true, esSimple, {}, vekColorBox},
      {"Titel", oiiTitel, "Meine Homepage", false, esSimple, {}},
      {"Titel-Weitergabemodus", oiiTitlePassMode, "ersetzen", true, esPickList, PassModes},
      {"Vorlage", oiiTemplateName, "", true, esPickList, {"", "A", "Z"}},  // not itself, S or R
  });

  // Z is opened as a window without a record. Its pick list holds every record in record order,
  // leaving out only Z itself.
  TWHTMLTemplate& z = static_cast<TWHTMLTemplate&>(Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project)));
  z.WName = "Z";
  Inspector.Fill(z);
  EXPECT_FALSE(Inspector.FindRow(oiiName)->ReadOnly);  // nobody uses Z
  EXPECT_EQ(Inspector.FindRow(oiiTemplateName)->PickList, (std::vector<std::string>{"", "T", "S", "A", "R"}));
}

// Filling replaces each stored pick name with the current WName of its object. "Alt" becomes "Neu"
// in the row and in WDataMenuItemList itself.
TEST_F(PageWindows, DataMenuRowShowsTheCurrentNamesOfItsObjects) {
  TWHTMLPage& page = NewPage("Startseite");
  TWObject item(wotDataMenuItem);
  item.WName = "Neu";
  page.WDataMenuItemList.push_back({"Alt", &item});
  page.WDataMenuItem = &item;
  Inspector.Fill(page);
  EXPECT_EQ(RowValue(oiiDataMenuItem), "Neu");
  EXPECT_EQ(Inspector.FindRow(oiiDataMenuItem)->PickList, (std::vector<std::string>{"", "Neu"}));
  EXPECT_EQ(page.WDataMenuItemList[1].first, "Neu");
}

// ---------------------------------------------------------------------------------------------
// Value rules

TEST(CacheTime, TextShowsTheLargestUnitThatDividesExactly) {
  // The largest unit that divides exactly is used, with the year fixed at 365 days (31536000 s).
  // 90000 s is not whole days, so it shows 25 hours. 31622400 s is 366 days, not a year. 31536001
  // s falls back to seconds. 0 is divisible by every unit, so it shows in years. The unit word is
  // always plural.
  const std::vector<std::pair<std::uint32_t, std::string>> cases{
      {0, "0 Jahre"},          {90, "90 Sekunden"},      {7200, "2 Stunden"},  {31536000, "1 Jahre"},
      {60, "1 Minuten"},       {3660, "61 Minuten"},     {86400, "1 Tage"},    {90000, "25 Stunden"},
      {63072000, "2 Jahre"},   {31536001, "31536001 Sekunden"}, {31622400, "366 Tage"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(CacheTimeText(seconds), text) << seconds;
}

TEST(CacheTime, TextIsReadByNumberAndTheFirstThreeLettersOfTheUnit) {
  // The number comes first, then a unit matched on its first three letters only, case-sensitively:
  // "Stundenlang" counts as hours and "minuten" fails. Blanks around the parts are allowed.
  // Missing or unknown units, signs, decimal commas and totals over 32 bits give nullopt. 200
  // years is 6307200000 s, past 4294967295.
  const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases{
      {"30 Minuten", 1800},     {"1 Stunde", 3600},         {"1 Tag", 86400},
      {"2 Jahre", 63072000},    {"5 Sekunden", 5},          {"1 Sekunde", 1},
      {"0 Jahre", 0},           {"  7   Tage  ", 604800},   {"3 Stundenlang", 10800},
      {"90", std::nullopt},     {"abc", std::nullopt},      {"5 Wochen", std::nullopt},
      {"-5 Minuten", std::nullopt}, {"1,5 Stunden", std::nullopt}, {"5 minuten", std::nullopt},
      {"200 Jahre", std::nullopt},  {"4294967296 Sekunden", std::nullopt}, {"", std::nullopt},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(ParseCacheTimeText(text), seconds) << text;
}

TEST_F(PageWindows, CacheTimeRow) {
  TWHTMLPage& page = NewPage("Startseite");
  Project.SetModified(&page, false);
  // The row is rewritten in the canonical form, so "1 Stunde" shows as "1 Stunden".
  EXPECT_EQ(Enter(page, oiiExpireSeconds, "1 Stunde"), srApplied);
  EXPECT_EQ(page.WExpireSeconds, 3600u);
  EXPECT_EQ(RowValue(oiiExpireSeconds), "1 Stunden");
  EXPECT_FALSE(page.Modified);  // the edit that makes a change marks the window (core/edits)

  Project.SetModified(&page, false);
  // 60 minutes parse to the 3600 s already stored, so nothing changes.
  EXPECT_EQ(Enter(page, oiiExpireSeconds, "60 Minuten"), srIgnored);  // the same time
  EXPECT_FALSE(page.Modified);
  // Unreadable text is undone silently: the value and the row text go back, with no beep.
  EXPECT_EQ(Enter(page, oiiExpireSeconds, "bald"), srUndone);
  EXPECT_EQ(page.WExpireSeconds, 3600u);
  EXPECT_EQ(RowValue(oiiExpireSeconds), "1 Stunden");
  EXPECT_EQ(Ui.Beeps, 0);
}

TEST_F(PageWindows, IndexingRow) {
  TWHTMLPage& page = NewPage("Startseite");
  struct TCase {
    std::string text;
    bool follow, index;
    std::string shown;
  };
  const std::vector<TCase> cases{
      {"Nein", false, false, "Nein"},
      {"Nur Folgeseiten", true, false, "Nur Folgeseiten"},
      {"Nur aktuelle Seite", false, true, "Nur aktuelle Seite"},
      {"Ja", true, true, "Ja"},
      {"vielleicht", false, false, "Nein"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text);
    // The commit result is not checked here, because the unknown text "vielleicht" still ends with
    // both flags cleared and shown as "Nein".
    Enter(page, oiiRobots, c.text);
    EXPECT_EQ(page.WRobotsFollow, c.follow);
    EXPECT_EQ(page.WRobotsIndex, c.index);
    EXPECT_EQ(RowValue(oiiRobots), c.shown);
  }
}

TEST_F(PageWindows, ColourRows) {
  TWHTMLPage& page = NewPage("Startseite");
  // Leading blanks and bare hex are accepted. The text is read as RRGGBB but stored with red in
  // the lowest byte, so "ff0000" gives 0x000000FF.
  EXPECT_EQ(Enter(page, oiiBGColor, "  ff0000"), srApplied);
  EXPECT_EQ(page.WBGColor, 0x000000FF);
  EXPECT_EQ(RowValue(oiiBGColor), "       FF0000 Red");
  // The shown form, with padding and colour name, parses back as well.
  EXPECT_EQ(Enter(page, oiiTextColor, "       0000FF Blue"), srApplied);
  EXPECT_EQ(page.WTextColor, 0x00FF0000);
  // Unreadable colour text is still applied, and stores -1.
  EXPECT_EQ(Enter(page, oiiTextColor, "xyz"), srApplied);
  EXPECT_EQ(page.WTextColor, -1);
}

TEST_F(PageWindows, KeywordsAreSeparatedByCommasAndBlanks) {
  TWHTMLPage& page = NewPage("Startseite");
  // Commas and blanks both separate keywords and empty pieces are dropped, so "a, b c" gives
  // three. The row joins them again with ", ".
  EXPECT_EQ(Enter(page, oiiKeywords, "a, b c"), srApplied);
  EXPECT_EQ(page.WKeywords, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(RowValue(oiiKeywords), "a, b, c");
  EXPECT_EQ(Enter(page, oiiKeywords, "Haus,Garten"), srApplied);
  EXPECT_EQ(page.WKeywords, (std::vector<std::string>{"Haus", "Garten"}));
  EXPECT_EQ(Enter(page, oiiKeywords, ""), srApplied);
  EXPECT_TRUE(page.WKeywords.empty());
}

TEST_F(PageWindows, HeadTextsOfTheWindowBeingEdited) {
  TWHTMLPage& page = NewPage("Startseite");
  Project.SetModified(&page, false);
  // All three head texts of a page are plain text rows. As with the cache time, a commit does not
  // set Modified.
  EXPECT_EQ(Enter(page, oiiTitel, "Kontakt"), srApplied);
  EXPECT_EQ(Enter(page, oiiDescription, "Wie man uns erreicht"), srApplied);
  EXPECT_EQ(Enter(page, oiiAutor, "Ich"), srApplied);
  EXPECT_EQ(page.WTitle, "Kontakt");
  EXPECT_EQ(page.WDescription, "Wie man uns erreicht");
  EXPECT_EQ(page.WAuthor, "Ich");
  EXPECT_FALSE(page.Modified);
  Project.SetModified(&page, false);
  // Entering the current title again gives srIgnored.
  EXPECT_EQ(Enter(page, oiiTitel, "Kontakt"), srIgnored);
  EXPECT_FALSE(page.Modified);
}

// A page name must differ from every other page and from the page's own components. From the
// cases, a leading digit, an underscore and an empty name are also rejected. Each rejection beeps
// once. Template names do not count, so "Basis" is accepted.
TEST_F(PageWindows, RenamingAPage) {
  TWHTMLPage& page = NewPage("Startseite");
  NewPage("Impressum");
  TemplateRecord("Basis");
  TWObject& label = page.AddComponent(std::make_unique<TWObject>(wotLabel));
  label.WName = "Textfeld1";

  struct TCase {
    std::string name;
    TSetResult result;
  };
  const std::vector<TCase> cases{
      {"Impressum", srRejected},  // another page
      {"Textfeld1", srRejected},  // a component of the page
      {"1Seite", srRejected},     {"Neue_Seite", srRejected}, {"", srRejected},
      {"Startseite", srIgnored},  // unchanged
      {"Basis", srApplied},       // templates are another name space
  };
  int beeps = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Enter(page, oiiName, c.name), c.result);
    if (c.result == srRejected) {
      EXPECT_EQ(Ui.Beeps, ++beeps);
    }
  }
  EXPECT_EQ(page.WName, "Basis");
  EXPECT_EQ(RowValue(oiiName), "Basis");
  // After the rename, the window, the page list lookup and the record all carry the new name, and
  // the record keeps index 0.
  EXPECT_EQ(Project.PageList.Find("Basis"), &page);
  EXPECT_EQ(Project.PageInfoList.IndexOfName("Basis"), 0);
  EXPECT_EQ(Project.PageInfoList.IndexOfName("Startseite"), -1);
}

TEST_F(PageWindows, RenamingATemplate) {
  TWHTMLTemplate& t = NewTemplate("T");
  NewTemplate("Andere");
  TWObject& label = t.AddComponent(std::make_unique<TWObject>(wotLabel));
  label.WName = "Textfeld1";

  // For a template the same bad names are undone, with no beep and no message, and the row shows
  // "T" again.
  for (const std::string name : {"Andere", "Textfeld1", "1T", "T_2"}) {
    EXPECT_EQ(Enter(t, oiiName, name), srUndone) << name;
    EXPECT_EQ(RowValue(oiiName), "T");
  }
  EXPECT_EQ(Ui.Beeps, 0);
  EXPECT_TRUE(Ui.Messages.empty());

  EXPECT_EQ(Enter(t, oiiName, "Startseite"), srApplied);  // pages are another name space
  EXPECT_EQ(Project.TemplateInfoList.IndexOfName("Startseite"), 0);
  EXPECT_EQ(Project.TemplateList.Find("Startseite"), &t);

  // Renaming is refused while a page or template record names this template as its template. A
  // page user is reported as "für Seite", a template user as "für andere Vorlage".
  Project.PageInfoList.Add("Seite").TemplateName = "Startseite";
  EXPECT_EQ(Enter(t, oiiName, "Basis"), srUndone);
  Project.PageInfoList.Clear();
  Project.TemplateInfoList.Add("Unter").TemplateName = "Startseite";
  EXPECT_EQ(Enter(t, oiiName, "Basis"), srUndone);
  EXPECT_EQ(Ui.Messages, (std::vector<std::string>{"Vorlage wird bereits für Seite verwendet!",
                                                   "Vorlage wird bereits für andere Vorlage verwendet!"}));
  EXPECT_EQ(t.WName, "Startseite");
}

// ---------------------------------------------------------------------------------------------
// Head texts

TEST(HeadTexts, CombineByPassMode) {
  using M = TTextPropertyPassMode;
  // CombineText(mode, inherited, own): before_text gives inherited+own and after_text gives
  // own+inherited. default_text gives own, or inherited when own is empty. replace_text gives
  // inherited alone.
  struct TCase {
    M mode;
    std::string inh, own, text;
  };
  const std::vector<TCase> cases{
      {M::before_text, "Firma", "Kontakt", "FirmaKontakt"}, {M::after_text, "Firma", "Kontakt", "KontaktFirma"},
      {M::default_text, "Firma", "Kontakt", "Kontakt"},     {M::default_text, "Firma", "", "Firma"},
      {M::replace_text, "Firma", "Kontakt", "Firma"},       {M::before_text, "", "Kontakt", "Kontakt"},
  };
  for (const TCase& c : cases) EXPECT_EQ(CombineText(c.mode, c.inh, c.own), c.text);

  const std::vector<std::string> inh{"a", "b"}, own{"c"}, none;
  // CombineList applies the same four rules to lists, concatenating instead of joining strings.
  EXPECT_EQ(CombineList(M::before_text, inh, own), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(CombineList(M::after_text, inh, own), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(CombineList(M::default_text, inh, own), own);
  EXPECT_EQ(CombineList(M::default_text, inh, none), inh);
  EXPECT_EQ(CombineList(M::replace_text, inh, own), inh);
}

TEST_F(PageWindows, EffectiveTextsNeedATemplate) {
  TWHTMLPage& page = NewPage("Startseite");
  page.WTitle = "Kontakt";
  page.WTitlePrevRealText = "Firma";
  page.WKeywords = {"b"};
  page.WKeywordsPrevRealList = {"a"};
  // With no template name the inherited part is ignored, so only the own text counts.
  EXPECT_EQ(EffectiveTitle(page), "Kontakt");
  EXPECT_EQ(EffectiveKeywords(page), std::vector<std::string>{"b"});
  page.WTemplateName = "T";
  // With any template name set, the inherited text combines by the page's previous pass mode, here
  // before_text: "Firma"+"Kontakt".
  EXPECT_EQ(EffectiveTitle(page), "FirmaKontakt");
  EXPECT_EQ(EffectiveKeywords(page), (std::vector<std::string>{"a", "b"}));
  page.WAuthorPrevPassMode = TTextPropertyPassMode::after_text;
  page.WAuthor = "Ich";
  page.WAuthorPrevRealText = "Wir";
  // after_text puts the own text first: "Ich"+"Wir".
  EXPECT_EQ(EffectiveAuthor(page), "IchWir");
  page.WDescriptionPrevPassMode = TTextPropertyPassMode::replace_text;
  page.WDescription = "eigene";
  page.WDescriptionPrevRealtext = "geerbte";
  // replace_text shows only the inherited description.
  EXPECT_EQ(EffectiveDescription(page), "geerbte");
}

// Page -> S -> T with T's title passed by "Voreinstellung" and S's own title empty.
TEST_F(PageWindows, ComposingFoldsTheChainFromTheRoot) {
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLTemplate& s = NewTemplate("S", "T");
  TWHTMLPage& page = NewPage("Startseite", "S");
  t.WTitle = "Firma";
  t.WTitlePassMode = TTextPropertyPassMode::default_text;
  s.WTitle = "";
  s.WTitlePassMode = TTextPropertyPassMode::after_text;
  t.WKeywords = {"t"};
  s.WKeywords = {"s"};
  t.WAuthor = "A";
  s.WAuthor = "B";
  s.WAuthorPassMode = TTextPropertyPassMode::replace_text;
  page.WTitle = "Kontakt";

  // The fold runs from the root down. At each step the upper template's pass mode combines its
  // result with the lower template's own text. The nearest template's own mode becomes the page's
  // previous pass mode. Title: T's default_text with S's empty title gives "Firma", and S's
  // after_text gives "KontaktFirma" for the page. Author: T's before_text gives "AB", and S's
  // replace_text leaves "AB".
  ComposeFromTemplateChain(page, nullptr, false);
  EXPECT_EQ(page.WTitlePrevRealText, "Firma");
  EXPECT_EQ(page.WTitlePrevPassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(EffectiveTitle(page), "KontaktFirma");
  EXPECT_EQ(page.WKeywordsPrevRealList, (std::vector<std::string>{"t", "s"}));
  EXPECT_EQ(page.WAuthorPrevRealText, "AB");
  EXPECT_EQ(page.WAuthorPrevPassMode, TTextPropertyPassMode::replace_text);
  EXPECT_EQ(EffectiveAuthor(page), "AB");
  EXPECT_EQ(page.WBGColor, 0x00FFFFFF);  // a plain load keeps the page properties
  EXPECT_TRUE(Ui.Messages.empty());
}

// ---------------------------------------------------------------------------------------------
// Chains

TEST_F(PageWindows, TemplateChainsAndPaths) {
  // The chain follows template records upward from the given name. It stops at a repeated name (a
  // self-reference, Kreis1 and Kreis2) or at a template without a record (Lose names Fehlt). A
  // name without a record still forms a chain of itself, and an empty name gives none.
  TemplateRecord("T");
  TemplateRecord("S", "T");
  TemplateRecord("R", "S");
  TemplateRecord("Selbst", "Selbst");
  TemplateRecord("Kreis1", "Kreis2");
  TemplateRecord("Kreis2", "Kreis1");
  TemplateRecord("Lose", "Fehlt");
  EXPECT_EQ(TemplateChain(Project, "R"), (std::vector<std::string>{"R", "S", "T"}));
  EXPECT_EQ(TemplateChain(Project, "Selbst"), std::vector<std::string>{"Selbst"});
  EXPECT_EQ(TemplateChain(Project, "Kreis1"), (std::vector<std::string>{"Kreis1", "Kreis2"}));
  EXPECT_EQ(TemplateChain(Project, "Lose"), std::vector<std::string>{"Lose"});
  EXPECT_EQ(TemplateChain(Project, "Fehlt"), std::vector<std::string>{"Fehlt"});
  EXPECT_TRUE(TemplateChain(Project, "").empty());

  TWHTMLPage& page = NewPage("Startseite", "R");
  // GetPrevPath joins the chain from the given template down to the page's direct template with
  // "_". T gives T_S_R, and a page without a template gives "".
  EXPECT_EQ(page.GetPrevPath("T"), "T_S_R");
  EXPECT_EQ(page.GetPrevPath("S"), "S_R");
  EXPECT_EQ(page.GetPrevPath("R"), "R");
  page.WTemplateName.clear();
  EXPECT_EQ(page.GetPrevPath("T"), "");
}

TEST_F(PageWindows, SuccessorsAndOpenDependants) {
  // Records in this order: T, S(T), R(S), U(T), V, W(R); open: templates U, S, R, V;
  // pages P1(R), P2(T), P3(V), P4(U).
  TemplateRecord("T");
  TemplateRecord("S", "T");
  TemplateRecord("R", "S");
  TemplateRecord("U", "T");
  TemplateRecord("V");
  TemplateRecord("W", "R");
  auto open = [this](const std::string& name, const std::string& templateName) -> TWHTMLWindow& {
    auto& w = Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(Project));
    w.WName = name;
    w.WTemplateName = templateName;
    return w;
  };
  TWHTMLWindow& u = open("U", "T");
  TWHTMLWindow& s = open("S", "T");
  TWHTMLWindow& r = open("R", "S");
  open("V", "");
  // t is created outside TemplateList, so it counts as a window named T but not as an open
  // template.
  TWHTMLTemplate t(Project);
  t.WName = "T";
  TWHTMLPage& p1 = NewPage("P1", "R");
  TWHTMLPage& p2 = NewPage("P2", "T");
  NewPage("P3", "V");
  TWHTMLPage& p4 = NewPage("P4", "U");

  // Every record depending on T directly or indirectly is listed, nearest first: S and U, then R
  // through S, then W through R.
  EXPECT_EQ(t.GetSuccessorTemplates(), (std::vector<std::string>{"S", "U", "R", "W"}));
  // Open templates come first in TemplateList order, then pages in page order. Each is included
  // only when its chain reaches T, which leaves out V and P3.
  EXPECT_EQ(t.GetOpenDependentTemplatesAndPages(), (std::vector<TWHTMLWindow*>{&u, &s, &r, &p1, &p2, &p4}));
  EXPECT_TRUE(static_cast<TWHTMLTemplate&>(r).GetSuccessorTemplates() == std::vector<std::string>{"W"});

  // A damaged project with a cycle ends.
  Project.TemplateInfoList.Find("T")->TemplateName = "R";
  // With a cycle through T the walk still ends, with the same list and without T itself.
  EXPECT_EQ(t.GetSuccessorTemplates(), (std::vector<std::string>{"S", "U", "R", "W"}));
}

// ---------------------------------------------------------------------------------------------
// Changing the template

TEST_F(PageWindows, ChangingTheTemplateReplacesTheCopies) {
  TMemorySource source(Project);
  Project.TemplateSource = &source;
  TWHTMLTemplate& alt = NewTemplate("Alt");
  TWHTMLTemplate& neu = NewTemplate("Neu");
  neu.WBGColor = 0x00112233;
  neu.WTextColor = 0x00445566;
  neu.WExpireSeconds = 60;
  neu.WRobotsIndex = false;
  neu.WTitle = "Neu: ";
  TWHTMLPage& page = NewPage("Startseite", "Alt");
  (void)alt;

  // A hand-made copy of the old template and an own component.
  auto copy = std::make_unique<TPiece>("Alt_Textfeld1");
  copy->IsFromTemplate = true;
  page.AddComponent(std::move(copy));
  TWObject& own = page.AddComponent(std::make_unique<TPiece>("Textfeld1"));
  source.Pieces["Neu"] = {"Bild1", "Formular1/", "Eingabefeld1", "/end", "Textfeld1"};
  Project.SetModified(&page, false);

  // The copies of the old template (IsFromTemplate) are removed and the own component stays. The
  // new template's pieces come in with the prefix "Neu_", marked as copies, ahead of the own
  // component. The prefix keeps "Neu_Textfeld1" apart from the own "Textfeld1".
  EXPECT_EQ(Enter(page, oiiTemplateName, "Neu"), srApplied);
  EXPECT_EQ(page.WTemplateName, "Neu");
  EXPECT_EQ(Project.PageInfoList.Find("Startseite")->TemplateName, "Neu");
  std::vector<std::string> names;
  for (const auto& c : page.PageComponents) names.push_back(c->WName + (c->IsFromTemplate ? "*" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"Neu_Bild1*", "Neu_Formular1*", "Neu_Eingabefeld1*",
                                             "Neu_Textfeld1*", "Textfeld1"}));
  TWObject* form = page.GetPageComponent("Neu_Formular1");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(page.GetPageComponent("Neu_Eingabefeld1")->Parent, form);
  // IncludedComponents holds only top-level objects: the own component first, then the top-level
  // copies. Eingabefeld1 belongs to the form and is left out.
  EXPECT_EQ(page.IncludedComponents, (std::vector<TWObject*>{&own, page.GetPageComponent("Neu_Bild1"), form,
                                                             page.GetPageComponent("Neu_Textfeld1")}));
  // The direct template's page properties are taken over, and its head texts inherited.
  EXPECT_EQ(page.WBGColor, 0x00112233);
  EXPECT_EQ(page.WTextColor, 0x00445566);
  EXPECT_EQ(page.WExpireSeconds, 60u);
  EXPECT_TRUE(page.WRobotsFollow);
  EXPECT_FALSE(page.WRobotsIndex);
  // 0x00112233 shows as "332211" with no colour name after it.
  EXPECT_EQ(RowValue(oiiBGColor), "       332211");
  EXPECT_EQ(EffectiveTitle(page), "Neu: Meine Homepage");
  // As with other commits, Modified is left unset.
  EXPECT_FALSE(page.Modified);

  // No template: the copies go, the own component stays.
  EXPECT_EQ(Enter(page, oiiTemplateName, ""), srApplied);
  // Choosing no template removes every copy.
  ASSERT_EQ(page.PageComponents.size(), 1u);
  EXPECT_EQ(page.PageComponents[0].get(), &own);
  EXPECT_EQ(Project.PageInfoList.Find("Startseite")->TemplateName, "");
}

TEST_F(PageWindows, ChangingATemplatesTemplateRecomposesItsOpenDependants) {
  TMemorySource source(Project);
  Project.TemplateSource = &source;
  NewTemplate("Basis");
  TWHTMLTemplate& mitte = NewTemplate("Mitte");
  TWHTMLPage& page = NewPage("Startseite", "Mitte");
  source.Pieces["Basis"] = {"Bild1"};
  source.Pieces["Mitte"] = {"Textfeld1"};
  // A page composed through Mitte copies Mitte's piece with the prefix "Mitte_".
  ComposeFromTemplateChain(page, &source, false);
  ASSERT_EQ(page.PageComponents.size(), 1u);
  EXPECT_EQ(page.PageComponents[0]->WName, "Mitte_Textfeld1");

  // Mitte itself gets Basis's piece with "Basis_". Its open dependant page gets Basis's piece
  // prefixed with the path from Basis down, "Basis_Mitte_", while its copy from Mitte stays.
  EXPECT_EQ(Enter(mitte, oiiTemplateName, "Basis"), srApplied);
  EXPECT_EQ(mitte.PageComponents.size(), 1u);
  EXPECT_EQ(mitte.PageComponents[0]->WName, "Basis_Bild1");
  std::vector<std::string> names;
  for (const auto& c : page.PageComponents) names.push_back(c->WName);
  EXPECT_EQ(names, (std::vector<std::string>{"Basis_Mitte_Bild1", "Mitte_Textfeld1"}));

  // A template cannot use itself or a template that depends on it.
  EXPECT_EQ(Enter(mitte, oiiTemplateName, "Mitte"), srUndone);
  // Unten depends on Mitte, so choosing it would close a cycle; it is undone like choosing Mitte
  // itself.
  NewTemplate("Unten", "Mitte");
  EXPECT_EQ(Enter(mitte, oiiTemplateName, "Unten"), srUndone);
  EXPECT_EQ(mitte.WTemplateName, "Basis");

  // "Vorlage" of a page is taken only from the window being edited.
  EXPECT_EQ(page.SetValue("Basis", oiiTemplateName, mitte), srIgnored);
  // The page's template stays "Mitte", because SetValue received another window as the one being
  // edited.
  EXPECT_EQ(page.WTemplateName, "Mitte");
}

TEST_F(PageWindows, CompositionMessages) {
  TMemorySource source(Project);
  TWHTMLPage& page = NewPage("Startseite", "Fehlt");
  // The source is passed in but not set on the project. Fehlt has no record, so the single-failure
  // message names the template, not a file.
  ComposeFromTemplateChain(page, &source, false);
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Vorlage Fehlt konnte für Seite Startseite nicht geladen werden!"});

  // A chain of three closed templates of which two cannot be read.
  Ui.Messages.clear();
  TemplateRecord("A", "B");
  TemplateRecord("B", "C");
  TemplateRecord("C");
  source.ClosedTemplateColors["B"] = 0x00ABCDEF;
  source.Pieces["B"] = {"Bild1"};
  page.WTemplateName = "A";
  // Only B is readable. Composition goes on with it: B's piece gets the prefix B_A and the
  // inherited title is "B". Several failures are listed by file name, from the root down,
  // separated by CRLF.
  ComposeFromTemplateChain(page, &source, true);
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Folgende Vorlagen konnten für Seite Startseite nicht geladen "
                                                  "werden:\r\nC.ttp\r\nA.ttp"});
  ASSERT_EQ(page.PageComponents.size(), 1u);
  EXPECT_EQ(page.PageComponents[0]->WName, "B_A_Bild1");
  EXPECT_EQ(page.WTitlePrevRealText, "B");
  // Page properties come only from the direct template, and A could not be read here.
  EXPECT_EQ(page.WBGColor, 0x00FFFFFF);  // only the direct template's properties are taken over

  Ui.Messages.clear();
  source.ClosedTemplateColors["A"] = 0x00010203;
  // C's window is now readable, but Pieces has no entry for C, so reading its components fails. C
  // is still reported, in the single-failure form with its file name.
  source.ClosedTemplateColors["C"] = 0;
  source.Pieces["A"] = {};
  // The old copy is deleted first, so exactly the recomposed set is checked.
  page.DeleteComponent(page.PageComponents[0].get());
  ComposeFromTemplateChain(page, &source, true);
  EXPECT_EQ(Ui.Messages, std::vector<std::string>{"Vorlage C.ttp konnte für Seite Startseite nicht geladen werden!"});
  EXPECT_EQ(page.WBGColor, 0x00010203);
  // All three titles now fold from the root, giving "CBA". The background comes from A, the direct
  // template.
  EXPECT_EQ(page.WTitlePrevRealText, "CBA");
}

TEST_F(PageWindows, ModifiedOpenTemplatesAreOfferedForSavingFirst) {
  TMemorySource source(Project);
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLTemplate& s = NewTemplate("S", "T");
  t.WFileName = "vorlagen\\t.ttp";
  // S is marked unmodified, so only T, still modified since creation, is offered for saving. The
  // fixture's yes answer makes the source save it.
  Project.SetModified(&s, false);
  source.Pieces["T"] = {};
  source.Pieces["S"] = {};
  TWHTMLPage& page = NewPage("Startseite", "S");
  ComposeFromTemplateChain(page, &source, false);
  EXPECT_EQ(Ui.Questions, std::vector<std::string>{"Änderungen für Vorlage \"T\" in \"vorlagen\\t.ttp\" speichern?"});
  EXPECT_EQ(source.Saved, std::vector<std::string>{"T"});

  Ui.Questions.clear();
  t.WFileName.clear();
  page.WTemplateName = "T";
  ComposeFromTemplateChain(page, &source, false);
  // Without a file name, the question leaves out the "in" part.
  EXPECT_EQ(Ui.Questions, std::vector<std::string>{"Änderungen für Vorlage \"T\" speichern?"});
}

// ---------------------------------------------------------------------------------------------
// Handing page-window edits on

TEST_F(PageWindows, HeadTextEditsReachEveryDependant) {
  // T <- S <- Q, T <- P
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLTemplate& s = NewTemplate("S", "T");
  TWHTMLPage& p = NewPage("P", "T");
  TWHTMLPage& q = NewPage("Q", "S");
  TWHTMLPage& other = NewPage("Andere");
  s.WTitle = "S";
  s.WTitlePassMode = TTextPropertyPassMode::after_text;
  // Each dependant is composed first, so its inherited texts have a starting point before T
  // changes.
  for (TWHTMLWindow* w : std::initializer_list<TWHTMLWindow*>{&s, &p, &q}) ComposeFromTemplateChain(*w, nullptr, false);
  Project.SetModified(&p, false);
  Project.SetModified(&q, false);
  Project.SetModified(&other, false);

  // The own title equals the template's new one: the inherited text follows nonetheless.
  p.WTitle = "Firma";
  EXPECT_EQ(Enter(t, oiiTitel, "Firma"), srApplied);
  EXPECT_EQ(p.WTitlePrevRealText, "Firma");
  EXPECT_EQ(s.WTitlePrevRealText, "Firma");
  EXPECT_EQ(EffectiveTitle(s), "FirmaS");
  // Q gets T's new title through S. T's before_text gives "Firma"+"S", and Q's previous mode is
  // S's after_text, so Q shows own text then "FirmaS".
  EXPECT_EQ(q.WTitlePrevRealText, "FirmaS");
  EXPECT_EQ(q.WTitlePrevPassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(EffectiveTitle(q), "Meine HomepageFirmaS");
  // Passed-on head texts do not mark dependants modified, and a page outside the chain is not
  // touched.
  EXPECT_FALSE(p.Modified);
  EXPECT_FALSE(q.Modified);
  EXPECT_FALSE(other.Modified);
  EXPECT_EQ(other.WTitlePrevRealText, "");

  EXPECT_EQ(Enter(t, oiiKeywords, "x y"), srApplied);
  EXPECT_EQ(q.WKeywordsPrevRealList, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(Enter(t, oiiAutor, "Team"), srApplied);
  EXPECT_EQ(q.WAuthorPrevRealText, "Team");
  EXPECT_EQ(Enter(t, oiiDescription, "D"), srApplied);
  EXPECT_EQ(p.WDescriptionPrevRealtext, "D");

  // The page properties stay with the dependants; the name too.
  EXPECT_EQ(Enter(t, oiiBGColor, "000000"), srApplied);
  // One day equals the current value, so only "2 Tage" is a change.
  EXPECT_EQ(Enter(t, oiiExpireSeconds, "1 Tag"), srIgnored);
  EXPECT_EQ(Enter(t, oiiExpireSeconds, "2 Tage"), srApplied);
  EXPECT_EQ(Enter(t, oiiRobots, "Nein"), srApplied);
  EXPECT_EQ(p.WBGColor, 0x00FFFFFF);
  EXPECT_EQ(p.WExpireSeconds, 86400u);
  EXPECT_TRUE(q.WRobotsFollow);
  // T is in use by records, so the rename is undone.
  EXPECT_EQ(Enter(t, oiiName, "Basis"), srUndone);  // in use
  EXPECT_EQ(p.WName, "P");
}

TEST_F(PageWindows, PassModeEditsReachPagesAndDependentTemplates) {
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLTemplate& s = NewTemplate("S", "T");
  TWHTMLPage& p = NewPage("P", "T");
  TWHTMLPage& q = NewPage("Q", "S");
  t.WTitle = "T";
  s.WTitle = "S";
  for (TWHTMLWindow* w : std::initializer_list<TWHTMLWindow*>{&s, &p, &q}) ComposeFromTemplateChain(*w, nullptr, false);
  EXPECT_EQ(q.WTitlePrevRealText, "TS");

  // Direct dependants P and S take T's new mode as their previous mode. Q is refolded: T's
  // after_text at S's step gives own "S" plus "T", so "ST". Q keeps S's own before_text.
  EXPECT_EQ(Enter(t, oiiTitlePassMode, "danach"), srApplied);
  EXPECT_EQ(t.WTitlePassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(RowValue(oiiTitlePassMode), "danach");
  EXPECT_EQ(p.WTitlePrevPassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(p.WTitlePrevRealText, "T");
  EXPECT_EQ(s.WTitlePrevPassMode, TTextPropertyPassMode::after_text);
  EXPECT_EQ(s.WTitlePrevRealText, "T");
  EXPECT_EQ(q.WTitlePrevPassMode, TTextPropertyPassMode::before_text);  // S's own mode
  EXPECT_EQ(q.WTitlePrevRealText, "ST");

  EXPECT_EQ(Enter(s, oiiKeywordsPassMode, "ersetzen"), srApplied);
  EXPECT_EQ(q.WKeywordsPrevPassMode, TTextPropertyPassMode::replace_text);
  // A caption outside the pass mode list is undone and the previous mode stays.
  EXPECT_EQ(Enter(s, oiiKeywordsPassMode, "irgendwie"), srUndone);
  EXPECT_EQ(s.WKeywordsPassMode, TTextPropertyPassMode::replace_text);
}

TEST_F(PageWindows, DataMenuEditsReachDependantsWithTheCopyPrefix) {
  // HasDataSource returns true, which the page needs in order to accept this item.
  class TDataMenuItem : public TWObject {
  public:
    explicit TDataMenuItem(std::string name) : TWObject(wotDataMenuItem) { WName = std::move(name); }
    bool HasDataSource() const override { return true; }
  };
  TWHTMLTemplate& t = NewTemplate("T");
  TWHTMLPage& p = NewPage("P", "T");
  TDataMenuItem original("Eintrag1"), copy("T_Eintrag1"), unbound("Eintrag2");
  t.WDataMenuItemList.push_back({"Eintrag1", &original});
  p.WDataMenuItemList.push_back({"T_Eintrag1", &copy});

  // Binding on a template stores the object and its name in T's record. The open dependant P binds
  // its own copy, found as "T_" plus the name, and P's record gets that prefixed name.
  EXPECT_EQ(Enter(t, oiiDataMenuItem, "Eintrag1"), srApplied);
  EXPECT_EQ(t.WDataMenuItem, &original);
  EXPECT_EQ(Project.TemplateInfoList.Find("T")->DataMenuItemName, "Eintrag1");
  EXPECT_EQ(p.WDataMenuItem, &copy);
  EXPECT_EQ(Project.PageInfoList.Find("P")->DataMenuItemName, "T_Eintrag1");

  // The empty entry unbinds the template and its dependant, and clears P's record name.
  EXPECT_EQ(Enter(t, oiiDataMenuItem, ""), srApplied);
  EXPECT_EQ(t.WDataMenuItem, nullptr);
  EXPECT_EQ(p.WDataMenuItem, nullptr);
  EXPECT_EQ(Project.PageInfoList.Find("P")->DataMenuItemName, "");

  // An item without a data source cannot be bound.
  TWObject plain(wotDataMenuItem);
  plain.WName = "Eintrag3";
  t.WDataMenuItemList.push_back({"Eintrag3", &plain});
  // An item whose HasDataSource is false is ignored and leaves the binding empty.
  EXPECT_EQ(Enter(t, oiiDataMenuItem, "Eintrag3"), srIgnored);
  EXPECT_EQ(t.WDataMenuItem, nullptr);
}

TEST_F(PageWindows, ShowAndHideOpenAndCloseTheWindowOnTheSurface) {
  TChangeRecorder windows;
  TWHTMLPage& page = NewPage("Startseite");
  Project.AddObserver(&windows);
  // A non-zero paste count shows that Show resets it.
  page.PasteCount = 3;
  // Show marks the window visible in design mode, makes the window itself the current component
  // and resets the paste count.
  page.Show(false);
  EXPECT_TRUE(page.WDesignModeVisible);
  EXPECT_EQ(page.ActPageComponent, &page);
  EXPECT_EQ(page.PasteCount, 0);
  page.Hide();
  EXPECT_FALSE(page.WDesignModeVisible);
  std::vector<TChangeKind> kinds;
  // Changes are filtered to the page, so only what Show and Hide report about it is compared: one
  // object added, then one removed.
  for (const TChange& change : windows.Changes)
    if (change.Object == &page) kinds.push_back(change.Kind);
  EXPECT_EQ(kinds, (std::vector<TChangeKind>{ckObjectAdded, ckObjectRemoved}));
}
