// Build speed of generated websites: projects of 200, 500 and 1,000 open pages with 50
// components each, against the cost of just writing the same bytes and against Hugo building
// the same number of pages from data through one template.
//
// Every page holds the same mix: one menu structure and the three menus over it, text fields,
// old and new text areas, pictures, tables, bar charts and a form with text entries, text
// areas, check boxes, radio buttons, a radio group, list boxes and buttons. The project is
// built in memory (no page files are read); only the build is timed.
//
// Ours: GenerateWebsite of the whole project, every page window open, as "Website erstellen"
// runs it (with the platform's text measurement, as the editor and the command-line tool use
// it). The website of an earlier build is in place, so every file is written over.
// Documents only: the same pages put into the build's line buffers, no file written.
// Raw writer: the files our build wrote, read into memory once, then written to the same
// paths with plain std::ofstream; the floor for writing these bytes. "In place": the same bytes
// written the way our build writes (over an existing file without cutting it to nothing first),
// the floor of that way of writing.
// Hugo: `hugo --quiet` as a subprocess over a generated site of one content file per page
// whose front matter lists the 50 boxes; one page template in three output formats writes a
// document, a style sheet and a script per page, about as many bytes as ours. Its columns stay
// empty when hugo is not installed; nothing is installed here.
//
// All times are wall-clock, the median of several rounds, each started after the data of the
// rounds before reached the disk; rounds of ours and of the raw writer alternate so that a
// shared machine's drift reaches both alike. CPU times (user + system) are shown as well: the
// disk's write-back makes wall-clock times of file writing noisy on shared machines. The
// project and the Hugo site are made below the temporary folder (TMPDIR).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "core/base/text_file.h"
#include "core/ports/ui_port.h"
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
#include "core/generation/build_state.h"
#include "core/generation/site_build.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"
#include "support/recording_ui_port.h"
#include "platform/gui_application.h"
#include "platform/qt_metrics.h"

using namespace zindora;
namespace fs = std::filesystem;

namespace {

constexpr int ComponentsPerPage = 50;
constexpr int MenuEntries = 20;
constexpr int PictureCount = 3;

// A 2 x 2 PNG picture.
const unsigned char Png[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD, 0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00,
    0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x60, 0x60, 0xF8, 0x0F, 0x04, 0x0C, 0x10, 0x0A, 0x00, 0x19,
    0x0E, 0x03, 0x21, 0x7C, 0x65, 0x62, 0xF5, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60,
    0x82};

// Messages of the build are collected; a benchmark whose build reports anything is void.
using zindora::test::TRecordingUiPort;

std::string PageName(int i) { return "Seite" + std::to_string(i + 1); }

// A saved project with `pageCount` open pages of the component mix.
class TBenchProject {
public:
  TBenchProject(const fs::path& dir, int pageCount, TMetrics& metrics) : Dir(dir) {
    Project.UiPort = &Ui;
    Project.Metrics = &metrics;
    Project.FileDir = Dir.string();
    Project.FileName = "Bench.tpr";
    fs::create_directories(Dir / "bilder");
    for (int p = 0; p < PictureCount; ++p)
      std::ofstream(Dir / "bilder" / ("bild" + std::to_string(p + 1) + ".png"), std::ios::binary)
          .write(reinterpret_cast<const char*>(Png), sizeof Png);
    for (int i = 0; i < pageCount; ++i) Project.PageInfoList.Add(PageName(i), PageName(i) + ".tpg");
    for (int i = 0; i < pageCount; ++i) AddPage(i);
  }

  fs::path Dir;
  TProgInfo ProgInfo{""};
  TPrjInfo Project{ProgInfo};
  TRecordingUiPort Ui;

private:
  template <class T>
  T& Place(TWHTMLWindow& page, const std::string& name, int x, int y, int w, int h, TWObject* container = nullptr) {
    auto& component = static_cast<T&>(page.AddComponent(std::make_unique<T>(page, x, y, w, h), container));
    component.WName = name;
    return component;
  }

  void AddPage(int i) {
    TWHTMLWindow& page = Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    page.WName = PageName(i);
    page.WTitle = "Verein - Seite " + std::to_string(i + 1);
    page.WDescription = "Seite " + std::to_string(i + 1) + " des Vereins";
    page.WAuthor = "Vorstand";
    page.WKeywords = {"Verein", "Sport", "Seite" + std::to_string(i + 1)};
    const std::string n = std::to_string(i + 1);

    // One outline, the same on every page, over the first pages of the project: two levels.
    auto& structure = static_cast<TWMenuStructure&>(page.AddComponent(std::make_unique<TWMenuStructure>(page, 5, 5)));
    structure.WName = "Menuestruktur";
    for (int e = 0; e < MenuEntries; ++e)
      structure.WPages.push_back({"Bereich " + std::to_string(e + 1), e % 4 == 0 ? 0 : 1,
                                  Project.PageInfoList.Find(PageName(e % static_cast<int>(Project.PageInfoList.Count())))});
    Place<TWVerticalMenu>(page, "Hauptmenue", 10, 80, 150, 400).SetMenuStructure(&structure);
    auto& bar = Place<TWHorizontalMenu>(page, "Leiste", 180, 10, 800, 30);
    bar.SetMenuStructure(&structure);
    bar.WBold = true;
    auto& path = Place<TWBreadcrumbMenu>(page, "Pfad", 180, 45, 800, 20);
    path.SetMenuStructure(&structure);

    // 12 text fields, every third a link.
    for (int k = 0; k < 12; ++k) {
      auto& label = Place<TWLabel>(page, "Textfeld" + std::to_string(k + 1), 180 + (k % 3) * 260, 80 + (k / 3) * 40,
                                   250, 30);
      label.WText = "Willkommen auf Seite " + n + " & Absatz " + std::to_string(k + 1) + " <Verein>";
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
    for (int k = 0; k < 2; ++k)
      Place<TWText2>(page, "Textbereich" + std::to_string(k + 3), 180 + k * 400, 380, 380, 120).RTFText =
          "ZindoraRichText 1\nparagraph\ntext \"Neues von Seite " + n + " \"\ntext bold \"fett\"\ntext \" \"\n"
          "text italic \"schr\xC3\xA4g\"\nparagraph align=center\ntext color=FF0000 link=\"" + PageName(0) +
          ".htm\" \"Start\"\nparagraph bullet\ntext \"eins\"\nparagraph bullet\ntext \"zwei & <drei>\"\nparagraph\n";

    // Five pictures over the three picture files.
    for (int k = 0; k < 5; ++k) {
      auto& image = Place<TWImage>(page, "Bild" + std::to_string(k + 1), 10 + k * 170, 520, 160, 120);
      image.WFileName = "bilder\\bild" + std::to_string(k % PictureCount + 1) + ".png";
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
      table.WContent = {{"Name", "Ort", "Punkte"},
                        {"Anna", "Bonn", std::to_string(i + k)},
                        {"Bernd <B>", "K\xC3\xB6ln", std::to_string(2 * i + k)},
                        {"Carla & Co", "Essen", std::to_string(3 * i + k)}};
      table.WCaption = "Tabelle " + std::to_string(k + 1) + " von Seite " + n;
    }

    // Four bar charts of five bars.
    for (int k = 0; k < 4; ++k) {
      auto& chart = Place<TWBarChart>(page, "Diagramm" + std::to_string(k + 1), 10 + k * 250, 800, 240, 180);
      chart.WHeaderText = "Mitglieder " + std::to_string(2020 + k);
      chart.WVerticalBars = k % 2 == 0;
      const TColor colors[] = {clRed, clGreen, clBlue, clNavy, clOlive};
      for (int b = 0; b < 5; ++b) {
        chart.WTextValues.push_back("Gruppe " + std::to_string(b + 1));
        chart.WDoubleValues.push_back(((i + k * 3 + b * 7) % 40) + 0.5 * b);
        chart.WColorValues.push_back(colors[b]);
      }
      chart.WValueCount = 5;
    }

    // A form with 16 controls.
    auto& form = Place<TWForm>(page, "Formular1", 10, 1000, 900, 400);
    form.WReceiver = "mailto:vorstand@verein.example?subject=Seite" + n;
    form.WMethod = TFormMethods::post;
    for (int k = 0; k < 4; ++k) {
      auto& edit = Place<TWEdit>(page, "Eingabe" + std::to_string(k + 1), 10, 10 + k * 30, 200, 24, &form);
      edit.WText = k == 0 ? "Name" : "";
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
      radio.WGroup = "Anrede";
      radio.WValue = radio.WText;
    }
    Place<TWRadioGroup>(page, "Farbe", 230, 130, 150, 80, &form)
        .SetItems({{"Rot", "r", false, true}, {"Gr\xC3\xBCn", "g", false, false}, {"Blau", "b", false, false}});
    for (int k = 0; k < 2; ++k) {
      auto& list = Place<TWListBox>(page, "Liste" + std::to_string(k + 1), 450 + k * 200, 130, 180, 90, &form);
      list.WSize = k == 0 ? 1 : 4;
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
    reset.WText = "Zur\xC3\xBC" "cksetzen";
    reset.WButtonType = TSendButtonType::reset;
  }
};

using TFileBytes = std::vector<std::pair<fs::path, std::string>>;

TFileBytes FilesBelow(const fs::path& dir) {
  TFileBytes files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files.emplace_back(entry.path(), std::string(std::istreambuf_iterator<char>(in), {}));
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::size_t TotalBytes(const TFileBytes& files) {
  std::size_t total = 0;
  for (const auto& file : files) total += file.second.size();
  return total;
}

// The floor: every file written with a plain stream, nothing else.
bool RawWrite(const TFileBytes& files) {
  bool ok = true;
  for (const auto& [path, bytes] : files) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ok = ok && static_cast<bool>(out);
  }
  return ok;
}

// Wall-clock and CPU seconds (user and system) of one run; the CPU time of a subprocess is
// counted once it has been waited for.
struct TTime {
  double Wall = 0;
  double Cpu = 0;
};

double CpuSeconds(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Every round starts with the data of the rounds before on the disk, so that no round pays for
// the write-back of another.
// The same bytes written the way our build writes a website file (over the old file without
// cutting it first): the floor for our own way of writing.
bool RawWriteInPlace(const TFileBytes& files) {
  bool ok = true;
  for (const auto& [path, bytes] : files) ok = WriteFileInPlace(path.string(), bytes) && ok;
  return ok;
}

TTime Measure(const std::function<void()>& work, int who = RUSAGE_SELF,
              const std::function<void()>& prepare = {}) {
  if (prepare) prepare();
  sync();
  const double cpuStart = CpuSeconds(who);
  const auto start = std::chrono::steady_clock::now();
  work();
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {wall, CpuSeconds(who) - cpuStart};
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The medians of the wall-clock and of the CPU times, each on its own.
TTime Median(const std::vector<TTime>& times) {
  std::vector<double> wall, cpu;
  for (const TTime& t : times) {
    wall.push_back(t.Wall);
    cpu.push_back(t.Cpu);
  }
  return {Median(wall), Median(cpu)};
}

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool HugoInstalled() { return std::system("command -v hugo >/dev/null 2>&1") == 0; }

// A Hugo site of one content file per page whose front matter (JSON) lists the page's 50 boxes
// with id, position, size, colours and text, and every tenth box a bar chart with 12 values.
// Like our build, Hugo writes three files per page through three output formats of one page
// template: the document (head lines, a div per box, a canvas and a drawing script per chart),
// a style sheet with the same declarations per box as ours, and a script; so both write about
// the same bytes (compare the "MB" columns).
void WriteHugoSite(const fs::path& dir, int pageCount) {
  fs::create_directories(dir / "content" / "seiten");
  fs::create_directories(dir / "layouts" / "_default");
  std::ofstream(dir / "config.toml", std::ios::binary)
      << "baseURL = \"http://example.org/\"\n"
         "title = \"Verein\"\n"
         "uglyURLs = true\n"
         "disableKinds = [\"home\", \"section\", \"taxonomy\", \"term\", \"RSS\", \"sitemap\", \"robotsTXT\", \"404\"]\n"
         "[outputFormats.seitencss]\n  mediaType = \"text/css\"\n  isPlainText = true\n"
         "[outputFormats.seitenjs]\n  mediaType = \"text/javascript\"\n  isPlainText = true\n"
         "[outputs]\n  page = [\"html\", \"seitencss\", \"seitenjs\"]\n";
  std::ofstream(dir / "layouts" / "_default" / "single.html", std::ios::binary)
      << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"UTF-8\" />\n<title>{{ .Title }}</title>\n"
         "<meta name=\"description\" content=\"{{ .Params.description }}\">\n"
         "<meta name=\"keywords\" content=\"{{ delimit .Params.keywords \", \" }}\">\n"
         "<meta name=\"robots\" content=\"index, follow\">\n"
         "<link rel=\"stylesheet\" href=\"{{ .File.BaseFileName }}.css\">\n"
         "<script src=\"{{ .File.BaseFileName }}.js\"></script>\n</head>\n<body>\n"
         "{{ range .Params.boxes }}{{ if .values }}<canvas id=\"{{ .id }}\" width=\"{{ .width }}\" "
         "height=\"{{ .height }}\"></canvas>\n<script>\nvar c = document.getElementById(\"{{ .id }}\").getContext(\"2d\");\n"
         "{{ $h := .height }}{{ range $i, $v := .values }}c.fillStyle = \"#{{ index (slice \"C03030\" \"30A030\" \"3030C0\") (mod $i 3) }}\";\n"
         "c.fillRect({{ add 10 (mul $i 24) }}, {{ sub $h $v }}, 20, {{ $v }});\n"
         "c.fillText(\"{{ $v }}\", {{ add 10 (mul $i 24) }}, {{ sub $h (add $v 4) }});\n{{ end }}</script>\n"
         "{{ else }}<div id=\"{{ .id }}\">\n<span>{{ .text }}</span>\n</div>\n{{ end }}{{ end }}</body>\n</html>\n";
  std::ofstream(dir / "layouts" / "_default" / "single.seitencss.css", std::ios::binary)
      << "body {\ncolor:#202020;\nbackground-color:#F0F8F4;\n}\n\n"
         "{{ range .Params.boxes }}#{{ .id }} {\nposition:absolute;\ntop:{{ .top }}px;\nleft:{{ .left }}px;\n"
         "width:{{ .width }}px;\nheight:{{ .height }}px;\nfont-family:{{ .font }};\nfont-size:{{ .size }}px;\n"
         "background-color:#{{ .background }};\ntext-align:left;\ndisplay: table;\nwhite-space:nowrap;\n"
         "color:#{{ .color }};\nfont-weight:normal;\nfont-style:normal;\ntext-decoration:none;\n}\n\n"
         "#{{ .id }} span {\ndisplay: table-cell;\nvertical-align: middle;\n}\n\n{{ end }}";
  std::ofstream(dir / "layouts" / "_default" / "single.seitenjs.js", std::ios::binary)
      << "var seite = \"{{ .File.BaseFileName }}\";\n";
  for (int i = 0; i < pageCount; ++i) {
    const std::string n = std::to_string(i + 1);
    std::string text = "{\n\"title\": \"Verein - Seite " + n + "\",\n\"description\": \"Seite " + n +
                       " des Vereins\",\n\"keywords\": [\"Verein\", \"Seite\", \"" + n + "\"],\n\"boxes\": [\n";
    for (int k = 0; k < ComponentsPerPage; ++k) {
      const std::string id = "Box" + std::to_string(k + 1);
      text += "{\"id\": \"" + id + "\", \"left\": " + std::to_string(10 + (k % 5) * 200) +
              ", \"top\": " + std::to_string(10 + (k / 5) * 60) +
              ", \"width\": 190, \"height\": 120, \"font\": \"Arial\", \"size\": 14, \"background\": \"FFFFFF\", "
              "\"color\": \"000000\"";
      if (k % 10 == 9) {
        text += ", \"values\": [";
        for (int v = 0; v < 12; ++v) text += (v ? ", " : "") + std::to_string(10 + (v * 37 + k) % 90);
        text += "]";
      } else {
        std::string paragraph;
        while (paragraph.size() < 400) paragraph += "Willkommen auf Seite " + n + " & Absatz " + std::to_string(k + 1) + ". ";
        text += ", \"text\": \"" + paragraph + "\"";
      }
      text += std::string("}") + (k + 1 < ComponentsPerPage ? ",\n" : "\n");
    }
    text += "]\n}\n";
    std::ofstream(dir / "content" / "seiten" / ("seite" + n + ".md"), std::ios::binary) << text;
  }
}

std::size_t BytesBelow(const fs::path& dir) {
  std::size_t total = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file()) total += it->file_size();
  return total;
}

int CountFiles(const fs::path& dir, const std::string& extension) {
  int count = 0;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
    if (it->is_regular_file() && it->path().extension() == extension) ++count;
  return count;
}

struct TResult {
  int Pages = 0;
  std::size_t Files = 0;
  std::size_t Bytes = 0;
  TTime Ours;
  TTime Documents;
  TTime Raw;
  TTime RawInPlace;
  TTime Hugo{-1, -1};  // not measured
  std::size_t HugoBytes = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes{200, 500, 1000};
  int rounds = 5;
  int hugoRounds = 3;
  bool withHugo = true;
  bool fresh = false;
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--quick") == 0) {
      sizes = {200};
      rounds = 3;
      hugoRounds = 1;
    } else if (std::strcmp(argv[a], "--fresh") == 0) {
      fresh = true;
    } else if (std::strcmp(argv[a], "--no-hugo") == 0) {
      withHugo = false;
    } else if (std::strcmp(argv[a], "--rounds") == 0 && a + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++a]));
      hugoRounds = std::max(1, std::min(rounds, 3));
    } else if (std::strcmp(argv[a], "--pages") == 0 && a + 1 < argc) {
      sizes = {std::max(1, std::atoi(argv[++a]))};
    } else {
      std::fprintf(stderr, "usage: %s [--quick] [--fresh] [--no-hugo] [--rounds N] [--pages N]\n", argv[0]);
      return 2;
    }
  }

  const auto app = EnsureGuiApplication(argv[0]);
  TQtMetrics metrics;
  const fs::path folder = fs::temp_directory_path() / ("zindora_site_bench_" + std::to_string(std::random_device()()));
  const bool hugo = withHugo && HugoInstalled();

  std::printf("Site build of %d components per page against writing the same bytes and Hugo (wall-clock ms, median of "
              "%d rounds)\n",
              ComponentsPerPage, rounds);
  std::printf("Goals: ours/raw <= 2, hugo/ours >= 5\n");
  std::printf(fresh ? "Every round writes into an empty website folder\n"
                    : "Every round writes over the website of the round before\n");
  if (!withHugo) std::printf("Hugo: left out (--no-hugo)\n");
  else if (!hugo) std::printf("Hugo: not installed, its column is skipped (e.g. apt-get install hugo)\n");
  std::printf("\n");

  bool ok = true;
  std::vector<TResult> results;
  for (const int pageCount : sizes) {
    TResult r;
    r.Pages = pageCount;
    const fs::path dir = folder / std::to_string(pageCount);
    {
      TBenchProject bench(dir / "project", pageCount, metrics);
      TPrjInfo& project = bench.Project;
      const fs::path website = dir / "project" / "website";

      // The first build makes the folders and files; later builds write over them.
      if (!GenerateWebsite(project) || !bench.Ui.Messages.empty()) {
        std::printf("%d pages: the build failed: %s\n", pageCount,
                    bench.Ui.Messages.empty() ? "" : bench.Ui.Messages.front().c_str());
        ok = false;
        continue;
      }
      const TFileBytes files = FilesBelow(website);
      r.Files = files.size();
      r.Bytes = TotalBytes(files);
      for (const char* extension : {".htm", ".css", ".js"}) {
        std::size_t bytes = 0;
        for (const auto& [path, content] : files)
          if (path.extension() == extension) bytes += content.size();
        std::printf("%d pages: %s %.1f KB per page\n", pageCount, extension, bytes / 1000.0 / pageCount);
      }
      if (CountFiles(website, ".htm") != pageCount) {
        std::printf("%d pages: %d documents written\n", pageCount, CountFiles(website, ".htm"));
        ok = false;
      }

      // With --fresh the website is removed before each round (the raw writer finds its
      // folders made, untimed); otherwise every file is written over.
      std::vector<fs::path> folders;
      for (const auto& [path, bytes] : files) folders.push_back(path.parent_path());
      std::sort(folders.begin(), folders.end());
      folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
      const auto empty = [&] { if (fresh) fs::remove_all(website); };
      const auto emptyWithFolders = [&] {
        if (!fresh) return;
        fs::remove_all(website);
        for (const fs::path& f : folders) fs::create_directories(f);
      };
      std::vector<TTime> ours, raw, rawInPlace, documents;
      for (int round = 0; round < rounds; ++round) {
        ours.push_back(Measure([&] { ok = GenerateWebsite(project) && ok; }, RUSAGE_SELF, empty));
        raw.push_back(Measure([&] { ok = RawWrite(files) && ok; }, RUSAGE_SELF, emptyWithFolders));
        rawInPlace.push_back(Measure([&] { ok = RawWriteInPlace(files) && ok; }, RUSAGE_SELF, emptyWithFolders));
        documents.push_back(Measure([&] {
          TBuildState build(project);
          for (const auto& page : project.PageList) {
            WritePageDocument(*page, build);
            InsertHeadIncludes(build);
          }
        }));
      }
      // The last write was the raw writer's; one more build must give the same bytes.
      GenerateWebsite(project);
      if (FilesBelow(website) != files || !bench.Ui.Messages.empty()) {
        std::printf("%d pages: a later build wrote other bytes or reported a failure\n", pageCount);
        ok = false;
      }
      r.Ours = Median(ours);
      r.Raw = Median(raw);
      r.RawInPlace = Median(rawInPlace);
      r.Documents = Median(documents);
    }

    if (hugo) {
      const fs::path site = dir / "hugo";
      WriteHugoSite(site, pageCount);
      const std::string command = "cd " + ShellQuote(site.string()) + " && hugo --quiet >" +
                                  ShellQuote((site / "hugo.log").string()) + " 2>&1";
      bool built = std::system(command.c_str()) == 0;  // warm-up
      std::vector<TTime> times;
      for (int round = 0; built && round < hugoRounds; ++round)
        times.push_back(Measure([&] { built = std::system(command.c_str()) == 0 && built; }, RUSAGE_CHILDREN, [&] {
          if (fresh) fs::remove_all(site / "public");
        }));
      const int pagesBuilt = CountFiles(site / "public", ".html");
      if (!built || pagesBuilt != pageCount) {
        std::printf("%d pages: hugo failed or built %d pages (see %s)\n", pageCount, pagesBuilt,
                    (site / "hugo.log").string().c_str());
        ok = false;
      } else {
        r.Hugo = Median(times);
        r.HugoBytes = BytesBelow(site / "public");
      }
    }
    results.push_back(r);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  const auto table = [&results](const char* title, double TTime::*measure) {
    std::printf("%s\n", title);
    std::printf("%6s %6s %6s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s %8s\n", "pages", "files", "MB", "ours",
                "ms/page", "documents", "raw", "ms/page", "ours/raw", "in place", "ours/inpl", "hugo", "ms/page",
                "hugo/ours", "hugo MB");
    for (const TResult& r : results) {
      const double ours = r.Ours.*measure * 1000;
      const double raw = r.Raw.*measure * 1000;
      const double inPlace = r.RawInPlace.*measure * 1000;
      std::printf("%6d %6zu %6.1f %9.1f %9.3f %9.1f %9.1f %9.3f %9.2f %9.1f %9.2f", r.Pages, r.Files, r.Bytes / 1e6,
                  ours, ours / r.Pages, r.Documents.*measure * 1000, raw, raw / r.Pages, raw > 0 ? ours / raw : 0,
                  inPlace, inPlace > 0 ? ours / inPlace : 0);
      const double hugo = r.Hugo.*measure * 1000;
      if (hugo >= 0)
        std::printf(" %9.1f %9.3f %9.1f %8.1f\n", hugo, hugo / r.Pages, ours > 0 ? hugo / ours : 0, r.HugoBytes / 1e6);
      else std::printf(" %9s %9s %9s %8s\n", "-", "-", "-", "-");
    }
  };
  table("Wall-clock ms", &TTime::Wall);
  table("\nCPU ms (user + system; Hugo's of its process and threads)", &TTime::Cpu);
  std::error_code ec;
  fs::remove_all(folder, ec);
  if (!ok) std::printf("\nA BUILD FAILED OR DIFFERED\n");
  return ok ? 0 : 1;
}
