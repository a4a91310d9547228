// Sectioned "key=value" files (the desktop file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/ini_file.h"
#include "support/temp_folder.h"

using namespace zindora;

namespace {

// Each test works on "p.dsk" inside its own temporary folder; Dir is that folder's path.
class IniFile : public ::testing::Test {
protected:
  std::string Path() const { return Folder.File("p.dsk"); }
  void Put(const std::string& bytes) const { Folder.Put("p.dsk", bytes); }
  std::string Bytes() const { return Folder.Bytes("p.dsk"); }
  const test::TTempFolder Folder;
  const std::filesystem::path& Dir = Folder.Path;
};

TEST_F(IniFile, ReadsTheLinesOfASection) {
  // The expected values show how lines are read: with a UTF-8 mark and CRLF line ends, comment and
  // blank lines are skipped, and blanks around key and value are trimmed. A line without "=" gains
  // one, a value containing "=" stays whole, and a section ends at the next header.
  Put("\xEF\xBB\xBF; Kommentar\r\n[openpages]\r\n  Startseite = Startseite.tpg \r\n\r\n; aus\r\nSeite2=\r\n"
      "Seite3\r\nSeite4=a=b.tpg\r\n[Andere]\r\nx=1\r\n");
  TIniFile ini;
  ASSERT_TRUE(ini.Load(Path()));
  // Section names are compared without regard to case.
  EXPECT_EQ(ini.ReadSectionValues("OpenPages"),
            (std::vector<std::string>{"Startseite=Startseite.tpg", "Seite2=", "Seite3=", "Seite4=a=b.tpg"}));
  EXPECT_EQ(ini.ReadSectionValues("Andere"), (std::vector<std::string>{"x=1"}));
  EXPECT_TRUE(ini.ReadSectionValues("Fehlt").empty());
}

TEST_F(IniFile, MissingFileIsEmptyAndUnreadableFileIsRefused) {
  TIniFile ini;
  // A missing file loads as empty and counts as success; a folder at the path makes Load fail.
  EXPECT_TRUE(ini.Load(Path()));
  EXPECT_FALSE(ini.SectionExists("OpenPages"));
  std::filesystem::create_directory(Dir / "p.dsk");  // a folder where the file should be
  EXPECT_FALSE(ini.Load(Path()));
}

TEST_F(IniFile, RewritingSectionsKeepsTheOthersExactly) {
  const std::string others = "; vom Benutzer\r\n[Fenster]\r\nLinks = 10\r\n;Kommentar\r\n\r\n";
  Put(others + "[OpenPages]\r\nAlt=alt.tpg\r\n\r\n[Ende]\r\nx=1\r\n\r\n\r\n");
  // Three rounds must give the same bytes. The replaced section moves to the end, one blank line
  // separates sections and extra trailing blank lines are dropped. The untouched sections keep
  // their comments and spacing exactly.
  for (int round = 0; round < 3; ++round) {
    TIniFile ini;
    ASSERT_TRUE(ini.Load(Path()));
    ini.EraseSection("OpenPages");
    ini.AppendSection("OpenPages", {"Startseite=Startseite.tpg"});
    ASSERT_TRUE(ini.Save(Path()));
    // The same bytes every time: blank lines at the end do not pile up.
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF" + others + "[Ende]\r\nx=1\r\n\r\n[OpenPages]\r\nStartseite=Startseite.tpg\r\n")
        << round;
  }
}

TEST_F(IniFile, NewFileStartsWithItsFirstSection) {
  TIniFile ini;
  ASSERT_TRUE(ini.Load(Path()));
  ini.AppendSection("OpenTemplates", {"Vorlage1=Vorlage1.ttp"});
  // Sections are written in the order appended, with nothing between the mark and the first
  // header; keys differing only in case are both kept.
  ini.AppendSection("OpenPages", {"Startseite=Startseite.tpg", "startseite=s.tpg"});
  ASSERT_TRUE(ini.Save(Path()));
  EXPECT_EQ(Bytes(),
            "\xEF\xBB\xBF[OpenTemplates]\r\nVorlage1=Vorlage1.ttp\r\n\r\n[OpenPages]\r\nStartseite=Startseite.tpg\r\n"
            "startseite=s.tpg\r\n");
}

}  // namespace
