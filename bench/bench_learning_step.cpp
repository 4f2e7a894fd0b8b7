// A learning step on a card file of 100,000 cards: record a judgement, move the card in the
// position index, choose the next card and run its due test. Reports the median, the 99th
// percentile and the slowest step in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "learning/card_selection.h"
#include "learning/history.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

namespace karteo {
namespace {

constexpr int kCards = 100'000;
constexpr std::uint32_t kStart = 1'700'000'000;
constexpr std::uint32_t kDay = 86400;

class SilentProgress final : public Progress {
 public:
  void Show() override {}
  void Close() override {}
  void SetCaption(std::string_view) override {}
  void SetStep(std::string_view, Colour) override {}
  void SetStatus(std::string_view) override {}
  void SetRange(long, long) override {}
  void SetPosition(long) override {}
};

class SilentDialogs final : public Dialogs {
 public:
  void Message(std::string_view, int) override {}
  bool YesNo(std::string_view, int) override { return true; }
  void ErrorBox(std::string_view) override {}
  void InfoBox(std::string_view) override {}
  bool Confirm(std::string_view) override { return true; }
  Progress& ProgressWindow() override { return progress_; }

 private:
  SilentProgress progress_;
};

// A card file as a learner's looks after months of use: most cards known with histories of
// up to twenty presentations, some failed at their last presentation, some never presented.
CardFile LearnedCardFile(SilentDialogs& dialogs) {
  CardFile file;
  file.cards.Separator = kCardFileSeparator;
  AddCardTableColumns(file.cards);
  AppendSentinelRecord(file.cards, kStartSentinelId);
  std::mt19937 generator(4711);
  for (int i = 1; i <= kCards; ++i) {
    char question[96];
    std::snprintf(question, sizeof question, "Vokabel Nummer %d: Wie heißt das Wort?", i);
    AppendUnworkedCard(file.cards, FormatCardId(i), question, "Antwort mit ein paar Wörtern");
    const unsigned kind = generator() % 100;
    if (kind < 10) continue;  // never presented
    const int presentations = 1 + static_cast<int>(generator() % 20);
    TimeRow times{};
    AnswerRow answers;
    answers.fill('f');
    std::uint32_t time = kStart - static_cast<std::uint32_t>(generator() % (60 * kDay));
    std::uint32_t interval = 600;
    for (int p = 0; p < presentations; ++p) {
      times[p] = time;
      answers[p] = generator() % 100 < 85 ? 'w' : 'f';
      time -= interval;
      interval = interval * 2 + static_cast<std::uint32_t>(generator() % 3600);
    }
    if (kind < 13) answers[0] = 'f';
    const long long score =
        answers[0] == 'f' ? 0 : 60 + static_cast<long long>(generator() % (90 * kDay));
    file.cards.SetField(card_column::kTimeRow, FormatTimeRow(times, kHistoryLength));
    file.cards.SetField(card_column::kYesNoRow, FormatYesNoRow(answers));
    file.cards.SetField(card_column::kScore, FormatScore(score));
  }
  AppendSentinelRecord(file.cards, kEndSentinelId);
  BuildPositionIndex(file, dialogs);
  file.cards.GoTo(2);
  return file;
}

enum class Method { Standard, StandardWithChecking, Sequence };

void LearningStep(benchmark::State& state, Method method) {
  SilentDialogs dialogs;
  CardFile file = LearnedCardFile(dialogs);
  SystemRandom random;
  CardSelection selection(file, random, dialogs);
  SelectionSettings settings;
  settings.checkEvery = method == Method::StandardWithChecking ? 1 : 0;
  settings.sequenceMethod = method == Method::Sequence;
  std::uint32_t now = kStart;
  std::uint32_t previousStep = now;
  selection.StartSession(settings, now);
  std::mt19937 learner(99);
  std::vector<double> micros;

  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    const int record = file.cards.RecordNo();
    const bool known = learner() % 100 < 75;
    const std::uint32_t seconds = SecondsOnCard(now, previousStep);
    if (JudgementIsRecorded(file.cards, record, known, selection.state.overlearning)) {
      const JudgementResult result = RecordJudgement(file.cards, record, known, now, seconds,
                                                     selection.state.weightZeroCount, dialogs);
      selection.UpdatePositionIndex(record, CardView(file.cards, record).Id(), result.newRetention,
                                    result.oldRetention);
    }
    ChoiceResult choice = selection.ChooseNextCard(now);
    if (choice.sessionEnded) selection.StartSession(settings, now);
    choice = selection.CheckDue(choice.record, now);
    selection.CardPresented(CardView(file.cards, choice.record).Id());
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
            .count());
    now += 8;
  }

  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
  }
}

BENCHMARK_CAPTURE(LearningStep, standard, Method::Standard)->Iterations(2000);
BENCHMARK_CAPTURE(LearningStep, standard_checking_every_step, Method::StandardWithChecking)
    ->Iterations(2000);
BENCHMARK_CAPTURE(LearningStep, sequence, Method::Sequence)->Iterations(2000);

}  // namespace
}  // namespace karteo

BENCHMARK_MAIN();
