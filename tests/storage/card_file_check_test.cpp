// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "card_file_test_support.h"
#include "support/card_file_builder.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::RewriteTable;
using testing::TempDir;

// Every file of a directory with its bytes.
std::map<std::string, std::string> Snapshot(const TempDir& dir) {
  // The map sorts by file name, so two snapshots compare equal whatever order the directory is
  // listed in. They differ when a file was added, removed or changed in a byte, but not when one
  // was rewritten with the same content.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    files[entry.path().filename().string()] = TempDir::Read(entry.path().string());
  }
  return files;
}

TEST(CheckCardFile, FindsNothingInAConsistentCardFileAndWritesNothing) {
  TempDir dir;
  // The IDs leave a gap, so the number of cards (3) and the highest ID (7) cannot be mistaken for
  // each other in the checks below.
  const std::string path =
      CardFileBuilder().AddIds({"000001", "000002", "000007"}).Write(dir.path().string());
  const auto before = Snapshot(dir);

  const CardFileCheck check = CheckCardFile(path);

  EXPECT_FALSE(check.refused);
  EXPECT_TRUE(check.positionIndexValid);
  EXPECT_TRUE(check.linkIndexValid);
  EXPECT_THAT(check.findings, IsEmpty());
  EXPECT_EQ(check.cardCount, 3);
  EXPECT_EQ(check.highestCardId, 7);
  EXPECT_EQ(Snapshot(dir), before);
}

TEST(CheckCardFile, NamesEachFaultOpeningWouldRepairWithoutRepairingIt) {
  TempDir dir;
  const std::string path = CardFileBuilder().AddCards(5).Write(dir.path().string());
  std::filesystem::remove(dir.File("kartei.row"));
  // Five cards fill records 2 to 6 between the sentinels. Record 6 is the last card, 000005, so
  // the index now ends with 9 while the card table's highest ID is still 5.
  RewriteTable(dir.File("kartei.idt"), [](TTbo2& index) {
    index.GoTo(6);
    index.SetFieldByIndex(1, "000009");
  });
  // Taken after the damage: the removed index must still be missing and the wrong ID still be
  // there once the check has run.
  const auto before = Snapshot(dir);

  const CardFileCheck check = CheckCardFile(path);

  EXPECT_FALSE(check.positionIndexValid);
  EXPECT_FALSE(check.linkIndexValid);
  EXPECT_THAT(
      check.findings,
      ElementsAre("Lernindex " + dir.File("kartei.row") + " fehlt oder kann nicht geöffnet werden",
                  "Linkindex endet mit der Kartennummer 9, die höchste Kartennummer ist 5"));
  EXPECT_EQ(Snapshot(dir), before);
}

TEST(CheckCardFile, NamesAPositionIndexRecordPairedWithAnotherCard) {
  TempDir dir;
  const std::string path = CardFileBuilder().AddCards(4).Write(dir.path().string());
  // Record 2 is the first card's entry, whose first column holds the card table record and whose
  // third holds the ID. Card 000001 stands in record 2 because the start sentinel takes record 1;
  // record 4 holds 000003, which is the mismatch the finding spells out.
  RewriteTable(dir.File("kartei.row"), [](TTbo2& index) {
    index.GoTo(2);
    index.SetFieldByIndex(1, "4");
  });
  const CardFileCheck check = CheckCardFile(path);
  EXPECT_FALSE(check.positionIndexValid);
  EXPECT_TRUE(check.linkIndexValid);
  EXPECT_THAT(check.findings,
              ElementsAre("Lernindex-Datensatz 2 nennt den Datensatz 4 der Kartentabelle mit der "
                          "Nummer \"000001\", der aber die Nummer \"000003\" hat"));
}

TEST(CheckCardFile, NamesADamagedSentinelOfEitherIndex) {
  TempDir dir;
  const std::string path = CardFileBuilder().AddCards(3).Write(dir.path().string());
  // Three cards: the sentinels are records 1 and 5.
  RewriteTable(dir.File("kartei.row"), [](TTbo2& index) {
    index.GoTo(5);
    index.SetFieldByIndex(2, "0");
  });
  // The two faults are in different files, and the position index finding comes first in the list.
  RewriteTable(dir.File("kartei.idt"), [](TTbo2& index) {
    index.GoTo(1);
    index.SetFieldByIndex(1, "0");
  });

  const CardFileCheck check = CheckCardFile(path);

  EXPECT_FALSE(check.positionIndexValid);
  EXPECT_FALSE(check.linkIndexValid);
  EXPECT_THAT(check.findings,
              ElementsAre("Lernindex Endmarke hat in Spalte Score \"0\", nicht \"999999999\"",
                          "Linkindex Anfangsmarke hat in Spalte ID \"0\", nicht \"-1\""));
}

TEST(CheckCardFile, CardFileWithoutCardsIsRightWithIndexesOfOnlyTheirSentinels) {
  TempDir dir;
  const std::string path = CardFileBuilder().Write(dir.path().string());
  CardFileCheck check = CheckCardFile(path);
  EXPECT_TRUE(check.positionIndexValid && check.linkIndexValid);
  EXPECT_THAT(check.findings, IsEmpty());
  EXPECT_EQ(check.cardCount, 0);

  // Entries of cards that are gone.
  CardFileBuilder().AddCards(2).Write(dir.path().string(), "andere");
  // The card file already has its own index, which Write makes by default, so the copy must be
  // allowed to overwrite it. The copied index has four records, two of them for cards this table
  // lacks.
  std::filesystem::copy_file(dir.File("andere.row"), dir.File("kartei.row"),
                             std::filesystem::copy_options::overwrite_existing);
  check = CheckCardFile(path);
  EXPECT_FALSE(check.positionIndexValid);
  EXPECT_TRUE(check.linkIndexValid);
  EXPECT_THAT(check.findings, ElementsAre("Lernindex enthält mehr als seine zwei Endmarken"));
}

TEST(CheckCardFile, RefusesWhatOpeningRefuses) {
  TempDir dir;
  // One byte less than the 83 bytes of a table that holds nothing but its sentinels.
  const std::string path = dir.Write("kaputt.tbo", std::string(82, 'x'));
  const CardFileCheck check = CheckCardFile(path);
  EXPECT_TRUE(check.refused);
  EXPECT_EQ(MessageAsOneLine(check.refusal),
            "Die Kartei ist unbrauchbar. Benutzen Sie bitte <Karteikasten><Restore>");
  EXPECT_TRUE(CheckCardFile(dir.File("fehlt.tbo")).refused);
}

TEST(ReindexCardFile, WritesBothIndexesAndLeavesTheCardTableAndBackup) {
  TempDir dir;
  const std::string path =
      CardFileBuilder().AddScores({"000000009", "000000003"}).Write(dir.path().string());
  std::filesystem::copy_file(path, dir.File("kartei.tb~"));
  std::filesystem::remove(dir.File("kartei.row"));
  // One index is missing and the other is no table at all, so neither can be the source of the new
  // ones.
  dir.Write("kartei.idt", "Unsinn");
  const std::string cards = TempDir::Read(path);
  const std::string backup = TempDir::Read(dir.File("kartei.tb~"));

  const ReindexResult result = ReindexCardFile(path);

  EXPECT_FALSE(result.refused);
  EXPECT_THAT(result.problems, IsEmpty());
  EXPECT_TRUE(result.positionIndexWritten);
  EXPECT_TRUE(result.linkIndexWritten);
  EXPECT_EQ(result.cardCount, 2);
  EXPECT_EQ(TempDir::Read(path), cards);
  EXPECT_EQ(TempDir::Read(dir.File("kartei.tb~")), backup);
  const CardFileCheck check = CheckCardFile(path);
  EXPECT_TRUE(check.positionIndexValid && check.linkIndexValid);
  // The second card stands in record 3, after the start sentinel and the first card. The literal
  // is split after each \x0f because the hex escape would otherwise swallow the digits that
  // follow.
  EXPECT_THAT(TempDir::Read(dir.File("kartei.row")), HasSubstr("3\x0f"
                                                               "000000003\x0f"
                                                               "000002"));
}

TEST(ReindexCardFile, AfterAReadErrorOnTheCardTableWritesNothing) {
  TempDir dir;
  const std::string path = CardFileBuilder().AddCards(4).Write(dir.path().string());
  const std::string positionIndex = TempDir::Read(dir.File("kartei.row"));
  const std::string linkIndex = TempDir::Read(dir.File("kartei.idt"));
  // A sparse file larger than the machine's memory cannot be loaded: the read fails after
  // opening, as a disk error would.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 43);

  const ReindexResult result = ReindexCardFile(path);

  // Refused and unreadable are separate results: the file could be opened, and the failure came
  // only while loading it.
  EXPECT_FALSE(result.refused);
  EXPECT_TRUE(result.unreadable);
  EXPECT_THAT(result.problems, ElementsAre(path + " kann nicht gelesen werden."));
  EXPECT_FALSE(result.positionIndexWritten);
  EXPECT_FALSE(result.linkIndexWritten);
  // Both index files must keep their bytes, since indexes built from a partly read table would
  // leave out cards.
  EXPECT_EQ(TempDir::Read(dir.File("kartei.row")), positionIndex);
  EXPECT_EQ(TempDir::Read(dir.File("kartei.idt")), linkIndex);
}

}  // namespace
}  // namespace karteo
