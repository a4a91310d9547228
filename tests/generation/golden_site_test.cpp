// Golden websites: each case builds a small project in memory (with the input files of
// tests/golden/<case>/project, when there is such a folder, copied into the project directory)
// and runs the site build; the website folder must then hold exactly the files of
// tests/golden/<case>/expected, byte for byte. The expected files are written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/base/stored_path.h"
#include "core/base/text_file.h"
#include "core/components/check_box.h"
#include "core/components/edit.h"
#include "core/components/form.h"
#include "core/components/image.h"
#include "core/components/label.h"
#include "core/components/list_box.h"
#include "core/components/memo.h"
#include "core/components/radio_group.h"
#include "core/components/table.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/components/button.h"
#include "core/generation/site_build.h"
#include "generation/golden_site.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/recording_ui_port.h"
#include "support/fake_metrics.h"

namespace zindora::test {
namespace {

using namespace golden;

// ---------------------------------------------------------------------------------------------
// The cases.

// A page without components whose title holds "<" (written as it is), no keywords, indexing on.
void EmptyPage(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Start");
  page.WTitle = "Tom & <Jerry>";
  page.WDescription = "Beschreibung";
  page.WAuthor = "Autor";
}

// Head texts combined with the inherited ones, keywords, cache time, robots lines and colours;
// a template and a page that is not open are not written.
void HeadTexts(TGoldenProject& p) {
  TWHTMLWindow& contact = p.AddPage("Kontakt");
  contact.WTemplateName = "Basis";
  contact.WTitle = "Kontakt";
  contact.WTitlePrevRealText = "Verein - ";
  contact.WTitlePrevPassMode = TTextPropertyPassMode::before_text;
  contact.WDescription = "";
  contact.WDescriptionPrevRealtext = "Unser Verein";
  contact.WDescriptionPrevPassMode = TTextPropertyPassMode::default_text;
  contact.WAuthor = "Eva";
  contact.WAuthorPrevRealText = " (Vorstand)";
  contact.WAuthorPrevPassMode = TTextPropertyPassMode::after_text;
  contact.WKeywords = {"b"};
  contact.WKeywordsPrevRealList = {"a"};
  contact.WKeywordsPrevPassMode = TTextPropertyPassMode::before_text;
  contact.WExpireSeconds = 3600;
  contact.WRobotsFollow = true;
  contact.WRobotsIndex = false;
  contact.WBGColor = 0x00336699;
  contact.WTextColor = clRed;

  TWHTMLWindow& imprint = p.AddPage("Impressum");
  imprint.WTitle = "Impressum";
  imprint.WKeywords = {"Verein", "Impressum", "Kontakt"};
  imprint.WRobotsFollow = false;
  imprint.WRobotsIndex = false;

  TWHTMLWindow& route = p.AddPage("Anfahrt");
  route.WTemplateName = "Basis";
  route.WTitle = "eigen";
  route.WTitlePrevRealText = "Ersatz";
  route.WTitlePrevPassMode = TTextPropertyPassMode::replace_text;
  route.WRobotsFollow = false;
  route.WRobotsIndex = true;

  p.Project.TemplateList.Add(std::make_unique<TWHTMLTemplate>(p.Project)).WName = "Basis";
  p.Project.TemplateInfoList.Add("Basis", "Basis.ttp");
  p.Project.PageInfoList.Add("Archiv", "Archiv.tpg");  // not open
}

// Text fields: a link with a blank pair, masking and line breaks, the font list, units and
// the style lines, an unmasked text without link.
void Labels(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Start");
  auto& link = p.Place<TWLabel>(page, "Textfeld1", 10, 20, 100, 30);
  link.WText = "a  b";
  link.WLinkURL = "seite2.htm";

  auto& note = p.Place<TWLabel>(page, "Hinweis", 10, 60, 200, 50);
  note.WText = "x<y & z>\r\nzweite   Zeile";
  note.WLinkURL = "a&b.htm?x=<1>";
  note.WUnderline = true;
  note.WStrikeThrough = true;
  note.WBold = true;
  note.WCursive = true;
  note.WWordWrap = true;
  note.WVAlign = TTextLayout::tlCenter;
  note.WHAlign = TAlignment::taCenter;
  note.WFontList = {"Arial", "Times New Roman", "sans-serif"};
  note.WFontSize = 10.5;
  note.WFontUnit = TSizeUnit::pt;
  note.WTextColor = 0x00336699;
  note.WBackgroundColor = clWhite;

  auto& raw = p.Place<TWLabel>(page, "Roh", 0, 0, 50, 20);
  raw.WText = "<b>fett</b>";
  raw.WMaskHTML = false;
  raw.WHAlign = TAlignment::taRightJustify;
  raw.WVAlign = TTextLayout::tlBottom;
  raw.WFontList.clear();
  raw.WFontSize = 12;
  raw.WFontUnit = TSizeUnit::percent;
  raw.WStrikeThrough = true;
}

// Old text areas: base font, size and colour with a colour span; a bullet list, alignment,
// escaped and hexadecimal characters and ignorable groups; the hidden link block shown as text;
// a text without colour table.
void RtfTextAreas(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Start");
  p.Place<TWText>(page, "Textbereich1", 10, 10, 300, 100).RTFText =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
      "\\pard\\cf1\\f0\\fs24 A\\cf2 B\\cf1 C\\par}";
  p.Place<TWText>(page, "Liste", 10, 120, 300, 100).RTFText =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
      "{\\colortbl ;\\red0\\green0\\blue0;}{\\*\\generator Riched20 10.0.19041;}\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20 "
      "K\\'e4se \\{x\\}\\par{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
      "\\fi-360\\li360 eins\\par{\\pntext\\f1\\'B7\\tab}zwei\\par\\pard\\qc Mitte\\par}";
  p.Place<TWText>(page, "Link", 10, 230, 300, 100).RTFText =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
      "\\pard\\cf1\\f0\\fs24 Siehe \\cf2\\ul\\protect Seite\\v size=45\\par type=link\\par url=seite2.htm\\par "
      "target=self\\par\\cf1\\protect0\\ulnone\\v0  weiter\\par}";
  p.Place<TWText>(page, "Ohne", 10, 340, 300, 100).RTFText =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Courier New;}}\\pard\\f0\\fs20 Nur\\b  Text\\b0 .\\cf0\\par}";
}

// A new text area from its side file: blank runs, bold and italic, a centred link, a picture
// written into its picture folder, a bullet list and an empty paragraph.
void RteTextArea(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Start");
  auto& area = p.Place<TWText2>(page, "Textbereich2", 20, 30, 400, 200);
  area.RTFText = Bytes(p.Dir / "rte" / "Start_Textbereich2.rte");
}

// Pictures: stretched, fitted and kept proportionally, clipped, auto-sized, without picture
// size, without file and from outside the project.
void Images(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Galerie");
  const auto image = [&](const std::string& name, int w, int h, int iw, int ih, bool stretch, bool proportional,
                         bool autoSize, const std::string& file) -> TWImage& {
    auto& i = p.Place<TWImage>(page, name, 10, 10, w, h);
    i.WFileName = file;
    i.WImageWidth = iw;
    i.WImageHeight = ih;
    i.WStretch = stretch;
    i.WProportional = proportional;
    i.WAutoSize = autoSize;
    return i;
  };
  image("Bild1", 100, 80, 40, 30, true, false, false, "bilder\\foto.png");
  image("Bild2", 200, 200, 400, 300, false, true, false, "bilder\\foto.png");
  image("Bild3", 200, 200, 300, 400, false, true, false, "bilder\\foto.png");
  image("Bild4", 500, 400, 400, 300, false, true, false, "bilder\\foto.png");
  image("Bild5", 500, 400, 400, 300, true, true, false, "bilder\\foto.png");
  image("Bild6", 120, 90, 40, 30, false, false, false, "bilder\\foto.png");
  image("Bild7", 300, 100, 0, 0, true, true, false, "bilder\\foto.png");
  image("Bild8", 40, 30, 40, 30, false, true, true, "bilder\\foto.png");
  image("Bild9", 50, 50, 0, 0, true, false, false, "");
  // A picture outside the project directory keeps its own file name.
  const fs::path outside = p.Dir.string() + "-outside";
  fs::create_directories(outside);
  fs::copy_file(p.Dir / "bilder" / "foto.png", outside / "extern.png", fs::copy_options::overwrite_existing);
  image("Bild10", 60, 60, 40, 30, true, false, false, ToStoredPath((outside / "extern.png").string(), p.Project.FileDir));
}

// Tables: masking and line breaks in cells, blanks kept, caption at the bottom, spacing,
// padding, rules and frame; an auto-sized table without masking.
void Tables(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Tabellen");
  auto& table = p.Place<TWTable>(page, "Tabelle1", 10, 10, 300, 100);
  table.WRowCount = 2;
  table.WColCount = 2;
  table.FitContent();
  table.WContent = {{"a<b", "x\r\ny"}, {"  zwei  Blanks", ""}};
  table.WCaption = "Titel <i>";
  table.WCaptionAlign = TTextLayout::tlBottom;
  table.WCellSpacing = 3;
  table.WCellPadding = 4;
  table.WBorder = 2;
  table.WGridLineRules = TGridLineRules::rows;
  table.WBorderRules = TBorderRules::hsides;
  table.WVAlign = TTextLayout::tlCenter;
  table.WWordWrap = true;

  auto& plain = p.Place<TWTable>(page, "Tabelle2", 10, 150, 80, 40);
  plain.WRowCount = 1;
  plain.WColCount = 1;
  plain.FitContent();
  plain.WContent = {{"a<b"}};
  plain.WMaskHTML = false;
  plain.WAutoSize = true;
}

// A form with every control inside, a button outside, and an empty text-entry area.
void Forms(TGoldenProject& p) {
  TWHTMLWindow& page = p.AddPage("Kontakt");
  auto& form = p.Place<TWForm>(page, "Formular1", 10, 10, 400, 300);
  form.WReceiver = "mailto:a@b.de?subject=x&y";
  form.WMethod = TFormMethods::post;

  auto& name = p.Place<TWEdit>(page, "Name", 5, 5, 150, 20, &form);
  name.WText = "a&b \"q\"";
  name.WLength = 20;
  name.WMaxLength = 40;
  auto& password = p.Place<TWEdit>(page, "Passwort", 5, 30, 150, 20, &form);
  password.WPassword = true;

  auto& memo = p.Place<TWMemo>(page, "Nachricht", 5, 55, 200, 80, &form);
  memo.WText = "x & y\r\nzwei\r\n";
  memo.WRows = 5;
  memo.WCols = 40;
  memo.WMaxLength = 200;
  memo.WWrapMode = TWrapMode::hard;
  memo.WEditMode = TEditMode::readonly;

  auto& news = p.Place<TWCheckBox>(page, "Kontrollkaestchen1", 5, 140, 150, 20, &form);
  news.WText = "Newsletter";
  news.WValue = "ja";
  news.WChecked = true;
  auto& terms = p.Place<TWCheckBox>(page, "Agb", 5, 165, 150, 20, &form);
  terms.WText = "AGB <gelesen>";
  terms.WGroup = "agb";
  terms.WValue = "1";
  terms.WTextPosition = TLeftRight::left;
  terms.WDisabled = true;
  auto& mister = p.Place<TWRadioButton>(page, "Herr", 5, 190, 80, 20, &form);
  mister.WText = "Herr";
  mister.WGroup = "Anrede";
  mister.WValue = "Herr";

  auto& colour = p.Place<TWRadioGroup>(page, "Farbe", 200, 5, 150, 60, &form);
  colour.WGroup = "Farbe";
  colour.WTextPosition = TLeftRight::left;
  colour.SetItems({{"Rot", "r", false, true}, {"Grün", "g", true, false}});

  auto& choice = p.Place<TWListBox>(page, "Auswahl", 200, 70, 150, 80, &form);
  choice.WSize = 4;
  choice.WMultiSelect = true;
  const auto item = [&choice](const std::string& text, const std::string& value, bool selected, bool caption) {
    TWListBoxItem& i = choice.AddItem();
    i.WText = text;
    i.WValue = value;
    i.WSelected = selected;
    i.WCaption = caption;
  };
  item("Obst", "Obst", false, true);
  item("Apfel", "Apfel", false, false);
  item("Birne", "b", true, false);
  item("Gemüse", "", false, true);
  item("Kohl", "k", false, false);

  auto& send = p.Place<TWButton>(page, "Senden", 200, 160, 90, 25, &form);
  send.WText = "Abschicken";
  send.WValue = "senden";
  auto& reset = p.Place<TWButton>(page, "Reset", 300, 160, 90, 25, &form);
  reset.WButtonType = TSendButtonType::reset;
  reset.WDisabled = true;
  reset.WText = "Zurück & neu";
  reset.WValue = "";

  auto& help = p.Place<TWButton>(page, "Hilfe", 420, 10, 60, 25);
  help.WText = "Hilfe";
  help.WValue = "hilfe";
  help.WMaskHTML = false;
  p.Place<TWMemo>(page, "Leer", 420, 40, 100, 50);
}

const std::vector<TGoldenCase>& Cases() {
  static const std::vector<TGoldenCase> cases{
      {"empty_page", EmptyPage}, {"head_texts", HeadTexts}, {"labels", Labels},
      {"text_rtf", RtfTextAreas}, {"text_rte", RteTextArea}, {"images", Images},
      {"tables", Tables},         {"forms", Forms},
  };
  return cases;
}

class GoldenSite : public ::testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenSite, BuildsTheExpectedWebsite) {
  CheckGoldenWebsite(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenSite, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TGoldenCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace zindora::test
