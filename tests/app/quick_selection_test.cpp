// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quick_selection.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks how the ten history rows are loaded, changed and written back, how a row becomes a card
// table path, and how the history is reset. The fixture stores entries with one IniFile and loads
// the rows from it; Stored reads the file through a fresh IniFile, so changed rows show up there
// only after WriteBack. Rows count from 0 but the keys in LIST from 1, so row 3 is key "4". The
// tests after the fixture's own build their rows and settings themselves.
class QuickSelectionRowsTest : public ::testing::Test {
 protected:
  // A history with entries "k1" .. "k9" in rows 0..8 and row 9 empty.
  void SetUp() override {
    IniFile settings(path_);
    for (int entry = 1; entry <= 9; ++entry) {
      settings.WriteString("LIST", std::to_string(entry), "k" + std::to_string(entry));
    }
    rows_.Load(settings);
  }

  std::vector<std::string> Stored() const {
    const IniFile settings(path_);
    std::vector<std::string> entries;
    for (int entry = 1; entry <= 10; ++entry) {
      // The default tells an absent key from an empty one: the deletion test expects "" for
      // entries 9 and 10, so empty rows must be written too.
      entries.push_back(settings.ReadString("LIST", std::to_string(entry), "<missing>"));
    }
    return entries;
  }

  // Declared before path_, whose initializer calls home_.File.
  testing::TempDir home_;
  std::string path_ = home_.File("karteo.ini");
  QuickSelectionRows rows_;
};

TEST_F(QuickSelectionRowsTest, DeletingRowThreeMovesTheRowsBelowUpAndEmptiesTheLast) {
  rows_.DeleteRow(3);
  IniFile settings(path_);
  rows_.WriteBack(settings);
  EXPECT_EQ(Stored(),
            (std::vector<std::string>{"k1", "k2", "k3", "k5", "k6", "k7", "k8", "k9", "", ""}));
}

TEST_F(QuickSelectionRowsTest, MovingARowShiftsTheRowsBetween) {
  rows_.MoveRow(0, 2);
  EXPECT_EQ(rows_.Row(0), "k2");
  EXPECT_EQ(rows_.Row(1), "k3");
  EXPECT_EQ(rows_.Row(2), "k1");
  // Works on the order left by the first move: k2 k3 k1 k4 .. k9 becomes k2 k9 k3 k1 k4 .. k8.
  rows_.MoveRow(8, 1);
  EXPECT_EQ(rows_.Row(1), "k9");
  EXPECT_EQ(rows_.Row(2), "k3");
  EXPECT_EQ(rows_.Row(8), "k8");
}

TEST_F(QuickSelectionRowsTest, RowsOutsideTheGridAreIgnored) {
  rows_.DeleteRow(10);
  rows_.DeleteRow(-1);
  rows_.MoveRow(0, 10);
  EXPECT_EQ(rows_.Row(0), "k1");
  EXPECT_EQ(rows_.Row(8), "k9");
  EXPECT_EQ(rows_.Row(42), "");
}

TEST(QuickSelectionCardTable, IsTheTrimmedEntryWithTheExtension) {
  struct Case {
    std::string entry;
    std::optional<std::string> cardTable;
  };
  const Case cases[] = {
      {"/home/a/vokabeln", "/home/a/vokabeln.tbo"},
      {"  /home/a/vokabeln \r\n", "/home/a/vokabeln.tbo"},
      {"", std::nullopt},
      {"   \r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    QuickSelectionRows rows;
    rows.SetRow(4, c.entry);
    EXPECT_EQ(rows.CardTableOf(4), c.cardTable) << "entry '" << c.entry << "'";
  }
}

TEST(HistoryReset, WithTheMarkerSetTheHistoryHoldsExactlyTheThreeExamples) {
  testing::TempDir home;
  IniFile settings(home.File("karteo.ini"));
  settings.WriteString("LIST", "F", "1");
  for (int entry = 1; entry <= 10; ++entry) {
    // All ten entries are filled, so one that survives the reset shows up in rows 3 to 9.
    settings.WriteString("LIST", std::to_string(entry), "alt" + std::to_string(entry));
  }

  EXPECT_TRUE(ResetHistoryIfRequested(settings, "/prog/"));

  // The marker must be stored as 0; with it still at 1, the next call would reset the history
  // again.
  EXPECT_EQ(settings.ReadInteger("LIST", "F", -1), 0);
  QuickSelectionRows rows;
  rows.Load(settings);
  EXPECT_EQ(rows.Row(0), "/prog/beispiel/beispiel");
  EXPECT_EQ(rows.Row(1), "/prog/Lernen/lernen");
  EXPECT_EQ(rows.Row(2), "/prog/tipp/rapid");
  for (int row = 3; row < QuickSelectionRows::kRows; ++row) EXPECT_EQ(rows.Row(row), "") << row;
}

TEST(HistoryReset, WithoutTheMarkerTheHistoryStays) {
  testing::TempDir home;
  IniFile settings(home.File("karteo.ini"));
  settings.WriteString("LIST", "1", "/home/a/eigene");
  EXPECT_FALSE(ResetHistoryIfRequested(settings, "/prog/"));
  EXPECT_EQ(settings.ReadString("LIST", "1", ""), "/home/a/eigene");
  settings.WriteString("LIST", "F", "0");
  EXPECT_FALSE(ResetHistoryIfRequested(settings, "/prog/"));
  EXPECT_EQ(settings.ReadString("LIST", "1", ""), "/home/a/eigene");
}

}  // namespace
}  // namespace karteo
