#pragma once

#include <optional>
#include <string_view>

#include "platform/dialogs.h"
#include "storage/ttbo2.h"

namespace karteo {

// Moves a card's entry in the position index to its place for the new retention time:
// directly before the first entry whose Score is at least that value; an entry already in
// place with an equal Score stays untouched; a card without an entry gets one.
// previousRetention (the Score the entry was sorted by) lets a sorted index be searched
// instead of walked, with the same result. "Fehler Index-Update" when the old entry cannot
// be removed.
void UpdatePositionIndex(TTbo2& index, int record, std::string_view id, long long retention,
                         Dialogs& dialogs, std::optional<long long> previousRetention = {});

// Number of card entries of retention time below 1 at the front of the index (at most 500
// entries examined, the start sentinel being the first).
int CountWeightZero(const TTbo2& index);

}  // namespace karteo
