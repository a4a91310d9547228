// Build speed of generated websites: projects of 200, 500 and 1,000 open pages with 50
// components each (see TBenchProject).
//
// End to end, as a user waits: `zindora-cli build` of the saved project as a process (start-up,
// reading the project and its page files, the build) against `hugo` as a process building a
// generated site of the same number of pages, one content file per page, through one page
// template in three output formats that writes a document, a style sheet and a script per page,
// about as many bytes per kind as ours. The tool's website must equal, byte for byte, the one the
// editor's build writes in this process; Hugo's must have as many files of each kind and about as
// many bytes. Hugo's columns stay empty when it is not installed; nothing is installed here.
//
// In the process: GenerateWebsite of the project in memory, every page window open, as "Website
// erstellen" runs it (with the platform's text measurement, as the editor and the command-line
// tool use it), against the floors of writing the same bytes: with plain std::ofstream ("raw")
// and the way our build writes a file, over the old one without cutting it first ("in place").
// "Documents" puts the same pages into the build's line buffers only, no file written.
//
// All times are medians of several rounds, each started after the data of the rounds before
// reached the disk; the rounds of the sides compared take turns, so that a shared machine's
// drift reaches them alike. CPU times (user + system, a process's with all its threads) are
// shown as well: they vary much less on a shared machine. The projects and the Hugo sites are
// made below the temporary folder (TMPDIR).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench_project.h"
#include "core/generation/build_state.h"
#include "core/generation/site_build.h"
#include "core/model/html_window.h"
#include "file_bytes.h"
#include "hugo_site.h"
#include "platform/gui_application.h"
#include "platform/qt_metrics.h"
#include "timing.h"

using namespace zindora;
using namespace zindora::bench;
namespace fs = std::filesystem;

namespace {

// Hugo's bytes of a kind may differ from ours by this share at most.
constexpr double KindBytesTolerance = 0.1;

bool HugoInstalled() { return std::system("command -v hugo >/dev/null 2>&1") == 0; }

// The command-line tool beside this program.
fs::path CliBesideProgram() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return (ec ? fs::path(".") : self.parent_path()) / "zindora-cli";
}

struct TResult {
  int Pages = 0;
  std::size_t Files = 0;
  std::size_t Bytes = 0;
  TTime Cli{-1, -1};  // not measured
  TTime Hugo{-1, -1};
  TTime Ours;
  TTime Documents;
  TTime Raw;
  TTime RawInPlace;
  std::map<std::string, TKindCount> OurKinds, HugoKinds;
};

double Ms(double seconds) { return seconds * 1000; }

void PrintEndToEnd(const std::vector<TResult>& results, double TTime::*measure) {
  std::printf("%6s %9s %9s %9s %9s %9s\n", "pages", "cli", "ms/page", "hugo", "ms/page", "hugo/cli");
  for (const TResult& r : results) {
    const double cli = Ms(r.Cli.*measure), hugo = Ms(r.Hugo.*measure);
    if (cli < 0) continue;
    std::printf("%6d %9.1f %9.3f", r.Pages, cli, cli / r.Pages);
    if (hugo >= 0) std::printf(" %9.1f %9.3f %9.2f\n", hugo, hugo / r.Pages, hugo / cli);
    else std::printf(" %9s %9s %9s\n", "-", "-", "-");
  }
}

void PrintKinds(const std::vector<TResult>& results) {
  std::printf("%6s %-12s %9s %9s %9s %9s\n", "pages", "kind", "files", "KB/page", "hugo", "KB/page");
  for (const TResult& r : results)
    for (const auto& [kind, ours] : r.OurKinds) {
      std::printf("%6d %-12s %9d %9.1f", r.Pages, kind.c_str(), ours.Files, ours.Bytes / 1000.0 / r.Pages);
      const auto hugo = r.HugoKinds.find(kind);
      if (hugo != r.HugoKinds.end())
        std::printf(" %9d %9.1f\n", hugo->second.Files, hugo->second.Bytes / 1000.0 / r.Pages);
      else std::printf(" %9s %9s\n", "-", "-");
    }
}

void PrintInProcess(const std::vector<TResult>& results, double TTime::*measure) {
  std::printf("%6s %6s %6s %9s %9s %9s %9s %9s %9s %9s\n", "pages", "files", "MB", "ours", "ms/page", "documents",
              "raw", "ours/raw", "in place", "ours/inpl");
  for (const TResult& r : results) {
    const double ours = Ms(r.Ours.*measure), raw = Ms(r.Raw.*measure), inPlace = Ms(r.RawInPlace.*measure);
    std::printf("%6d %6zu %6.1f %9.1f %9.3f %9.1f %9.1f %9.2f %9.1f %9.2f\n", r.Pages, r.Files, r.Bytes / 1e6, ours,
                ours / r.Pages, Ms(r.Documents.*measure), raw, raw > 0 ? ours / raw : 0, inPlace,
                inPlace > 0 ? ours / inPlace : 0);
  }
}

// Hugo's website must have as many documents, style sheets and scripts as ours, each kind with
// about as many bytes; a mismatch is printed.
bool SameKinds(const TResult& r) {
  bool same = true;
  for (const char* kind : {"document", "style sheet", "script"}) {
    const auto ours = r.OurKinds.find(kind);
    const auto hugo = r.HugoKinds.find(kind);
    const TKindCount o = ours == r.OurKinds.end() ? TKindCount{} : ours->second;
    const TKindCount h = hugo == r.HugoKinds.end() ? TKindCount{} : hugo->second;
    const double share = o.Bytes ? static_cast<double>(h.Bytes) / static_cast<double>(o.Bytes) : 0;
    if (o.Files != r.Pages || h.Files != r.Pages || share < 1 - KindBytesTolerance || share > 1 + KindBytesTolerance) {
      std::printf("%d pages: %s: ours %d files of %zu bytes, Hugo's %d files of %zu bytes\n", r.Pages, kind, o.Files,
                  o.Bytes, h.Files, h.Bytes);
      same = false;
    }
  }
  return same;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes{200, 500, 1000};
  int rounds = 5;
  bool withHugo = true;
  bool fresh = false;
  bool keep = false;
  fs::path cli = CliBesideProgram();
  for (int a = 1; a < argc; ++a) {
    if (std::strcmp(argv[a], "--quick") == 0) {
      sizes = {200};
      rounds = 3;
    } else if (std::strcmp(argv[a], "--fresh") == 0) {
      fresh = true;
    } else if (std::strcmp(argv[a], "--no-hugo") == 0) {
      withHugo = false;
    } else if (std::strcmp(argv[a], "--rounds") == 0 && a + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++a]));
    } else if (std::strcmp(argv[a], "--pages") == 0 && a + 1 < argc) {
      sizes = {std::max(1, std::atoi(argv[++a]))};
    } else if (std::strcmp(argv[a], "--keep") == 0) {
      keep = true;
    } else if (std::strcmp(argv[a], "--cli") == 0 && a + 1 < argc) {
      cli = argv[++a];
    } else {
      std::fprintf(stderr, "usage: %s [--quick] [--fresh] [--no-hugo] [--rounds N] [--pages N] [--cli PROGRAM] [--keep]\n",
                   argv[0]);
      return 2;
    }
  }

  const auto app = EnsureGuiApplication(argv[0]);
  TQtMetrics metrics;
  const fs::path folder = fs::temp_directory_path() / ("zindora_site_bench_" + std::to_string(std::random_device()()));
  const bool hugo = withHugo && HugoInstalled();
  const bool withCli = fs::exists(cli);

  std::printf("Site build of %d components per page (wall-clock ms, median of %d rounds)\n", ComponentsPerPage, rounds);
  std::printf("Goals: hugo/cli >= 10 end to end; ours/inpl <= 2 in the process\n");
  std::printf(fresh ? "Every round writes into an empty website folder\n"
                    : "Every round writes over the website of the round before\n");
  if (!withCli) std::printf("The command-line tool is not at %s: no end-to-end figures\n", cli.string().c_str());
  if (!withHugo) std::printf("Hugo: left out (--no-hugo)\n");
  else if (!hugo) std::printf("Hugo: not installed, its columns are skipped (e.g. apt-get install hugo)\n");

  bool ok = true;
  std::vector<TResult> results;
  std::vector<TTime> startUps;
  for (const int pageCount : sizes) {
    TResult r;
    r.Pages = pageCount;
    const fs::path dir = folder / std::to_string(pageCount);
    TBenchProject bench(dir / "project", pageCount, metrics);
    TPrjInfo& project = bench.Project;
    const fs::path website = dir / "project" / "website";
    const fs::path log = dir / "run.log";
    if (!bench.Save()) {
      std::printf("%d pages: the project was not saved\n", pageCount);
      ok = false;
      continue;
    }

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
    r.OurKinds = CountByKind(website);
    const auto sameWebsite = [&](const char* who) {
      if (FilesBelow(website) == files) return true;
      std::printf("%d pages: %s wrote other files or bytes than the editor's build\n", pageCount, who);
      return false;
    };

    // End to end: the tool builds into an empty folder first, so that its website alone is
    // compared with the editor's; then the timed rounds, the tool's and Hugo's taking turns.
    const std::vector<std::string> cliBuild{cli.string(), "build", bench.ProjectFile().string()};
    const fs::path site = dir / "hugo";
    const std::vector<std::string> hugoBuild{"hugo", "--quiet", "--source", site.string()};
    int status = 0;
    if (withCli) {
      fs::remove_all(website);
      RunProcess(cliBuild, log, status);
      ok = status == 0 && sameWebsite("zindora-cli build") && ok;
      startUps.push_back(RunProcess({cli.string(), "--version"}, log, status));
    }
    bool hugoBuilt = hugo;
    if (hugo) {
      WriteHugoSite(site, pageCount);
      RunProcess(hugoBuild, site / "hugo.log", status);  // warm-up
      hugoBuilt = status == 0;
    }
    std::vector<TTime> cliTimes, hugoTimes;
    for (int round = 0; round < rounds && (withCli || hugoBuilt); ++round) {
      if (withCli) {
        if (fresh) fs::remove_all(website);
        cliTimes.push_back(RunProcess(cliBuild, log, status));
        ok = status == 0 && ok;
        startUps.push_back(RunProcess({cli.string(), "--version"}, log, status));
      }
      if (hugoBuilt) {
        if (fresh) fs::remove_all(site / "public");
        hugoTimes.push_back(RunProcess(hugoBuild, site / "hugo.log", status));
        hugoBuilt = status == 0;
      }
    }
    if (withCli) {
      ok = sameWebsite("zindora-cli build") && ok;
      r.Cli = Median(cliTimes);
    }
    if (hugo) {
      r.HugoKinds = CountByKind(site / "public");
      if (!hugoBuilt) {
        std::printf("%d pages: hugo failed (see %s)\n", pageCount, (site / "hugo.log").string().c_str());
        ok = false;
      } else {
        ok = SameKinds(r) && ok;
        r.Hugo = Median(hugoTimes);
      }
    }

    // In the process, against the floors of writing the same bytes. With --fresh the website is
    // removed before each round (the raw writers find its folders made, untimed).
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
      ours.push_back(Measure([&] { ok = GenerateWebsite(project) && ok; }, empty));
      raw.push_back(Measure([&] { ok = RawWrite(files) && ok; }, emptyWithFolders));
      rawInPlace.push_back(Measure([&] { ok = RawWriteInPlace(files) && ok; }, emptyWithFolders));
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
    ok = sameWebsite("a later build") && bench.Ui.Messages.empty() && ok;
    r.Ours = Median(ours);
    r.Raw = Median(raw);
    r.RawInPlace = Median(rawInPlace);
    r.Documents = Median(documents);
    results.push_back(r);
    std::error_code ec;
    if (!keep) fs::remove_all(dir, ec);
  }

  std::printf("\nEnd to end: zindora-cli build of the saved project against hugo, as processes\nWall-clock ms\n");
  PrintEndToEnd(results, &TTime::Wall);
  std::printf("CPU ms (user + system, all threads)\n");
  PrintEndToEnd(results, &TTime::Cpu);
  if (!startUps.empty()) {
    const TTime startUp = Median(startUps);
    std::printf("zindora-cli --version: %.1f ms wall-clock, %.1f ms CPU (median of %zu runs)\n", Ms(startUp.Wall),
                Ms(startUp.Cpu), startUps.size());
  }
  std::printf("\nFiles by kind, ours against Hugo's\n");
  PrintKinds(results);
  std::printf("\nIn the process: the build against writing the same bytes\nWall-clock ms\n");
  PrintInProcess(results, &TTime::Wall);
  std::printf("CPU ms (user + system)\n");
  PrintInProcess(results, &TTime::Cpu);
  std::error_code ec;
  if (keep) std::printf("\nThe projects and Hugo sites are kept in %s\n", folder.string().c_str());
  else fs::remove_all(folder, ec);
  if (!ok) std::printf("\nA BUILD FAILED OR DIFFERED\n");
  return ok ? 0 : 1;
}
