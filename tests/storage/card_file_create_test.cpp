// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_create.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "card_file_test_support.h"
#include "platform/ini_file.h"
#include "storage/card_file_history.h"
#include "storage/card_file_open.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::CardFileTestBed;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Rows;
using testing::TempDir;

// Checks what creating a card file leaves on disk, in memory and in the dialogs, both when it
// succeeds and when it is refused. Create passes the test's temporary directory as the program
// directory, and cardFile and dialogs from the test bed take the results. For refusals,
// OpenPrevious first loads a four-card file, whose path and cards must still be there afterwards.
// The refusal cases share this one message and differ in the name that provokes it and the
// directories that remain.
constexpr char kRefused[] = "Verzeichnis konnte nicht angelegt werden";

// Splits at CR LF; a lone LF stays inside its line. An unfinished last line is kept, but "a\r\nb"
// and "a\r\nb\r\n" both give two lines, so the result does not show whether the last line was
// terminated. Empty input gives no lines.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// Empty values still get their separators: "@@" followed by seven empty values becomes "@@" and
// seven separators, as in a sentinel line of the file.
std::string Fields(const std::vector<std::string>& values) {
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += kCardFileSeparator;
    line += values[i];
  }
  return line;
}

class CardFileCreateTest : public ::testing::Test, protected CardFileTestBed {
 protected:
  CreateOutcome Create(const NewCardFileNames& names = {}, bool editorAvailable = true) {
    return CreateCardFile(cardFile, dir.path().string(), names, editorAvailable, dialogs);
  }
  // Opens another card file first, so that a refusal can be seen to keep it.
  void OpenPrevious() {
    const std::string path = CardFileBuilder().AddCards(4).Write(dir.path().string(), "alt");
    ASSERT_TRUE(OpenCardFile(cardFile, path, dialogs, random, clock).opened);
    // Drops what opening showed, so that later checks on the number of events count the creation
    // alone.
    dialogs.events.clear();
  }
};

TEST_F(CardFileCreateTest, MakesTheDirectoriesAndACardTableOfFourLines) {
  const CreateOutcome outcome = Create();

  ASSERT_TRUE(outcome.created);
  const std::string directory = dir.File("Verzeichnis neue Kartei");
  for (const char* sub : {"Picture", "Media", "Sound", "Text"}) {
    EXPECT_TRUE(std::filesystem::is_directory(directory + "/" + sub)) << sub;
  }
  const std::string path = directory + "/Neue Kartei.tbo";
  EXPECT_EQ(cardFile.cardTablePath, path);
  EXPECT_EQ(cardFile.directory, directory + "/");
  EXPECT_EQ(cardFile.positionIndexPath, directory + "/Neue Kartei.row");
  EXPECT_EQ(cardFile.linkIndexPath, directory + "/Neue Kartei.idt");
  EXPECT_EQ(cardFile.settingsPath, directory + "/Neue Kartei.ini");
  EXPECT_THAT(Lines(TempDir::Read(path)),
              ElementsAre(Fields({"ID", "Topic", "Question", "Answer", "Score", "TimeLearned",
                                  "YesNoRow", "TimeRow"}),
                          Fields({"@@", "", "", "", "", "", "", ""}),
                          Fields({"000001", "00", std::string(FirstCardQuestion()), "-",
                                  "000000001", "00", UnworkedYesNoRow(), UnworkedTimeRow()}),
                          Fields({"##", "", "", "", "", "", "", ""})));
  // The indexes are built in memory, and neither an index nor a settings file is written yet.
  EXPECT_FALSE(std::filesystem::exists(directory + "/Neue Kartei.row"));
  EXPECT_FALSE(std::filesystem::exists(directory + "/Neue Kartei.ini"));
}

TEST_F(CardFileCreateTest, NewCardFileIsOpenUnchangedWithIndexesInMemory) {
  OpenPrevious();
  // Both the stale mark and the four cards of the previous file would show if creation kept old
  // state: the highest ID must fall from 4 to 1.
  cardFile.indexTablesStale = true;
  const CreateOutcome outcome = Create();

  EXPECT_TRUE(cardFile.open);
  EXPECT_FALSE(cardFile.changed);
  EXPECT_FALSE(cardFile.indexTablesStale);
  EXPECT_EQ(cardFile.highestCardId, 1);
  using Row = std::vector<std::string>;
  // The columns are card table record, score and ID. The only card is in record 2, behind the
  // start sentinel.
  EXPECT_THAT(Rows(cardFile.positionIndex),
              ElementsAre(Row{"-1", "-1", "@@"}, Row{"2", "000000001", "000001"},
                          Row{"999999", "999999999", "##"}));
  EXPECT_THAT(Rows(cardFile.linkIndex),
              ElementsAre(Row{"-1", "-1"}, Row{"000001", "2"}, Row{"999999", "999999"}));
  EXPECT_EQ(outcome.fileBoxText, dir.File("Verzeichnis neue Kartei/Neue Kartei"));
  ASSERT_EQ(dialogs.events.size(), 1u);
  EXPECT_EQ(dialogs.events[0].text,
            "Kartei wurde angelegt.\nSie kommen jetzt in den\nEditor und können dort die erste "
            "Karte \n(Inhaltsverzeichnis) beschriften.");
  EXPECT_EQ(dialogs.events[0].extraHeight, 40);
}

TEST_F(CardFileCreateTest, WithoutTheEditorTheMessageSaysSoAndPointsToTheExamples) {
  const CreateOutcome outcome = Create({}, false);
  EXPECT_TRUE(outcome.created);
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{
                "Kartei wurde angelegt.\nDer Karteneditor ist in dieser\nVersion noch nicht "
                "verfügbar.\nBis dahin können Sie mit den\nBeispielkarteien lernen."}));
  EXPECT_EQ(dialogs.events[0].extraHeight, 40);
}

TEST_F(CardFileCreateTest, HistoryGetsThePathWithoutExtensionEvenWhenItIsThereAlready) {
  IniFile programSettings(cardFile.programSettingsPath);
  const std::string entry = dir.File("Verzeichnis neue Kartei/Neue Kartei");
  // The entry is already first in the list, and creating adds it again without looking for it: two
  // entries become three. Opening behaves differently and leaves a known path where it is.
  WriteHistory(programSettings, {entry, "/a/b"});
  Create();
  EXPECT_THAT(ReadHistory(programSettings),
              ElementsAre(entry, entry, "/a/b", "", "", "", "", "", "", ""));
}

TEST_F(CardFileCreateTest, NameIsTrimmedOfLeadingAndTrailingBlanks) {
  NewCardFileNames names;
  names.name = "  Vokabeln  \r\n";
  const CreateOutcome outcome = Create(names);
  EXPECT_EQ(outcome.name, "Vokabeln");
  EXPECT_EQ(cardFile.cardTablePath, dir.File("Verzeichnis neue Kartei/Vokabeln.tbo"));
  EXPECT_TRUE(std::filesystem::exists(cardFile.cardTablePath));
}

// name becomes part of the test's name, so it must be unique among the cases and contain no
// blanks. existingAfterwards must be in sorted order, because the test compares it with a sorted
// list.
struct CreateRefusal {
  const char* name;
  NewCardFileNames names;
  std::vector<const char*> existingAfterwards;  // directories left under the program directory
};

class CardFileCreateRefusalTest : public CardFileCreateTest,
                                  public ::testing::WithParamInterface<CreateRefusal> {};

TEST_P(CardFileCreateRefusalTest, IsReportedAndKeepsTheOpenCardFile) {
  OpenPrevious();
  // Made in every case, because one of them asks for this name; that is why it appears in each
  // expected list.
  std::filesystem::create_directory(dir.File("Vorhanden"));
  const std::string previousPath = cardFile.cardTablePath;
  const auto previousCards = Rows(cardFile.cards);

  const CreateOutcome outcome = Create(GetParam().names);

  EXPECT_FALSE(outcome.created);
  ASSERT_EQ(dialogs.events.size(), 1u);
  EXPECT_EQ(dialogs.events[0].kind, testing::DialogEvent::Kind::InfoBox);
  EXPECT_EQ(dialogs.events[0].text, kRefused);
  EXPECT_EQ(cardFile.cardTablePath, previousPath);
  EXPECT_EQ(Rows(cardFile.cards), previousCards);
  std::vector<std::string> directories;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    if (entry.is_directory()) {
      directories.push_back(std::filesystem::relative(entry.path(), dir.path()).string());
    }
  }
  std::sort(directories.begin(), directories.end());
  std::vector<std::string> expected(GetParam().existingAfterwards.begin(),
                                    GetParam().existingAfterwards.end());
  EXPECT_EQ(directories, expected);
  EXPECT_FALSE(std::filesystem::exists(dir.File("x")));
}

// Changes one field through a member pointer and leaves the others at their defaults, so each case
// has a single cause for its refusal.
NewCardFileNames With(std::string NewCardFileNames::*field, std::string value) {
  NewCardFileNames names;
  names.*field = std::move(value);
  return names;
}

// All cases but one leave nothing new behind. With "Picture" as the media directory, the picture
// directory of the same name is there already, so making it again fails, and the new directory and
// that first subdirectory remain. The name of blanks is refused because trimming leaves nothing of
// it.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CardFileCreateRefusalTest,
    ::testing::Values(
        CreateRefusal{
            "ExistingDirectory", With(&NewCardFileNames::directory, "Vorhanden"), {"Vorhanden"}},
        CreateRefusal{"SubdirectoryThatCannotBeMade",
                      With(&NewCardFileNames::media, "Picture"),
                      {"Verzeichnis neue Kartei", "Verzeichnis neue Kartei/Picture", "Vorhanden"}},
        CreateRefusal{"DirectoryOutsideTheProgramDirectory",
                      With(&NewCardFileNames::directory, "../x"),
                      {"Vorhanden"}},
        CreateRefusal{"NameWithASeparator", With(&NewCardFileNames::name, "a/b"), {"Vorhanden"}},
        CreateRefusal{"ParentAsSubdirectory", With(&NewCardFileNames::sound, ".."), {"Vorhanden"}},
        CreateRefusal{"NameOfBlanksOnly", With(&NewCardFileNames::name, "   "), {"Vorhanden"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardFileCreateTest, CardTableThatCannotBeWrittenIsReportedAndLeftToSave) {
  NewCardFileNames names;
  names.name = std::string(253, 'n');  // the file name would exceed the file system's limit
  // 253 letters and ".tbo" make 257 bytes, above the 255 that common file systems allow. Creation
  // still counts as done: the card file exists in memory with three records, and changed stays set
  // because the table is not on disk.
  const CreateOutcome outcome = Create(names);
  EXPECT_TRUE(outcome.created);
  // Only the error: no word of success after it.
  EXPECT_THAT(dialogs.Messages(), ElementsAre("\nFehler Speichern Kartei.\nSiehe Hilfeindex!"));
  EXPECT_TRUE(cardFile.changed);
  EXPECT_EQ(cardFile.cards.RecordCount(), 3);
}

TEST_F(CardFileCreateTest, OfferToSaveBeforeCreatingUsesTheStandardBox) {
  OpenPrevious();
  EXPECT_FALSE(OfferToSaveBeforeCreating(cardFile, dialogs));
  EXPECT_THAT(dialogs.events, IsEmpty());
  // Without changes there is no question and the result is false. With a change and the answer
  // yes, the card file is saved, the mark cleared and the result true.
  cardFile.changed = true;
  dialogs.Answer(true);
  EXPECT_TRUE(OfferToSaveBeforeCreating(cardFile, dialogs));
  EXPECT_THAT(dialogs.Texts(testing::DialogEvent::Kind::Confirm),
              ElementsAre("Aktuelle Kartei zuerst speichern?"));
  EXPECT_FALSE(cardFile.changed);
}

}  // namespace
}  // namespace karteo
