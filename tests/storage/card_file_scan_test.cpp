// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_scan.h"

#include <gtest/gtest.h>

#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;

// Runs ScanCardTable over card tables built in memory and checks the figures it returns, the
// options and highest ID it writes into the card file, and the progress texts it sets. Each row of
// a case becomes one card, numbered from 000001, so the expected count depends on the rows alone.
// A separate test fixes where the search for the highest ID ends.
struct ScanCase {
  const char* name;
  std::vector<std::string> yesNoRows;
  long relearning;
};

class ScanCardTableTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanCardTableTest, CountsCardsKnownLastButNotBefore) {
  CardFileBuilder builder;
  long id = 0;
  for (const std::string& row : GetParam().yesNoRows) {
    builder.Add(testing::TestCard(FormatCardId(++id)).RawYesNoRow(row));
  }
  CardFile cardFile;
  cardFile.cards = builder.CardTable();
  testing::RecordingProgress progress;
  testing::FakeRandom random;
  testing::FakeClock clock(1'234'567);

  const CardTableScan scan = ScanCardTable(cardFile, progress, random, clock);

  EXPECT_EQ(scan.relearningCount, GetParam().relearning);
  // The limit is crossed only above 50: 50 counted cards leave new cards allowed, 51 stop them.
  EXPECT_EQ(cardFile.options.noNewCards, GetParam().relearning > 50);
  EXPECT_EQ(random.lastSeed, 1'234'567u);
  EXPECT_EQ(progress.caption, "Intern");
  EXPECT_EQ(progress.step, "Datenorganisation");
  EXPECT_EQ(progress.status, "In Speichertabelle");
  EXPECT_EQ(progress.maximum, cardFile.cards.RecordCount() - 1);
}

std::vector<std::string> Repeat(const std::string& row, int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), row);
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// In Patterns, wf, wwf and wff count, since they begin with w and hold an f further on; www, w,
// fwf and f do not. In the second case the nine ww cards add nothing to the 50.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScanCardTableTest,
    ::testing::Values(ScanCase{"Patterns", {"wf", "wwf", "wff", "www", "fwf", "w", "f"}, 3},
                      ScanCase{"FiftyKeepNewCards", Concat(Repeat("wfw", 50), Repeat("ww", 9)), 50},
                      ScanCase{"FiftyOneStopNewCards", Repeat("wwf", 51), 51}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScanCardTable, HighestIdStopsAtTheFirstIdBeginningWithHash) {
  CardFile cardFile;
  cardFile.cards =
      CardFileBuilder().AddIds({"000003", "000009", "#Ende", "000050", "000004"}).CardTable();
  testing::RecordingProgress progress;
  testing::FakeRandom random;
  testing::FakeClock clock;
  // Record 1 is the start sentinel, so #Ende is record 4, and the 50 behind it must not become the
  // highest ID.
  EXPECT_EQ(ScanCardTable(cardFile, progress, random, clock).highestCardId, 9);
  EXPECT_EQ(cardFile.highestCardId, 9);
  EXPECT_EQ(cardFile.cards.RecordNo(), 4);  // the pass stops on the record that ends it
}

}  // namespace
}  // namespace karteo
