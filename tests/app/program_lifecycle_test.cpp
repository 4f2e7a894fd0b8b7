// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_lifecycle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_files.h"
#include "app/quick_selection.h"
#include "platform/ini_file.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks the decisions the program takes around its start and its end. Plain functions of flags
// and counts settle whether closing asks a question and whether a card file is large enough to
// learn with. The remaining tests work on temporary directories: which start argument is accepted,
// where the shipped files are found, how they are copied into the learner's directory, and how the
// settings file moves or gets its first history. Return values and the files left on disk are both
// compared.
TEST(ClosingQuestion, AsksOnlyWithUnsavedChangesAndWarnsOfACardFileWithoutCards) {
  EXPECT_FALSE(ClosingQuestionFor(false, false, 20).has_value());

  const auto changed = ClosingQuestionFor(true, false, 20);
  ASSERT_TRUE(changed.has_value());
  EXPECT_EQ(changed->text, "\nAktuelle Kartei\nspeichern?");
  EXPECT_EQ(changed->extraHeight, 0);

  const auto editorOnly = ClosingQuestionFor(false, true, 3);
  ASSERT_TRUE(editorOnly.has_value());
  EXPECT_EQ(editorOnly->text, "\nAktuelle Kartei\nspeichern?");

  const auto sentinelsOnly = ClosingQuestionFor(true, false, 2);
  ASSERT_TRUE(sentinelsOnly.has_value());
  EXPECT_EQ(sentinelsOnly->text,
            "\nKartei wirklich speichern?.\nSie enthält keine Karten\noder ist defekt.");
  EXPECT_EQ(sentinelsOnly->extraHeight, 40);
}

// The count includes the two sentinels: 12 leaves ten cards and is enough, 11 leaves nine and is
// not, so the two values pin the boundary.
TEST(EnoughCardsToLearn, NeedsTenCardsBesideTheSentinels) {
  EXPECT_FALSE(EnoughCardsToLearn(2));
  EXPECT_FALSE(EnoughCardsToLearn(11));
  EXPECT_TRUE(EnoughCardsToLearn(12));
}

TEST(StartArgument, MustNameAnExistingNonEmptyFileLongerThanFiveCharacters) {
  testing::TempDir home;
  const std::string cards = home.Write("kartei.tbo", "ID\x0f...");
  const std::string empty = home.Write("leer.tbo", "");
  EXPECT_TRUE(IsUsableStartArgument(cards));
  EXPECT_FALSE(IsUsableStartArgument(empty));
  EXPECT_FALSE(IsUsableStartArgument(home.File("fehlt.tbo")));
  // A directory exists too, but it is not a card file.
  EXPECT_FALSE(IsUsableStartArgument(home.path().string()));
  // The length rule applies to the argument as given, and an absolute path into the temporary
  // directory would be too long to reach it. From inside that directory, "a.tb" has four
  // characters and fails, while "ab.tbo" has six and passes.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(home.path());
  home.Write("a.tb", "x");
  EXPECT_FALSE(IsUsableStartArgument("a.tb"));
  home.Write("ab.tbo", "x");
  EXPECT_TRUE(IsUsableStartArgument("ab.tbo"));
  // The working directory belongs to the whole process, so it has to be put back for later tests.
  // The checks above are EXPECTs, which do not leave the function, so a failed one still gets
  // here.
  std::filesystem::current_path(before);
}

TEST(ProgramFiles, FillsAProgramDirectoryWithoutOverwriting) {
  testing::TempDir shipped;
  std::filesystem::create_directories(shipped.path() / "examples" / "beispiel" / "Picture");
  std::filesystem::create_directories(shipped.path() / "examples" / "Lernen");
  shipped.Write("examples/beispiel/beispiel.tbo", "shipped cards");
  shipped.Write("examples/beispiel/Picture/haus.bmp", "picture");
  shipped.Write("examples/Lernen/lernen.tbo", "shipped learning");
  shipped.Write("neuanl.rtf", "{\\rtf1 Neu}");

  testing::TempDir program;
  std::filesystem::create_directories(program.path() / "Lernen");
  // The same relative path as a shipped file but with other content, so an overwrite would show in
  // the comparison below.
  program.Write("Lernen/lernen.tbo", "the learner's own");
  const std::string programDirectory = program.path().string() + "/";

  // Relative candidates count from the first argument. "../share/karteo" leads to a directory this
  // test never creates, so the search goes on to the absolute path.
  const ShippedFiles files =
      FindShippedFiles(program.File("bin"), {"../share/karteo", shipped.path().string()});
  EXPECT_EQ(files.examplesDirectory, shipped.path().string() + "/examples/");
  InstallMissingProgramFiles(files, programDirectory);

  EXPECT_EQ(testing::TempDir::Read(program.File("beispiel/beispiel.tbo")), "shipped cards");
  EXPECT_EQ(testing::TempDir::Read(program.File("beispiel/Picture/haus.bmp")), "picture");
  EXPECT_EQ(testing::TempDir::Read(program.File("Lernen/lernen.tbo")), "the learner's own");
  EXPECT_EQ(testing::TempDir::Read(program.File("neuanl.rtf")), "{\\rtf1 Neu}");
  // The shipped examples hold no "tipp", so no directory of that name may appear.
  EXPECT_FALSE(std::filesystem::exists(program.path() / "tipp"));
}

TEST(ProgramFiles, ANewProgramDirectoryResetsTheHistoryOnceWithOneWrite) {
  testing::TempDir shipped;
  testing::TempDir program;
  const std::string programDirectory = program.path().string() + "/";
  const ShippedFiles files = FindShippedFiles(program.File("bin"), {shipped.path().string()});
  InstallMissingProgramFiles(files, programDirectory);
  // Installing alone writes no settings file; the history entries come from the reset below.
  EXPECT_FALSE(std::filesystem::exists(program.File("karteo.ini")));

  IniFile settings(program.File("karteo.ini"));
  // With writes held, the reset changes only the values in memory, and the single Save puts them
  // all on disk together.
  settings.HoldWrites();
  EXPECT_TRUE(ResetHistoryIfRequested(settings, programDirectory));
  EXPECT_FALSE(std::filesystem::exists(program.File("karteo.ini"))) << "held until the save";
  ASSERT_TRUE(settings.Save());
  // A fresh IniFile reads what is on disk, and the default of -1 tells a missing key from a stored
  // 0.
  EXPECT_EQ(IniFile(program.File("karteo.ini")).ReadInteger("LIST", "F", -1), 0);
  EXPECT_NE(IniFile(program.File("karteo.ini")).ReadString("LIST", "1", ""), "");

  // The learner's own settings are never touched again.
  InstallMissingProgramFiles(files, programDirectory);
  // The settings file exists by now, so the second installation must not ask for another reset.
  IniFile again(program.File("karteo.ini"));
  EXPECT_FALSE(ResetHistoryIfRequested(again, programDirectory));
}

TEST(ProgramFiles, PrefersTheInstalledDataDirectory) {
  testing::TempDir prefix;
  std::filesystem::create_directories(prefix.path() / "bin");
  // Only "examples" is created. It is enough to choose the data directory, and the help and
  // explanation paths are derived from it without having to exist.
  std::filesystem::create_directories(prefix.path() / "share" / "karteo" / "examples");
  const ShippedFiles files =
      FindShippedFiles(prefix.File("bin"), {"../share/karteo", "/nowhere/source"});
  EXPECT_EQ(files.examplesDirectory, prefix.path().string() + "/share/karteo/examples/");
  EXPECT_EQ(files.helpDirectory, prefix.path().string() + "/share/karteo/help/");
  EXPECT_EQ(files.newCardFileExplanation, prefix.path().string() + "/share/karteo/neuanl.rtf");
}

TEST(ProgramFiles, FallsBackToTheNextDataDirectoryAndThenToTheFirst) {
  testing::TempDir tree;
  std::filesystem::create_directories(tree.path() / "bin" / "karteo-data" / "examples");
  EXPECT_EQ(FindShippedFiles(tree.File("bin"), {"../share/karteo", "karteo-data"}).helpDirectory,
            tree.File("bin/karteo-data/help/"));
  // Neither candidate exists here, so the first is returned all the same, with "bin/.." resolved
  // out of the path.
  EXPECT_EQ(FindShippedFiles(tree.File("bin"), {"../share/karteo", "elsewhere"}).helpDirectory,
            tree.File("share/karteo/help/"));
}

TEST(ProgramFiles, OldSettingsAmongTheCardFilesMoveOnceWithTheirHistory) {
  testing::TempDir data;
  testing::TempDir config;
  // The history carries an absolute path and CRLF line ends, so comparing the whole text shows
  // that the move leaves the content as it was.
  const std::string history = "[LIST]\r\n1=" + data.File("beispiel/beispiel") + "\r\nF=0\r\n";
  data.Write("karteo.ini", history);
  const std::string dataDirectory = data.path().string() + "/";
  const std::string settingsDirectory = config.path().string() + "/";

  // An empty result means there is nothing to report; a failed move returns the message for the
  // learner.
  EXPECT_EQ(MoveSettingsOutOfDataDirectory(dataDirectory, settingsDirectory), "");
  EXPECT_EQ(testing::TempDir::Read(config.File("karteo.ini")), history);
  EXPECT_FALSE(std::filesystem::exists(data.File("karteo.ini")));

  // Once moved, a karteo.ini that turns up in the data directory again is not the learner's.
  data.Write("karteo.ini", "[LIST]\r\n1=other\r\n");
  EXPECT_EQ(MoveSettingsOutOfDataDirectory(dataDirectory, settingsDirectory), "");
  EXPECT_EQ(testing::TempDir::Read(config.File("karteo.ini")), history);

  // One directory for both (KARTEO_HOME): nothing to move.
  EXPECT_EQ(MoveSettingsOutOfDataDirectory(dataDirectory, dataDirectory), "");
  EXPECT_TRUE(std::filesystem::exists(data.File("karteo.ini")));
}

TEST(ProgramFiles, SettingsThatCannotMoveAreSaid) {
  testing::TempDir data;
  data.Write("karteo.ini", "[LIST]\r\n");
  // No directory can be created under /proc, not even by root, so the move fails whatever rights
  // the test runs with.
  const std::string gone = "/proc/self/no-config/";
  EXPECT_EQ(MoveSettingsOutOfDataDirectory(data.path().string() + "/", gone),
            data.File("karteo.ini") + " kann nicht nach " + gone + "karteo.ini verschoben werden.");
  // After a failed move the old file has to remain, or the learner's settings would be lost.
  EXPECT_TRUE(std::filesystem::exists(data.File("karteo.ini")));
}

}  // namespace
}  // namespace karteo
