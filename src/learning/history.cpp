// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/history.h"

#include <string>

#include "storage/card_schema.h"

namespace karteo {

namespace {

// Seconds on card above this count as kIdleSeconds: the learner was away, not learning.
constexpr std::uint32_t kLongestStep = 180;
constexpr std::uint32_t kIdleSeconds = 20;

constexpr std::string_view kTimeErrorMessage =
    "Zeitfehler in der Kartenstatistik.\nPC-Zeit ist oder war vermutl. verstellt\nBitte prüfen "
    "Sie sofort Datum und\nUhrzeit. Statistik der Karte\nwurde gelöscht!";

// Writes fields of one record and puts the table's cursor back where it was. A record
// outside the table is never written (nor, by accident, the current one instead).
class RecordWriter {
 public:
  RecordWriter(TTbo2& cards, int record)
      : cards_(cards), previous_(cards.RecordNo()), valid_(cards.GoTo(record)) {}
  ~RecordWriter() {
    if (previous_ >= 1) cards_.GoTo(previous_);
  }
  void Set(std::string_view column, std::string value) {
    if (valid_) cards_.SetField(column, FieldValue(std::move(value)));
  }

 private:
  TTbo2& cards_;
  int previous_;
  bool valid_;
};

}  // namespace

std::uint32_t SecondsOnCard(std::uint32_t now, std::uint32_t& previousStep) {
  std::uint32_t seconds = now - previousStep;
  if (seconds > kLongestStep) seconds = kIdleSeconds;
  previousStep = now;
  return seconds;
}

bool JudgementIsRecorded(const TTbo2& cards, int record, bool known, bool shownAsOverlearning) {
  const CardView card(cards, record);
  if (IsNavigationCard(card.Question()) || IsEndMarkerId(card.Id())) return false;
  // "Known" for a card that was not yet due only confirms what the history says already.
  return !(known && shownAsOverlearning && ParseDecimal(card.Score()) > 0 &&
           NewestTime(card.TimeRow()) != 0);
}

long long KnownRetention(long long combined) {
  if (combined < 1) return 1;
  return combined > kMaximumRetention ? kMaximumRetention : combined;
}

JudgementResult RecordJudgement(TTbo2& cards, int record, bool known, std::uint32_t now,
                                std::uint32_t secondsOnCard, int& weightZeroCount,
                                Dialogs& dialogs) {
  JudgementResult result;
  const CardView card(cards, record);
  TimeRow times = ParseTimeRow(card.TimeRow()).times;
  std::string oldAnswers(card.YesNoRow());
  long long timeLearned = ParseDecimal(card.TimeLearned());
  result.oldRetention = ParseDecimal(card.Score());

  RecordWriter writer(cards, record);
  if (times[0] != 0 && times[0] > now) {
    // The clock ran backwards since the last presentation: intervals cannot be trusted.
    times.fill(0);
    oldAnswers = UnworkedYesNoRow();
    timeLearned = 0;
    writer.Set("TimeRow", UnworkedTimeRow());
    writer.Set("YesNoRow", oldAnswers);
    writer.Set("Score", FormatScore(0));
    writer.Set("TimeLearned", "0");
    result.timeErrorReset = true;
    dialogs.Message(kTimeErrorMessage, 90);
  }

  const AnswerRow answers = ReadAnswerRow(std::string(1, known ? 'w' : 'f') + oldAnswers);
  for (int i = kHistoryLength - 1; i > 0; --i) times[i] = times[i - 1];
  times[0] = now;
  writer.Set("YesNoRow", FormatYesNoRow(answers));
  writer.Set("TimeRow", FormatTimeRow(times, kHistoryLength));

  result.prediction = PredictRetention(times, answers);
  // The count follows the card across the whole judgement: it leaves weight 0 when known
  // after a failure, joins it when not known after a success. (A reset card had its old
  // Score; counting the reset as a change of its own would count the card twice.)
  const bool wasWeightZero = result.oldRetention < 1;
  if (known) {
    result.newRetention = KnownRetention(result.prediction.combined);
    if (wasWeightZero && weightZeroCount > 0) --weightZeroCount;
  } else {
    result.newRetention = 0;
    if (!wasWeightZero) ++weightZeroCount;
  }
  writer.Set("Score", FormatScore(result.newRetention));
  writer.Set("TimeLearned", std::to_string(timeLearned + secondsOnCard));
  return result;
}

void UndoLastJudgement(TTbo2& cards, int record) {
  const CardView card(cards, record);
  TimeRow times = ParseTimeRow(card.TimeRow()).times;
  AnswerRow answers = ReadAnswerRow(card.YesNoRow());
  for (int i = 0; i < kHistoryLength - 1; ++i) {
    times[i] = times[i + 1];
    answers[i] = answers[i + 1];
  }
  times[kHistoryLength - 1] = 0;
  answers[kHistoryLength - 1] = 'f';

  long long topic = ParseDecimal(card.Topic());
  if (topic > 1) {
    --topic;
  } else if (topic == 1) {
    int known = 0;
    while (known < kHistoryLength - 1 && answers[known] != 'f') ++known;
    topic = known;
    times[known] = 0;
  }

  RecordWriter writer(cards, record);
  writer.Set("Topic", std::to_string(topic));
  writer.Set("TimeRow", FormatTimeRow(times, kHistoryLength - 1));
  writer.Set("YesNoRow", FormatYesNoRow(answers));
  writer.Set("Score", "1");
}

}  // namespace karteo
