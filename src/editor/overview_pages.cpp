// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/overview_pages.h"

#include <array>

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "storage/card_schema.h"

namespace karteo {

namespace {

// Fills navigation cards with link entries. The page loop creates a card with a placeholder front,
// gathers the real text in memory while it walks the card table, and then stores that text as the
// front. The functions share the table's current record and the highest card ID, and both are
// changed for the caller. New cards enter the same table that is being scanned, before its end
// sentinel.
constexpr std::array<std::string_view, 6> kPictureExtensions = {".bmp", ".BMP", ".JPG",
                                                                ".jpg", ".ico", ".ICO"};

// A new overview card's front until its page is complete.
constexpr std::string_view kUnfinishedPage = "<navigation><automap>";
constexpr std::string_view kOverviewScore = "1";
constexpr std::string_view kEntryGap = "    ";

std::string Entry(std::string_view targetId, std::string_view symbol, std::string_view border) {
  std::string entry = "<a href=\"" + std::string(targetId) + "\">";
  if (IsPictureSymbol(symbol)) {
    entry += "<img src=\"" + std::string(symbol) + "\"" + std::string(border) + ">";
  } else {
    entry += symbol;
  }
  entry += "</a>";
  entry += kEntryGap;
  return entry;
}

}  // namespace

bool IsPictureSymbol(std::string_view symbol) {
  // The extension counts at any place in the symbol, but just in the listed spellings: "card.BMP"
  // is a picture, "card.Bmp" is plain text.
  for (std::string_view extension : kPictureExtensions) {
    if (symbol.find(extension) != std::string_view::npos) return true;
  }
  return false;
}

std::string CardEntry(std::string_view targetId, std::string_view symbol) {
  return Entry(targetId, symbol, "");
}

std::string IndexEntry(std::string_view targetId, std::string_view symbol) {
  return Entry(targetId, symbol, " border=\"0\"");
}

OverviewCard AppendOverviewCard(CardFile& cardFile) {
  TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  // The last record is the end sentinel. Inserting there pushes it down, so the new card stands
  // before it and the sentinel stays last.
  cards.GoTo(cards.RecordCount());
  cards.InsertRecord();
  const CardId id(++cardFile.highestCardId);
  cards.SetFieldByIndex(columns.id, id.Text());
  cards.SetFieldByIndex(columns.topic, std::string(kUnworkedTopic));
  cards.SetFieldByIndex(columns.question, std::string(kUnfinishedPage));
  cards.SetFieldByIndex(columns.answer, std::string(kEmptySide));
  cards.SetFieldByIndex(columns.score, std::string(kOverviewScore));
  cards.SetFieldByIndex(columns.timeLearned, std::string(kUnworkedTimeLearned));
  cards.SetFieldByIndex(columns.timeRow, UnworkedTimeRow());
  cards.SetFieldByIndex(columns.yesNoRow, UnworkedYesNoRow());
  return {RecordNumber(cards.RecordNo()), id};
}

void StorePage(CardFile& cardFile, RecordNumber record, std::string_view page) {
  TTbo2& cards = cardFile.cards;
  cards.GoTo(record.Value());
  cards.SetFieldByIndex(cards.FieldIndex(card_column::kQuestion), std::string(page));
}

PageRun WritePages(CardFile& cardFile, int listedCount,
                   const std::function<bool(int record)>& listed, std::string_view symbol,
                   const PageHeaders& headers,
                   const std::function<void(const std::string&)>& status) {
  PageRun run;
  const int idColumn = cardFile.cards.FieldIndex(card_column::kId);
  int counted = 0;
  // Kept outside the page loop, so that the next page goes on with the record after the one that
  // filled the page before.
  int scan = kFirstCardRecord.Value();
  for (int part = 1;; ++part) {
    // The header below names the next page's ID before that card exists. This holds because the
    // next card made is the one the following turn appends; the callbacks must not create cards in
    // between.
    const OverviewCard page = AppendOverviewCard(cardFile);
    run.pages.push_back(page);
    // A page that will be filled is followed by another one, even an empty one.
    std::string text = listedCount - counted < kEntriesPerPage
                           ? headers.last(part)
                           : headers.more(part, CardId(page.id.Value() + 1));
    int entries = 0;
    bool pageFull = false;
    while (!pageFull) {
      const int record = scan;
      // The new pages stand before the end sentinel too, so the scan reaches them and `listed` has
      // to turn them down. With 100 listed cards in records 2 to 101, page 1 is record 102 and
      // page 2 record 103; the scan stops at the sentinel in record 104, with 102 records scanned.
      if (record > cardFile.cards.RecordCount() ||
          IsEndMarkerId(cardFile.cards.ValueAt(idColumn, record))) {
        // The one way out of both loops, so a table without a listed card still gets one page that
        // holds just its header.
        StorePage(cardFile, page.record, text);
        return run;
      }
      ++scan;
      ++run.recordsScanned;
      if (run.recordsScanned % 10 == 0) status(CardsWorkedStatus(run.recordsScanned));
      if (!listed(record)) continue;
      text += CardEntry(cardFile.cards.ValueAt(idColumn, record), symbol);
      ++entries;
      if (entries % kEntriesPerLine == 0) text += kEntryLineBreak;
      ++counted;
      if (entries == kEntriesPerPage) {
        StorePage(cardFile, page.record, text);
        pageFull = true;
      }
    }
  }
}

std::string CardsWorkedStatus(int count) { return std::to_string(count) + " Karten bearbeitet"; }

}  // namespace karteo
