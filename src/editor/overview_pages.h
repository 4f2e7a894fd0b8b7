// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cards/card_id.h"
#include "storage/card_file.h"

namespace karteo {

// The pieces the overview generators write into their navigation cards: the new cards
// themselves, the link entries and the page loop that fills overview pages of 100 entries.
// All texts are Windows-1252 bytes.

// A card that lists its entries by symbol: a picture when the symbol names a picture file,
// otherwise the symbol's text is the link text.
bool IsPictureSymbol(std::string_view symbol);

// An entry of a card overview (the single symbol; a picture keeps its default border, so it
// is framed in its card's state colour) and of an index card (the group symbol, unframed).
std::string CardEntry(std::string_view targetId, std::string_view symbol);
std::string IndexEntry(std::string_view targetId, std::string_view symbol);

// Entries per overview page, and the line break written after every tenth (a line break and
// 13 blanks).
inline constexpr int kEntriesPerPage = 100;
inline constexpr int kEntriesPerLine = 10;
inline constexpr std::string_view kEntryLineBreak = "<br>             ";

// A new navigation card before the end sentinel with the next card ID (the highest card ID
// grows by one), so that the card made after one with ID d has ID d + 1.
struct OverviewCard {
  RecordNumber record;
  CardId id;
};
OverviewCard AppendOverviewCard(CardFile& cardFile);
// Replaces the card's front with the finished page.
void StorePage(CardFile& cardFile, RecordNumber record, std::string_view page);

// How the pages of one overview are headed.
struct PageHeaders {
  // A page after which more cards follow, linking to the next page's ID.
  std::function<std::string(int part, CardId next)> more;
  // The last page.
  std::function<std::string(int part)> last;
};

// What the page loop did.
struct PageRun {
  std::vector<OverviewCard> pages;
  int recordsScanned = 0;
};

// Writes the overview pages of the listed cards from record 2 to the end sentinel: a page
// takes 100 entries. The pages end only at the end sentinel, so a last page filled by its
// 100th entry is followed by an empty one; a page heads itself with `more` exactly when another
// page follows it, that is when at least 100 of the `listedCount` cards are still to come. The
// status hears "%d Karten bearbeitet" after every tenth record scanned.
PageRun WritePages(CardFile& cardFile, int listedCount,
                   const std::function<bool(int record)>& listed, std::string_view symbol,
                   const PageHeaders& headers,
                   const std::function<void(const std::string&)>& status);

// "%d Karten bearbeitet".
std::string CardsWorkedStatus(int count);

}  // namespace karteo
