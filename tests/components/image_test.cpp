/*
 * Tests the image kind on PlacedKindTest, with the fixture's metrics giving fixed picture sizes
 * for two files in the project directory. It covers default fields and rows, and loading a picture
 * by file name. It also covers how the auto size, stretch and proportional flags hold each other
 * in check and how the file dialog's choice is stored. TFileDialogUi is installed as the project's
 * UI port in SetUp, so FilenameDlg gets the scripted Answer and every request is recorded in
 * Asked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "components/placed_kind_fixture.h"
#include "core/components/image.h"

using namespace zindora;
using namespace zindora::test;

namespace {

// Answers the file dialog with a scripted path and keeps what it was asked.
class TFileDialogUi : public TRecordingUiPort {
public:
  // An empty Answer makes OpenFileDialog return no path, which FilenameDlg treats as cancel.
  std::optional<std::string> Answer;
  std::vector<TFileDialogOptions> Asked;
  // Each request is recorded before answering, so a test can read the options of the last call
  // even when it cancels.
  std::optional<std::string> OpenFileDialog(const TFileDialogOptions& options) override {
    Asked.push_back(options);
    return Answer;
  }
};

class ImageTest : public PlacedKindTest {
protected:
  // The project directory must be set before the pictures are registered, since their keys are
  // full platform paths built from ProjectDir.
  void SetUp() override {
    PlacedKindTest::SetUp();
    // From here on file dialogs and beeps go to Dialogs rather than the fixture's Ui.
    Project.UiPort = &Dialogs;
    Project.FileDir = ProjectDir;
    // Only these two files have picture sizes; any other name counts as a file that cannot be
    // read.
    Metrics.Pictures[Native("bilder/a.png")] = {400, 300};
    Metrics.Pictures[Native("b.gif")] = {16, 32};
  }
  // The platform path of a file of the project directory.
  static std::string Native(const std::string& relative) {
    // Joining with std::filesystem::path gives the platform's separators, so the keys match
    // whatever path the image builds from its stored name.
    return (std::filesystem::path(ProjectDir) / std::filesystem::path(relative)).string();
  }
  // Every image is placed at left 10, top 20, 200 by 150 px, which the size checks below rely on.
  TWImage& Image() { return Place<TWImage>(10, 20, 200, 150); }

  // A POSIX-style directory, so backslashes in stored names have to be turned into platform
  // separators before lookup.
  static constexpr const char* ProjectDir = "/daten/web";
  TFileDialogUi Dialogs;
};

TEST_F(ImageTest, NewImage) {
  TWImage& image = Image();
  EXPECT_EQ(image.WOType, wotImage);
  EXPECT_EQ(image.WName, "Bild1");
  EXPECT_EQ(image.WFileName, "");
  EXPECT_TRUE(image.WStretch);
  EXPECT_FALSE(image.WAutoSize);
  EXPECT_FALSE(image.WProportional);
  EXPECT_EQ(image.WImageWidth, 0);
  EXPECT_EQ(image.WImageHeight, 0);
  EXPECT_EQ(image.WLeft, 10);
  EXPECT_EQ(image.WTop, 20);
  EXPECT_EQ(image.WWidth, 200);
  EXPECT_EQ(image.WHeight, 150);
  // A second image counts on to "Bild2".
  EXPECT_EQ(Image().WName, "Bild2");
}

TEST_F(ImageTest, RowsOfANewImage) {
  Inspector.Fill(Image());
  // A new image stretches by default, so "Bildgröße anpassen" reads "Ja". The picture's own width
  // and height read "0" until a file is loaded.
  ExpectRows(Inspector, {
      {"Bildbreite", oiiImageWidth, "0", true, esSimple, {}},
      {"Bildgröße anpassen", oiiStretch, "Ja", true, esPickList, YesNo},
      {"Bildhöhe", oiiImageHeight, "0", true, esSimple, {}},
      {"Breite", oiiWidth, "200", false, esSimple, {}},
      {"Dateiname", oiiFileName, "", true, esEllipsis, {}},
      {"Größe anpassen", oiiAutoSize, "Nein", true, esPickList, YesNo},
      {"Hintergrundfarbe", oiiBGColor, "       FFFBF0 Cream", true, esSimple, {}, vekColorBox},
      {"Höhe", oiiHeight, "150", false, esSimple, {}},
      {"Links", oiiLeft, "10", false, esSimple, {}},
      {"Name", oiiName, "Bild1", false, esSimple, {}},
      {"Oben", oiiTop, "20", false, esSimple, {}},
      {"Proportional", oiiProportional, "Nein", true, esPickList, YesNo},
  });
}

TEST_F(ImageTest, FlagRowsReadAsForANewImageWhileThereIsNoFile) {
  struct TCase {
    std::string fileName;
    bool stretch, autoSize, proportional;
    std::string stretchRow, autoSizeRow, proportionalRow;
  };
  // A file name that is empty or only blank makes the flag rows read as for a new image, whatever
  // the fields hold. With a file name the rows show the fields as they are.
  const std::vector<TCase> cases{
      {"", false, true, true, "Ja", "Nein", "Nein"},
      {"  \t", false, true, true, "Ja", "Nein", "Nein"},  // blank counts as none
      {"a.png", false, true, true, "Nein", "Ja", "Ja"},
      {"a.png", true, false, false, "Ja", "Nein", "Nein"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("'" + c.fileName + "'");
    TWImage& image = Image();
    // The fields are set directly, without Enter, so only Fill's reading of them is tested.
    image.WFileName = c.fileName;
    image.WStretch = c.stretch;
    image.WAutoSize = c.autoSize;
    image.WProportional = c.proportional;
    Inspector.Fill(image);
    EXPECT_EQ(RowValue(oiiStretch), c.stretchRow);
    EXPECT_EQ(RowValue(oiiAutoSize), c.autoSizeRow);
    EXPECT_EQ(RowValue(oiiProportional), c.proportionalRow);
  }
}

TEST_F(ImageTest, AFileNameLoadsThePictureAndKeepsTheCurrentRow) {
  TWImage& image = Image();
  Inspector.Fill(image);
  // The stored name keeps its backslash, yet it finds the picture registered under the native
  // "bilder/a.png".
  EXPECT_EQ(Enter(oiiFileName, "bilder\\a.png"), srApplied);
  EXPECT_EQ(image.WFileName, "bilder\\a.png");
  EXPECT_EQ(image.WImageWidth, 400);
  EXPECT_EQ(image.WImageHeight, 300);
  EXPECT_EQ(RowValue(oiiImageWidth), "400");
  EXPECT_EQ(RowValue(oiiImageHeight), "300");
  EXPECT_EQ(RowValue(oiiStretch), "Ja");
  // Loading refreshes the size rows but leaves the file name row current.
  EXPECT_EQ(Inspector.CurrentRow()->ID, oiiFileName);

  // A file that cannot be read is not loaded: the sizes stay.
  EXPECT_EQ(Enter(oiiFileName, "fehlt.png"), srApplied);
  // The name is stored even though the file cannot be read, and the sizes of the last loaded
  // picture remain.
  EXPECT_EQ(image.WFileName, "fehlt.png");
  EXPECT_EQ(image.WImageWidth, 400);
  EXPECT_EQ(image.WImageHeight, 300);

  EXPECT_EQ(Enter(oiiFileName, "b.gif"), srApplied);
  EXPECT_EQ(image.WImageWidth, 16);
  EXPECT_EQ(image.WImageHeight, 32);
  EXPECT_EQ(image.PictureFullPath(), Native("b.gif"));

  // Clearing the name loads nothing, so the sizes from "b.gif" stay.
  EXPECT_EQ(Enter(oiiFileName, ""), srApplied);
  EXPECT_EQ(image.WImageWidth, 16);
  // Both ports are summed because beeps may go to either.
  EXPECT_EQ(Ui.Beeps + Dialogs.Beeps, 0);
}

TEST_F(ImageTest, AutoSizeStretchAndProportionalRules) {
  enum TSetup { NoAutoSize, AutoSize };
  struct TCase {
    TSetup setup;
    TObjectInspectorItem id;
    std::string text;
    TSetResult result;
    bool stretch, autoSize, proportional;
    std::string shown;  // the edited row afterwards
  };
  // Each case starts from an image with a readable picture and, for AutoSize, with auto size
  // entered first. While auto size is on, turning stretch on or proportional off is undone and the
  // row shows the forced value. Switching auto size on turns stretch off and proportional on. Only
  // "Ja" sets a flag, so "ja" and "Vielleicht" clear theirs.
  const std::vector<TCase> cases{
      // While the box takes the picture's size, stretching stays off and the ratio on.
      {AutoSize, oiiStretch, "Ja", srUndone, false, true, true, "Nein"},
      {AutoSize, oiiStretch, "Nein", srApplied, false, true, true, "Nein"},
      {AutoSize, oiiProportional, "Nein", srUndone, false, true, true, "Ja"},
      {AutoSize, oiiProportional, "Ja", srApplied, false, true, true, "Ja"},
      {AutoSize, oiiAutoSize, "Nein", srApplied, false, false, true, "Nein"},
      {NoAutoSize, oiiStretch, "Nein", srApplied, false, false, false, "Nein"},
      {NoAutoSize, oiiStretch, "Ja", srApplied, true, false, false, "Ja"},
      {NoAutoSize, oiiStretch, "ja", srApplied, false, false, false, "Nein"},
      {NoAutoSize, oiiProportional, "Ja", srApplied, true, false, true, "Ja"},
      {NoAutoSize, oiiProportional, "Nein", srApplied, true, false, false, "Nein"},
      {NoAutoSize, oiiAutoSize, "Ja", srApplied, false, true, true, "Ja"},
      {NoAutoSize, oiiAutoSize, "Vielleicht", srApplied, true, false, false, "Nein"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.text);
    TWImage& image = Image();
    image.WFileName = "bilder\\a.png";
    Inspector.Fill(image);
    // Entering auto size through the row, rather than setting the field, also applies the forced
    // stretch and proportional values.
    if (c.setup == AutoSize) {
      ASSERT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
    }
    // Beeps are counted from here so that only the edit under test is checked.
    const int beeps = Dialogs.Beeps;
    EXPECT_EQ(Enter(c.id, c.text), c.result);
    EXPECT_EQ(image.WStretch, c.stretch);
    EXPECT_EQ(image.WAutoSize, c.autoSize);
    EXPECT_EQ(image.WProportional, c.proportional);
    EXPECT_EQ(RowValue(c.id), c.shown);
    EXPECT_EQ(Dialogs.Beeps, beeps);  // nothing here beeps
  }
}

TEST_F(ImageTest, AutoSizeGivesTheBoxThePicturesSize) {
  TWImage& image = Image();
  Inspector.Fill(image);
  ASSERT_EQ(Enter(oiiFileName, "bilder\\a.png"), srApplied);
  // Auto size copies the picture's 400 by 300 into the box and the width and height rows.
  EXPECT_EQ(Enter(oiiAutoSize, "Ja"), srApplied);
  EXPECT_EQ(image.WWidth, 400);
  EXPECT_EQ(image.WHeight, 300);
  EXPECT_EQ(RowValue(oiiWidth), "400");
  EXPECT_EQ(RowValue(oiiHeight), "300");
  EXPECT_EQ(RowValue(oiiProportional), "Ja");
  EXPECT_EQ(RowValue(oiiStretch), "Nein");

  // Without a readable picture the box keeps its size.
  TWImage& missing = Image();
  missing.WFileName = "fehlt.png";
  // Set without filling the inspector; auto size is still switched on, but with no picture to
  // measure the box keeps 200 by 150.
  EXPECT_EQ(missing.SetAllValues("Ja", oiiAutoSize), srApplied);
  EXPECT_TRUE(missing.WAutoSize);
  EXPECT_EQ(missing.WWidth, 200);
  EXPECT_EQ(missing.WHeight, 150);
}

TEST_F(ImageTest, ThePicturesOwnSizeCannotBeSet) {
  TWImage& image = Image();
  // The picture size fields only reflect the loaded file, so they ignore input and stay 0.
  EXPECT_EQ(image.SetAllValues("77", oiiImageWidth), srIgnored);
  EXPECT_EQ(image.SetAllValues("77", oiiImageHeight), srIgnored);
  EXPECT_EQ(image.WImageWidth, 0);
  EXPECT_EQ(image.WImageHeight, 0);
}

TEST_F(ImageTest, FileDialogStoresPathsBelowTheProjectRelative) {
  struct TCase {
    std::string projectDir;
    std::string chosen;
    std::string stored;
  };
  // A path below the project directory is stored relative to it with backslashes. Others are
  // stored whole, and POSIX separators are also turned into backslashes, so "/srv/a.png" becomes
  // "\srv\a.png". Prefix matching stops at a folder boundary, so "C:\Website" is not below
  // "C:\Web".
  const std::vector<TCase> cases{
      {"C:\\Web", "C:\\Web\\bilder\\a.png", "bilder\\a.png"},
      {"C:\\Web", "D:\\x.png", "D:\\x.png"},
      {"C:\\Web", "C:\\Website\\a.png", "C:\\Website\\a.png"},  // a sibling folder is not below
      {"/daten/web", "/daten/web/bilder/a.png", "bilder\\a.png"},
      {"/daten/web", "/srv/a.png", "\\srv\\a.png"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.chosen);
    Project.FileDir = c.projectDir;
    TWImage& image = Image();
    Inspector.Fill(image);
    Dialogs.Answer = c.chosen;
    // A chosen path makes FilenameDlg return true and refresh the file name row as well as the
    // field.
    EXPECT_TRUE(image.FilenameDlg(Inspector));
    EXPECT_EQ(image.WFileName, c.stored);
    EXPECT_EQ(RowValue(oiiFileName), c.stored);
    // Only the last request is checked because Asked grows across the cases.
    EXPECT_EQ(Dialogs.Asked.back().Title, "Bilddatei öffnen");
  }
}

TEST_F(ImageTest, FileDialogStartsAtTheCurrentPictureAndCancelChangesNothing) {
  TWImage& image = Image();
  image.WFileName = "bilder\\a.png";
  Inspector.Fill(image);
  Project.SetModified(Page, false);
  // Clearing the answer makes the dialog cancel.
  Dialogs.Answer.reset();
  EXPECT_FALSE(image.FilenameDlg(Inspector));
  ASSERT_EQ(Dialogs.Asked.size(), 1u);
  // The dialog is offered the current picture as a full platform path, not the stored relative
  // name.
  EXPECT_EQ(Dialogs.Asked[0].FileName, Native("bilder/a.png"));
  EXPECT_EQ(image.WFileName, "bilder\\a.png");
  // Cancelling leaves both the file name and the page's modified flag as they were.
  EXPECT_FALSE(Page->Modified);
}

}  // namespace
