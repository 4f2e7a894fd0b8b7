/*
 * Builds a card file in memory by appending the records in table order and then deriving both
 * indexes from the finished table.
 */
#include "small_card_file.h"

#include <algorithm>
#include <cstdio>

#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "support/recording_dialogs.h"

namespace karteo {

CardFile SmallCardFile(const std::vector<SmallCard>& cards) {
  CardFile file;
  file.cards.Separator = kCardFileSeparator;
  AddCardTableColumns(file.cards);
  AppendSentinelRecord(file.cards, kStartSentinelId);
  for (const SmallCard& card : cards) {
    AppendUnworkedCard(file.cards, FormatCardId(card.id), card.question, card.answer);
    char score[32];
    // The score goes into the record just appended, padded to nine digits: 1 becomes 000000001.
    std::snprintf(score, sizeof score, "%09lld", card.score);
    file.cards.SetField(card_column::kScore, std::string(score));
    file.highestCardId = std::max(file.highestCardId, card.id);
  }
  AppendSentinelRecord(file.cards, kEndSentinelId);
  testing::RecordingDialogs dialogs;
  BuildPositionIndex(file, dialogs);
  BuildLinkIndex(file, dialogs);
  // Cleared last, so that filling the table does not count as a change.
  file.changed = false;
  return file;
}

}  // namespace karteo
