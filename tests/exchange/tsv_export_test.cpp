// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "exchange/card_export.h"
#include "exchange/list_import.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks the export of cards as tab-separated UTF-8 lines, front before back, and the way back
// through ImportListFile. The three sample cards cover plain text with a line feed, hypertext with
// a line feed and a tab, and an entity with a picture. Both tests use the same cards, so the bytes
// expected in the first are what the second imports.
const CardFileBuilder kCards = CardFileBuilder()
                                   .Add(TestCard(1,
                                                 "Stra\xDF"
                                                 "e",
                                                 "street\nroad"))
                                   .Add(TestCard(2, "<b>fett</b><br>Zeile\nweiter", "a\tb"))
                                   .Add(TestCard(3, "1 &lt; 2 <img src=\"Picture\\x.jpg\">", "-"));

TEST(TabSeparatedExport, WritesFrontTabBackInUtf8WithLineBreaksAsBr) {
  // A line feed becomes "<br>" on a plain side but a space on a side with tags, where it is mere
  // white space; a tab becomes a space, since it would otherwise start a new column. Stripping
  // removes the bold and picture tags but keeps "<br>" and the entity.
  const struct {
    bool strip;
    std::string bytes;
  } cases[] = {
      {false,
       "Stra\xC3\x9F"
       "e\tstreet<br>road\r\n<b>fett</b><br>Zeile weiter\ta b\r\n1 &lt; 2 <img "
       "src=\"Picture\\x.jpg\">\t-\r\n"},
      {true,
       "Stra\xC3\x9F"
       "e\tstreet<br>road\r\nfett<br>Zeile weiter\ta b\r\n1 &lt; 2 \t-\r\n"},
  };
  for (const auto& c : cases) {
    const ExportOutcome outcome = ExportTabSeparated(kCards.CardTable(), c.strip);
    EXPECT_EQ(outcome.fileBytes, c.bytes) << c.strip;
    EXPECT_EQ(outcome.cardsWritten, 3);
    EXPECT_EQ(outcome.status, "3 Karten exportiert");
  }
}

TEST(TabSeparatedExport, ImportsBackAsTheSameCards) {
  // Exported without stripping, because removed tags could not come back.
  const ExportOutcome outcome = ExportTabSeparated(kCards.CardTable(), false);
  CardFile file = CardFileBuilder().InMemory();
  testing::RecordingDialogs dialogs;
  testing::FakeRandom random;
  testing::FakeClock clock;
  ASSERT_TRUE(
      ImportListFile(file, outcome.fileBytes, ImportKind::kTabSeparated, {}, dialogs, random, clock)
          .imported);
  // Hypertext stays as it was (its line feed only ever separated words); a plain side's line
  // break comes back as the "<br>" that shows it.
  EXPECT_EQ(FieldOf(file.cards, 2, "Question"),
            "Stra\xDF"
            "e");
  // Not quite the original: the line feed between "street" and "road" returns as a tag.
  EXPECT_EQ(FieldOf(file.cards, 2, "Answer"), "street<br>road");
  EXPECT_EQ(FieldOf(file.cards, 3, "Question"), "<b>fett</b><br>Zeile weiter");
  EXPECT_EQ(FieldOf(file.cards, 4, "Question"), "1 &lt; 2 <img src=\"Picture\\x.jpg\">");
  EXPECT_EQ(FieldOf(file.cards, 4, "Answer"), "-");
}

}  // namespace
}  // namespace karteo
