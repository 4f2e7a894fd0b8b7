// SPDX-License-Identifier: GPL-3.0-or-later
// The history fields of a card come from table files made anywhere: parsing them, predicting
// from them and judging the card must never crash, and every written form must read back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "learning/history.h"
#include "learning/prediction.h"

namespace {

class NoDialogs final : public karteo::Dialogs {
 public:
  void Message(std::string_view, int) override {}
  bool YesNo(std::string_view, int) override { return false; }
  void ErrorBox(std::string_view) override {}
  void InfoBox(std::string_view) override {}
  bool Confirm(std::string_view) override { return false; }
  karteo::Progress& ProgressWindow() override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karteo;
  const std::string input(reinterpret_cast<const char*>(data), size);
  // The first line is the TimeRow, the rest the YesNoRow.
  const std::size_t split = input.find('\n');
  const std::string timeRow = input.substr(0, split);
  const std::string yesNoRow = split == std::string::npos ? "" : input.substr(split + 1);

  const ParsedTimeRow parsed = ParseTimeRow(timeRow);
  const AnswerRow answers = ReadAnswerRow(yesNoRow);
  for (char answer : answers) {
    if (answer != 'w' && answer != 'f') std::abort();
  }
  const Prediction prediction = PredictRetention(parsed.times, answers);
  if (prediction.series1.count > kHistoryLength || prediction.series2.count > kHistoryLength) {
    std::abort();
  }

  TTbo2 cards;
  for (const char* column :
       {"ID", "Topic", "Question", "Answer", "Score", "TimeLearned", "YesNoRow", "TimeRow"}) {
    cards.AddField(column);
  }
  cards.AppendRecord();
  cards.First();
  cards.SetField("ID", std::string("000001"));
  cards.SetField("Topic", std::string("1"));
  cards.SetField("TimeRow", timeRow);
  cards.SetField("YesNoRow", yesNoRow);
  cards.SetField("Score", timeRow);
  NoDialogs dialogs;
  int weightZero = 3;
  const JudgementResult judged =
      RecordJudgement(cards, 1, size % 2 == 0, 1'700'000'000, 5, weightZero, dialogs);
  if (judged.newRetention < 0 || judged.newRetention > kMaximumRetention) std::abort();
  if (weightZero < 0) std::abort();
  // What a judgement writes reads back as written.
  const std::string written(cards.FieldView("TimeRow"));
  if (FormatTimeRow(ParseTimeRow(written).times, kHistoryLength) != written &&
      !ParseTimeRow(written).corrected) {
    std::abort();
  }
  UndoLastJudgement(cards, 1);
  return 0;
}
