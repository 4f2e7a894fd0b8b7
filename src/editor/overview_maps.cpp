// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/overview_maps.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <unordered_set>

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "editor/overview_pages.h"
#include "platform/cp1252.h"
#include "storage/card_file_settings.h"
#include "storage/card_schema.h"

namespace karteo {

namespace {

// Generates cards that link to other cards: a sequence overview of the cards that are not
// navigation cards, topped by index cards, and topic overviews of cards naming one or two topics.
// A run deletes the earlier overview it replaces, counts the cards to list, lets WritePages write
// the pages and renews the link on the home card, if there is one. The IDs returned by DeleteCards
// travel on to LinkFromHomeCard, which needs them to tell dead links from live ones. The indexes
// are marked stale, not rebuilt, so lookups in between go through the card table.
constexpr std::string_view kSequenceMark = "<automap>";
constexpr std::string_view kTopicMark = "<autotopic>";
constexpr std::string_view kTopicHeaderStart = "<navigation><autotopic><font size=\"14\">";
// The limit for one topic, in bytes. A longer first topic is refused, a longer second one is
// ignored.
constexpr std::size_t kTopicLength = 100;
// The home card's link to an overview follows its old front after a blank and a line feed.
constexpr std::string_view kHomeLinkStart = " \n<br><a href=\"";

// A header ends with an empty line and the indent of the entries' lines.
const std::string kHeaderEnd = "<br>" + std::string(kEntryLineBreak);

// Takes a format with a single %d. The result is cut off at 63 characters, which the short
// part-number texts used here stay well below.
std::string Printf(const char* format, int part) {
  char text[64];
  std::snprintf(text, sizeof text, format, part);
  return text;
}

std::string NextLink(CardId next, std::string_view arrow) {
  return "<a href=\"" + next.Text() + "\">" + std::string(arrow) + "</a>";
}

// Converted once and kept, because the cards hold Windows-1252 while this source text is UTF-8.
const std::string& OverviewTitle() {
  static const std::string title = Utf8ToCp1252("Kartenübersicht");
  return title;
}

// The headers of card overview pages: the title, then the part number with the "weiter->" link
// while more cards follow; a single page ends its title with `singlePageEnd`.
PageHeaders CardPageHeaders(const std::string& start, const std::string& singlePageEnd) {
  // The lambdas copy their strings, since they are called after this function has returned and its
  // arguments may be gone.
  return {
      .more =
          [start](int part, CardId next) {
            return start + Printf(" Teil %d   ", part) + NextLink(next, "weiter->") + kHeaderEnd;
          },
      .last =
          [start, singlePageEnd](int part) {
            return part == 1 ? start + singlePageEnd
                             : start + Printf(" Teil %d", part) + kHeaderEnd;
          },
  };
}

PageHeaders SequenceHeaders() {
  return CardPageHeaders("<navigation><automap><font size=\"14\">" + OverviewTitle(), kHeaderEnd);
}

std::string IndexHeader(int part, int parts, CardId next) {
  const std::string start =
      "<navigation><automap><index><font size=\"14\">Index " + OverviewTitle();
  // A lone index card gets no part number. Of three, parts 1 and 2 carry the link and part 3 does
  // not, so next is not used for the last part.
  if (parts == 1) return start + kHeaderEnd;
  std::string header = start + Printf(" Teil %d", part);
  if (part < parts) header += "   " + NextLink(next, "weiter ->");
  return header + kHeaderEnd;
}

PageHeaders TopicHeaders(const std::string& title) {
  // The blank ahead of the header end is what HeadsTopicOverview expects right behind the title;
  // without it, single-page overviews would not be found and replaced on the next run.
  return CardPageHeaders(std::string(kTopicHeaderStart) + title, " " + kHeaderEnd);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// True when the front heads a topic overview of exactly this title: the title in the header
// is followed by the blank and either the line breaks or its part number, so that the
// overview of "Rom" is not taken for the one of "Rom - Kaiser".
bool HeadsTopicOverview(std::string_view question, std::string_view title) {
  const std::string start = std::string(kTopicHeaderStart) + std::string(title) + " ";
  // A hit that fails the checks below does not end the search, as the same start may occur again
  // further on.
  for (std::size_t at = question.find(start); at != std::string_view::npos;
       at = question.find(start, at + 1)) {
    std::string_view rest = question.substr(at + start.size());
    if (rest.starts_with("<br><br>")) return true;
    if (!rest.starts_with("Teil ")) continue;
    // Drops "Teil " so that the number comes first. For "Teil 12" followed by the link, digits is
    // 2 and the rest begins with the three blanks that CardPageHeaders puts before the link.
    rest.remove_prefix(5);
    const std::size_t digits =
        std::find_if(rest.begin(), rest.end(), [](char c) { return !std::isdigit(c); }) -
        rest.begin();
    rest.remove_prefix(digits);
    // At least one digit is required, so a title that merely goes on with the word "Teil" is not
    // taken for a numbered page.
    if (digits > 0 && (rest.starts_with("   <a href=") || rest.starts_with("<br><br>"))) {
      return true;
    }
  }
  return false;
}

// Deletes every card whose front the predicate picks, up to the end sentinel; returns their
// IDs.
template <typename Pick>
std::unordered_set<std::string> DeleteCards(CardFile& cardFile, Pick pick) {
  TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  std::unordered_set<std::string> deleted;
  for (int record = kFirstCardRecord.Value(); record < cards.RecordCount();) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    if (!pick(card.Question())) {
      ++record;
      continue;
    }
    // The ID has to be noted before the deletion, because afterwards the next card stands at this
    // record number. For the same reason record stays as it is.
    deleted.emplace(card.Id());
    cards.DeleteRecordAt(record);
  }
  // Set here and not left to Finish, because a run can still be refused after the deletion.
  if (!deleted.empty()) {
    cardFile.indexTablesStale = true;
    cardFile.changed = true;
  }
  return deleted;
}

// The home card found in the card table itself: the link index still holds the record
// numbers from before the deletion, which may name another card now.
std::optional<int> HomeCardRecord(const CardFile& cardFile) {
  const TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  for (int record = kFirstCardRecord.Value(); record < cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    if (ParseCardId(card.Id()).Value() == cardFile.options.homeCardId) return record;
  }
  return std::nullopt;
}

// The home card's front without the links with this text that this generator wrote to the
// deleted cards.
std::string WithoutDeadLinks(std::string_view question,
                             const std::unordered_set<std::string>& deleted,
                             std::string_view linkText) {
  std::string result;
  std::size_t from = 0;
  for (std::size_t at = question.find(kHomeLinkStart); at != std::string_view::npos;
       at = question.find(kHomeLinkStart, at + 1)) {
    const std::size_t idStart = at + kHomeLinkStart.size();
    const std::size_t idEnd = question.find('"', idStart);
    // Without a closing quote there is no complete link from here on; the remaining text is kept
    // by the final append.
    if (idEnd == std::string_view::npos) break;
    const std::string id(question.substr(idStart, idEnd - idStart));
    const std::string tail = "\">" + std::string(linkText) + "</a>";
    // Both must hold: the target was deleted and the link has exactly this text. Other links stay,
    // and since from is not moved, they are copied along with the next piece.
    if (!deleted.contains(id) || question.substr(idEnd, tail.size()) != tail) continue;
    result += question.substr(from, at - from);
    from = idEnd + tail.size();
    // The loop goes on searching at at + 1, which is then exactly from. If a dropped link ends at
    // offset 90, from is 90, at becomes 89 and the search resumes at 90, so a link that follows
    // directly is found too.
    at = from - 1;
  }
  result += question.substr(from);
  return result;
}

void LinkFromHomeCard(CardFile& cardFile, const std::unordered_set<std::string>& deleted,
                      CardId target, std::string_view linkText) {
  const std::optional<int> home = HomeCardRecord(cardFile);
  // Without a home card the overview still stands, just without a link leading to it.
  if (!home) return;
  TTbo2& cards = cardFile.cards;
  const int question = cards.FieldIndex(card_column::kQuestion);
  std::string front = WithoutDeadLinks(cards.ValueAt(question, *home), deleted, linkText);
  // Built like the links WithoutDeadLinks looks for: start, ID and tail must agree in both places,
  // or the next run would leave the old link behind. The new link goes to the end of the front.
  front += std::string(kHomeLinkStart) + target.Text() + "\">" + std::string(linkText) + "</a>";
  // SetFieldByIndex takes no record number, so the home card has to be made the current record
  // first.
  cards.GoTo(*home);
  cards.SetFieldByIndex(question, front);
}

// Index cards over the pages, 100 to a card, chained by "weiter ->" only where a further index
// card follows.
std::vector<OverviewCard> WriteIndexCards(CardFile& cardFile,
                                          const std::vector<OverviewCard>& pages,
                                          std::string_view symbol) {
  // Rounds up: 250 pages give (250 + 99) / 100 = 3 index cards. No pages still give one card, so
  // callers may use front() on the result.
  const int parts =
      std::max<int>(1, (static_cast<int>(pages.size()) + kEntriesPerPage - 1) / kEntriesPerPage);
  std::vector<OverviewCard> indexCards;
  for (int part = 1; part <= parts; ++part) {
    const OverviewCard card = AppendOverviewCard(cardFile);
    // The link names the next index card before that card exists, so it relies on cards appended
    // in a row getting consecutive IDs. No other card may be appended between two rounds of this
    // loop.
    std::string text = IndexHeader(part, parts, CardId(card.id.Value() + 1));
    const std::size_t first = static_cast<std::size_t>((part - 1) * kEntriesPerPage);
    const std::size_t end = std::min(pages.size(), first + kEntriesPerPage);
    for (std::size_t k = first; k < end; ++k) {
      text += IndexEntry(pages[k].id.Text(), symbol);
      // Counts from the first entry of this card, so that lines start afresh on every index card.
      if ((k - first + 1) % kEntriesPerLine == 0) text += kEntryLineBreak;
    }
    StorePage(cardFile, card.record, text);
    indexCards.push_back(card);
  }
  return indexCards;
}

// Closes a run that wrote cards. Refused runs do not come here; what they deleted has already been
// flagged by DeleteCards.
void Finish(CardFile& cardFile, OverviewOutcome& outcome, int recordsScanned,
            const OverviewStatus& status) {
  outcome.recordsScanned = recordsScanned;
  status(CardsWorkedStatus(recordsScanned));
  cardFile.indexTablesStale = true;
  cardFile.changed = true;
}

OverviewOutcome Refused(OverviewRefusal refusal) {
  OverviewOutcome outcome;
  outcome.refusal = refusal;
  return outcome;
}

bool SideContains(const CardView& card, std::string_view text) {
  return Contains(card.Question(), text) || Contains(card.Answer(), text);
}

}  // namespace

// An empty text means that there is nothing to tell the user about this refusal.
std::string RefusalMessage(OverviewRefusal refusal) {
  switch (refusal) {
    case OverviewRefusal::kSingleSymbolMissing:
    case OverviewRefusal::kGroupSymbolMissing:
      return "\nAuswahlsymbol fehlt.";
    case OverviewRefusal::kTopicSymbolMissing:
      return "\nSymbol für Auswahlübersicht fehlt.";
    case OverviewRefusal::kAlreadyRan:
    case OverviewRefusal::kTopicMissing:
    case OverviewRefusal::kNoCards:
      return "";
  }
  return "";
}

// Succeeds once per generator: sequenceDone_ is set only at the end, so a refused run may be tried
// again. Symbols are checked first, then old pages go, and only then are cards counted, so that
// the old overview is neither counted nor listed.
OverviewOutcome OverviewGenerator::SequenceOverview(const OverviewSymbols& symbols,
                                                    const OverviewStatus& status) {
  if (sequenceDone_) return Refused(OverviewRefusal::kAlreadyRan);
  // Checked before the old overview is deleted, so that a refusal changes nothing.
  if (symbols.single.empty()) return Refused(OverviewRefusal::kSingleSymbolMissing);
  if (symbols.group.empty()) return Refused(OverviewRefusal::kGroupSymbolMissing);
  const std::unordered_set<std::string> deleted = DeleteCards(
      cardFile_, [](std::string_view question) { return Contains(question, kSequenceMark); });
  TTbo2& cards = cardFile_.cards;
  // Checked after the deletion, because the old overview pages may have been among the last cards
  // in the table.
  if (cards.RecordCount() <= 2) return Refused(OverviewRefusal::kNoCards);

  const CardColumns columns(cards);
  int learnable = 0;
  for (int record = kFirstCardRecord.Value(); record < cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    // Must be the same test as the predicate given to WritePages below, or the announced number
    // would not match the cards it picks.
    if (!IsNavigationCard(card.Question())) ++learnable;
  }
  const PageRun run = WritePages(
      cardFile_, learnable,
      [&](int record) { return !IsNavigationCard(CardView(cards, columns, record).Question()); },
      symbols.single, SequenceHeaders(), status);
  const std::vector<OverviewCard> indexCards = WriteIndexCards(cardFile_, run.pages, symbols.group);
  const bool settingsSaved = StoreVisualOverviewCard(cardFile_, indexCards.front().id.Text());
  // errno has to be read right after the failed store, before a later call can overwrite it.
  const int settingsError = settingsSaved ? 0 : errno;
  // The link text is the same on every run, which lets the next run recognise and drop this link
  // once its index card is deleted.
  LinkFromHomeCard(cardFile_, deleted, indexCards.front().id, Utf8ToCp1252("Reihenfolgeübersicht"));
  // Has to come after LinkFromHomeCard, which moves the current record to the home card.
  cards.GoTo(indexCards.front().record.Value());

  OverviewOutcome outcome;
  outcome.settingsError = settingsError;
  for (const OverviewCard& page : run.pages) outcome.written.push_back(page.id);
  for (const OverviewCard& index : indexCards) outcome.written.push_back(index.id);
  sequenceDone_ = true;
  Finish(cardFile_, outcome, run.recordsScanned, status);
  return outcome;
}

// May run any number of times. The title built from the topics decides which old overview is
// deleted, so overviews of other titles stay.
OverviewOutcome OverviewGenerator::TopicOverview(std::string_view symbol, std::string_view topic1,
                                                 std::string_view topic2,
                                                 const OverviewStatus& status) {
  if (symbol.empty()) return Refused(OverviewRefusal::kTopicSymbolMissing);
  if (topic1.empty() || topic1.size() > kTopicLength) {
    return Refused(OverviewRefusal::kTopicMissing);
  }
  // An empty or overlong second topic does not refuse the run; the overview then covers the first
  // topic alone.
  const bool second = !topic2.empty() && topic2.size() <= kTopicLength;
  const std::string title =
      second ? std::string(topic1) + " - " + std::string(topic2) : std::string(topic1);
  const std::unordered_set<std::string> deleted =
      DeleteCards(cardFile_, [&](std::string_view question) {
        // The plain search for the mark spares most cards the closer look at the title; the header
        // start contains that mark, so no overview is missed.
        return Contains(question, kTopicMark) && HeadsTopicOverview(question, title);
      });
  TTbo2& cards = cardFile_.cards;
  if (cards.RecordCount() <= 2) return Refused(OverviewRefusal::kNoCards);

  // The quotes belong to the search text: "Rom" is found as a complete quoted name, but not inside
  // "Romulus".
  const std::string search1 = "\"" + std::string(topic1) + "\"";
  const std::string search2 = second ? "\"" + std::string(topic2) + "\"" : std::string();
  const CardColumns columns(cards);
  const auto matches = [&](int record) {
    const CardView card(cards, columns, record);
    // This also keeps the pages being written out of their own list, since their headers begin
    // with the navigation tag.
    for (std::string_view mark : {"<navigation>", "<NAVIGATION>"}) {
      if (SideContains(card, mark)) return false;
    }
    // The two topics may stand on different sides of the card, but both must be present.
    return SideContains(card, search1) && (!second || SideContains(card, search2));
  };
  int matching = 0;
  for (int record = kFirstCardRecord.Value(); record < cards.RecordCount(); ++record) {
    if (IsEndMarkerId(CardView(cards, columns, record).Id())) break;
    if (matches(record)) ++matching;
  }
  const PageRun run = WritePages(cardFile_, matching, matches, symbol, TopicHeaders(title), status);
  // Relies on WritePages returning at least one page, even when matching is 0. With the title as
  // link text, a rerun replaces the link of this topic overview and leaves those of others.
  LinkFromHomeCard(cardFile_, deleted, run.pages.front().id, title);

  OverviewOutcome outcome;
  for (const OverviewCard& page : run.pages) outcome.written.push_back(page.id);
  Finish(cardFile_, outcome, run.recordsScanned, status);
  return outcome;
}

}  // namespace karteo
