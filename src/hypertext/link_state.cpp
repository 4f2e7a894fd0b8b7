// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/link_state.h"

#include "cards/card_history.h"
#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "hypertext/link_index.h"

namespace karteo {

// Reduces a card's learning history to the number that colours links to it. A card that cannot be
// found is unknown, and a question with a lower-case navigation mark settles the state before any
// history is read.
int LinkState(CardFile& cardFile, long id, const DueSettings& due, Dialogs& dialogs) {
  const TTbo2& cards = cardFile.cards;
  const int record = FindCardPosition(cardFile, id, dialogs);
  if (record == 0) return static_cast<int>(LinkStateValue::kUnknown);

  const CardView card(cards, record);
  LinkStateValue state;
  if (HasLowerCaseNavigationMark(card.Question())) {
    state = LinkStateValue::kNotLearned;
  } else {
    const CardHistory history = ReadCardHistory(card);
    const std::string_view answers = card.YesNoRow();
    // Only a 'w' at the front of the row can lead to known, and even then a passed maximum
    // interval makes the card due. Any other row, an empty one included, gives not learned for an
    // unworked history and due otherwise.
    if (!answers.empty() && answers.front() == 'w') {
      const bool stale = MaximumIntervalPassed(
          history.NewestTime(), static_cast<std::uint32_t>(due.maximumIntervalSeconds), due.now);
      state = IsDue(history, due.timeFactor, due.now) || stale ? LinkStateValue::kDue
                                                               : LinkStateValue::kKnown;
    } else {
      state = history.IsUnworked() ? LinkStateValue::kNotLearned : LinkStateValue::kDue;
    }
  }
  return static_cast<int>(state);
}

}  // namespace karteo
