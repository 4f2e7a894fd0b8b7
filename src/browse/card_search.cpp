// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/card_search.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cards/card_view.h"
#include "cards/plain_text.h"
#include "platform/cp1252.h"

namespace karteo {

namespace {

// Cp1252ToLower for every byte, looked up once per character of every card searched.
const ByteMap& LowerCaseTable() {
  // Finds cards whose plain text holds one or two search strings, without regard to case.
  // MakeSearchQuery lowers the typed strings once, and each card side is lowered with the same
  // table while its markup is removed, so a plain byte search is enough. Start and Continue run to
  // a hit or the end, Begin and Step do the same in slices, and all of them share Run. Run goes on
  // from stoppedRecord_, the last record looked at, and moves the table's current record when it
  // ends with an outcome.
  static const ByteMap table = [] {
    ByteMap lower{};
    for (int byte = 0; byte < 256; ++byte) {
      lower[byte] = Cp1252ToLower(static_cast<unsigned char>(byte));
    }
    return lower;
  }();
  return table;
}

void LowerInPlace(std::string& text) {
  const auto& lower = LowerCaseTable();
  // The cast to unsigned char matters: where char is signed, a byte from 0x80 up would be a
  // negative index.
  for (char& c : text) c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
}

// The side as the search sees it: plain text in lower case, in a buffer reused per card.
std::string_view SearchableSide(std::string_view side, std::string& buffer) {
  // The buffer grows to the stored length of the side and is not shrunk again. The returned view
  // points into it and holds only until the next side is written.
  if (buffer.size() < side.size()) buffer.resize(side.size());
  return {buffer.data(), WritePlainText(side, buffer.data(), LowerCaseTable())};
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Which of the two strings occur on the searched sides of one card.
struct Occurrences {
  bool first = false;
  bool second = false;
};

// Either string may stand on either searched side: with "und", the first on the front and the
// second on the back is a match.
Occurrences Occur(const SearchQuery& query, std::string_view question, std::string_view answer) {
  thread_local std::string buffer;
  Occurrences found;
  const auto look = [&](std::string_view side) {
    const std::string_view text = SearchableSide(side, buffer);
    // An empty string would be found in every text, so it counts as not occurring. A string
    // already found is not looked for again on the other side.
    found.first = found.first || (!query.first.empty() && Contains(text, query.first));
    found.second = found.second || (!query.second.empty() && Contains(text, query.second));
  };
  if (query.sides != SearchSides::kBack) look(question);
  if (query.sides != SearchSides::kFront) look(answer);
  return found;
}

}  // namespace

// Cuts before it trims: "  Haus \r\n" becomes "haus", but 48 blanks followed by a word become an
// empty string.
std::string PrepareSearchString(std::string_view typed) {
  std::string text(typed.substr(0, kSearchStringLength));
  const std::size_t end = text.find_last_not_of(" \r\n");
  if (end == std::string::npos) return {};
  text = text.substr(0, end + 1);
  // A character other than a blank is sure to exist here, so the count passed to erase is a real
  // position and not npos.
  text.erase(0, text.find_first_not_of(' '));
  LowerInPlace(text);
  return text;
}

SearchQuery MakeSearchQuery(std::string_view first, std::string_view second, SearchJoin join,
                            SearchSides sides) {
  return {PrepareSearchString(first), PrepareSearchString(second), join, sides};
}

bool CardMatches(const SearchQuery& query, std::string_view question, std::string_view answer) {
  if (query.first.empty()) return false;
  const Occurrences found = Occur(query, question, answer);
  // Without a second string the join plays no part: "und nicht" then matches like "oder".
  if (query.second.empty()) return found.first;
  switch (query.join) {
    case SearchJoin::kOr:
      return found.first || found.second;
    case SearchJoin::kAnd:
      return found.first && found.second;
    case SearchJoin::kAndNot:
      return found.first && !found.second;
  }
  return false;
}

std::string FoundStatus(int record) {
  // 40 bytes hold the text with the longest int, 11 characters, and the closing zero.
  char text[40];
  std::snprintf(text, sizeof text, "gefunden in Zeile %d", record - 1);
  return text;
}

std::string LookedAtStatus(int cardCount) {
  char text[40];
  std::snprintf(text, sizeof text, "%d Karten durchsucht", cardCount);
  return text;
}

SearchOutcome CardSearch::Start(TTbo2& cards, const SearchQuery& query, const StatusSink& sink) {
  if (!Begin(true, query)) return {};
  // Run gives std::nullopt only at a slice limit; a whole run has none, so the result can be read
  // directly.
  return *Run(cards, query, sink, kWholeRun);
}

SearchOutcome CardSearch::Continue(TTbo2& cards, const SearchQuery& query, const StatusSink& sink) {
  if (!Begin(false, query)) return {};
  return *Run(cards, query, sink, kWholeRun);
}

bool CardSearch::Begin(bool fromStart, const SearchQuery& query) {
  if (query.first.empty() && query.second.empty()) return false;
  if (fromStart) {
    cardsLookedAt_ = 0;
    // Run moves on before it looks, so 1 makes record 2, the first card, the next one. A run
    // onward keeps both values.
    stoppedRecord_ = 1;
  }
  return true;
}

std::optional<SearchOutcome> CardSearch::Step(TTbo2& cards, const SearchQuery& query, int cardCount,
                                              const StatusSink& sink) {
  // At least 1, because 0 is kWholeRun and would search to the end in one call.
  return Run(cards, query, sink, std::max(cardCount, 1));
}

std::optional<SearchOutcome> CardSearch::Run(TTbo2& cards, const SearchQuery& query,
                                             const StatusSink& sink, int cardCount) {
  const CardColumns columns(cards);
  int record = stoppedRecord_;
  for (int looked = 0;; ++looked) {
    // Tested before the record moves on, so no card is skipped between slices: 2048 cards from
    // record 1 end at 2049, and the next Step begins with 2050.
    if (cardCount != kWholeRun && looked == cardCount) {
      stoppedRecord_ = record;
      return std::nullopt;
    }
    ++record;
    // The count is tested first, so no value is read past the last record.
    if (record > cards.RecordCount() || cards.ValueAt(columns.id, record).starts_with('#')) {
      // The end record (or the last one, when the table lacks it) was the last looked at.
      stoppedRecord_ = std::min(record, cards.RecordCount());
      if (stoppedRecord_ > 0) cards.GoTo(stoppedRecord_);
      return SearchOutcome{false, 0, std::string(kNothingFoundStatus)};
    }
    ++cardsLookedAt_;
    const CardView card(cards, columns, record);
    if (CardMatches(query, card.Question(), card.Answer())) break;
    if (cardsLookedAt_ % 100 == 0 && sink) sink(LookedAtStatus(cardsLookedAt_));
  }
  stoppedRecord_ = record;
  // Set from the position, not counted: a hit in record 57 gives 56, whichever record the run
  // began at.
  cardsLookedAt_ = record - 1;
  cards.GoTo(record);
  return SearchOutcome{true, record, FoundStatus(record)};
}

}  // namespace karteo
