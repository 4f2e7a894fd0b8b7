// SPDX-License-Identifier: GPL-3.0-or-later
// Long learning sessions on card files opened from disk, for both methods, whose choices and
// saved files are compared with those recorded before the position index moved to its
// faster structures: any change of a choice, an index position or a saved byte shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "learning/card_selection.h"
#include "learning/learning_step.h"
#include "platform/ini_file.h"
#include "storage/card_file.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FakeClock;
using testing::RecordingDialogs;
using testing::TempDir;
using testing::TestCard;

// Plays thousands of judgements per case and folds what happened into two 64-bit digests that must
// equal stored constants. MakeCards writes the card file, the test opens it, answers through
// LearningSession::Judge, feeds the session's state into one digest after each answer, then saves
// and digests the tables. Cards, selection and answers draw from separate generators with fixed
// starts, so a case repeats exactly. One draw more or fewer anywhere shifts what follows and
// changes the digests.
constexpr std::uint32_t kStart = 1'700'000'000;
constexpr int kCards = 3000;
constexpr int kJudgements = 4000;

// The same numbers on every platform (a standard distribution may differ between libraries).
class SeededRandom final : public Random {
 public:
  void Seed(std::uint32_t seed) override { state_ = seed; }
  // Unsigned arithmetic wraps modulo 2^32, which the generator relies on. The result is bits 16 to
  // 30 of the new state, so 0 to 32767: from state 1 the state becomes 1103527590 and the call
  // returns 16838.
  int Next() override {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  std::uint32_t state_ = 1;
};

// FNV-1a, to keep a long record short.
struct Digest {
  std::uint64_t value = 14695981039346656037ull;
  void Add(std::string_view bytes) {
    for (const char byte : bytes) {
      // Where char is signed, a byte above 127 would otherwise widen to a negative number and flip
      // the upper bits too, giving another digest on that platform.
      value ^= static_cast<unsigned char>(byte);
      value *= 1099511628211ull;
    }
  }
  // The semicolon keeps neighbouring numbers apart: 1 then 23 adds "1;23;", while 12 then 3 adds
  // "12;3;".
  void Add(long long number) { Add(std::to_string(number) + ";"); }
};

enum class Cards { Fresh, Learned };

CardFileBuilder MakeCards(Cards kind) {
  CardFileBuilder builder;
  if (kind == Cards::Fresh) return builder.AddCards(kCards);
  // The C++ standard fixes the output of mt19937 for a given seed, and the code takes remainders
  // instead of using a distribution, so the cards are the same with any library.
  std::mt19937 engine(7);
  // The engine is captured by reference so that its sequence runs on from card to card; a copy
  // would not carry the draws back out.
  return builder.AddMany(kCards, 1, [&engine](TestCard card, int) {
    const std::uint32_t presentations = engine() % 5;
    // The history starts between 90 and 89 days before kStart. At most four steps of under 20 days
    // follow, so the last presentation still lies more than 9 days before the session begins.
    std::uint32_t time = kStart - 90 * 86400 + engine() % 86400;
    for (std::uint32_t p = 0; p < presentations; ++p) {
      time += engine() % (20 * 86400);
      if (engine() % 4 == 0) {
        card.NotKnown(time);
      } else {
        card.Known(time);
      }
    }
    // A third of the presented cards get score 0, the others 1 second to 30 days. Cards without a
    // presentation keep the builder's own score.
    if (presentations > 0) card.Score(engine() % 3 == 0 ? 0 : 1 + engine() % (30 * 86400));
    return card;
  });
}

struct Case {
  const char* name;
  Cards cards;
  bool sequence;
  std::uint64_t choices;  // digest of every card chosen and its index place
  std::uint64_t saved;    // digest of the three saved tables
};

class LearningSessionGoldenTest : public ::testing::TestWithParam<Case> {};

TEST_P(LearningSessionGoldenTest, ChoosesPlacesAndSavesAsBefore) {
  TempDir dir;
  const std::string path = MakeCards(GetParam().cards).Write(dir.path().string());
  RecordingDialogs dialogs;
  FakeClock clock(kStart);
  // Opening the file gets its own random source, so its draws cannot shift those of the session.
  testing::FakeRandom openingRandom;
  CardFile file;
  file.programSettingsPath = dir.File("karteo.ini");
  ASSERT_TRUE(OpenCardFile(file, path, dialogs, openingRandom, clock).opened);
  IniFile settings(file.settingsPath);
  // Must be written before session.Open, which is handed the settings file and takes the learning
  // method from it.
  settings.WriteInteger("rowlearn", "checked", GetParam().sequence ? 1 : 0);

  SeededRandom random;
  CardSelection selection(file, random, dialogs);
  LearningSession session(file, selection, clock, dialogs);
  std::mt19937 learner(11);
  Digest choices;
  int judged = 0;
  session.Open(IniFile(file.settingsPath), 0, 0, std::nullopt);
  session.Step(LearningState::kChoose);
  const int boxPos = file.positionIndex.FieldIndex("BoxPos");
  for (int judgement = 0; judgement < kJudgements; ++judgement) {
    // Advances 2 to 31 seconds, so the clock never stands still or runs backwards between two
    // answers.
    clock.Advance(2 + learner() % 30);
    // About 70 of 100 answers are "known".
    const StepOutcome outcome = session.Judge(learner() % 100 < 70);
    choices.Add(session.CurrentRecord());
    choices.Add(selection.state.weightZeroCount);
    choices.Add(selection.state.boxWidth);
    choices.Add(selection.state.checkPosition);
    choices.Add(session.LastJudgedRecord());
    // An answer need not be recorded, so the judged ones are counted for the check at the end.
    judged += outcome.judged ? 1 : 0;
    // Samples entries 1, 98, 195 and so on after each answer, which shows cards moving in the
    // index without reading it whole 4000 times.
    for (int entry = 1; entry <= file.positionIndex.RecordCount(); entry += 97) {
      choices.Add(file.positionIndex.ValueAt(boxPos, entry));
    }
    if (outcome.sessionEnded) {
      // A session may end before the answers run out. Closing writes its positions to the
      // settings, and the reopened session reads them from there, so the run continues across
      // sessions.
      IniFile closing(file.settingsPath);
      session.Close(closing);
      session.Open(IniFile(file.settingsPath), 0, 0, std::nullopt);
      session.Step(LearningState::kChoose);
    }
  }
  IniFile closing(file.settingsPath);
  session.Close(closing);
  ASSERT_TRUE(SaveCardFile(file, dialogs).AllSaved());
  Digest saved;
  // The tables go into one digest without separators, so their order here is part of the stored
  // value.
  for (const char* table : {"kartei.tbo", "kartei.row", "kartei.idt"}) {
    saved.Add(TempDir::Read(dir.File(table)));
  }

  // More than 3600 of the 4000 answers must have been recorded; otherwise the digests would mostly
  // describe a session that stood still.
  EXPECT_GT(judged, kJudgements * 9 / 10);
  EXPECT_TRUE(dialogs.Texts(testing::DialogEvent::Kind::ErrorBox).empty());
  EXPECT_EQ(choices.value, GetParam().choices);
  EXPECT_EQ(saved.value, GetParam().saved);
}

// The names become the suffixes of the test names, so a failure tells which file and method it
// came from. A deliberate change in behaviour needs new constants here.
INSTANTIATE_TEST_SUITE_P(Sessions, LearningSessionGoldenTest,
                         ::testing::Values(Case{"FreshStandard", Cards::Fresh, false,
                                                0x3886305614f52dcdull, 0x0327fcb95fc597c9ull},
                                           Case{"FreshSequence", Cards::Fresh, true,
                                                0x65420a9793e30c09ull, 0xf132cd992b9e1abfull},
                                           Case{"LearnedStandard", Cards::Learned, false,
                                                0x59bcdc789d5ac4f1ull, 0xa7f603ba6f513b47ull},
                                           Case{"LearnedSequence", Cards::Learned, true,
                                                0xe3c9e742fdce19a8ull, 0x53880c2ccbc8887cull}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karteo
