// Golden page and template files: a template and two pages using most kinds, saved in JSON and
// in the four JavaScript forms, compared byte for byte with the files in
// tests/golden/window_files/expected/<form>, which are written by hand from the file format
// (the JavaScript forms from the JSON form by the wrapper rules). Side files hold the text
// areas' texts as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "component_fields.h"
#include "support/file_tree.h"
#include "window_file_fixture.h"

using namespace zindora;
using namespace zindora::test;
namespace fs = std::filesystem;

namespace {

// Holds one subfolder per form. The subfolder names are the keys of the forms map in the test
// below.
const fs::path kExpectedDir = fs::path(ZINDORA_TEST_DATA) / "golden" / "window_files" / "expected";

class WindowFilesGolden : public WindowFileTest {
protected:
  // Places a component and gives it a fixed name. The golden files then do not depend on generated
  // default names such as "Bild1".
  template <class T>
  T& Named(TWHTMLWindow& w, TWObject* container, const std::string& name, int x, int y, int width, int height) {
    T& c = Place<T>(w, container, x, y, width, height);
    c.SetName(name);
    return c;
  }

  // Must run after the "Startseite" and "Kontakt" records exist. The test creates them with
  // NewPage first; otherwise the menu entries would hold null records.
  void BuildTemplate(TWHTMLTemplate& t) {
    t.ID = 1;
    t.WTitle = "Sportverein";
    t.WAuthor = "Vorstand";
    t.WDescription = "Der Verein";
    t.WKeywords = {"Verein", "Sport"};
    t.WTitlePassMode = TTextPropertyPassMode::after_text;
    t.WAuthorPassMode = TTextPropertyPassMode::replace_text;

    auto& head = Named<TWLabel>(t, nullptr, "Kopf", 0, 0, 800, 60);
    head.WBackgroundColor = 0x006600;
    head.WText = "Sportverein Grün-Weiß";
    head.WFontList = {"Verdana", "sans-serif"};
    head.WHAlign = taCenter;
    head.WTextColor = clWhite;
    head.WFontSize = 24;
    head.WBold = true;
    head.WVAlign = tlCenter;

    auto& logo = Named<TWImage>(t, nullptr, "Logo", 700, 5, 50, 50);
    logo.WFileName = "bilder\\logo.gif";
    logo.WProportional = true;
    logo.WImageWidth = 64;
    logo.WImageHeight = 64;

    auto& menu = static_cast<TWMenuStructure&>(t.AddComponent(std::make_unique<TWMenuStructure>(t, 5, 5)));
    menu.SetName("Hauptmenue");
    TPageInfo* start = Project.PageInfoList.Find("Startseite");
    TPageInfo* contact = Project.PageInfoList.Find("Kontakt");
    // "Anfahrt" at level 1 refers to the same record as "Kontakt" above it.
    menu.WPages = {{"Start", 0, start}, {"Kontakt", 0, contact}, {"Anfahrt", 1, contact}};
    // The horizontal menu shows the template's structure. It is written with the structure's name
    // as its link.
    Named<TWHorizontalMenu>(t, nullptr, "Navigation", 0, 60, 800, 24).SetMenuStructure(&menu);
  }

  // Runs after the page has been composed from the template, so it adds to the components copied
  // from it.
  void BuildStart(TWHTMLWindow& p) {
    p.ID = 2;
    p.WTitle = "Start";
    p.WExpireSeconds = 3600;
    p.WRobotsIndex = false;

    auto& welcome = Named<TWLabel>(p, nullptr, "Willkommen", 20, 100, 300, 30);
    welcome.WText = "Willkommen beim \"Verein\"!";
    welcome.WAutoSize = true;
    welcome.WFontSize = 16.5;
    welcome.WFontUnit = TSizeUnit::pt;
    welcome.WCursive = true;
    welcome.WWordWrap = true;
    welcome.WLinkURL = "kontakt.htm";

    // A TWText2 area, so its text goes to a side file under rte. The file is named after the page
    // and the area.
    Named<TWText2>(p, nullptr, "Intro", 20, 140, 400, 200).RTFText = "RTE-Inhalt";

    auto& dates = Named<TWTable>(p, nullptr, "Termine", 20, 360, 400, 90);
    dates.WCaption = "Termine";
    dates.WRowCount = 2;
    dates.WColCount = 2;
    dates.WContent = {{"Datum", "Ort"}, {"1. Mai", "Sportplatz"}};

    auto& members = Named<TWBarChart>(p, nullptr, "Mitglieder", 20, 460, 400, 250);
    members.WHeaderText = "Mitglieder";
    members.WValueCount = 3;
    members.WTextValues = {"2022", "2023", "2024"};
    // 135.5 is checked again after reading at the end of the test, to show a fractional value
    // survived the golden form.
    members.WDoubleValues = {120, 135.5, 150};
    members.WColorValues = {clRed, clLime, clBlue};
  }

  void BuildContact(TWHTMLWindow& p) {
    p.ID = 3;
    p.WTitle = "Kontakt";
    p.WDescription = "Schreiben Sie uns";
    p.WRobotsFollow = false;
    p.WRobotsIndex = false;
    p.WKeywords = {"Kontakt"};

    Named<TWText>(p, nullptr, "Anfahrt", 20, 100, 300, 150).RTFText = "{\\rtf1\\ansi Anfahrt\\par}";
    // The menus show the copy of the template's structure.
    auto* structure = dynamic_cast<TWMenuStructure*>(p.GetPageComponent("Vorlage1_Hauptmenue"));
    // The copy exists only after ComposeFromTemplateChain has put the template's components into
    // the page. It is named template name, underscore, component name. A failing ASSERT here
    // returns from this helper only, not from the test.
    ASSERT_NE(structure, nullptr);
    Named<TWBreadcrumbMenu>(p, nullptr, "Pfad", 20, 80, 400, 20).SetMenuStructure(structure);
    auto& side = Named<TWVerticalMenu>(p, nullptr, "Seitenmenue", 340, 100, 150, 100);
    side.SetMenuStructure(structure);
    side.WWordWrap = true;
    side.WIndent = 1.5;
    side.WIndentUnit = TSizeUnit::em;

    auto& form = Named<TWForm>(p, nullptr, "Anmeldung", 20, 270, 500, 300);
    form.WReceiver = "mailto:info@verein.de";
    form.WMethod = TFormMethods::post;
    auto& name = Named<TWEdit>(p, &form, "Name", 10, 10, 200, 22);
    name.WBackgroundColor = clWhite;
    name.WLength = 30;
    name.WMaxLength = 60;
    auto& message = Named<TWMemo>(p, &form, "Nachricht", 10, 40, 300, 100);
    message.WBackgroundColor = clWhite;
    message.WText = "Ihre Nachricht";
    message.WRows = 5;
    message.WCols = 40;
    message.WWrapMode = TWrapMode::hard;
    auto& news = Named<TWCheckBox>(p, &form, "Newsletter", 10, 150, 150, 20);
    news.WText = "Newsletter";
    news.WGroup = "Gruppe 1";
    news.WValue = "ja";
    news.WChecked = true;
    auto& member = Named<TWRadioButton>(p, &form, "Mitglied", 10, 175, 150, 20);
    member.WText = "Mitglied";
    member.WGroup = "Status";
    member.WValue = "Mitglied";
    member.WTextPosition = TLeftRight::left;
    auto& age = Named<TWRadioGroup>(p, &form, "Alter", 10, 200, 200, 60);
    // Only the second age item has its second flag set.
    age.SetItems({{"unter 18", "jung", false, false}, {"ab 18", "alt", false, true}});
    age.WGroup = "Alter";
    auto& sport = Named<TWListBox>(p, &form, "Sparte", 220, 200, 150, 60);
    sport.WBackgroundColor = clWhite;
    // AddItem returns a reference, so each item is filled in place.
    TWListBoxItem& football = sport.AddItem();
    football.WText = "Fußball";
    football.WValue = "fb";
    football.WSelected = true;
    TWListBoxItem& tennis = sport.AddItem();
    tennis.WText = "Tennis";
    tennis.WValue = "tn";
    sport.WSize = 3;
    auto& send = Named<TWButton>(p, &form, "Senden", 10, 270, 100, 25);
    send.WText = "Absenden";
    send.WValue = "senden";
  }
};

TEST_F(WindowFilesGolden, TemplateAndPagesInEveryForm) {
  // The keys are the subfolder names under kExpectedDir, and the tuples set the three project
  // options.
  const std::map<std::string, std::tuple<TJSONFileFormat, bool, bool>> forms = {
      {"json", {jffJSON, true, true}},
      {"javascript", {jffJavascript, true, true}},
      {"javascript-string", {jffJavascript, true, false}},
      {"javascript-numeric", {jffJavascript, false, true}},
      {"javascript-numeric-string", {jffJavascript, false, false}},
  };
  // 25 is five forms times five files each: the template file, two page files, and one side file
  // each for the Intro and Anfahrt areas.
  ASSERT_EQ(FilesBelow(kExpectedDir).size(), 25u) << "expected files in " << kExpectedDir;
  for (const auto& [form, options] : forms) {
    SCOPED_TRACE(form);
    // A fresh folder per form, so the comparison sees only the files written in this pass.
    TTempDir dir;
    Project.Clear2();
    Project.FileDir = dir.Path.string();
    Project.FileName = "Verein.tpr";
    // std::tie spreads the tuple over the format and the two JavaScript options.
    std::tie(Project.FileFormat, Project.JavascriptAsAssociativeArray, Project.JavascriptAsObject) = options;

    TWHTMLTemplate& t = NewTemplate("Vorlage1");
    TWHTMLPage& start = NewPage("Startseite", "Vorlage1");
    TWHTMLPage& contact = NewPage("Kontakt", "Vorlage1");
    BuildTemplate(t);
    // The template file is written before the pages are composed from it. Files is then passed to
    // the composition as the template source.
    ASSERT_TRUE(Files.SaveWindowFile(t));
    ComposeFromTemplateChain(start, &Files, false);
    ComposeFromTemplateChain(contact, &Files, false);
    BuildStart(start);
    BuildContact(contact);
    ASSERT_TRUE(Files.SaveWindowFile(start));
    ASSERT_TRUE(Files.SaveWindowFile(contact));
    // gtest evaluates the streamed message only when the check fails. front() is therefore reached
    // only when there is at least one message.
    EXPECT_TRUE(Ui.Messages.empty()) << Ui.Messages.front();

    ExpectSameFiles(kExpectedDir / form, dir.Path);

    // Every form reads back as it was written.
    Close(start);
    TWHTMLWindow* read = OpenPage("Startseite");
    ASSERT_NE(read, nullptr);
    // Looks for the chart's fractional value 135.5 in the stored fields of the component read
    // back.
    EXPECT_EQ(StoredFields(*read->GetPageComponent("Mitglieder")).find("value=135.5") != std::string::npos, true);
  }
}

}  // namespace
