// Parse and write throughput of the document library, against RapidJSON (DOM parse, Writer) and
// nlohmann/json, on generated page documents of about 4 KB, 64 KB and 1 MB.
//
// Every library reads the same text (the document in the JSON file form) and writes the same
// document from its own tree. Throughput is that text's size divided by the time of one
// operation, so the ratios compare the time each library needs for the same document. Each
// figure is the best of several rounds, which keeps a shared machine's noise out of the ratios.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ctime>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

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

// Seconds per call of each of three calls: the best of many rounds, the calls taking turns so
// that a busy moment of the machine does not fall on one library only. The time is the
// processor time of the program, so time spent waiting for a core on a shared machine is not
// counted.
struct TFigures {
  double Ours, Rapid, Nlohmann;
};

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
  double best[3] = {1e30, 1e30, 1e30};
  for (int round = 0; round < 25; ++round) {
    for (int k = 0; k < 3; ++k) {
      const std::clock_t start = std::clock();
      for (size_t i = 0; i < counts[k]; ++i) (*calls[k])();
      const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      best[k] = std::min(best[k], seconds / static_cast<double>(counts[k]));
    }
  }
  return {best[0], best[1], best[2]};
}

volatile size_t gSink = 0;  // keeps results alive

void Report(const char* what, double bytes, const TFigures& seconds) {
  const double mb = bytes / 1e6;
  std::printf("  %-6s ours %8.1f MB/s   rapidjson %8.1f MB/s   nlohmann %8.1f MB/s   ours/rapidjson %5.2f   ours/nlohmann %5.2f\n",
              what, mb / seconds.Ours, mb / seconds.Rapid, mb / seconds.Nlohmann, seconds.Rapid / seconds.Ours,
              seconds.Nlohmann / seconds.Ours);
}

void Run(const char* label, int components, const char* saveDir) {
  TJSON source;
  BuildPage(source, components);
  const std::string text = source.GetJSONString(false);
  if (saveDir) source.Save(std::string(saveDir) + "/page_" + std::to_string(components) + ".tpg");
  const double bytes = static_cast<double>(text.size());

  // Parse.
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
  TJSON ours;
  ours.SetJSONString(std::string_view(text));
  rapidjson::Document rapid;
  rapid.Parse(text.c_str(), text.size());
  const nlohmann::json nl = nlohmann::json::parse(text);
  if (ours.GetJSONString(false) != text) std::abort();  // the exact layout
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

  std::printf("%s: %d components, %zu bytes (compact: rapidjson %zu, nlohmann %zu bytes)\n", label, components,
              text.size(), rapidSize, nlohmannSize);
  Report("parse", bytes, parse);
  Report("write", bytes, write);
}

}  // namespace

// json_bench [--save FOLDER]: with --save, the generated documents are also written there.
int main(int argc, char** argv) {
  const char* saveDir = argc == 3 && std::string(argv[1]) == "--save" ? argv[2] : nullptr;
  std::printf("Document library against RapidJSON %s and nlohmann/json %d.%d.%d\n", RAPIDJSON_VERSION_STRING,
              NLOHMANN_JSON_VERSION_MAJOR, NLOHMANN_JSON_VERSION_MINOR, NLOHMANN_JSON_VERSION_PATCH);
  std::printf("Goals: parse ours/rapidjson >= 1.0 and ours/nlohmann >= 3; write ours/rapidjson >= 0.8\n\n");
  Run("4 KB", 3, saveDir);
  Run("64 KB", 50, saveDir);
  Run("1 MB", 850, saveDir);
  return 0;
}
