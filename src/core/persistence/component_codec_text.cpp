// The component objects of the text field and the two text areas. The rich text of a text area
// is not part of its object: it lives in the area's side file.
#include "core/components/label.h"
#include "core/components/text.h"
#include "core/components/text2.h"
#include "core/persistence/component_codec_families.h"
#include "core/persistence/component_keys.h"

namespace zindora {

namespace {

// Links: "contentType", the five link colours and "linkUnderline"; `Area` is TWText or TWText2,
// whose link fields have the same names.
template <class Area>
void WriteLinks(TJSON& js, const Area& c) {
  js.AddString("contentType", c.ContentType);
  WriteColor(js, "linkColor", c.WLinkColor);
  WriteColor(js, "visitedLinkColor", c.WVLinkColor);
  WriteColor(js, "activeLinkColor", c.WALinkColor);
  WriteColor(js, "focusLinkColor", c.WFLinkColor);
  WriteColor(js, "hoverLinkColor", c.WHLinkColor);
  js.AddBoolean("linkUnderline", c.WLinkUnderline);
}

template <class Area>
void ReadLinks(TJSON& js, Area& c) {
  js.GetString("contentType", c.ContentType);
  ReadColor(js, "linkColor", c.WLinkColor);
  ReadColor(js, "visitedLinkColor", c.WVLinkColor);
  ReadColor(js, "activeLinkColor", c.WALinkColor);
  ReadColor(js, "focusLinkColor", c.WFLinkColor);
  ReadColor(js, "hoverLinkColor", c.WHLinkColor);
  js.GetBoolean("linkUnderline", c.WLinkUnderline);
}

void WriteLabel(TJSON& js, const TWLabel& c) {
  WriteColor(js, "backgroundColor", c.WBackgroundColor);
  js.AddInteger("top", c.WTop);
  js.AddInteger("left", c.WLeft);
  js.AddInteger("width", c.WWidth);
  js.AddInteger("height", c.WHeight);
  WriteFont(js, c);
  WriteEnum(js, "vAlign", c.WVAlign);
  js.AddBoolean("wordWrap", c.WWordWrap);
  js.AddString("linkURL", c.WLinkURL);
  WriteBorders(js, c);
}

void ReadLabel(TJSON& js, TWLabel& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadEnum(js, "vAlign", c.WVAlign, 3);
  js.GetBoolean("wordWrap", c.WWordWrap);
  js.GetString("linkURL", c.WLinkURL);
  ReadBorders(js, c);
}

void WriteText(TJSON& js, const TWText& c) {
  WriteBox(js, c);
  WriteLinks(js, c);
}

void ReadText(TJSON& js, TWText& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadLinks(js, c);
}

void WriteText2(TJSON& js, const TWText2& c) {
  WriteBox(js, c);
  WriteFont(js, c);
  WriteLinks(js, c);
}

void ReadText2(TJSON& js, TWText2& c, TComponentReadExtras&) {
  ReadBox(js, c);
  ReadFont(js, c);
  ReadLinks(js, c);
}

}  // namespace

void AddTextCodecs(std::vector<TComponentCodec>& codecs) {
  codecs.push_back({wotLabel, "label", CreatePlaced<TWLabel>, WriteAs<TWLabel, WriteLabel>,
                    ReadAs<TWLabel, ReadLabel>, nullptr, nullptr});
  codecs.push_back({wotText, "textBox", CreatePlaced<TWText>, WriteAs<TWText, WriteText>,
                    ReadAs<TWText, ReadText>, nullptr, nullptr});
  codecs.push_back({wotText2, "textBox2", CreatePlaced<TWText2>, WriteAs<TWText2, WriteText2>,
                    ReadAs<TWText2, ReadText2>, nullptr, nullptr});
}

}  // namespace zindora
