// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/overview_maps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/overview_pages.h"
#include "platform/cp1252.h"
#include "platform/ini_file.h"
#include "support/card_file_builder.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::TestCard;

// Checks the overview generator on card files in memory: it lists cards as links on pages of up to
// 100 entries, lists the pages on index cards and links the result from the home card. A test
// opens a card file, runs Sequence or Topic and reads the written cards back by ID through Front.
// The generator works on the fixture's card file and remembers a finished sequence run until
// NewShowing. The indent here opens each line of entries in the expected texts.
const std::string kIndent(13, ' ');

// The search goes on one character behind each hit, so overlapping hits would count too; the link
// parts searched for here cannot overlap themselves.
int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A card file whose card 1 is the home card (a navigation card), followed by `learnable`
// cards numbered from 2 on.
class OverviewTest : public ::testing::Test {
 protected:
  // The assignment fills the same object the generator was built on, so the generator sees the new
  // cards. The settings path is set afterwards because the assignment replaces it as well.
  void Open(CardFileBuilder builder) {
    cardFile = builder.InMemory();
    cardFile.settingsPath = dir.File("kartei.ini");
  }
  // The learnable cards get the IDs 2 to learnable + 1, so the first card a run writes has the ID
  // learnable + 2.
  void OpenWithLearnable(int learnable) {
    CardFileBuilder builder;
    builder.Add(TestCard(1, "<navigation><home><br>Start", "-"));
    builder.AddCards(learnable);
    Open(builder);
  }
  // The table has a sentinel record at each end that is not a card.
  int CardCount() const { return cardFile.cards.RecordCount() - 2; }
  // The loop leaves out both sentinels. An unknown ID gives a text instead of a failure, so tests
  // can also compare with it to show that a card was deleted.
  std::string Front(long id) const {
    for (int record = 2; record < cardFile.cards.RecordCount(); ++record) {
      if (FieldOf(cardFile.cards, record, "ID") == CardId(id).Text()) {
        return FieldOf(cardFile.cards, record, "Question");
      }
    }
    return "<no card " + std::to_string(id) + ">";
  }
  // Keeps the progress messages, so that a test can check the first and the last of them.
  OverviewOutcome Sequence(OverviewSymbols symbols = {"o", "O"}) {
    return generator.SequenceOverview(
        symbols, [this](const std::string& text) { statusTexts.push_back(text); });
  }
  OverviewOutcome Topic(std::string_view topic1, std::string_view topic2 = "") {
    return generator.TopicOverview("o", topic1, topic2, [](const std::string&) {});
  }
  // The IDs come in the order of writing: the pages first, then the index cards.
  static std::vector<long> Ids(const OverviewOutcome& outcome) {
    std::vector<long> ids;
    for (CardId id : outcome.written) ids.push_back(id.Value());
    return ids;
  }

  testing::TempDir dir;
  CardFile cardFile;
  // Declared after cardFile because members are initialized in that order and the generator takes
  // it.
  OverviewGenerator generator{cardFile};
  std::vector<std::string> statusTexts;
};

// Cards 2 to 101 go on page 252, 102 to 201 on page 253 and 202 to 251 on page 254; 255 is the
// index card.
TEST_F(OverviewTest, TwoHundredFiftyCardsGiveThreePagesOfHundredHundredFiftyAndOneIndexCard) {
  OpenWithLearnable(250);
  const OverviewOutcome outcome = Sequence();
  ASSERT_FALSE(outcome.refusal);
  EXPECT_EQ(Ids(outcome), (std::vector<long>{252, 253, 254, 255}));
  EXPECT_EQ(CardCount(), 255);
  // Card texts are Windows-1252 while this source is UTF-8, so every expected text with an umlaut
  // is converted first.
  const std::string title = Utf8ToCp1252("Kartenübersicht");
  const std::string start = "<navigation><automap><font size=\"14\">" + title;
  EXPECT_TRUE(Front(252).starts_with(start + " Teil 1   <a href=\"000253\">weiter-></a><br><br>" +
                                     kIndent + "<a href=\"000002\">o</a>    "));
  EXPECT_TRUE(Front(253).starts_with(start + " Teil 2   <a href=\"000254\">weiter-></a><br><br>" +
                                     kIndent + "<a href=\"000102\">o</a>    "));
  EXPECT_TRUE(Front(254).starts_with(start + " Teil 3<br><br>" + kIndent));
  // Each page's entries plus its "weiter->" link.
  EXPECT_EQ(Count(Front(252), "<a href="), 101);
  EXPECT_EQ(Count(Front(253), "<a href="), 101);
  EXPECT_EQ(Count(Front(254), "<a href="), 50);
  EXPECT_EQ(Count(Front(254), "weiter"), 0);
  // The fiftieth entry is a tenth one again, so the page ends with a line break and a fresh indent
  // although nothing follows.
  EXPECT_TRUE(Front(254).ends_with("<a href=\"000251\">o</a>    <br>" + kIndent));
  EXPECT_EQ(Front(255), "<navigation><automap><index><font size=\"14\">Index " + title +
                            "<br><br>" + kIndent +
                            "<a href=\"000252\">O</a>    <a href=\"000253\">O</a>    "
                            "<a href=\"000254\">O</a>    ");
  const std::string homeLink = Utf8ToCp1252(" \n<br><a href=\"000255\">Reihenfolgeübersicht</a>");
  // The link is added behind the existing text of the home card, which stays as it was.
  EXPECT_EQ(Front(1), "<navigation><home><br>Start" + homeLink);
  EXPECT_EQ(cardFile.options.visualOverviewId, 255);
  // The ID is kept in the settings file as well as in the options, there with its leading zeros.
  EXPECT_EQ(IniFile(cardFile.settingsPath).ReadString("Vis", "ID", ""), "000255");
  EXPECT_EQ(FieldOf(cardFile.cards, cardFile.cards.RecordNo(), "ID"), "000255");
  EXPECT_TRUE(cardFile.indexTablesStale);
  EXPECT_TRUE(cardFile.changed);
  // The home card, the 250 cards and the three pages.
  EXPECT_EQ(statusTexts.back(), "254 Karten bearbeitet");
  // The first message comes after ten cards; the last gives the total even though 254 is not a
  // multiple of ten.
  EXPECT_EQ(statusTexts.front(), "10 Karten bearbeitet");
}

TEST_F(OverviewTest, PagesBreakTheLineAfterEveryTenthEntryAndNewCardsAreUnworkedNavigationCards) {
  OpenWithLearnable(12);
  Sequence({"o", "O"});
  std::string entries;
  for (long id = 2; id <= 13; ++id) {
    entries += "<a href=\"" + CardId(id).Text() + "\">o</a>    ";
    // The entries start with card 2, so the tenth is card 11.
    if (id == 11) entries += "<br>" + kIndent;
  }
  EXPECT_EQ(Front(14), "<navigation><automap><font size=\"14\">" + Utf8ToCp1252("Kartenübersicht") +
                           "<br><br>" + kIndent + entries);
  // Builds 64 zeros separated by blanks: the first one, then 63 more.
  std::string zeros = "0";
  for (int k = 1; k < 64; ++k) zeros += " 0";
  // The page stands before the index card, which stands before the end sentinel.
  const std::vector<std::vector<std::string>> rows = testing::Rows(cardFile.cards);
  EXPECT_EQ(rows[rows.size() - 3], (std::vector<std::string>{"000014", "00", Front(14), "-", "1",
                                                             "00", std::string(64, 'f'), zeros}));
}

// A page is closed with its link as soon as it has 100 entries, before it is known whether cards
// remain. Page 203 therefore links on to page 204, which has a header but no entries, and the
// index card lists all three.
TEST_F(OverviewTest, ExactlyTwoHundredCardsGiveTwoFullPagesWithWeiterAndAnEmptyThird) {
  OpenWithLearnable(200);
  const OverviewOutcome outcome = Sequence();
  EXPECT_EQ(Ids(outcome), (std::vector<long>{202, 203, 204, 205}));
  EXPECT_EQ(Count(Front(202), "weiter->"), 1);
  EXPECT_EQ(Count(Front(203), "<a href=\"000204\">weiter-></a>"), 1);
  EXPECT_EQ(Front(204), "<navigation><automap><font size=\"14\">" +
                            Utf8ToCp1252("Kartenübersicht") + " Teil 3<br><br>" + kIndent);
  EXPECT_EQ(Count(Front(205), "<a href="), 3);
}

// The number of pages is learnable / 100 + 1, rounded down: 99 cards give one page, 100 give two
// and 300 give four. With 5060 cards there are 50 full pages and a last one of 60 entries.
TEST_F(OverviewTest, APageLinksOnExactlyWhenAnotherPageFollowsIt) {
  struct Case {
    int learnable;
    std::vector<bool> linksOn;  // per page
  };
  const Case cases[] = {
      {99, {false}},
      {100, {true, false}},
      {101, {true, false}},
      {299, {true, true, false}},
      {300, {true, true, true, false}},
      {5060, std::vector<bool>(50, true)},
  };
  for (const Case& c : cases) {
    OpenWithLearnable(c.learnable);
    // A generator runs the sequence overview once per showing, so each case needs its own.
    OverviewGenerator fresh(cardFile);
    const OverviewOutcome outcome = fresh.SequenceOverview({"o", "O"}, [](const std::string&) {});
    std::vector<bool> linksOn;
    // The last ID written is the index card, not a page, so it is left out. All cases stay within
    // 100 pages and have just one index card.
    for (std::size_t k = 0; k + 1 < outcome.written.size(); ++k) {
      linksOn.push_back(Count(Front(outcome.written[k].Value()), "weiter->") == 1);
    }
    std::vector<bool> expected = c.linksOn;
    // The table entry holds only the 50 linking pages; the last page, without a link, is added
    // here.
    if (c.learnable == 5060) expected.push_back(false);
    EXPECT_EQ(linksOn, expected) << c.learnable;
  }
}

// Card 2 is listed on page 3, and page 3 on index card 4. Only the index entry carries border="0".
TEST_F(OverviewTest, PictureSymbolsAreFramedOnPagesAndUnframedOnTheIndex) {
  OpenWithLearnable(1);
  Sequence({"card.bmp", "Picture\\cards.BMP"});
  EXPECT_TRUE(Front(3).ends_with("<a href=\"000002\"><img src=\"card.bmp\"></a>    "));
  EXPECT_TRUE(Front(4).ends_with(
      "<a href=\"000003\"><img src=\"Picture\\cards.BMP\" border=\"0\"></a>    "));
}

// The extension counts in all small or all capital letters, so "x.JPG" is a picture and "x.Jpg" is
// not. Any other symbol is written as text.
TEST(OverviewEntries, APictureSymbolIsOneNamingABitmapJpegOrIconInTheLettersGiven) {
  struct Case {
    const char* symbol;
    bool picture;
  };
  for (const Case& c : {Case{"card.bmp", true}, Case{"A.BMP", true}, Case{"x.jpg", true},
                        Case{"x.JPG", true}, Case{"i.ico", true}, Case{"i.ICO", true},
                        Case{"x.Jpg", false}, Case{"x.jpeg", false}, Case{"*", false}}) {
    EXPECT_EQ(IsPictureSymbol(c.symbol), c.picture) << c.symbol;
  }
  EXPECT_EQ(CardEntry("000007", "*"), "<a href=\"000007\">*</a>    ");
  EXPECT_EQ(IndexEntry("000007", "*"), "<a href=\"000007\">*</a>    ");
}

// The first run writes 152 to 154. The second deletes them and writes 155 to 157, since freed IDs
// are not given out again; the count stays at 151 cards plus three.
TEST_F(OverviewTest, TheSecondRunInOneShowingDoesNothingAndTheNextShowingReplacesTheOverview) {
  OpenWithLearnable(150);
  Sequence();
  const std::vector<std::vector<std::string>> afterFirst = testing::Rows(cardFile.cards);
  EXPECT_EQ(Sequence().refusal, OverviewRefusal::kAlreadyRan);
  EXPECT_EQ(testing::Rows(cardFile.cards), afterFirst);

  // Without this call the next run would be refused like the one before.
  generator.NewShowing();
  const OverviewOutcome second = Sequence();
  EXPECT_EQ(Ids(second), (std::vector<long>{155, 156, 157}));
  EXPECT_EQ(CardCount(), 151 + 3);
  EXPECT_EQ(Front(152), "<no card 152>");
  // The home card links only to the index card that exists.
  EXPECT_EQ(Count(Front(1), Utf8ToCp1252("Reihenfolgeübersicht")), 1);
  EXPECT_TRUE(
      Front(1).ends_with("<a href=\"000157\">" + Utf8ToCp1252("Reihenfolgeübersicht") + "</a>"));
}

// The order matters: if the deletion came before the check, a forgotten symbol would cost the user
// the existing overview.
TEST_F(OverviewTest, AMissingSymbolIsRefusedBeforeTheOldOverviewIsDeleted) {
  OpenWithLearnable(5);
  Sequence();
  generator.NewShowing();
  const std::vector<std::vector<std::string>> before = testing::Rows(cardFile.cards);
  // The first run set this flag, so it is cleared to show that a refused run leaves it alone.
  cardFile.indexTablesStale = false;
  EXPECT_EQ(Sequence({"", "O"}).refusal, OverviewRefusal::kSingleSymbolMissing);
  EXPECT_EQ(Sequence({"o", ""}).refusal, OverviewRefusal::kGroupSymbolMissing);
  EXPECT_EQ(testing::Rows(cardFile.cards), before);
  EXPECT_FALSE(cardFile.indexTablesStale);
  // A refusal does not use up the showing; the user can fill in the symbol and run again.
  EXPECT_FALSE(generator.SequenceDone());
  EXPECT_EQ(RefusalMessage(OverviewRefusal::kSingleSymbolMissing), "\nAuswahlsymbol fehlt.");
  EXPECT_EQ(RefusalMessage(OverviewRefusal::kTopicSymbolMissing),
            "\nSymbol für Auswahlübersicht fehlt.");
}

TEST_F(OverviewTest, ACardFileWithoutCardsGetsNoOverview) {
  Open(CardFileBuilder());
  EXPECT_EQ(Sequence().refusal, OverviewRefusal::kNoCards);
  EXPECT_EQ(CardCount(), 0);
}

// An index card holds 100 pages. The 10000 cards fill 100 pages and open an empty one, so the
// 101st page needs a second index card.
TEST_F(OverviewTest, OverNineThousandNineHundredCardsTheIndexCardsAreChainedToEachOther) {
  OpenWithLearnable(10000);
  const OverviewOutcome outcome = Sequence();
  // Pages 1 .. 100 hold every card and carry "weiter->", page 101 is the empty last one.
  const std::vector<long> ids = Ids(outcome);
  ASSERT_EQ(ids.size(), 101u + 2u);
  // The pages take places 0 to 100 in the list, so the first index card is at 101.
  const long firstIndex = ids[101];
  const std::string start = "<navigation><automap><index><font size=\"14\">Index " +
                            Utf8ToCp1252("Kartenübersicht") + " Teil ";
  // The link between index cards reads "weiter ->" with a blank, unlike "weiter->" on the pages.
  EXPECT_TRUE(Front(firstIndex)
                  .starts_with(start + "1   <a href=\"" + CardId(firstIndex + 1).Text() +
                               "\">weiter -></a><br><br>"));
  EXPECT_EQ(Count(Front(firstIndex), "<a href="), 101);
  EXPECT_EQ(Front(firstIndex + 1), start + "2<br><br>" + kIndent + "<a href=\"" +
                                       CardId(ids[100]).Text() + "\">O</a>    ");
  // The option names the first index card, from which the others can be reached.
  EXPECT_EQ(cardFile.options.visualOverviewId, firstIndex);
}

// Cards of two topics, a card that only mentions Rom, and a navigation card with the mark.
class TopicOverviewTest : public OverviewTest {
 protected:
  void SetUp() override {
    CardFileBuilder builder;
    builder.Add(TestCard(1, "<navigation><home><br>Start", "-"))
        .Add(TestCard(2, "Wer baute das Kolosseum?", "<topic=\"Rom\">Vespasian"))
        .Add(TestCard(3, "Rom liegt am Tiber", "ja"))
        .Add(TestCard(4, "<topic=\"Rom\"><topic=\"Kaiser\">Augustus", "27 v. Chr."))
        .Add(TestCard(5, "<navigation><topic=\"Rom\">", "-"))
        .Add(TestCard(6, "<topic=\"Roma\">Rom auf Italienisch", "-"))
        .Add(TestCard(7, "Nero", "<TOPIC=\"Kaiser\"><topic=\"Rom\">"));
    Open(builder);
  }
};

// Card 3 has the word without the mark, card 5 is a navigation card and the topic of card 6 only
// begins with "Rom", so 2, 4 and 7 remain. A single page gets no index card.
TEST_F(TopicOverviewTest, ListsTheCardsWithTheQuotedTopicAndLinksTheHomeCard) {
  const OverviewOutcome outcome = Topic("Rom");
  EXPECT_EQ(Ids(outcome), (std::vector<long>{8}));
  EXPECT_EQ(Front(8), "<navigation><autotopic><font size=\"14\">Rom <br><br>" + kIndent +
                          "<a href=\"000002\">o</a>    <a href=\"000004\">o</a>    "
                          "<a href=\"000007\">o</a>    ");
  EXPECT_EQ(Front(1), "<navigation><home><br>Start \n<br><a href=\"000008\">Rom</a>");
  EXPECT_TRUE(cardFile.indexTablesStale);
}

// Card 7 has its mark written as "<TOPIC=" and is still found, so the letter case of the tag name
// does not matter.
TEST_F(TopicOverviewTest, TwoTopicsListTheCardsCarryingBoth) {
  Topic("Rom", "Kaiser");
  EXPECT_EQ(Front(8), "<navigation><autotopic><font size=\"14\">Rom - Kaiser <br><br>" + kIndent +
                          "<a href=\"000004\">o</a>    <a href=\"000007\">o</a>    ");
  EXPECT_TRUE(Front(1).ends_with(" \n<br><a href=\"000008\">Rom - Kaiser</a>"));
}

// Topic overviews may run repeatedly in one showing. The third run deletes card 9 and writes card
// 10, while card 8 stays: its title begins with "Rom" too, but the whole title has to match.
TEST_F(TopicOverviewTest, ARunReplacesTheOverviewOfTheSameTitleOnlyAndItsHomeLink) {
  Topic("Rom", "Kaiser");
  Topic("Rom");
  Topic("Rom");
  EXPECT_TRUE(Front(8).starts_with("<navigation><autotopic><font size=\"14\">Rom - Kaiser <br>"));
  EXPECT_EQ(Front(9), "<no card 9>");
  EXPECT_TRUE(Front(10).starts_with("<navigation><autotopic><font size=\"14\">Rom <br>"));
  EXPECT_EQ(Front(1),
            "<navigation><home><br>Start \n<br><a href=\"000008\">Rom - Kaiser</a>"
            " \n<br><a href=\"000010\">Rom</a>");
}

TEST_F(TopicOverviewTest, RefusesAMissingSymbolOrTopicWithoutAChange) {
  const std::vector<std::vector<std::string>> before = testing::Rows(cardFile.cards);
  EXPECT_EQ(generator.TopicOverview("", "Rom", "", [](const std::string&) {}).refusal,
            OverviewRefusal::kTopicSymbolMissing);
  EXPECT_EQ(Topic("").refusal, OverviewRefusal::kTopicMissing);
  // A first topic of 101 characters counts as missing, just like an empty one.
  EXPECT_EQ(Topic(std::string(101, 'x')).refusal, OverviewRefusal::kTopicMissing);
  EXPECT_EQ(testing::Rows(cardFile.cards), before);
  // A second topic beyond 100 characters counts as none.
  Topic("Rom", std::string(101, 'x'));
  EXPECT_TRUE(Front(8).starts_with("<navigation><autotopic><font size=\"14\">Rom <br>"));
}

// The topic cards are 2 to 121, so the first page takes 100 of them and the second starts at 102
// with the remaining 20.
TEST_F(OverviewTest, ATopicOverviewOfManyCardsGoesOnOverPagesWithTheTopicInTheirHeaders) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "<navigation><home>", "-"));
  builder.AddMany(120, 2, [](TestCard card, int) { return card.Answer("<topic=\"Rom\">"); });
  Open(builder);
  Topic("Rom");
  EXPECT_TRUE(Front(122).starts_with(
      "<navigation><autotopic><font size=\"14\">Rom Teil 1   <a href=\"000123\">weiter-></a>"
      "<br><br>" +
      kIndent));
  EXPECT_TRUE(Front(123).starts_with("<navigation><autotopic><font size=\"14\">Rom Teil 2<br><br>" +
                                     kIndent + "<a href=\"000102\">"));
  EXPECT_EQ(Count(Front(123), "<a href="), 20);
}

}  // namespace
}  // namespace karteo
