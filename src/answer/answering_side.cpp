// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/answering_side.h"

#include "storage/card_schema.h"

namespace karteo {

// Picks the stored text that counts as a card's answer, after a range check that gives the
// sentinels, record 1 and the last, an empty text.
bool IsCardRecord(const TTbo2& cards, int record) {
  return record >= 2 && record < cards.RecordCount();
}

std::string AnsweringSide(const TTbo2& cards, int record, bool inverse) {
  if (!IsCardRecord(cards, record)) return {};
  return std::string(cards.ValueAt(
      cards.FieldIndex(inverse ? card_column::kQuestion : card_column::kAnswer), record));
}

}  // namespace karteo
