// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {

// How the two search strings combine: "oder", "und", "und nicht".
enum class SearchJoin { kOr, kAnd, kAndNot };
// Which sides are searched: "vorne", "hinten", "vorne u. hinten".
enum class SearchSides { kFront, kBack, kBoth };

// Longest search string; longer input is cut before it is trimmed.
inline constexpr std::size_t kSearchStringLength = 48;

// A search string as typed (Windows-1252) made ready for searching: its first 48 characters,
// without leading and trailing blanks and trailing line breaks, in lower case.
std::string PrepareSearchString(std::string_view typed);

// What is looked for. Both strings are prepared (PrepareSearchString).
struct SearchQuery {
  std::string first;
  std::string second;
  SearchJoin join = SearchJoin::kOr;
  SearchSides sides = SearchSides::kBoth;
};

// The query with both typed strings prepared.
SearchQuery MakeSearchQuery(std::string_view first, std::string_view second, SearchJoin join,
                            SearchSides sides);

// Whether a card with these sides (as stored, with markup) matches. Only string 2 given
// matches no card.
bool CardMatches(const SearchQuery& query, std::string_view question, std::string_view answer);

// The status texts of the search window.
inline constexpr std::string_view kNothingFoundStatus = "Zeichenfolge(n) nicht gefunden";
std::string FoundStatus(int record);        // "gefunden in Zeile %d": the card's position
std::string LookedAtStatus(int cardCount);  // "%d Karten durchsucht"

// How one search run ended.
struct SearchOutcome {
  bool found = false;
  int record = 0;  // the card found; 0 when nothing was found
  std::string status;
};

// The search through the card table, from its first card ("Starten") or onward from where
// the last run stopped (" Weiter F3"). It remembers that record and the cards looked at.
class CardSearch {
 public:
  // Told "%d Karten durchsucht" after every 100th card looked at without a match.
  using StatusSink = std::function<void(const std::string&)>;

  // Searches from the first card. With both strings empty nothing happens: the outcome is
  // not found, its status empty, and the table and the search stay as they are.
  SearchOutcome Start(TTbo2& cards, const SearchQuery& query, const StatusSink& sink = {});
  // Searches from the record after the one where the last run stopped.
  SearchOutcome Continue(TTbo2& cards, const SearchQuery& query, const StatusSink& sink = {});

  // The same run in slices, so that a window can draw and take keys between them: Begin
  // (false, and nothing changed, with both strings empty), then Step until it gives the
  // outcome. Each Step looks at up to `cards` cards; a run may be left between steps, and the
  // record where it stopped is the last one looked at.
  bool Begin(bool fromStart, const SearchQuery& query);
  std::optional<SearchOutcome> Step(TTbo2& cards, const SearchQuery& query, int cardCount,
                                    const StatusSink& sink = {});

  // Forgets where the last run stopped: the next run onward begins at the first card.
  void ForgetLastFound() { stoppedRecord_ = 1; }

  // The record where the last run stopped: the card found or the last record looked at.
  int StoppedRecord() const { return stoppedRecord_; }
  int CardsLookedAt() const { return cardsLookedAt_; }

 private:
  static constexpr int kWholeRun = 0;
  // Looks at up to `cardCount` cards (kWholeRun: to the end of the run).
  std::optional<SearchOutcome> Run(TTbo2& cards, const SearchQuery& query, const StatusSink& sink,
                                   int cardCount);
  int stoppedRecord_ = 1;
  int cardsLookedAt_ = 0;
};

}  // namespace karteo
