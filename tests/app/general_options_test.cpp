// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/general_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "storage/card_file_settings.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

// Follows the general options through their whole cycle: read from an open card file, write to the
// settings files, open again and compare. Opened() stands for a fresh opening, because it fills a
// new CardFile from the settings on disk, so a value survives only if it was really written. Two
// settings files are involved: the background picture belongs to the program, the other settings
// to the card file. The tests at the end cover the small conversion helpers without any files.
class GeneralOptionsTest : public ::testing::Test {
 protected:
  // The card file as opening leaves it after reading its settings file.
  CardFile Opened() const {
    CardFile file;
    file.settingsPath = directory.File("kartei.ini");
    ApplyCardFileSettings(file);
    return file;
  }

  // Must stay the first member: members are initialised in the order they are declared, and both
  // settings files below ask it for their path.
  TempDir directory;
  IniFile cardFileSettings{directory.File("kartei.ini")};
  IniFile programSettings{directory.File("karteo.ini")};
};

// A card file without stored display settings: the dialog shows what the card file uses (the
// opening's page colours and switches, not the dialog's own defaults), and OK without a change
// stores just that, so the next opening uses the same.
TEST_F(GeneralOptionsTest, OkWithoutAChangeStoresWhatIsInForce) {
  const CardFile before = Opened();
  const GeneralOptions shown = ReadGeneralOptions(before, programSettings);
  EXPECT_EQ(shown.frontPage, before.display.frontPage);
  // Fixed numbers in addition to the comparison above, so that a changed default is noticed even
  // if both sides change together.
  EXPECT_EQ(shown.frontPage, 11927203u);
  EXPECT_EQ(shown.backPage, 10288380u);
  EXPECT_FALSE(shown.showInput || shown.showTyping || shown.showChoice || shown.showStatistics);
  EXPECT_FALSE(shown.centredPictures);
  EXPECT_TRUE(shown.typingCursor);

  WriteGeneralOptions(shown, cardFileSettings, programSettings);
  const CardFile after = Opened();
  EXPECT_EQ(ReadGeneralOptions(after, programSettings), shown);
  // A switch that is off is written as "0". The empty default would show up if the key had been
  // left out.
  EXPECT_EQ(IniFile(directory.File("kartei.ini")).ReadString("Show", "Stat", ""), "0");
  EXPECT_EQ(IniFile(directory.File("kartei.ini")).ReadString("ColorV", "c", ""), "11927203");
}

// What the dialog changed at once (a font or colour button) is what it shows next time.
TEST_F(GeneralOptionsTest, TheDialogShowsTheValuesHeldNotTheStoredOnes) {
  // The stored colour differs from the one set on the open card file below, so the result tells
  // which of the two was read.
  cardFileSettings.WriteInteger("ColorH", "c", 0x0000FF);
  CardFile file = Opened();
  file.display.backPage = 0x00FF00;
  file.display.frontFont.name = "DejaVu Serif";
  file.options.showStatistics = true;
  file.options.mediaDirectory = "/media/cd/";
  file.options.errorSound = "klick.wav";
  file.options.playerSizePercent = 70;
  // The picture is the exception here: it is read from the program settings, not from the card
  // file.
  programSettings.WriteString("Bckgr", "pic", "hinter.jpg");
  const GeneralOptions shown = ReadGeneralOptions(file, programSettings);
  EXPECT_EQ(shown.backPage, 0x00FF00u);
  EXPECT_EQ(shown.frontFont.name, "DejaVu Serif");
  EXPECT_TRUE(shown.showStatistics);
  EXPECT_EQ(shown.mediaDirectory, "/media/cd/");
  EXPECT_EQ(shown.errorSound, "klick.wav");
  EXPECT_EQ(shown.videoSize, 70);
  EXPECT_EQ(shown.backgroundPicture, "hinter.jpg");
}

TEST_F(GeneralOptionsTest, TheRevealSpacesListShowsWhatTheOpenCardFileTakes) {
  // Only a stored "1" selects entry 1. Other numbers, a negative one and text that is no number
  // all fall back to entry 0.
  for (const auto& [stored, index] : std::vector<std::pair<const char*, int>>{
           {"0", 0}, {"1", 1}, {"2", 0}, {"-1", 0}, {"drei", 0}}) {
    cardFileSettings.WriteString("Keys", "Space", stored);
    EXPECT_EQ(ReadGeneralOptions(Opened(), programSettings).revealSpacesIndex, index) << stored;
  }
}

TEST_F(GeneralOptionsTest, EverySettingIsWrittenInItsFormAndReadBack) {
  GeneralOptions options;
  options.mediaDirectory = "D:\\Medien\\";
  // The values are given by position; the fourth is the height, which is expected as "-24" below.
  // Front and back differ in every value, so a mix-up of the two sides would be found.
  options.frontFont = {"DejaVu Serif", 0, 255, -24, 18, 2};
  options.backFont = {"DejaVu Sans Mono", 1, 0, -16, 12, 1};
  options.frontPage = 0xFFFFFF;
  options.backPage = 0x00FF00;
  options.videoSize = 150;
  options.frontTextPage = 0x112233;
  options.backTextPage = 0x445566;
  options.showInput = false;
  // Only this one of the four display switches is on, so a value written under another switch's
  // key would be noticed.
  options.showTyping = true;
  options.showChoice = false;
  options.showStatistics = false;
  options.typingCursor = false;
  options.centredPictures = false;
  options.revealSpacesIndex = 1;
  options.errorSound = "fehler.wav";
  options.backgroundPicture = "  hinter.jpg \r\n";
  WriteGeneralOptions(options, cardFileSettings, programSettings);

  const IniFile cards(directory.File("kartei.ini"));
  const IniFile program(directory.File("karteo.ini"));
  // Gathered into one list so that a single comparison reports all the settings that differ. The
  // labels are only for reading the output.
  const std::vector<std::pair<std::string, std::string>> written = {
      {"Show/Input", cards.ReadString("Show", "Input", "")},
      {"Show/Tipp", cards.ReadString("Show", "Tipp", "")},
      {"Show/Align", cards.ReadString("Show", "Align", "")},
      {"Keys/Space", cards.ReadString("Keys", "Space", "")},
      {"ColorV/c", cards.ReadString("ColorV", "c", "")},
      {"FontV/Height", cards.ReadString("FontV", "Height", "")},
      {"Player/Size", cards.ReadString("Player", "Size", "")},
      {"Bckgr/pic", program.ReadString("Bckgr", "pic", "")},
      {"Bckgr in the card file", cards.ReadString("Bckgr", "pic", "none")},
  };
  // Colours are stored in decimal: 0xFFFFFF becomes 16777215. The last pair expects the default
  // "none", which proves that the picture is not written to the card file's settings.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Show/Input", "0"},    {"Show/Tipp", "1"},          {"Show/Align", "0"},
      {"Keys/Space", "1"},    {"ColorV/c", "16777215"},    {"FontV/Height", "-24"},
      {"Player/Size", "150"}, {"Bckgr/pic", "hinter.jpg"}, {"Bckgr in the card file", "none"},
  };
  EXPECT_EQ(written, expected);

  // The next opening uses every setting written.
  const GeneralOptions readBack = ReadGeneralOptions(Opened(), program);
  // Blanks and the line end are trimmed when the name is written, so the expected value has to be
  // adjusted before comparing.
  options.backgroundPicture = "hinter.jpg";
  EXPECT_EQ(readBack, options);
  EXPECT_EQ(cards.ReadInteger("ClText", "clH", 0), 0x445566);
}

TEST_F(GeneralOptionsTest, ApplyingGivesTheOpenCardFileTheNewValues) {
  CardFile file;
  GeneralOptions options;
  options.frontFont.name = "DejaVu Serif";
  options.backPage = 0x123456;
  options.showInput = true;
  options.videoSize = 70;
  options.showStatistics = false;
  options.mediaDirectory = "/media/cd/";
  options.typingCursor = false;
  options.centredPictures = true;
  options.revealSpacesIndex = 1;
  options.errorSound = "klick.wav";
  ApplyGeneralOptions(options, file);
  EXPECT_EQ(file.display.frontFont.name, "DejaVu Serif");
  EXPECT_EQ(file.display.backPage, 0x123456u);
  // The front page was not set in the options, so this also ties the default of GeneralOptions to
  // that of DisplayDefaults.
  EXPECT_EQ(file.display.frontPage, DisplayDefaults{}.frontPage);
  EXPECT_EQ(file.options.playerSizePercent, 70);
  EXPECT_FALSE(file.options.showStatistics);
  EXPECT_TRUE(file.options.showInput);
  EXPECT_EQ(file.options.mediaDirectory, "/media/cd/");
  EXPECT_FALSE(file.options.typingCursor);
  EXPECT_TRUE(file.options.centredPictures);
  // The list index is translated, not copied: entry 1 means the value 3 in the open card file.
  EXPECT_EQ(file.options.revealSpaces, 3);
  EXPECT_EQ(file.options.errorSound, "klick.wav");
}

TEST_F(GeneralOptionsTest, AMediaDirectoryThatIsNotThereGetsANoteOnly) {
  const std::string cardFileDirectory = directory.path().string() + "/";
  std::filesystem::create_directory(directory.path() / "Medien");
  // These all count as present: no directory at all, a name relative to the card file, the same
  // name in other case with a trailing backslash, and a full path.
  for (const std::string& present :
       std::vector<std::string>{"", "Medien", "medien\\", directory.File("Medien")}) {
    EXPECT_EQ(MissingMediaDirectoryNote(present, cardFileDirectory), "") << present;
  }
  EXPECT_EQ(MissingMediaDirectoryNote("D:\\Fehlt\\", cardFileDirectory),
            "Medienverzeichnis zurzeit nicht vorhanden, wird trotzdem gespeichert");
}

TEST(GeneralOptions, VideoSizeListEntries) {
  // Entries start at 50 percent and go up in steps of 10, so 150 gives (150 - 50) / 10 = 10. The
  // division drops the remainder: 209 gives 15. Sizes outside the list, such as 30 and 210, fall
  // back to entry 5, which is 100 percent.
  const std::vector<std::pair<int, int>> cases = {{30, 5},   {50, 0},  {100, 5}, {150, 10},
                                                  {200, 15}, {210, 5}, {209, 15}};
  for (const auto& [size, index] : cases) EXPECT_EQ(VideoSizeIndex(size), index) << size;
  // The way back is 50 + 10 * index, so entry 15 is 200 percent.
  EXPECT_EQ(VideoSizeOfIndex(0), 50);
  EXPECT_EQ(VideoSizeOfIndex(15), 200);
  EXPECT_EQ(VideoSizeStatus(120), "Zoomfaktor Video = 120 Prozent");
}

TEST(GeneralOptions, ChosenFilesKeepTheirNameAndASoundNameStaysShort) {
  // Both slash and backslash separate directories, and a name without either is returned
  // unchanged.
  EXPECT_EQ(FileNameOnly("/home/lena/Bilder/hinter.jpg"), "hinter.jpg");
  EXPECT_EQ(FileNameOnly("C:\\Karteo\\klick.wav"), "klick.wav");
  EXPECT_EQ(FileNameOnly("bild.bmp"), "bild.bmp");
  // The limit lies between these two: 29 characters are accepted, 30 are refused.
  EXPECT_TRUE(AcceptsErrorSound(std::string(29, 'a')));
  EXPECT_FALSE(AcceptsErrorSound(std::string(30, 'a')));
  EXPECT_EQ(FontFallbackNotice("MS Sans Serif", "DejaVu Sans"),
            "Schrift \"MS Sans Serif\" nicht installiert, ersetzt durch \"DejaVu Sans\"");
}

}  // namespace
}  // namespace karteo
