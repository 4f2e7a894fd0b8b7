#include "hypertext/link_state.h"

#include "hypertext/link_index.h"
#include "learning/history.h"

namespace karteo {

int LinkState(CardFile& cardFile, long id, const DueSettings& due, Dialogs& dialogs) {
  TTbo2& cards = cardFile.cards;
  const int remembered = cards.RecordNo();
  const int record = FindCardPosition(cardFile, id, dialogs);
  if (record == 0) return static_cast<int>(LinkStateValue::kUnknown);

  cards.GoTo(record);
  LinkStateValue state;
  if (cards.FieldView("Question").find("<navigation>") != std::string_view::npos) {
    state = LinkStateValue::kNotLearned;
  } else {
    const CardHistory history = ReadCardHistory(cards, record);
    const std::string_view answers = cards.FieldView("YesNoRow");
    if (!answers.empty() && answers.front() == 'w') {
      const bool stale = MaximumIntervalPassed(
          history.NewestTime(), static_cast<std::uint32_t>(due.maximumIntervalSeconds), due.now);
      state = IsDue(history, due.timeFactor, due.now) || stale ? LinkStateValue::kDue
                                                               : LinkStateValue::kKnown;
    } else {
      state = history.IsUnworked() ? LinkStateValue::kNotLearned : LinkStateValue::kDue;
    }
  }
  cards.GoTo(remembered);
  return static_cast<int>(state);
}

}  // namespace karteo
