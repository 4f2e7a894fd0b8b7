// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/link_navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "learning/card_selection.h"
#include "platform/ini_file.h"
#include "storage/index_build.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_companion.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo::testing {
namespace {

// Runs link clicks, going back, going home and the visual overview against a real learning session
// over a card file built in memory, with settings in a temporary directory and a fixed clock.
// Start wires card file, selection, session and navigation together and shows a first card, so a
// test calls it before anything else. A scripted answer stands in for the query window that asks
// whether the card being left was known, and a counter records how often it was asked. Tests then
// check three things: the card now shown, the newest answer stored for the card left, and the
// trail of card IDs on the back stack.
constexpr std::uint32_t kNow = 1'700'000'000;
constexpr std::uint32_t kDay = 86400;

// Known an hour ago with a retention time of ten days: green, not due.
TestCard Resting(long id) {
  // Answers and times run newest first, one time per answer. The score is the retention time in
  // seconds: 10 * 86400 = 864000, of which 3600 have passed, so 860400 remain.
  return TestCard(id)
      .RawYesNoRow("ww")
      .RawTimeRow(std::to_string(kNow - 3600) + " " + std::to_string(kNow - 2 * kDay))
      .RawScore("000864000");
}
// Last judged not known: red, due.
TestCard Failed(long id) {
  return TestCard(id)
      .RawYesNoRow("fw")
      .RawTimeRow(std::to_string(kNow - 3600) + " " + std::to_string(kNow - 2 * kDay))
      .RawScore("000000000");
}
TestCard Card(long id, std::string question) { return TestCard(id).Question(std::move(question)); }
// The tag at the start of the question makes this a navigation card, which can be left without a
// judgement.
TestCard Navigation(long id) { return Card(id, "<navigation>Übersicht"); }

// A learning session on cards with IDs 1..12 (card n at record n + 1), the home card 1 a
// navigation card, and link navigation over it with a scripted query window.
class LinkNavigationTest : public ::testing::Test {
 protected:
  // Cards must be ordered by ID from 1 without gaps, because NewestAnswer computes the record from
  // the ID. A homeId of 0 means no home card.
  void Start(std::vector<TestCard> cards, long homeId = 1) {
    file = CardFileBuilder(cards).Build();
    file.cards.Separator = 15;
    BuildPositionIndex(file, dialogs);
    file.changed = false;
    file.settingsPath = dir.File("kartei.ini");
    IniFile(file.settingsPath).WriteInteger("CHK", "n", 0);
    selection = std::make_unique<CardSelection>(file, random, dialogs);
    session = std::make_unique<LearningSession>(file, *selection, clock, dialogs);
    navigation = std::make_unique<LearningLinkNavigation>(*session, file, clock, dialogs);
    // The navigation needs the session in its constructor, so the session can only be given its
    // locator afterwards.
    session->SetLocator(*navigation);
    // The lambda reads the answer when it is called, so a test may set it after Start.
    navigation->askQuery = [this] {
      ++queries;
      return answer;
    };
    // The 12 is the visual overview card, the one VisualOverview leads to.
    session->Open(IniFile(file.settingsPath), homeId, 12, std::nullopt);
    session->Step(LearningState::kChoose);
  }
  static std::vector<TestCard> Cards() {
    std::vector<TestCard> cards{Navigation(1)};
    for (long id = 2; id <= 12; ++id) cards.push_back(Card(id, "Frage"));
    return cards;
  }
  std::string CurrentId() const {
    return std::string(CardView(file.cards, session->CurrentRecord()).Id());
  }
  // Card 4 is read from record 5. A card without any answer also gives 'f', so 'f' alone does not
  // prove that a judgement was stored.
  char NewestAnswer(long id) const {
    const std::string_view row = CardView(file.cards, static_cast<int>(id) + 1).YesNoRow();
    return row.empty() ? 'f' : row[0];
  }
  // Leaves the navigation card for an ordinary card through a link.
  void GoToCard(long id) {
    // Starting from a navigation card keeps the query count at 0 and puts that card's ID on the
    // back stack. A failed ASSERT here ends only this helper, not the calling test.
    ASSERT_TRUE(IsNavigationCard(file.cards, session->CurrentRecord()));
    navigation->LinkClick(id);
    ASSERT_EQ(CurrentId(), CardId(id));
  }
  // Pads to six digits as the card IDs are stored: 5 becomes "000005". The buffer holds at most
  // seven characters and the terminator.
  static std::string CardId(long id) {
    char text[8];
    std::snprintf(text, sizeof text, "%06ld", id);
    return text;
  }

  TempDir dir;
  FakeClock clock{kNow};
  FakeRandom random;
  RecordingDialogs dialogs;
  CardFile file;
  RecordingCompanion typing{CompanionWindow::kTyping};
  RecordingCompanion choice{CompanionWindow::kChoice};
  // Members are destroyed in reverse order, so navigation goes before session, session before
  // selection, and all three before the file, clock, dialogs and companions declared above.
  std::unique_ptr<CardSelection> selection;
  std::unique_ptr<LearningSession> session;
  std::unique_ptr<LearningLinkNavigation> navigation;
  QueryAnswer answer = QueryAnswer::kShow;
  int queries = 0;
};

TEST_F(LinkNavigationTest, LinkOnANavigationCardGoesThereWithoutAsking) {
  Start(Cards());
  ASSERT_EQ(CurrentId(), "000001");

  const NavigationOutcome outcome = navigation->LinkClick(5);

  EXPECT_EQ(queries, 0);
  ASSERT_TRUE(outcome.step.has_value());
  EXPECT_FALSE(outcome.step->judged);
  EXPECT_EQ(CurrentId(), "000005");
  EXPECT_TRUE(session->LinkJudgement());
  // The trail holds card IDs, not record numbers: card 1 sits at record 2.
  EXPECT_EQ(navigation->backStack.At(0), 1);
}

struct QueryCase {
  const char* name;
  QueryAnswer answer;
  bool turn;
  char leftAnswer;  // newest answer of the card left
  // The link's target 9 once card 4 is judged, but still 4 when the learner asks to see the answer
  // first.
  long shownId;
};

class LinkQueryTest : public LinkNavigationTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(LinkQueryTest, TheCardLeftIsJudgedFirst) {
  Start(Cards());
  GoToCard(4);
  answer = GetParam().answer;

  const NavigationOutcome outcome = navigation->LinkClick(9);

  EXPECT_EQ(queries, 1);
  EXPECT_EQ(outcome.turn, GetParam().turn);
  EXPECT_EQ(NewestAnswer(4), GetParam().leftAnswer);
  EXPECT_EQ(CurrentId(), CardId(GetParam().shownId));
  // Slot 0 holds card 1 from GoToCard, so card 4 lands in slot 1, even when the answer is only
  // shown.
  EXPECT_EQ(navigation->backStack.At(1), 4);
}

INSTANTIATE_TEST_SUITE_P(Answers, LinkQueryTest,
                         ::testing::Values(QueryCase{"Known", QueryAnswer::kKnown, false, 'w', 9},
                                           QueryCase{"NotKnown", QueryAnswer::kNotKnown, false, 'f',
                                                     9},
                                           QueryCase{"Show", QueryAnswer::kShow, true, 'f', 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkNavigationTest, LinkToAnUnknownCardOnlyRemembersTheCardLeft) {
  Start(Cards());
  // No card has ID 77, as the IDs end at 12.
  const NavigationOutcome outcome = navigation->LinkClick(77);
  EXPECT_FALSE(outcome.step.has_value());
  EXPECT_FALSE(outcome.turn);
  EXPECT_EQ(CurrentId(), "000001");
  EXPECT_EQ(navigation->backStack.At(0), 1);
}

TEST_F(LinkNavigationTest, BackReturnsPastKnownCardsThatAreNotDue) {
  std::vector<TestCard> cards = Cards();
  // The vector counts from 0, so card 3 is at index 2.
  cards[2] = Failed(3);
  cards[3] = Resting(4);
  cards[4] = Resting(5);
  Start(cards);
  navigation->backStack.Push(3);
  navigation->backStack.Push(4);
  navigation->backStack.Push(5);

  // Cards 5 and 4 are taken off the top and passed over because they are resting; card 3 is due
  // and is shown, which leaves the trail empty (top slot -1).
  const NavigationOutcome outcome = navigation->Back();

  EXPECT_EQ(queries, 0);  // leaving a navigation card needs no judgement
  ASSERT_TRUE(outcome.step.has_value());
  EXPECT_EQ(CurrentId(), "000003");
  EXPECT_EQ(navigation->backStack.TopSlot(), -1);
}

TEST_F(LinkNavigationTest, BackWithAnEmptyTrailGoesHome) {
  Start(Cards());
  GoToCard(6);
  // Removes the entry for card 1 that GoToCard left, so reaching card 1 can only come from the
  // home card setting.
  navigation->backStack.Clear();
  answer = QueryAnswer::kNotKnown;

  navigation->Back();

  EXPECT_EQ(queries, 1);
  EXPECT_EQ(NewestAnswer(6), 'f');
  EXPECT_EQ(CurrentId(), "000001");
}

TEST_F(LinkNavigationTest, ShowingTheAnswerBeforeGoingBackKeepsTheRequest) {
  Start(Cards());
  GoToCard(6);
  answer = QueryAnswer::kShow;

  const NavigationOutcome outcome = navigation->Back();

  EXPECT_TRUE(outcome.turn);
  EXPECT_FALSE(outcome.step.has_value());
  EXPECT_EQ(CurrentId(), "000006");
  EXPECT_EQ(session->PendingRequest(), CardRequest::kBack);
  session->Judge(true);  // the judgement then leads back along the link
  EXPECT_EQ(NewestAnswer(6), 'w');
  EXPECT_EQ(CurrentId(), "000001");
}

TEST_F(LinkNavigationTest, ChoiceWindowAnswerDecidesTheJudgementOnTheWayBack) {
  Start(Cards());
  GoToCard(6);
  choice.open = true;
  session->Register(choice);
  // A value of 2 from the choice window counts as known: card 6 gets 'w' without a query, and the
  // value is reset to 0 once used.
  session->SetLinkReturn(CompanionWindow::kChoice, 2);

  navigation->Back();

  EXPECT_EQ(queries, 0);
  EXPECT_EQ(NewestAnswer(6), 'w');
  EXPECT_EQ(session->LinkReturn(CompanionWindow::kChoice), 0);
  EXPECT_EQ(CurrentId(), "000001");
}

TEST_F(LinkNavigationTest, UnexpectedLinkReturnStateDoesNothing) {
  Start(Cards());
  GoToCard(6);
  typing.open = true;
  session->Register(typing);
  // 5 is a value Back does not act on: the card stays, and the value is kept rather than reset.
  session->SetLinkReturn(CompanionWindow::kTyping, 5);

  const NavigationOutcome outcome = navigation->Back();

  EXPECT_FALSE(outcome.step.has_value());
  EXPECT_EQ(CurrentId(), "000006");
  EXPECT_EQ(session->LinkReturn(CompanionWindow::kTyping), 5);
}

TEST_F(LinkNavigationTest, HomeJudgesTheCardLeftAndShowsHomeAsNavigationCard) {
  std::vector<TestCard> cards = Cards();
  // Without the tag this is an ordinary card, so the navigation display checked below comes from
  // going home and not from the question text.
  cards[0] = Card(1, "Startseite ohne Markierung");
  Start(cards, 1);
  session->Judge(false);  // leaves the home card
  ASSERT_NE(CurrentId(), "000001");
  // The selection picks the card after home, so its ID is read here instead of being assumed.
  // Leading zeros do no harm, since stol reads decimal by default.
  const long left = std::stol(CurrentId());
  answer = QueryAnswer::kKnown;

  navigation->Home();

  EXPECT_EQ(NewestAnswer(left), 'w');
  EXPECT_EQ(CurrentId(), "000001");
  EXPECT_TRUE(session->NavigationDisplay());
  EXPECT_EQ(selection->display.status, "Navigationskarte");
}

TEST_F(LinkNavigationTest, VisualOverviewGoesToItsCard) {
  Start(Cards());
  navigation->VisualOverview();
  EXPECT_EQ(CurrentId(), "000012");
  // Card 12 has a plain question, yet it is displayed as a navigation card when reached this way.
  EXPECT_TRUE(session->NavigationDisplay());
}

TEST_F(LinkNavigationTest, HomeWithoutHomeCardDoesNothing) {
  Start(Cards(), 0);
  // With no home card the selection decides which card comes first, so the test compares with
  // whatever is shown.
  const std::string shown = CurrentId();
  const NavigationOutcome outcome = navigation->Home();
  EXPECT_FALSE(outcome.step.has_value());
  EXPECT_EQ(CurrentId(), shown);
}

}  // namespace
}  // namespace karteo::testing
