#include "core/generation/emit_menus.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "core/base/color.h"
#include "core/base/css_number.h"
#include "core/base/html_mask.h"
#include "core/base/size_unit.h"
#include "core/components/menu.h"
#include "core/components/menu_structure.h"
#include "core/components/menu_tree.h"
#include "core/generation/line_text.h"
#include "core/generation/style_rules.h"
#include "core/model/html_window.h"
#include "core/model/project_info.h"

namespace zindora {

namespace {

// Outlines nest no deeper than this; deeper entries (only a damaged file holds them) are taken
// as siblings on this level, so that the nested lists stay within bounds.
constexpr int kMaxMenuLevel = 100;

std::string PageNameOf(const TMenuEntry& entry) { return entry.PageInfo ? entry.PageInfo->Name : std::string(); }

bool LinksTo(const TMenuEntry& entry, std::string_view page) {
  return entry.PageInfo && entry.PageInfo->Name == page;
}

// The outline as the lists are written from it: each entry on the level the menu-structure
// dialog would give it, so that levels a damaged file holds never unbalance the lists.
std::vector<TMenuEntry> Outline(const TWMenuStructure& structure) {
  std::vector<TMenuEntry> entries = structure.WPages;
  const std::vector<int> levels = OutlineLevels(entries);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i].Level = std::min(levels[i], kMaxMenuLevel);
  return entries;
}

// The entries of the menu's structure; none without a structure or without entries (the menu
// is then not written at all).
const TWMenuStructure* ShownStructure(const TWMenu& menu) {
  const TWMenuStructure* structure = menu.WMenuStructure;
  return structure && !structure->WPages.empty() ? structure : nullptr;
}

std::string CurrentPage(const TBuildState& build) { return build.Page ? build.Page->WName : std::string(); }

// A further rule: the selector line, the declarations, "}" and an empty line.
void AddRule(TLineBuffer& css, std::string_view selector, std::initializer_list<std::string_view> declarations) {
  css.Add(selector);
  css.AddLines(declarations);
  css.AddLines({"}", ""});
}

// Writes the nested lists of the vertical and the horizontal menu.
class TMenuListWriter {
public:
  TMenuListWriter(const TWMenu& menu, const TWMenuStructure& structure, TBuildState& build)
      : Menu(menu), Entries(Outline(structure)), Build(build), Lines(build.HtmlLines), Page(CurrentPage(build)),
        DataStructure(structure.WOType == wotDataMenuStructure) {
    if (menu.WOType == wotVerticalMenu) Visible = VisibleMenuEntries(Entries, Page);
  }

  void Write() { WriteList(0, 0); }

private:
  struct TPathStep {
    std::string FieldName;
    std::string MenuText;
    std::string Parameter;
  };

  bool Hidden(std::size_t i) const { return !Visible.empty() && !Visible[i]; }
  bool DeeperFollows(std::size_t i) const { return i + 1 < Entries.size() && Entries[i + 1].Level > Entries[i].Level; }
  std::string Display(const std::string& text) const { return Menu.WMaskHTML ? MaskHTMLText(text) : text; }

  // The list of the entries from `start` on at `level`; returns the first entry not written.
  std::size_t WriteList(std::size_t start, int level) {
    const std::string ind(static_cast<std::size_t>(2 * level), ' ');
    Lines.Add(ind, "<ul>");
    std::size_t i = start;
    while (i < Entries.size()) {
      const TMenuEntry& entry = Entries[i];
      if (entry.Level == level) {
        if (const auto data = DataListOf(entry)) {
          i = WriteDataEntries(i, ind, *data);
        } else {
          AddOpening(i, ind, Display(entry.Text), PageNameOf(entry), !DeeperFollows(i));
          ++i;
        }
      } else if (entry.Level > level) {
        i = WriteList(i, entry.Level);
        Lines.Add(ind, "</li>");
      } else {
        break;
      }
    }
    Lines.Add(ind, "</ul>");
    return i;
  }

  // The indented line that opens entry i: its link, and "</li>" when `close`.
  void AddOpening(std::size_t i, const std::string& ind, const std::string& text, const std::string& page,
                  bool close) {
    const char* head = Hidden(i)                      ? "<li style=\"display:none;\"><a href=\""
                       : LinksTo(Entries[i], Page) ? "<li><a class=\"m_selected\" href=\""
                                                   : "<li><a href=\"";
    Lines.Add(ind, head, page, ".htm\">", text, "</a>", close ? "</li>" : "");
  }

  // The data list of the page an entry of a data menu structure links to, when the data-menu
  // pass made one for it, with the name of its menu-text field.
  struct TPageData {
    const TDataList* List;
    std::string Field;
  };
  std::optional<TPageData> DataListOf(const TMenuEntry& entry) const {
    if (!DataStructure || !entry.PageInfo) return std::nullopt;
    const std::string prefix = entry.PageInfo->Name + "=";
    for (const auto& [name, list] : Build.MenuDataLists)
      if (list && name.compare(0, prefix.size(), prefix) == 0) return TPageData{list.get(), name.substr(prefix.size())};
    return std::nullopt;
  }

  // The parameters the path lists pass on: "?field0=…&field1=…".
  std::string PathParameters() const {
    std::string text;
    for (std::size_t k = 0; k < Path.size(); ++k)
      AppendText(text, k == 0 ? "?field" : "&field", TIntText(static_cast<long long>(k)), "=", MenuLinkParameter(Path[k].Parameter));
    return text;
  }

  // The first entry after entry i's sub-list.
  std::size_t AfterSubList(std::size_t i) const {
    std::size_t next = i + 1;
    while (next < Entries.size() && Entries[next].Level > Entries[i].Level) ++next;
    return next;
  }

  // An entry of a data menu structure whose page has a data list: one entry per pair of menu
  // text and parameter, each linking to the page with the values chosen on the way down and
  // its own parameter; a sub-list that follows the entry is written under every one of them.
  std::size_t WriteDataEntries(std::size_t i, const std::string& ind, const TPageData& data) {
    const TMenuEntry& entry = Entries[i];
    const std::string& field = data.Field;
    const std::string page = PageNameOf(entry);
    const std::string hiddenPrefix = Hidden(i) ? "<li style=\"display:none;\">" : "<li>";
    const std::size_t next = AfterSubList(i);

    // Nested under an entry of the same field the value is already chosen: the entry is one
    // link that passes the values of the path.
    if (!Path.empty() && Path.back().FieldName == field) {
      Lines.Add(ind, hiddenPrefix, "<a href=\"", page, ".htm", PathParameters(), "\">", Display(entry.Text), "</a>",
                DeeperFollows(i) ? "" : "</li>");
      if (DeeperFollows(i)) {
        WriteList(i + 1, Entries[i + 1].Level);
        Lines.Add(ind, "</li>");
      }
      return next;
    }

    // The list of this entry: step down through the menu texts of the path, up to the first
    // position of this entry's own field.
    const TDataList* list = data.List;
    for (const TPathStep& step : Path) {
      if (step.FieldName == field) break;
      const TDataList* sub = nullptr;
      for (const TDataList::TEntry& e : list->Entries)
        if (e.Sub && e.Text == step.MenuText) {
          sub = e.Sub.get();
          break;
        }
      if (!sub) return next;  // no records with these values: no entries
      list = sub;
    }

    const std::string parameters = PathParameters();
    const std::string ownParameter =
        JoinText(Path.empty() ? "?field" : "&field", TIntText(static_cast<long long>(Path.size())), "=");
    for (std::size_t k = 0; k < list->Entries.size(); k += 2) {
      const std::string& menuText = list->Entries[k].Text;
      const std::string parameter = k + 1 < list->Entries.size() ? list->Entries[k + 1].Text : std::string();
      Lines.Add(ind, hiddenPrefix, "<a href=\"", page, ".htm", parameters, ownParameter, MenuLinkParameter(parameter),
                "\">", Display(menuText), "</a>");
      if (DeeperFollows(i)) {
        Path.push_back({field, menuText, parameter});
        WriteList(i + 1, Entries[i + 1].Level);
        Path.pop_back();
      }
      Lines.Add(ind, "</li>");
    }
    return next;
  }

  const TWMenu& Menu;
  const std::vector<TMenuEntry> Entries;
  TBuildState& Build;
  TLineBuffer& Lines;
  const std::string Page;
  const bool DataStructure;
  std::vector<bool> Visible;  // empty: every entry is visible
  std::vector<TPathStep> Path;  // the data entries above the list being written
};

void WriteMenuDiv(const TWMenu& menu, const TWMenuStructure& structure, TBuildState& build) {
  build.HtmlLines.Add("<div id=\"", menu.WName, "\">");
  TMenuListWriter(menu, structure, build).Write();
  build.HtmlLines.Add("</div>");
}

}  // namespace

std::vector<bool> VisibleMenuEntries(const std::vector<TMenuEntry>& entries, std::string_view currentPage) {
  const std::size_t n = entries.size();
  std::vector<bool> visible(n, false);
  if (n == 0) return visible;
  const auto level = [&entries](std::size_t i) { return std::clamp(entries[i].Level, 0, kMaxMenuLevel); };
  constexpr long long none = -1;

  // The path: for every level the last entry of that level up to the first entry that links
  // to the page; the current entry is the last one that links to it.
  std::vector<long long> path;
  bool passed = false;
  long long cur = 0;
  int curLevel = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!passed) {
      const auto l = static_cast<std::size_t>(level(i));
      if (path.size() <= l) path.resize(l + 1, none);
      path[l] = static_cast<long long>(i);
      passed = LinksTo(entries[i], currentPage);
    }
    if (LinksTo(entries[i], currentPage)) {
      cur = static_cast<long long>(i);
      curLevel = level(i);
    }
  }
  // The path and the parents cover the levels met while the path was recorded.
  const int deepest = static_cast<int>(path.size()) - 1;
  for (int l = curLevel + 1; l <= deepest; ++l) path[static_cast<std::size_t>(l)] = none;

  // parentAt[k]: the most recent entry of level k that was followed by a deeper entry.
  std::vector<long long> parentAt(path.size(), none);
  visible[0] = true;
  for (std::size_t i = 1; i < n; ++i) {
    const int l = level(i);
    const int before = level(i - 1);
    if (before < l && before <= deepest) parentAt[static_cast<std::size_t>(before)] = static_cast<long long>(i - 1);
    const long long parent = l >= 1 && l - 1 <= deepest ? parentAt[static_cast<std::size_t>(l - 1)] : none;
    const bool onPath = l <= deepest && path[static_cast<std::size_t>(l)] == static_cast<long long>(i);
    const bool sibling = l == curLevel && parent != none && parent == path[static_cast<std::size_t>(l - 1)];
    visible[i] = l == 0 || onPath || sibling || (parent != none && parent == cur);
  }
  return visible;
}

std::string MenuLinkParameter(std::string_view value) {
  std::string text;
  for (const char c : value) {
    const auto uc = static_cast<unsigned char>(c);
    if ((uc >= 'A' && uc <= 'Z') || (uc >= 'a' && uc <= 'z') || (uc >= '0' && uc <= '9') || c == '*' || c == '-' ||
        c == '.' || c == '_') {
      text += c;
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", uc);
      text += escape;
    }
  }
  return text;
}

void EmitVerticalMenu(TWObject& component, TBuildState& build) {
  const auto& menu = static_cast<const TWVerticalMenu&>(component);
  const TWMenuStructure* structure = ShownStructure(menu);
  if (!structure) return;
  WriteMenuDiv(menu, *structure, build);

  TLineBuffer& css = build.ComponentCssLines;
  const std::string id = "#" + menu.WName;
  const std::string text = ColorToHTML(menu.WTextColor);
  const std::string background = ColorToHTML(menu.WBackgroundColor);
  // A data menu structure grows with its data: the menu keeps no fixed height.
  if (structure->WOType == wotDataMenuStructure)
    AppendMainRuleLines(css, menu,
                        {TRuleLine::Selector, TRuleLine::Position, TRuleLine::Top, TRuleLine::Left, TRuleLine::Width,
                         TRuleLine::FontFamily, TRuleLine::FontSize, TRuleLine::BackgroundColor},
                        menu.WWordWrap);
  else
    AppendMainRule(css, menu, TRuleLine::Selector, TRuleLine::BackgroundColor);
  AppendMainRuleLines(css, menu,
                      {TRuleLine::WordWrap, TRuleLine::FontWeight, TRuleLine::FontStyle, TRuleLine::TextDecoration,
                       TRuleLine::Close, TRuleLine::Empty},
                      menu.WWordWrap);
  AddRule(css, id + " ul {", {"list-style: none;", "margin: 0;", "padding: 0;"});
  AddRule(css, id + " li {", {});
  AddRule(css, id + " li a{", {"display: block;", "text-decoration: none;", "color:#" + text + ";"});
  AddRule(css, id + " li a.m_selected{", {"background-color:#" + text + ";", "color:#" + background + ";"});
  AddRule(css, id + " ul a:hover{", {"background-color:#" + text + ";", "color:#" + background + ";"});

  // Each deeper level, as it first occurs, is moved in by the indent.
  const std::string unit = SizeUnitCssText(menu.WIndentUnit);
  std::vector<int> levels;
  for (const TMenuEntry& entry : Outline(*structure)) {
    const int d = entry.Level;
    if (d < 1 || std::find(levels.begin(), levels.end(), d) != levels.end()) continue;
    levels.push_back(d);
    std::string selector = id + " ul";
    for (int k = 0; k < d; ++k) selector += " ul";
    const double indent = d * menu.WIndent;
    AddRule(css, selector + "{",
            {"position:relative;", "left:" + CssNumber(menu.WIndent) + unit + ";",
             "width:" + CssNumber(menu.WWidth - indent) + unit + ";"});
    AddRule(css, selector + " a:hover{",
            {"background-color:#" + text + ";", "color:#" + background + ";",
             "margin-left:-" + CssNumber(indent) + unit + ";", "text-indent:" + CssNumber(indent) + unit + ";"});
  }
}

void EmitHorizontalMenu(TWObject& component, TBuildState& build) {
  const auto& menu = static_cast<const TWHorizontalMenu&>(component);
  const TWMenuStructure* structure = ShownStructure(menu);
  if (!structure) return;
  WriteMenuDiv(menu, *structure, build);

  TLineBuffer& css = build.ComponentCssLines;
  const std::string id = "#" + menu.WName;
  const std::string text = ColorToHTML(menu.WTextColor);
  const std::string background = ColorToHTML(menu.WBackgroundColor);
  AppendMainRule(css, menu, TRuleLine::Selector, TRuleLine::Height);
  css.Add("z-index:1000;");
  AppendMainRuleLines(css, menu,
                      {TRuleLine::FontFamily, TRuleLine::FontSize, TRuleLine::BackgroundColor, TRuleLine::WordWrap,
                       TRuleLine::Color, TRuleLine::FontWeight, TRuleLine::FontStyle, TRuleLine::Close, TRuleLine::Empty},
                      menu.WWordWrap);
  AddRule(css, id + " ul {", {"list-style: none;", "margin: 0;", "padding: 0;", "position: relative;"});
  AddRule(css, id + " ul li {", {"margin: 0px -7px 0 0;", "display:inline-block;"});
  AddRule(css, id + " a {",
          {"display:block;", "padding:0 10px;", "border: 1px solid black;",
           MainRuleLine(menu, TRuleLine::TextDecoration).value_or(""), "color:#" + text + ";",
           "background-color:#" + background + ";"});
  AddRule(css, id + " a:hover {", {"background-color:#" + text + ";", "color:#" + background + ";"});
  AddRule(css, id + " ul ul {", {"display: none;", "position: absolute;", "top: 100%;"});
  AddRule(css, id + " ul li:hover > ul {", {"display:inherit;"});
  AddRule(css, id + " ul ul li {", {"display:list-item;", "position: relative;"});
  AddRule(css, id + " ul ul ul {", {"position: absolute;", "top:0;", "left:100%;"});
  AddRule(css, id + " li > a:after {", {"content: ' +'"});
  AddRule(css, id + " li > a:only-child:after {", {"content: ''"});
}

void EmitBreadcrumbMenu(TWObject& component, TBuildState& build) {
  const auto& menu = static_cast<const TWBreadcrumbMenu&>(component);
  const TWMenuStructure* structure = ShownStructure(menu);
  if (!structure) return;

  TLineBuffer& html = build.HtmlLines;
  const std::string page = CurrentPage(build);
  const std::vector<TMenuEntry> entries = Outline(*structure);
  const auto display = [&menu](const std::string& text) { return menu.WMaskHTML ? MaskHTMLText(text) : text; };
  const std::string separator = ReplaceBlankPairs(menu.WSeperator);
  html.Add("<div id=\"", menu.WName, "\">");
  html.Add("<ul>");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!LinksTo(entries[i], page)) continue;
    // The entries above this one, from the top of the outline down, each a link.
    const std::vector<std::size_t> path = MenuPathTo(entries, i);
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
      const TMenuEntry& above = entries[path[k]];
      html.Add("<li><a href=\"", PageNameOf(above), ".htm\">", display(above.Text), "</a></li>", separator);
    }
    html.Add("<li>", display(entries[i].Text), "</li>");
  }
  html.Add("</ul>");
  html.Add("</div>");

  TLineBuffer& css = build.ComponentCssLines;
  const std::string id = "#" + menu.WName;
  AppendMainRule(css, menu, TRuleLine::Selector, TRuleLine::BackgroundColor);
  AppendMainRuleLines(css, menu,
                      {TRuleLine::WordWrap, TRuleLine::Color, TRuleLine::FontWeight, TRuleLine::FontStyle,
                       TRuleLine::TextDecoration, TRuleLine::Close, TRuleLine::Empty},
                      menu.WWordWrap);
  AddRule(css, id + " ul {", {"list-style: none;", "margin: 0;", "padding: 0;"});
  AddRule(css, id + " li {", {"display: inline;"});
  AddRule(css, id + " li a{", {"text-decoration: none;"});
  AddRule(css, id + " li a:hover{",
          {"background-color:#" + ColorToHTML(menu.WTextColor) + ";", "color:#" + ColorToHTML(menu.WBackgroundColor) + ";"});
}

}  // namespace zindora
