// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/learning_settings.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks how the learning settings travel between the settings file, the text fields of the dialog
// and the values the engine learns with. LoadLearningSettings fills both the fields and the
// engine, and SaveLearningSettings checks the fields, puts them into effect and writes them. The
// fixture's Engine() points at its own selection and state, so tests see effects there directly,
// while Settings() opens the same path anew to see what reached the disk. The assistant tests need
// only the fields.
class LearningSettingsTest : public ::testing::Test {
 protected:
  IniFile Settings() const { return IniFile(dir.path().string() + "/kartei.ini"); }
  LearningEngineValues Engine() { return LearningEngineValues{&selection, &state}; }

  testing::TempDir dir;
  SelectionSettings selection;
  SelectionState state;
};

// No settings file has been written yet, so these values come from the defaults alone.
TEST_F(LearningSettingsTest, MissingKeysGiveTheDialogsDefaults) {
  LearningEngineValues engine = Engine();
  const LearningSettingsFields fields = LoadLearningSettings(Settings(), engine);
  EXPECT_EQ(fields.minimumWidth, "2");
  EXPECT_EQ(fields.maximumWidth, "50");
  EXPECT_EQ(fields.narrowingCount, "5");
  EXPECT_EQ(fields.checkEvery, "5");
  EXPECT_EQ(fields.checkRunLength, "500");
  EXPECT_EQ(fields.timeFactor, "1.2");
  EXPECT_EQ(fields.maximumDays, "365");
  EXPECT_EQ(fields.checkPosition, "1");
  EXPECT_EQ(fields.typingError, "1.50");
  EXPECT_EQ(fields.typingSpeed, "150");
  EXPECT_EQ(selection.checkRunLength, 500);
  // The field holds days, the engine seconds: 365 * 86400 = 31536000.
  EXPECT_EQ(selection.maximumInterval, 365u * 86'400u);
}

// Three fields are changed and the rest keep their defaults, which must be written as well: a key
// absent before is present after saving.
TEST_F(LearningSettingsTest, SavingWritesEveryKeyInItsForm) {
  LearningEngineValues engine = Engine();
  LearningSettingsFields fields = LoadLearningSettings(Settings(), engine);
  fields.timeFactor = "1.2";
  fields.maximumDays = "30";
  fields.typingError = "2.5";
  IniFile settings = Settings();
  const SettingsCheck check = SaveLearningSettings(fields, settings, engine);
  EXPECT_TRUE(check.saved);
  EXPECT_EQ(check.message, "Neue Einstellungen gespeichert");
  // Opened afresh, so the checks read the stored file and not the object that saved it.
  const IniFile written = Settings();
  // Factors are written with two decimals whatever was typed: "1.2" becomes "1.20", and "2.5"
  // below becomes "2.50".
  EXPECT_EQ(written.ReadString("CHK", "nt", ""), "1.20");
  EXPECT_EQ(written.ReadString("CHK", "max", ""), "30");
  EXPECT_EQ(written.ReadString("CHK", "wi", ""), "500");
  EXPECT_EQ(written.ReadString("CHK", "rpos", ""), "1");
  EXPECT_EQ(written.ReadString("ttrain", "err", ""), "2.50");
  EXPECT_EQ(written.ReadString("RNG", "chn", ""), "5");
  EXPECT_EQ(selection.maximumInterval, 30u * 86'400u);
  EXPECT_DOUBLE_EQ(selection.timeFactor, 1.2);
  EXPECT_EQ(state.boxWidth, 2);
}

// One bad entry with the message it must raise, and the field and page the dialog needs to lead
// the user back to it.
struct RefusedCase {
  SettingsField field;
  std::string value;
  const char* message;
  SettingsPage page;
};

TEST_F(LearningSettingsTest, TheFirstFailedCheckNamesItsFieldAndWritesNothing) {
  // Most values sit just outside their range: 51 and 1 for 2 to 50, 21 for 2 to 20, 9 for 10 to
  // 2000. "x" stands for text that is no number, and a maximum width of 1 lies below the default
  // minimum of 2.
  const RefusedCase cases[] = {
      {SettingsField::kMinimumWidth, "1", "<< Minimale Breite mindestens 2 ! >>",
       SettingsPage::kBoxes},
      {SettingsField::kMaximumWidth, "1", "<< Breite zu klein >>", SettingsPage::kBoxes},
      {SettingsField::kNarrowingCount, "51", "<< Zahl von 2 bis 50 erforderlich >>",
       SettingsPage::kBoxes},
      {SettingsField::kNarrowingCount, "1", "<< Zahl von 2 bis 50 erforderlich >>",
       SettingsPage::kBoxes},
      {SettingsField::kCheckEvery, "21", "<< Zahl von 2 bis 20 >>", SettingsPage::kChecking},
      {SettingsField::kTimeFactor, "4.1", "<< Zahl von 1.0 bis 4.0 >>", SettingsPage::kChecking},
      {SettingsField::kMaximumDays, "x", "<< Zahl 14 bis 500 >>", SettingsPage::kChecking},
      {SettingsField::kCheckRunLength, "9", "<< w = 10 bis 2000 >>", SettingsPage::kChecking},
      {SettingsField::kTypingSpeed, "99", "<< Zahl 100 bis 500 >>", SettingsPage::kTyping},
  };
  for (const RefusedCase& c : cases) {
    LearningEngineValues engine = Engine();
    // Loading again for each case resets the fields and the engine values the previous case left
    // behind. As nothing was written, the defaults return, and only the one replaced field can
    // fail.
    LearningSettingsFields fields = LoadLearningSettings(Settings(), engine);
    // Indexed by the SettingsField value, so the order must follow that enumeration. typingError
    // has no case but must stay, since it keeps typingSpeed at index 8.
    std::string* field[] = {&fields.minimumWidth,   &fields.maximumWidth, &fields.narrowingCount,
                            &fields.checkEvery,     &fields.timeFactor,   &fields.maximumDays,
                            &fields.checkRunLength, &fields.typingError,  &fields.typingSpeed};
    *field[static_cast<int>(c.field)] = c.value;
    IniFile settings = Settings();
    const SettingsCheck check = SaveLearningSettings(fields, settings, engine);
    EXPECT_FALSE(check.saved) << c.message;
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.field, c.field) << c.message;
    EXPECT_EQ(check.page, c.page) << c.message;
    // The fallback "none" shows that the key is still absent. This matters most for fields checked
    // late, where earlier fields have already passed.
    EXPECT_EQ(Settings().ReadString("RNG", "min", "none"), "none") << c.message;
  }
}

// Saving copies a field into the engine before judging it, so a refusal does not roll back: the
// valid 4 stays in effect, and so does the 99 that caused the refusal.
TEST_F(LearningSettingsTest, ValuesReadBeforeAFailureAreAlreadyInEffect) {
  LearningEngineValues engine = Engine();
  LearningSettingsFields fields = LoadLearningSettings(Settings(), engine);
  fields.minimumWidth = "4";
  fields.checkEvery = "99";
  IniFile settings = Settings();
  EXPECT_FALSE(SaveLearningSettings(fields, settings, engine).saved);
  EXPECT_EQ(selection.minimumWidth, 4);
  EXPECT_EQ(selection.checkEvery, 99);
  // Reloading from the file, as closing the dialog does, takes them back.
  LoadLearningSettings(Settings(), engine);
  // The refused save wrote nothing, so the reload finds no keys and falls back to 2 and 5.
  EXPECT_EQ(selection.minimumWidth, 2);
  EXPECT_EQ(selection.checkEvery, 5);
}

// The starting values 222 and 17 differ from the defaults 150 and 1, so a reset of either field
// would be noticed.
TEST_F(LearningSettingsTest, RecommendedValuesLeaveTheTypingFields) {
  LearningSettingsFields fields;
  fields.typingSpeed = "222";
  fields.checkPosition = "17";
  SetRecommendedValues(fields);
  EXPECT_EQ(fields.timeFactor, "1.20");
  EXPECT_EQ(fields.checkRunLength, "500");
  EXPECT_EQ(fields.typingSpeed, "222");
  EXPECT_EQ(fields.checkPosition, "17");
}

struct AssistantCase {
  AssistantAnswers answers;
  const char* m;
  const char* big;
  const char* c;
  const char* n;
  const char* f;
};

// The two extremes, four times yes and four times no, bound what the assistant derives. The run
// length and the maximum days come out the same for both.
TEST(LearningAssistant, DerivesTheBoxAndCheckingValues) {
  const AssistantCase cases[] = {
      {{true, true, true, true}, "8", "150", "19", "15", "1.60"},
      {{false, false, false, false}, "2", "25", "2", "7", "1.00"},
  };
  for (const AssistantCase& c : cases) {
    LearningSettingsFields fields;
    ASSERT_TRUE(ApplyAssistant(c.answers, fields));
    EXPECT_EQ(fields.minimumWidth, c.m);
    EXPECT_EQ(fields.maximumWidth, c.big);
    EXPECT_EQ(fields.narrowingCount, c.c);
    EXPECT_EQ(fields.checkEvery, c.n);
    EXPECT_EQ(fields.timeFactor, c.f);
    EXPECT_EQ(fields.checkRunLength, "500");
    EXPECT_EQ(fields.maximumDays, "365");
  }
}

// An empty optional is a question not yet answered. One is enough to refuse, wherever it stands,
// and the fields must then keep their former text.
TEST(LearningAssistant, AnOpenPairChangesNothing) {
  LearningSettingsFields fields;
  fields.minimumWidth = "3";
  EXPECT_FALSE(ApplyAssistant({true, true, true, std::nullopt}, fields));
  EXPECT_FALSE(ApplyAssistant({true, true, std::nullopt, false}, fields));
  EXPECT_EQ(fields.minimumWidth, "3");
}

}  // namespace
}  // namespace karteo
