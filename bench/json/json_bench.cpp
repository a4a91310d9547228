// Parse and write speed of the document library, against RapidJSON (DOM parse, Writer) and
// nlohmann/json, on generated page documents of about 4 KB, 64 KB and 1 MB.
//
// Every library reads the same text (the document in the JSON file form). The first figure is
// the one a reader of the document sees: the parse and a walk over the whole tree that takes every
// string's value, decoded (our parse keeps strings escaped until they are read, so the walk
// decodes them; RapidJSON and nlohmann/json decode while parsing, and their walk reads them).
// Before timing, the trees are compared node by node: our tree against RapidJSON's, kinds, keys,
// numbers and every decoded string; a difference fails the program. Then the parse alone, and
// the writing of the same document from each library's own tree.
//
// Each figure is the median of 15 rounds, the libraries taking turns within a round; a round
// repeats the call for at least 20 ms of the program's processor time, so time spent waiting
// for a core on a shared machine is not counted.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/persistence/json.h"

using namespace zindora;

namespace {

// Components of a page with the keys a label has in a page file.
void AddLabel(TJSON& json, int n) {
  const std::string name = "Textfeld" + std::to_string(n);
  json.AddObject("");
  json.AddString("name", name);
  json.AddString("type", "label");
  json.AddString("backgroundColor", "FFFFFF");
  json.AddInteger("top", 24 * n + 8);
  json.AddInteger("left", 16 + (n % 7) * 40);
  json.AddInteger("width", 120 + n % 50);
  json.AddInteger("height", 21);
  json.AddString("text", "Willkommen beim Verein \"Sport & Spiel\" – Zeile " + std::to_string(n) +
                             "\nmit Umlauten äöü und einem Link auf http://example.org/seite/" + std::to_string(n));
  json.AddStringArray("fonts");
  json.AddString("", "Arial");
  json.AddString("", "Helvetica");
  json.AddString("", "sans-serif");
  json.SetPrevContainer();
  json.AddBoolean("autoSize", n % 2 == 0);
  json.AddInteger("hAlign", n % 3);
  json.AddString("textColor", "000080");
  json.AddFloat("fontSize", 10.5 + n % 4);
  json.AddInteger("fontSizeUnit", 3);
  json.AddBoolean("bold", n % 5 == 0);
  json.AddBoolean("cursive", false);
  json.AddBoolean("underline", false);
  json.AddBoolean("strikeThrough", false);
  json.AddBoolean("maskHTML", true);
  json.AddInteger("vAlign", 0);
  json.AddBoolean("wordWrap", true);
  json.AddString("linkURL", "Seiten\\Unterseite" + std::to_string(n) + ".htm");
  json.AddInteger("borderWidthLeft", 0);
  json.AddInteger("borderWidthRight", 0);
  json.AddInteger("borderWidthTop", 1);
  json.AddInteger("borderWidthBottom", 1);
  json.AddInteger("borderUnit", 1);
  json.AddString("contentType", "text/html");
  for (const char* key : {"linkColor", "visitedLinkColor", "activeLinkColor", "focusLinkColor", "hoverLinkColor"}) {
    json.AddString(key, "0000FF");
  }
  json.AddBoolean("linkUnderline", true);
  json.SetPrevContainer();
}

// A list box: an object array of entries.
void AddListBox(TJSON& json, int n) {
  json.AddObject("");
  json.AddString("name", "Liste" + std::to_string(n));
  json.AddString("type", "listBox");
  json.AddInteger("top", 30 * n);
  json.AddInteger("left", 300);
  json.AddInteger("width", 160);
  json.AddInteger("height", 90);
  json.AddString("backgroundColor", "F0F0F0");
  json.AddObjectArray("items");
  for (int i = 0; i < 8; ++i) {
    json.AddObject("");
    json.AddString("name", "Eintrag" + std::to_string(i));
    json.AddString("text", "Auswahl " + std::to_string(i));
    json.AddString("value", std::to_string(i * 10));
    json.AddBoolean("selected", i == 0);
    json.AddBoolean("caption", false);
    json.SetPrevContainer();
  }
  json.SetPrevContainer();
  json.AddInteger("size", 4);
  json.AddBoolean("multiSelect", false);
  json.SetPrevContainer();
}

void BuildPage(TJSON& json, int components) {
  json.AddString("name", "Startseite");
  json.AddInteger("id", 1);
  json.AddString("templateName", "Vorlage1");
  json.AddString("title", "Startseite des Vereins");
  json.AddBoolean("designModeVisible", true);
  json.AddString("author", "Vorstand");
  json.AddString("description", "Termine, Mannschaften und Neuigkeiten");
  json.AddInteger("expireSeconds", 0);
  json.AddString("textColor", "000000");
  json.AddString("backgroundColor", "FFFFFF");
  json.AddBoolean("robotsFollow", true);
  json.AddBoolean("robotsIndex", true);
  json.AddStringArray("keywords");
  for (const char* k : {"Verein", "Sport", "Spiel", "Termine", "Mannschaft", "Jugend", "Training", "Kontakt"}) {
    json.AddString("", k);
  }
  json.SetPrevContainer();
  json.AddString("dataMenuItem", "");
  json.AddObjectArray("components");
  for (int n = 1; n <= components; ++n) {
    if (n % 5 == 0) {
      AddListBox(json, n);
    } else {
      AddLabel(json, n);
    }
  }
  json.SetPrevContainer();
}

struct TFigures {
  double Ours, Rapid, Nlohmann;
};

constexpr int Rounds = 15;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Seconds per call of each of three calls: the median of the rounds.
TFigures SecondsPerCall(const std::function<void()>& ours, const std::function<void()>& rapid,
                        const std::function<void()>& nlohmann) {
  const std::function<void()>* calls[3] = {&ours, &rapid, &nlohmann};
  size_t counts[3];
  for (int k = 0; k < 3; ++k) {
    counts[k] = 1;
    for (;;) {
      const std::clock_t start = std::clock();
      for (size_t i = 0; i < counts[k]; ++i) (*calls[k])();
      if (static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC >= 0.02) break;
      counts[k] *= 2;
    }
  }
  std::vector<double> seconds[3];
  for (int round = 0; round < Rounds; ++round) {
    for (int k = 0; k < 3; ++k) {
      const std::clock_t start = std::clock();
      for (size_t i = 0; i < counts[k]; ++i) (*calls[k])();
      seconds[k].push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC /
                           static_cast<double>(counts[k]));
    }
  }
  return {Median(seconds[0]), Median(seconds[1]), Median(seconds[2])};
}

volatile size_t gSink = 0;  // keeps results alive

void Report(const char* what, double bytes, const TFigures& seconds) {
  const double mb = bytes / 1e6;
  std::printf("  %-11s ours %7.1f MB/s   rapidjson %7.1f MB/s   nlohmann %7.1f MB/s   ours/rapidjson %5.2f   "
              "ours/nlohmann %5.2f\n",
              what, mb / seconds.Ours, mb / seconds.Rapid, mb / seconds.Nlohmann, seconds.Rapid / seconds.Ours,
              seconds.Nlohmann / seconds.Ours);
}

// The walks: every node visited, every string's value taken (ours decoded into one buffer that
// the walk reuses, as a reader fills its fields), sizes summed so nothing is optimised away.
size_t WalkOurs(const TJSONItem& item, std::string& value) {
  size_t sum = item.Key.Size();
  if (IsJSONContainerKind(item.Kind)) {
    for (const auto& child : static_cast<const TJSONContainer&>(item).Data) sum += WalkOurs(child, value);
    return sum;
  }
  const auto& scalar = static_cast<const TJSONStandardItem&>(item);
  switch (item.Kind) {
    case jsString:
      value.clear();
      AppendUnescapedJSONText(value, scalar.StringData);
      return sum + value.size();
    case jsInteger: return sum + static_cast<size_t>(scalar.IntegerData);
    case jsFloat: return sum + static_cast<size_t>(scalar.FloatData);
    case jsBoolean: return sum + scalar.BooleanData;
    default: return sum;
  }
}

size_t WalkRapid(const rapidjson::Value& value) {
  switch (value.GetType()) {
    case rapidjson::kObjectType: {
      size_t sum = 0;
      for (const auto& member : value.GetObject())
        sum += member.name.GetStringLength() + WalkRapid(member.value);
      return sum;
    }
    case rapidjson::kArrayType: {
      size_t sum = 0;
      for (const auto& element : value.GetArray()) sum += WalkRapid(element);
      return sum;
    }
    case rapidjson::kStringType: return value.GetStringLength() + static_cast<unsigned char>(*value.GetString());
    case rapidjson::kNumberType: return value.IsInt() ? static_cast<size_t>(value.GetInt()) : static_cast<size_t>(value.GetDouble());
    case rapidjson::kTrueType: return 1;
    default: return 0;
  }
}

size_t WalkNlohmann(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      size_t sum = 0;
      for (const auto& [key, member] : value.items()) sum += key.size() + WalkNlohmann(member);
      return sum;
    }
    case nlohmann::json::value_t::array: {
      size_t sum = 0;
      for (const auto& element : value) sum += WalkNlohmann(element);
      return sum;
    }
    case nlohmann::json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      return text.size() + (text.empty() ? 0 : static_cast<unsigned char>(text[0]));
    }
    case nlohmann::json::value_t::number_integer: return static_cast<size_t>(value.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned: return static_cast<size_t>(value.get<uint64_t>());
    case nlohmann::json::value_t::number_float: return static_cast<size_t>(value.get<double>());
    case nlohmann::json::value_t::boolean: return value.get<bool>();
    default: return 0;
  }
}

// Our tree against RapidJSON's, node by node: kinds, keys and member order, numbers and every
// decoded string. Returns the path of the first difference, empty when the trees are equal.
std::string FirstDifference(const TJSONItem& ours, const rapidjson::Value& rapid, const std::string& path) {
  if (IsJSONContainerKind(ours.Kind)) {
    const auto& children = static_cast<const TJSONContainer&>(ours).Data;
    if (ours.Kind == jsObject) {
      if (!rapid.IsObject() || rapid.MemberCount() != children.size()) return path + ": not the same object";
      size_t i = 0;
      for (const auto& member : rapid.GetObject()) {
        const TJSONItem& child = children[i++];
        const std::string key = UnescapeJSONText(child.Key);
        if (key != std::string_view(member.name.GetString(), member.name.GetStringLength()))
          return path + ": key " + key + " against " + member.name.GetString();
        std::string difference = FirstDifference(child, member.value, path + "/" + key);
        if (!difference.empty()) return difference;
      }
      return {};
    }
    if (!rapid.IsArray() || rapid.Size() != children.size()) return path + ": not the same array";
    for (size_t i = 0; i < children.size(); ++i) {
      std::string difference = FirstDifference(children[i], rapid[static_cast<rapidjson::SizeType>(i)],
                                               path + "[" + std::to_string(i) + "]");
      if (!difference.empty()) return difference;
    }
    return {};
  }
  const auto& scalar = static_cast<const TJSONStandardItem&>(ours);
  bool same = false;
  switch (ours.Kind) {
    case jsString:
      same = rapid.IsString() && UnescapeJSONText(scalar.StringData) ==
                                     std::string_view(rapid.GetString(), rapid.GetStringLength());
      break;
    case jsInteger: same = rapid.IsInt() && rapid.GetInt() == scalar.IntegerData; break;
    case jsFloat: same = rapid.IsNumber() && rapid.GetDouble() == scalar.FloatData; break;
    case jsBoolean: same = rapid.IsBool() && rapid.GetBool() == scalar.BooleanData; break;
    case jsNull: same = rapid.IsNull(); break;
    default: break;
  }
  return same ? std::string() : path + ": value " + scalar.ValueText();
}

bool Run(const char* label, int components, const char* saveDir) {
  TJSON source;
  BuildPage(source, components);
  const std::string text = source.GetJSONString(false);
  if (saveDir) source.Save(std::string(saveDir) + "/page_" + std::to_string(components) + ".tpg");
  const double bytes = static_cast<double>(text.size());

  TJSON ours;
  ours.SetJSONString(std::string_view(text));
  rapidjson::Document rapid;
  rapid.Parse(text.c_str(), text.size());
  const nlohmann::json nl = nlohmann::json::parse(text);
  if (ours.GetJSONString(false) != text || rapid.HasParseError()) return false;  // the exact layout
  const std::string difference = FirstDifference(*ours.Content(), rapid, "");
  if (!difference.empty()) {
    std::printf("%s: the trees differ at %s\n", label, difference.c_str());
    return false;
  }

  // Parse and walk, every string decoded.
  std::string value;
  const TFigures read = SecondsPerCall(
      [&] {
        TJSON json;
        if (!json.SetJSONString(std::string_view(text))) std::abort();
        gSink = gSink + WalkOurs(*json.Content(), value);
      },
      [&] {
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        if (doc.HasParseError()) std::abort();
        gSink = gSink + WalkRapid(doc);
      },
      [&] { gSink = gSink + WalkNlohmann(nlohmann::json::parse(text)); });

  // Parse alone.
  const TFigures parse = SecondsPerCall(
      [&] {
        TJSON json;
        if (!json.SetJSONString(std::string_view(text))) std::abort();
        gSink = gSink + json.Content()->Data.size();
      },
      [&] {
        rapidjson::Document doc;
        doc.Parse(text.c_str(), text.size());
        if (doc.HasParseError()) std::abort();
        gSink = gSink + doc.MemberCount();
      },
      [&] {
        nlohmann::json doc = nlohmann::json::parse(text);
        gSink = gSink + doc.size();
      });

  // Write, each from its own tree.
  size_t rapidSize = 0, nlohmannSize = 0;
  const TFigures write = SecondsPerCall(
      [&] { gSink = gSink + ours.GetJSONString(false).size(); },
      [&] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        rapid.Accept(writer);
        rapidSize = buffer.GetSize();
        gSink = gSink + rapidSize;
      },
      [&] {
        const std::string dumped = nl.dump();
        nlohmannSize = dumped.size();
        gSink = gSink + nlohmannSize;
      });

  std::printf("%s: %d components, %zu bytes (compact: rapidjson %zu, nlohmann %zu bytes); trees equal\n", label,
              components, text.size(), rapidSize, nlohmannSize);
  Report("parse+walk", bytes, read);
  Report("parse", bytes, parse);
  Report("write", bytes, write);
  return true;
}

}  // namespace

// json_bench [--save FOLDER]: with --save, the generated documents are also written there.
int main(int argc, char** argv) {
  const char* saveDir = argc == 3 && std::string(argv[1]) == "--save" ? argv[2] : nullptr;
  std::printf("Document library against RapidJSON %s and nlohmann/json %d.%d.%d (MB/s of the document text, "
              "median of %d rounds)\n",
              RAPIDJSON_VERSION_STRING, NLOHMANN_JSON_VERSION_MAJOR, NLOHMANN_JSON_VERSION_MINOR,
              NLOHMANN_JSON_VERSION_PATCH, Rounds);
  std::printf("Goals: parse+walk ours/rapidjson >= 1.5; write ours/rapidjson >= 0.8\n\n");
  bool ok = Run("4 KB", 3, saveDir);
  ok = Run("64 KB", 50, saveDir) && ok;
  ok = Run("1 MB", 850, saveDir) && ok;
  if (!ok) std::printf("\nTHE TREES DIFFER\n");
  return ok ? 0 : 1;
}
