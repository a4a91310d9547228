// The generated project of the site benchmark.
#include "bench_project.h"

#include <fstream>
#include <memory>

#include "core/components/bar_chart.h"
#include "core/components/button.h"
#include "core/components/check_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/image.h"
#include "core/components/label.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/components/radio_group.h"
#include "core/components/table.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/model/html_window.h"
#include "core/persistence/project_file.h"
#include "core/persistence/window_files.h"

namespace zindora::bench {

namespace fs = std::filesystem;

namespace {

// Each page's menu structure gets this many entries; entry e points at page e modulo the page
// count, so with 3 pages entry 5 (e = 4) points at "Seite2", and entries repeat pages when there
// are fewer than 20.
constexpr int MenuEntries = 20;
// Number of PNG files written under bilder; pictures choose file k % 3 + 1, so a page's five
// pictures use files 1, 2, 3, 1, 2.
constexpr int PictureCount = 3;

// A 2 x 2 PNG picture.
const unsigned char Png[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD, 0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00,
    0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x60, 0xF8, 0x0F, 0x04, 0x0C, 0x10, 0x0A, 0x00, 0x19,
    0x0E, 0x03, 0x21, 0x7C, 0x65, 0x62, 0xF5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60,
    0x82};

// Turns a zero-based index into a one-based name, 0 giving "Seite1"; page names, .tpg file names
// and .htm link targets all come from it, so they stay in step.
std::string PageName(int i) { return "Seite" + std::to_string(i + 1); }

// Adds a new T at the given bounds, inside container when one is given, names it and returns it as
// T so callers can go on setting its fields.
template <class T>
T& Place(TWHTMLWindow& page, const std::string& name, int x, int y, int w, int h, TWObject* container = nullptr) {
  auto& component = static_cast<T&>(page.AddComponent(std::make_unique<T>(page, x, y, w, h), container));
  component.WName = name;
  return component;
}

}  // namespace

// Every page is registered in PageInfoList before any page is built, so the menu entries of the
// first page can already look up pages added after it.
TBenchProject::TBenchProject(const fs::path& dir, int pageCount, TMetrics& metrics) : Dir(dir) {
  Project.UiPort = &Ui;
  Project.Metrics = &metrics;
  Project.FileDir = Dir.string();
  Project.FileName = "Bench.tpr";
  // Makes Dir and its bilder folder in one call, so the picture files below have a place to go.
  fs::create_directories(Dir / "bilder");
  // Each temporary ofstream is closed at the end of its statement, so every file is complete
  // before the pages refer to it.
  for (int p = 0; p < PictureCount; ++p)
    std::ofstream(Dir / "bilder" / ("bild" + std::to_string(p + 1) + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(Png), sizeof Png);
  for (int i = 0; i < pageCount; ++i) Project.PageInfoList.Add(PageName(i), PageName(i) + ".tpg");
  for (int i = 0; i < pageCount; ++i) AddPage(i);
}


// Writes every page file, then the project file and its open pages; the result is true only if
// every write succeeded and the UI port recorded no message.
bool TBenchProject::Save() {
  TWindowFiles files(Project);
  files.SaveProject = [] { return true; };  // the project file is written once, below
  bool ok = true;
  // The call stands left of && so every page is still written after an earlier one failed.
  for (const auto& page : Project.PageList) ok = files.SaveWindowFile(*page) && ok;
  TProjectFile projectFile(Project, ProgInfo);
  // SaveOpenPages runs only when the project file itself was saved.
  ok = projectFile.Save() && projectFile.SaveOpenPages() && ok;
  return ok && Ui.Messages.empty();
}

// Builds page i with fifty components: the menu structure, three menus over it, 12 labels, four
// text areas, five pictures, four tables, four charts and a form holding 16 controls.
void TBenchProject::AddPage(int i) {
  TWHTMLWindow& page = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
  page.WName = PageName(i);
  page.WFileName = PageName(i) + ".tpg";
  page.WTitle = "Verein - Seite " + std::to_string(i + 1);
  page.WDescription = "Seite " + std::to_string(i + 1) + " des Vereins";
  page.WAuthor = "Vorstand";
  page.WKeywords = {"Verein", "Sport", "Seite" + std::to_string(i + 1)};
  const std::string n = std::to_string(i + 1);

  // One outline, the same on every page, over the first pages of the project: two levels.
  auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 5, 5)));
  structure.WName = "Menuestruktur";
  // Every fourth entry (e = 0, 4, 8, …) gets level 0, and the others level 1.
  for (int e = 0; e < MenuEntries; ++e)
    structure.WPages.push_back({"Bereich " + std::to_string(e + 1), e % 4 == 0 ? 0 : 1,
                                Project.PageInfoList.Find(PageName(e % static_cast<int>(Project.PageInfoList.Count())))});
  // All three menus share the one structure of this page.
  Place<TWVerticalMenu>(page, "Hauptmenue", 10, 80, 150, 400).SetMenuStructure(&structure);
  auto& bar = Place<TWHorizontalMenu>(page, "Leiste", 180, 10, 800, 30);
  bar.SetMenuStructure(&structure);
  bar.WBold = true;
  auto& path = Place<TWBreadcrumbMenu>(page, "Pfad", 180, 45, 800, 20);
  path.SetMenuStructure(&structure);

  // 12 text fields, every third a link.
  for (int k = 0; k < 12; ++k) {
    // Three columns of four rows: k = 5 lands in column 2 at x 700 and row 1 at y 120.
    auto& label = Place<TWLabel>(page, "Textfeld" + std::to_string(k + 1), 180 + (k % 3) * 260, 80 + (k / 3) * 40,
                                 250, 30);
    label.WText = "Willkommen auf Seite " + n + " & Absatz " + std::to_string(k + 1) + " <Verein>";
    // The target ignores the page count: page i = 2, k = 6 gives (2 + 6) % 7 = 1, so "Seite2.htm".
    if (k % 3 == 0) label.WLinkURL = PageName((i + k) % 7) + ".htm";
    label.WBold = k % 4 == 0;
    label.WWordWrap = k % 2 == 0;
    label.WFontList = {"Arial", "Helvetica", "sans-serif"};
  }

  // Two old and two new text areas.
  for (int k = 0; k < 2; ++k)
    Place<TWText>(page, "Textbereich" + std::to_string(k + 1), 180 + k * 400, 250, 380, 120).RTFText =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
        "\\pard\\cf1\\f0\\fs24 Bericht der Seite " + n + ": \\b Termine\\b0  und \\cf2 Neuigkeiten\\cf1\\par"
        "\\pard\\qc Mitgliederversammlung am Freitag\\par}";
  // The text is in the line-based form that starts with "ZindoraRichText 1", not in RTF like the
  // old areas above.
  for (int k = 0; k < 2; ++k)
    Place<TWText2>(page, "Textbereich" + std::to_string(k + 3), 180 + k * 400, 380, 380, 120).RTFText =
        "ZindoraRichText 1\nparagraph\ntext \"Neues von Seite " + n + " \"\ntext bold \"fett\"\ntext \" \"\n"
        "text italic \"schr\xC3\xA4g\"\nparagraph align=center\ntext color=FF0000 link=\"" + PageName(0) +
        ".htm\" \"Start\"\nparagraph bullet\ntext \"eins\"\nparagraph bullet\ntext \"zwei & <drei>\"\nparagraph\n";

  // Five pictures over the three picture files.
  for (int k = 0; k < 5; ++k) {
    auto& image = Place<TWImage>(page, "Bild" + std::to_string(k + 1), 10 + k * 170, 520, 160, 120);
    // The path is relative to the project folder and uses a backslash separator.
    image.WFileName = "bilder\\bild" + std::to_string(k % PictureCount + 1) + ".png";
    // Set to 2 x 2, the size the comment on Png gives.
    image.WImageWidth = 2;
    image.WImageHeight = 2;
    image.WProportional = k % 2 == 1;
  }

  // Four tables of 4 x 3 cells.
  for (int k = 0; k < 4; ++k) {
    auto& table = Place<TWTable>(page, "Tabelle" + std::to_string(k + 1), 10 + k * 250, 660, 240, 120);
    table.WRowCount = 4;
    table.WColCount = 3;
    table.FitContent();
    // Four rows of three cells, matching the counts set above; the numbers vary by page and table,
    // i = 5 and k = 2 giving 7, 12 and 17.
    table.WContent = {{"Name", "Ort", "Punkte"},
                      {"Anna", "Bonn", std::to_string(i + k)},
                      {"Bernd <B>", "K\xC3\xB6ln", std::to_string(2 * i + k)},
                      {"Carla & Co", "Essen", std::to_string(3 * i + k)}};
    table.WCaption = "Tabelle " + std::to_string(k + 1) + " von Seite " + n;
  }

  // Four bar charts of five bars.
  for (int k = 0; k < 4; ++k) {
    auto& chart = Place<TWBarChart>(page, "Diagramm" + std::to_string(k + 1), 10 + k * 250, 800, 240, 180);
    // Tables 1 to 4 get the years 2020 to 2023.
    chart.WHeaderText = "Mitglieder " + std::to_string(2020 + k);
    chart.WVerticalBars = k % 2 == 0;
    const TColor colors[] = {clRed, clGreen, clBlue, clNavy, clOlive};
    for (int b = 0; b < 5; ++b) {
      chart.WTextValues.push_back("Gruppe " + std::to_string(b + 1));
      // Values lie in 0 to 39 plus half the bar index: i = 1, k = 1, b = 2 gives (1 + 3 + 14) % 40
      // + 1.0 = 19.0.
      chart.WDoubleValues.push_back(((i + k * 3 + b * 7) % 40) + 0.5 * b);
      chart.WColorValues.push_back(colors[b]);
    }
    // Set after the three lists are filled, and equal to their length.
    chart.WValueCount = 5;
  }

  // A form with 16 controls.
  auto& form = Place<TWForm>(page, "Formular1", 10, 1000, 900, 400);
  // The receiver's subject carries the page number, so each page's form differs.
  form.WReceiver = "mailto:vorstand@verein.example?subject=Seite" + n;
  form.WMethod = TFormMethods::post;
  for (int k = 0; k < 4; ++k) {
    auto& edit = Place<TWEdit>(page, "Eingabe" + std::to_string(k + 1), 10, 10 + k * 30, 200, 24, &form);
    edit.WText = k == 0 ? "Name" : "";
    // Only the fourth field is a password field; the first alone starts with text.
    edit.WPassword = k == 3;
  }
  for (int k = 0; k < 2; ++k) {
    auto& memo = Place<TWMemo>(page, "Nachricht" + std::to_string(k + 1), 230 + k * 220, 10, 200, 100, &form);
    memo.WText = "Ihre Nachricht an\r\nden Vorstand";
    memo.WRows = 5;
    memo.WCols = 30;
  }
  for (int k = 0; k < 3; ++k) {
    auto& box = Place<TWCheckBox>(page, "Auswahl" + std::to_string(k + 1), 10, 140 + k * 25, 200, 20, &form);
    box.WText = "Option " + std::to_string(k + 1);
    box.WValue = "o" + std::to_string(k + 1);
    box.WChecked = k == 1;
  }
  for (int k = 0; k < 2; ++k) {
    auto& radio = Place<TWRadioButton>(page, "Anrede" + std::to_string(k + 1), 10, 220 + k * 25, 100, 20, &form);
    radio.WText = k == 0 ? "Frau" : "Herr";
    // Both buttons share the group "Anrede", and each sends its shown text as its value.
    radio.WGroup = "Anrede";
    radio.WValue = radio.WText;
  }
  // Only the first of the three items has its fourth field set to true.
  Place<TWRadioGroup>(page, "Farbe", 230, 130, 150, 80, &form)
      .SetItems({{"Rot", "r", false, true}, {"Gr\xC3\xBCn", "g", false, false}, {"Blau", "b", false, false}});
  for (int k = 0; k < 2; ++k) {
    auto& list = Place<TWListBox>(page, "Liste" + std::to_string(k + 1), 450 + k * 200, 130, 180, 90, &form);
    // The first list box has size 1, the second size 4.
    list.WSize = k == 0 ? 1 : 4;
    // The literal is split in two because a \x escape takes every following hex digit, and the
    // "ba" of "ball" would otherwise be read into the escape.
    for (const char* entry : {"Fu\xC3\x9F" "ball", "Handball", "Tennis", "Schwimmen", "Laufen"}) {
      TWListBoxItem& item = list.AddItem();
      item.WText = entry;
      item.WValue = entry;
    }
  }
  auto& send = Place<TWButton>(page, "Senden", 10, 300, 100, 28, &form);
  send.WText = "Abschicken";
  send.WValue = "senden";
  auto& reset = Place<TWButton>(page, "Zuruecksetzen", 120, 300, 100, 28, &form);
  // Split for the same reason: the c of "cksetzen" is a hex digit and would join the escape.
  reset.WText = "Zur\xC3\xBC" "cksetzen";
  reset.WButtonType = TSendButtonType::reset;
}

}  // namespace zindora::bench
