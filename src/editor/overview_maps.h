// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_id.h"
#include "storage/card_file.h"

namespace karteo {

// Why an overview was not written.
enum class OverviewRefusal {
  kAlreadyRan,           // the sequence overview ran in this showing
  kSingleSymbolMissing,  // "\nAuswahlsymbol fehlt."
  kGroupSymbolMissing,   // the same for the group symbol
  kTopicSymbolMissing,   // "\nSymbol für Auswahlübersicht fehlt."
  kTopicMissing,         // topic 1 is empty or longer than 100 characters
  kNoCards,              // the card table holds no card
};

// The message window's text for a refusal (UTF-8); empty when the window only moves the focus.
std::string RefusalMessage(OverviewRefusal refusal);

// The symbols of the entries (Windows-1252): a text or a picture file name.
struct OverviewSymbols {
  std::string single;  // card entries
  std::string group;   // index entries
};

struct OverviewOutcome {
  std::optional<OverviewRefusal> refusal;
  // The overview cards written, pages first, then the index cards.
  std::vector<CardId> written;
  int recordsScanned = 0;
  // errno of a failed write of the visual overview's start card (Vis/ID) into the card file
  // settings; 0 when it was written or there was none to write.
  int settingsError = 0;
};

// Receives the status line's texts (UTF-8).
using OverviewStatus = std::function<void(const std::string&)>;

// The overview generator without its window: writes navigation cards that consist of links
// only, at the end of the card table. Every run first deletes the overview it replaces, and
// drops the home card's links to the deleted cards before it links the new one, so the home
// card never collects dead links. Each run leaves the index tables stale (and the card file
// changed) for the window's close to rebuild them.
class OverviewGenerator {
 public:
  explicit OverviewGenerator(CardFile& cardFile) : cardFile_(cardFile) {}

  // A new showing of the window allows the sequence overview again.
  void NewShowing() { sequenceDone_ = false; }
  bool SequenceDone() const { return sequenceDone_; }

  // Every learnable card as a single symbol, 100 to a page, and index cards listing the pages
  // with the group symbol; the first index card becomes the visual overview start card and
  // the home card links to it ("Reihenfolgeübersicht"). Runs once per showing.
  OverviewOutcome SequenceOverview(const OverviewSymbols& symbols, const OverviewStatus& status);

  // The cards that carry topic 1 (and topic 2, when it has 1 to 100 characters) in quotes as a
  // topic mark writes them, replacing the previous overview of the same topics; the home card
  // links to its first page.
  OverviewOutcome TopicOverview(std::string_view symbol, std::string_view topic1,
                                std::string_view topic2, const OverviewStatus& status);

 private:
  CardFile& cardFile_;
  bool sequenceDone_ = false;
};

}  // namespace karteo
