/*
 * Renders a component's stored fields as "name=value" lines, so that a component read back can be
 * compared whole with the one written. StoredFields writes the name and kind, then takes the first
 * branch of a chain of dynamic_casts that matches and adds that kind's fields. The branches share
 * helpers for the box, the font and the link colours. Lists print as "[a|b|]", and child objects,
 * list entries and menus appear only by name. A class derived from one tested earlier in the chain
 * is caught by the earlier branch, and a kind that matches no branch gives only its name and kind.
 */
#pragma once
#include <sstream>
#include <string>
#include <vector>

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
#include "core/model/project_info.h"

namespace zindora::test {

// Every stored field of a component as text, so that a component read back can be compared with
// the one written, field by field.
class TFields {
public:
  // Takes any value with an ostream operator<<. Each call appends one line and returns *this, so
  // calls chain as f("a", x)("b", y).
  template <class T>
  TFields& operator()(const char* name, const T& value) {
    Out << name << '=' << value << '\n';
    return *this;
  }
  // Chosen over the template for string vectors because a non-template exact match wins. Every
  // entry is followed by '|', so {"a", "b"} gives "x=[a|b|]" and an empty list gives "x=[]".
  TFields& operator()(const char* name, const std::vector<std::string>& list) {
    Out << name << "=[";
    for (const std::string& entry : list) Out << entry << '|';
    Out << "]\n";
    return *this;
  }
  // The stream keeps everything written, so a later call returns the earlier lines plus any added
  // since.
  std::string Text() const { return Out.str(); }

private:
  std::ostringstream Out;
};

inline void BoxFields(TFields& f, const TWRectObject& c) {
  // Geometry and background colour. Every branch calls this except list items and menu structures;
  // menu structures write their own top and left.
  f("top", c.WTop)("left", c.WLeft)("width", c.WWidth)("height", c.WHeight)("bg", c.WBackgroundColor);
}

inline void FontFields(TFields& f, const TWPlaceableRectTextObject& c) {
  // Enumerations are cast to int so they print as numbers, whether or not they have an output
  // operator.
  f("text", c.WText)("fonts", c.WFontList)("autoSize", c.WAutoSize)("hAlign", static_cast<int>(c.WHAlign));
  f("textColor", c.WTextColor)("fontSize", c.WFontSize)("unit", static_cast<int>(c.WFontUnit))("bold", c.WBold);
  f("cursive", c.WCursive)("underline", c.WUnderline)("strike", c.WStrikeThrough)("mask", c.WMaskHTML);
}

// A template, so the same lines serve both TWText and TWText2 without naming a common base.
template <class Area>
void LinkFields(TFields& f, const Area& c) {
  f("contentType", c.ContentType)("link", c.WLinkColor)("vlink", c.WVLinkColor)("alink", c.WALinkColor);
  f("flink", c.WFLinkColor)("hlink", c.WHLinkColor)("underline", c.WLinkUnderline)("rich", c.RTFText);
}

// Prints "-" when no structure is linked, so a link lost while reading shows up as a difference.
inline std::string MenuStructureName(const TWMenu& m) { return m.WMenuStructure ? m.WMenuStructure->WName : "-"; }

// The fields of the standard kinds.
inline std::string StoredFields(const TWObject& object) {
  TFields f;
  f("name", object.WName)("kind", object.WOType);
  // Forms list their children only by name, in the order of IncludedComponents. The children's own
  // fields come from comparing them separately.
  if (const auto* c = dynamic_cast<const TWForm*>(&object)) {
    BoxFields(f, *c);
    f("receiver", c->WReceiver)("method", static_cast<int>(c->WMethod));
    std::vector<std::string> children;
    for (const TWObject* child : c->IncludedComponents) children.push_back(child->WName);
    f("children", children);
  } else if (const auto* c = dynamic_cast<const TWEdit*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("length", c->WLength)("maxLength", c->WMaxLength)("password", c->WPassword);
  } else if (const auto* c = dynamic_cast<const TWMemo*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("rows", c->WRows)("cols", c->WCols)("maxLength", c->WMaxLength);
    f("editMode", static_cast<int>(c->WEditMode))("wrapMode", static_cast<int>(c->WWrapMode));
  } else if (const auto* c = dynamic_cast<const TWCheckableObject*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("group", c->WGroup)("value", c->WValue)("position", static_cast<int>(c->WTextPosition));
    f("checked", c->WChecked)("disabled", c->WDisabled);
  } else if (const auto* c = dynamic_cast<const TWRadioGroup*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    // Four lines per radio item, in item order, so both the item count and their order are
    // compared.
    for (const TWRadioGroupItem& item : c->WItems)
      f("item", item.WText)("value", item.WValue)("disabled", item.WDisabled)("selected", item.WSelected);
    f("itemIndex", c->WItemIndex)("itemList", c->WItemList)("group", c->WGroup);
    f("position", static_cast<int>(c->WTextPosition));
  } else if (const auto* c = dynamic_cast<const TWListBox*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    std::vector<std::string> entries;
    // Entries by name only. Each entry's text, value and selection are checked through the
    // TWListBoxItem branch.
    for (const TWListBoxItem* item : c->WItems) entries.push_back(item->WName);
    f("entries", entries)("size", c->WSize)("multi", c->WMultiSelect);
  } else if (const auto* c = dynamic_cast<const TWListBoxItem*>(&object)) {
    f("text", c->WText)("value", c->WValue)("selected", c->WSelected)("caption", c->WCaption);
    // The item names its owning list, or "-" without one, so the link back to the list is compared
    // too.
    f("listBox", c->ListBox() ? c->ListBox()->WName : "-");
  } else if (const auto* c = dynamic_cast<const TWButton*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("buttonType", static_cast<int>(c->WButtonType))("value", c->WValue)("disabled", c->WDisabled);
  } else if (const auto* c = dynamic_cast<const TWLabel*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("vAlign", static_cast<int>(c->WVAlign))("wordWrap", c->WWordWrap)("url", c->WLinkURL);
    f("bl", c->WBorderWidthLeft)("br", c->WBorderWidthRight)("bt", c->WBorderWidthTop);
    f("bb", c->WBorderWidthBottom)("bu", static_cast<int>(c->WBorderUnit));
  } else if (const auto* c = dynamic_cast<const TWText*>(&object)) {
    BoxFields(f, *c);
    LinkFields(f, *c);
  } else if (const auto* c = dynamic_cast<const TWText2*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    LinkFields(f, *c);
  } else if (const auto* c = dynamic_cast<const TWImage*>(&object)) {
    BoxFields(f, *c);
    f("file", c->WFileName)("stretch", c->WStretch)("autoSize", c->WAutoSize)("prop", c->WProportional);
    f("iw", c->WImageWidth)("ih", c->WImageHeight);
  } else if (const auto* c = dynamic_cast<const TWTable*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("vAlign", static_cast<int>(c->WVAlign))("wordWrap", c->WWordWrap)("caption", c->WCaption);
    f("captionAlign", static_cast<int>(c->WCaptionAlign))("rows", c->WRowCount)("cols", c->WColCount);
    f("padding", c->WCellPadding)("spacing", c->WCellSpacing)("border", c->WBorder);
    f("borderRules", static_cast<int>(c->WBorderRules))("grid", static_cast<int>(c->WGridLineRules));
    // One "row" line per entry of WContent, in order.
    for (const auto& row : c->WContent) f("row", row);
  } else if (const auto* c = dynamic_cast<const TWBarChart*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("vertical", c->WVerticalBars)("axis", c->WAxisVisible)("header", c->WHeaderText)("footer", c->WFooterText);
    f("labels", c->WAxisLabels)("step", c->WStepWidth)("stepColor", c->WStepLineColor)("stepLabels", c->WStepLabels);
    f("unitText", c->WStepLabelUnitText)("toBar", c->WValueToBar)("toBarV", c->WValueToBarVertical);
    f("distance", c->WBarDistance)("barWidth", c->WBarWidth)("margin", c->WDrawAreaMargin);
    f("count", c->WValueCount)("type", static_cast<int>(c->WValueType));
    // Three lines per data item, so the item count, order and colours all take part in the
    // comparison.
    for (const TWBarChartDataItem& item : c->DataItems()) f("item", item.WText)("value", item.WValue)("color", item.WColor);
    f("legend", c->WLegend)("legendAuto", c->WLegendAutoSize)("lw", c->WLegendWidth)("lh", c->WLegendHeight);
    f("la", static_cast<int>(c->WLegendAlign))("lbg", c->WLegendBackgroundColor);
  } else if (const auto* c = dynamic_cast<const TWMenuStructure*>(&object)) {
    // A menu structure has only a position, no size or colour. Its entries print text, level and
    // page name ("-" without page info), then the menus using it by name.
    f("top", c->WTop)("left", c->WLeft);
    for (const TMenuEntry& entry : c->WPages)
      f("entry", entry.Text)("level", entry.Level)("page", entry.PageInfo ? entry.PageInfo->Name : "-");
    std::vector<std::string> menus;
    for (const TWMenu* menu : c->WMenuObjects) menus.push_back(menu->WName);
    f("menus", menus);
  } else if (const auto* c = dynamic_cast<const TWMenu*>(&object)) {
    BoxFields(f, *c);
    FontFields(f, *c);
    f("structure", MenuStructureName(*c))("wordWrap", c->WWordWrap);
    // Vertical and breadcrumb menus add their own fields after the common menu fields. Any other
    // menu adds nothing more.
    if (const auto* v = dynamic_cast<const TWVerticalMenu*>(c))
      f("indent", v->WIndent)("indentUnit", static_cast<int>(v->WIndentUnit));
    if (const auto* b = dynamic_cast<const TWBreadcrumbMenu*>(c)) f("separator", b->WSeperator);
  }
  return f.Text();
}

}  // namespace zindora::test
