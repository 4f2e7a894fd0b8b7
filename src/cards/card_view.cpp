#include "cards/card_view.h"

#include "storage/card_schema.h"

namespace karteo {

CardColumns::CardColumns(const TTbo2& cards)
    : id(cards.FieldIndex(card_column::kId)),
      topic(cards.FieldIndex(card_column::kTopic)),
      question(cards.FieldIndex(card_column::kQuestion)),
      answer(cards.FieldIndex(card_column::kAnswer)),
      score(cards.FieldIndex(card_column::kScore)),
      timeLearned(cards.FieldIndex(card_column::kTimeLearned)),
      yesNoRow(cards.FieldIndex(card_column::kYesNoRow)),
      timeRow(cards.FieldIndex(card_column::kTimeRow)) {}

}  // namespace karteo
