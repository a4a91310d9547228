/*
 * Keeps an INI-style file as its raw lines, grouped into a preamble and sections, so that Save
 * writes untouched sections back exactly as they were read. Load splits the lines at header lines,
 * and each section keeps its own header as its first line; the readers and editors then work on
 * that list in memory. Replacing a section takes EraseSection before AppendSection, because
 * appending never checks for a section of that name and Find returns only the first match.
 */
#include "core/base/ini_file.h"

#include <algorithm>
#include <filesystem>

#include "core/base/ascii_text.h"
#include "core/base/text_file.h"
#include "core/base/trim.h"
#include "core/base/utf8_path.h"

namespace zindora {

namespace {

// The name of a header line "[name]", or nothing for other lines.
bool HeaderName(std::string_view line, std::string& name) {
  const std::string trimmed = Trim(line);
  if (trimmed.size() < 2 || trimmed.front() != '[') return false;
  const size_t close = trimmed.find(']');
  if (close == std::string::npos) return false;
  // "[a]x" gives the name "a" and "[]" an empty name; a line with "[" but no "]" is a body line.
  name = Trim(trimmed.substr(1, close - 1));
  return true;
}

}  // namespace

bool TIniFile::Load(const std::string& path) {
  // Both are cleared first, so a failed or missing-file load leaves an empty file rather than the
  // previous content.
  Preamble.clear();
  Sections.clear();
  std::error_code ec;
  // A missing file loads as empty; false comes only when the existence check itself fails.
  if (!std::filesystem::exists(PathFromUtf8(path), ec)) return !ec;
  const auto lines = ReadTextFileLines(path);
  if (!lines) return false;
  for (const std::string& line : *lines) {
    std::string name;
    if (HeaderName(line, name)) {
      // The header line is kept verbatim, so Save reproduces its spacing and case.
      Sections.push_back({std::move(name), {line}});
    } else if (Sections.empty()) {
      Preamble.push_back(line);
    } else {
      Sections.back().Lines.push_back(line);
    }
  }
  return true;
}

const TIniFile::TSection* TIniFile::Find(std::string_view section) const {
  for (const TSection& s : Sections)
    if (SameTextAscii(s.Name, section)) return &s;
  return nullptr;
}

std::vector<std::string> TIniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::string> values;
  const TSection* s = Find(section);
  if (!s) return values;
  // Starts at 1 to skip the header line. Example: "  a = 1 " gives "a=1" and "flag" gives "flag=".
  for (size_t i = 1; i < s->Lines.size(); ++i) {
    const std::string line = Trim(s->Lines[i]);
    if (line.empty() || line.front() == ';') continue;
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      values.push_back(line + "=");
    } else {
      values.push_back(Trim(line.substr(0, eq)) + "=" + Trim(line.substr(eq + 1)));
    }
  }
  return values;
}

bool TIniFile::SectionExists(std::string_view section) const { return Find(section) != nullptr; }

void TIniFile::EraseSection(std::string_view section) {
  // Removes every section of that name, not only the first one that Find returns.
  std::erase_if(Sections, [section](const TSection& s) { return SameTextAscii(s.Name, section); });
}

void TIniFile::AppendSection(const std::string& section, const std::vector<std::string>& lines) {
  // Blank lines at the end of the file give way to the one blank line before the new section,
  // so saving again and again does not pile them up.
  // (A header line is never blank, so only body lines go.)
  std::vector<std::string>& last = Sections.empty() ? Preamble : Sections.back().Lines;
  while (!last.empty() && IsBlank(last.back())) last.pop_back();
  // An otherwise empty file gets no leading blank line.
  if (!Sections.empty() || !Preamble.empty()) last.push_back("");
  TSection s{section, {}};
  s.Lines.push_back("[" + section + "]");
  s.Lines.insert(s.Lines.end(), lines.begin(), lines.end());
  Sections.push_back(std::move(s));
}

bool TIniFile::Save(const std::string& path) const {
  std::vector<std::string> lines = Preamble;
  for (const TSection& s : Sections) lines.insert(lines.end(), s.Lines.begin(), s.Lines.end());
  return WriteTextFileAtomic(path, lines);
}

}  // namespace zindora
