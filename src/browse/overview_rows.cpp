// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/overview_rows.h"

#include <cstdio>

#include "cards/card_view.h"
#include "cards/history_rows.h"
#include "cards/plain_text.h"

namespace karteo {

namespace {

// Turns a run of card records into display rows, with the numbers reformatted and the markup
// removed from both sides. OverviewRows reads forward from the given record until the lines are
// full or the cards end.
std::string Formatted(const char* format, long long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

std::vector<OverviewRow> OverviewRows(const TTbo2& cards, int firstRecord, int lines) {
  std::vector<OverviewRow> rows;
  // Two records or fewer hold no card.
  if (cards.RecordCount() <= 2) return rows;
  const CardColumns columns(cards);
  for (int record = firstRecord; record <= cards.RecordCount() && rows.size() < std::size_t(lines);
       ++record) {
    const CardView card(cards, columns, record);
    // The end record stops the loop before it could become a row.
    if (card.Id() == "##") break;
    rows.push_back({Formatted("%lld", ParseDecimal(card.Id())),
                    Formatted("%2lld", ParseDecimal(card.Topic())), PlainTextOf(card.Question()),
                    PlainTextOf(card.Answer())});
  }
  return rows;
}

}  // namespace karteo
