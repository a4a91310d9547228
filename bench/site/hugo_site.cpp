// The Hugo site of the site benchmark.
#include "hugo_site.h"

#include <fstream>
#include <string>

#include "bench_project.h"

namespace zindora::bench {

namespace fs = std::filesystem;

// A Hugo site of one content file per page whose front matter (JSON) lists the page's 50 boxes
// with id, position, size, colours and text, and every tenth box a bar chart with 12 values.
// Like our build, Hugo writes three files per page through three output formats of one page
// template: the document (head lines, a div per box, a canvas and a drawing script per chart),
// a style sheet with declarations per box like ours, and a script declaring the page's data menu
// item as ours does; each kind with about as many bytes per page as ours (the benchmark checks it).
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
         "color:#{{ .color }};\nfont-weight:normal;\n}\n\n"
         "#{{ .id }} span {\ndisplay: table-cell;\nvertical-align: middle;\n}\n\n{{ end }}";
  std::ofstream(dir / "layouts" / "_default" / "single.seitenjs.js", std::ios::binary)
      << "var ActiveDataMenuItem = \"{{ .File.BaseFileName }}\";\n";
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

}  // namespace zindora::bench
