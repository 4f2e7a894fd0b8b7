// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::TempDir;

// The answer windows' and the picture page's settings as the open card file holds them.
struct HeldOptions {
  bool typingCursor;
  bool centredPictures;
  int revealSpaces;
  std::string errorSound;
};

struct OptionCase {
  const char* name;
  const char* section;
  const char* key;
  std::optional<std::string> stored;  // nullopt: the key is missing
  HeldOptions held;
};

// The defaults: copy cursor on, pictures from the top left, two spaces, no sound.
const HeldOptions kDefaults{true, false, 2, ""};

class HeldOptionTest : public ::testing::TestWithParam<OptionCase> {};

// Opening reads the one key of the case (the others missing) into the open card file.
TEST_P(HeldOptionTest, OpeningReadsTheKey) {
  const OptionCase& c = GetParam();
  TempDir dir;
  CardFile cardFile;
  cardFile.settingsPath = dir.File("kartei.ini");
  if (c.stored) IniFile(cardFile.settingsPath).WriteString(c.section, c.key, *c.stored);
  ApplyCardFileSettings(cardFile);
  const CardFileOptions& held = cardFile.options;
  EXPECT_EQ(held.typingCursor, c.held.typingCursor);
  EXPECT_EQ(held.centredPictures, c.held.centredPictures);
  EXPECT_EQ(held.revealSpaces, c.held.revealSpaces);
  EXPECT_EQ(held.errorSound, c.held.errorSound);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldOptionTest,
    ::testing::Values(
        OptionCase{"CursorMissing", "Show", "Cursor", std::nullopt, kDefaults},
        OptionCase{"CursorOff", "Show", "Cursor", "0", {false, false, 2, ""}},
        OptionCase{"CursorOn", "Show", "Cursor", "1", kDefaults},
        OptionCase{"CursorAnyOtherNumberIsOn", "Show", "Cursor", "7", kDefaults},
        OptionCase{"CursorNoNumberIsTheDefault", "Show", "Cursor", "nein", kDefaults},
        OptionCase{"AlignMissing", "Show", "Align", std::nullopt, kDefaults},
        OptionCase{"AlignOff", "Show", "Align", "0", kDefaults},
        OptionCase{"AlignOn", "Show", "Align", "1", {true, true, 2, ""}},
        OptionCase{"AlignNegativeIsOn", "Show", "Align", "-1", {true, true, 2, ""}},
        OptionCase{"AlignNoNumberIsTheDefault", "Show", "Align", "ja", kDefaults},
        OptionCase{"SpaceMissing", "Keys", "Space", std::nullopt, kDefaults},
        OptionCase{"SpaceTwo", "Keys", "Space", "0", kDefaults},
        OptionCase{"SpaceThree", "Keys", "Space", "1", {true, false, 3, ""}},
        // Neither a single space nor none at all may turn the card while the learner types.
        OptionCase{"SpaceMinusTwoIsTwo", "Keys", "Space", "-2", kDefaults},
        OptionCase{"SpaceMinusOneIsTwo", "Keys", "Space", "-1", kDefaults},
        OptionCase{"SpaceSevenIsTwo", "Keys", "Space", "7", kDefaults},
        OptionCase{"SoundMissing", "Sound", "err", std::nullopt, kDefaults},
        OptionCase{"SoundEmpty", "Sound", "err", "", kDefaults},
        OptionCase{"SoundName", "Sound", "err", "fehler.wav", {true, false, 2, "fehler.wav"}},
        OptionCase{"SoundCutTo29Characters",
                   "Sound",
                   "err",
                   std::string(25, 'k') + ".wav!!",
                   {true, false, 2, std::string(25, 'k') + ".wav"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RevealSpacesOfIndex, OneMeansThreeAndEveryOtherValueTwo) {
  EXPECT_EQ(RevealSpacesOfIndex(0), 2);
  EXPECT_EQ(RevealSpacesOfIndex(1), 3);
  EXPECT_EQ(RevealSpacesOfIndex(2), 2);
  EXPECT_EQ(RevealSpacesOfIndex(-1), 2);
}

}  // namespace
}  // namespace karteo
