#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zindora {

// A text file of "[section]" headers and "key=value" lines, as the desktop file is. Sections
// that are not touched keep their lines exactly, comments and blank lines included; section
// names are compared without regard to case, keys exactly.
class TIniFile {
public:
  // Reads the file. A missing file gives an empty one; false when the file exists but cannot
  // be read (writing it then would lose what it holds).
  bool Load(const std::string& path);

  // The "key=value" lines of the section in file order, key and value trimmed; comment lines
  // (";") and blank lines are left out, and a line without "=" is a key with an empty value.
  std::vector<std::string> ReadSectionValues(std::string_view section) const;

  bool SectionExists(std::string_view section) const;
  void EraseSection(std::string_view section);
  // Appends the section with its lines at the end of the file, after a blank line.
  void AppendSection(const std::string& section, const std::vector<std::string>& lines);

  // Writes the file atomically (UTF-8 with byte-order mark, CR LF).
  bool Save(const std::string& path) const;

private:
  struct TSection {
    std::string Name;                // as compared: the text between the brackets, trimmed
    std::vector<std::string> Lines;  // the header line first, then the body
  };
  const TSection* Find(std::string_view section) const;

  std::vector<std::string> Preamble;  // lines before the first header
  std::vector<TSection> Sections;
};

}  // namespace zindora
