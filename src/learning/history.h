// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "cards/card_history.h"
#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "learning/prediction.h"
#include "platform/dialogs.h"
#include "storage/ttbo2.h"

namespace karteo {

// Seconds on card since the previous learning step (above 180 counts as 20); the previous
// step becomes now.
std::uint32_t SecondsOnCard(std::uint32_t now, std::uint32_t& previousStep);

// What a judgement did to a card.
struct JudgementResult {
  long long oldRetention = 0;  // Score before the judgement
  long long newRetention = 0;  // Score written
  bool timeErrorReset = false;
  Prediction prediction;  // on the new rows (combined is 0 for not known)
};

// False when a judgement of this card is not recorded: a navigation card, an ID with "#",
// or "known" for a card shown as overlearning that has a retention time and a presentation.
bool JudgementIsRecorded(const TTbo2& cards, int record, bool known, bool shownAsOverlearning);

// The retention time a known judgement stores for a prediction's combined value: limited to
// 1 ... 999 999 900.
long long KnownRetention(long long combined);

// Records a judgement in the card's TimeRow, YesNoRow, Score and TimeLearned, keeps the
// weight-0 count, and resets a history whose newest time lies after now (with its message).
JudgementResult RecordJudgement(TTbo2& cards, int record, bool known, std::uint32_t now,
                                std::uint32_t secondsOnCard, int& weightZeroCount,
                                Dialogs& dialogs);

// Takes back the newest entry of both rows, applies the Topic rule and sets Score to "1".
// TimeLearned and the position index stay.
void UndoLastJudgement(TTbo2& cards, int record);

}  // namespace karteo
