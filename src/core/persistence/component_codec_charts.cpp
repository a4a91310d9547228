// The component objects of the picture, the table and the bar chart. Line and pie charts have
// no type name: they are written with their name alone and never read.
#include <algorithm>

#include "core/base/size_unit.h"
#include "core/components/bar_chart.h"
#include "core/components/image.h"
#include "core/components/line_chart.h"
#include "core/components/pie_chart.h"
#include "core/components/table.h"
#include "core/persistence/component_codec_families.h"
#include "core/persistence/component_keys.h"

namespace zindora {

namespace {

// Writes and reads the JSON keys of pictures, tables and bar charts, and registers their codecs
// along with entries for the line and pie charts that carry no functions. Each Write function and
// its Read partner go through the keys in the same order, starting with the shared box keys. Every
// array or object opened with AddObjectArray, AddObject, EnterObjectArray or EnterElement is left
// with one SetPrevContainer per level. A read changes a field only when its key is present, so a
// missing key keeps the value the component was built with.
void WriteImage(TJSON& js, const TWImage& c) {
  WriteBox(js, c);
  js.AddString("fileName", c.WFileName);
  js.AddBoolean("stretch", c.WStretch);
  js.AddBoolean("autoSize", c.WAutoSize);
  js.AddBoolean("proportional", c.WProportional);
  js.AddInteger("imageWidth", c.WImageWidth);
  js.AddInteger("imageHeight", c.WImageHeight);
}

void ReadImage(TJSON& js, TWImage& c, TComponentReadExtras&) {
  ReadBox(js, c);
  js.GetString("fileName", c.WFileName);
  js.GetBoolean("stretch", c.WStretch);
  js.GetBoolean("autoSize", c.WAutoSize);
  js.GetBoolean("proportional", c.WProportional);
  ReadInteger(js, "imageWidth", c.WImageWidth);
  ReadInteger(js, "imageHeight", c.WImageHeight);
}

void WriteTable(TJSON& js, const TWTable& c) {
  WriteBox(js, c);
  js.AddBoolean("autoSize", c.WAutoSize);
  WriteEnum(js, "hAlign", c.WHAlign);
  WriteColor(js, "textColor", c.WTextColor);
  WriteStringArray(js, "fonts", c.WFontList);
  WriteFontStyle(js, c);
  WriteEnum(js, "vAlign", c.WVAlign);
  js.AddBoolean("wordWrap", c.WWordWrap);
  js.AddString("caption", c.WCaption);
  WriteEnum(js, "captionAlign", c.WCaptionAlign);
  js.AddInteger("rowCount", c.WRowCount);
  js.AddInteger("colCount", c.WColCount);
  js.AddInteger("cellPadding", c.WCellPadding);
  js.AddInteger("cellSpacing", c.WCellSpacing);
  js.AddInteger("border", c.WBorder);
  WriteEnum(js, "borderRules", c.WBorderRules);
  WriteEnum(js, "gridLineRules", c.WGridLineRules);
  // Each row becomes an object holding one "cells" string array. The inner SetPrevContainer closes
  // the row and the one after the loop closes the array, so keys written later land back on the
  // component.
  js.AddObjectArray("rows");
  for (const auto& row : c.WContent) {
    js.AddObject("");
    WriteStringArray(js, "cells", row);
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
}

void ReadTable(TJSON& js, TWTable& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadEnum(js, "vAlign", c.WVAlign, 3);
  js.GetBoolean("wordWrap", c.WWordWrap);
  js.GetString("caption", c.WCaption);
  // The caption stands above or below the table.
  TTextLayout captionAlign = c.WCaptionAlign;
  // A failed read or a centre value leaves the caption alignment as it was.
  if (ReadEnum(js, "captionAlign", captionAlign, 3) && captionAlign != tlCenter)
    c.WCaptionAlign = captionAlign;
  // Counts whose cells could not be held are not taken.
  int rows = c.WRowCount;
  int cols = c.WColCount;
  ReadInteger(js, "rowCount", rows);
  ReadInteger(js, "colCount", cols);
  // The product is formed in long long so that large counts cannot overflow int, and counts below
  // 1 are checked as 1. For example, rows 0 and cols 40 are checked as 40 cells, while rows 100000
  // and cols 100000 give 10000000000 and are refused whenever that exceeds MaxCellCount.
  if (static_cast<long long>(std::max(rows, 1)) * std::max(cols, 1) <= TWTable::MaxCellCount) {
    c.WRowCount = rows;
    c.WColCount = cols;
  }
  ReadInteger(js, "cellPadding", c.WCellPadding);
  ReadInteger(js, "cellSpacing", c.WCellSpacing);
  ReadInteger(js, "border", c.WBorder);
  ReadEnum(js, "borderRules", c.WBorderRules, 8);
  ReadEnum(js, "gridLineRules", c.WGridLineRules, 5);
  // FitContent runs after the counts are settled and before the cells are copied, because the copy
  // below is bounded by WContent's size as it stands then.
  c.FitContent();
  if (!EnterObjectArray(js, "rows")) return;
  // Rows beyond WContent are ignored, and within a row, cells beyond either length are dropped. A
  // file with 5 rows for a 3-row table fills only the first 3, and cells the file lacks keep their
  // content.
  const int count = std::min(ElementCount(js), static_cast<int>(c.WContent.size()));
  for (int i = 0; i < count; ++i) {
    // An element that cannot be entered is skipped without SetPrevContainer, since no container
    // was entered for it.
    if (!EnterElement(js, i)) continue;
    std::vector<std::string> cells;
    if (ReadStringArray(js, "cells", cells)) {
      auto& row = c.WContent[static_cast<std::size_t>(i)];
      for (std::size_t j = 0; j < row.size() && j < cells.size(); ++j) row[j] = cells[j];
    }
    js.SetPrevContainer();
  }
  js.SetPrevContainer();
}

}  // namespace

// Keep in step with ReadBarChartKeys: WAxisLabels goes out under "barLabels" and WDrawAreaMargin
// under "margin", and the reader uses the same names.
void WriteBarChartKeys(TJSON& js, const TWBarChart& c, bool withValues) {
  WriteBox(js, c);
  WriteFont(js, c);
  js.AddBoolean("verticalBars", c.WVerticalBars);
  js.AddBoolean("axisVisible", c.WAxisVisible);
  js.AddString("headerText", c.WHeaderText);
  js.AddString("footerText", c.WFooterText);
  js.AddBoolean("barLabels", c.WAxisLabels);
  js.AddFloat("stepWidth", c.WStepWidth);
  WriteColor(js, "stepLineColor", c.WStepLineColor);
  js.AddBoolean("stepLabels", c.WStepLabels);
  js.AddString("stepLabelUnitText", c.WStepLabelUnitText);
  js.AddBoolean("valueToBar", c.WValueToBar);
  js.AddBoolean("valueToBarVertical", c.WValueToBarVertical);
  js.AddInteger("barDistance", c.WBarDistance);
  js.AddInteger("barWidth", c.WBarWidth);
  js.AddInteger("margin", c.WDrawAreaMargin);
  if (withValues) js.AddInteger("valueCount", c.WValueCount);
  WriteEnum(js, "valueType", c.WValueType);
  if (withValues) {
    js.AddObjectArray("dataItems");
    // One object per item, with text, value and colour, in DataItems' order; the reader turns them
    // back into parallel lists.
    for (const TWBarChartDataItem& item : c.DataItems()) {
      js.AddObject("");
      js.AddString("text", item.WText);
      js.AddFloat("value", item.WValue);
      WriteColor(js, "color", item.WColor);
      js.SetPrevContainer();
    }
    js.SetPrevContainer();
  }
  js.AddBoolean("legend", c.WLegend);
  js.AddBoolean("legendAutoSize", c.WLegendAutoSize);
  js.AddInteger("legendWidth", c.WLegendWidth);
  js.AddInteger("legendHeight", c.WLegendHeight);
  WriteEnum(js, "legendAlign", c.WLegendAlign);
  WriteColor(js, "legendBackgroundColor", c.WLegendBackgroundColor);
}

void ReadBarChartKeys(TJSON& js, TWBarChart& c) {
  ReadBox(js, c);
  ReadFont(js, c);
  js.GetBoolean("verticalBars", c.WVerticalBars);
  js.GetBoolean("axisVisible", c.WAxisVisible);
  js.GetString("headerText", c.WHeaderText);
  js.GetString("footerText", c.WFooterText);
  js.GetBoolean("barLabels", c.WAxisLabels);
  js.GetFloat("stepWidth", c.WStepWidth);
  ReadColor(js, "stepLineColor", c.WStepLineColor);
  js.GetBoolean("stepLabels", c.WStepLabels);
  js.GetString("stepLabelUnitText", c.WStepLabelUnitText);
  js.GetBoolean("valueToBar", c.WValueToBar);
  js.GetBoolean("valueToBarVertical", c.WValueToBarVertical);
  ReadInteger(js, "barDistance", c.WBarDistance);
  ReadInteger(js, "barWidth", c.WBarWidth);
  ReadInteger(js, "margin", c.WDrawAreaMargin);
  ReadEnum(js, "valueType", c.WValueType, 2);
  // The values are those of the data items; "valueCount" only repeats their number.
  if (EnterObjectArray(js, "dataItems")) {
    // The three lists are gathered apart and replace the chart's lists together after the loop, so
    // they keep one length, and an absent "dataItems" leaves the current values untouched.
    std::vector<std::string> texts;
    std::vector<double> values;
    std::vector<TColor> colors;
    for (int i = 0; i < ElementCount(js); ++i) {
      if (!EnterElement(js, i)) continue;
      // A fresh item per element, so a key missing from one element takes the TWBarChartDataItem
      // default, never the previous element's value.
      TWBarChartDataItem item;
      js.GetString("text", item.WText);
      js.GetFloat("value", item.WValue);
      ReadColor(js, "color", item.WColor);
      texts.push_back(std::move(item.WText));
      values.push_back(item.WValue);
      colors.push_back(item.WColor);
      js.SetPrevContainer();
    }
    js.SetPrevContainer();
    // The count is the number of elements actually entered: an array of 4 with one element that
    // cannot be entered sets WValueCount to 3.
    c.WValueCount = static_cast<int>(texts.size());
    c.WTextValues = std::move(texts);
    c.WDoubleValues = std::move(values);
    c.WColorValues = std::move(colors);
  }
  js.GetBoolean("legend", c.WLegend);
  js.GetBoolean("legendAutoSize", c.WLegendAutoSize);
  ReadInteger(js, "legendWidth", c.WLegendWidth);
  ReadInteger(js, "legendHeight", c.WLegendHeight);
  ReadEnum(js, "legendAlign", c.WLegendAlign, 4);
  ReadColor(js, "legendBackgroundColor", c.WLegendBackgroundColor);
}

namespace {

// The plain bar chart writes its values; the data bar chart calls WriteBarChartKeys with false
// instead.
void WriteBarChart(TJSON& js, const TWBarChart& c) { WriteBarChartKeys(js, c, true); }
void ReadBarChart(TJSON& js, TWBarChart& c, TComponentReadExtras&) { ReadBarChartKeys(js, c); }

}  // namespace

void AddPictureAndChartCodecs(std::vector<TComponentCodec>& codecs) {
  // Each entry pairs a kind with its type name and its create, write and read functions. The two
  // trailing slots, which the data codecs fill with reference renaming and paste forgetting, stay
  // null here because nothing these components read names another object.
  codecs.push_back({wotImage, "image", CreatePlaced<TWImage>, WriteAs<TWImage, WriteImage>,
                    ReadAs<TWImage, ReadImage>, nullptr, nullptr});
  codecs.push_back({wotTable, "table", CreatePlaced<TWTable>, WriteAs<TWTable, WriteTable>,
                    ReadAs<TWTable, ReadTable>, nullptr, nullptr});
  codecs.push_back({wotBarChart, "barChart", CreatePlaced<TWBarChart>, WriteAs<TWBarChart, WriteBarChart>,
                    ReadAs<TWBarChart, ReadBarChart>, nullptr, nullptr});
  codecs.push_back({wotLineChart, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
  codecs.push_back({wotPieChart, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
}

}  // namespace zindora
