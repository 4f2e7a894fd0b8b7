// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/imported_cards.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cards/plain_text.h"
#include "exchange/import_checks.h"
#include "learning/history.h"
#include "learning/prediction.h"
#include "storage/card_file_scan.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

namespace karteo {
namespace {

// Topic names stand in the topic list with at most this many characters.
constexpr std::size_t kLongestTopicName = 100;

// Turns cards read from other programs' files into records of the card table. TakeListFields
// collects the fields of a list line in ReadCards, noting unusable lines as skipped and unstorable
// text as a refusal. AppendImportedCards does not repeat the checks, so UnstorableSideFault and
// CardNumbersFault have to pass before it is called. It then writes the records and rebuilds the
// indexes, while ImportReport words the result for the user.
std::string Formatted(const char* format, long long value) {
  char buffer[32];
  // A long long takes at most 20 characters with its sign, so the 32 bytes suffice for the two
  // formats used here.
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// A side of nothing but spaces and line feeds is replaced by kEmptySide. Otherwise the result is a
// view of the argument, which must outlive it.
std::string_view SideOrEmpty(std::string_view side) {
  for (const char c : side) {
    if (c != ' ' && c != '\n') return side;
  }
  return kEmptySide;
}

// The statistics fields of a new card in card table order from Score on.
struct Statistics {
  std::string score;
  std::string timeLearned;
  std::string yesNoRow;
  std::string timeRow;
};

// A card without a history gets a score that rises by 60 with its place: order 1 gives
// "000000060", order 2 gives "000000120". With a history, order is ignored and the score comes
// from the predicted retention, or from 0 when the first answer is not 'w'.
Statistics StatisticsOf(const ImportedCard& card, long long order) {
  if (!card.history) {
    return {Formatted("%09lld", 60 * order), "0", UnworkedYesNoRow(), UnworkedTimeRow()};
  }
  const ImportedHistory& history = *card.history;
  const long long retention =
      history.answers[0] == 'w'
          ? KnownRetention(PredictRetention(history.times, history.answers).combined)
          : 0;
  return {FormatScore(retention), Formatted("%lld", history.secondsLearned),
          FormatYesNoRow(history.answers), FormatTimeRow(history.times, kHistoryLength)};
}

}  // namespace

std::string ImportReport::Status() const {
  if (cardsAdded == 0) return NoCardFoundRefusal();
  return std::to_string(cardsAdded) + " Karten importiert";
}

// Starts with the status and adds a line for each count above zero. Three cards, one of them with
// a history, give "3 Karten importiert" and below it "1 Karte mit Lernstatistik übernommen".
std::string ImportReport::Summary() const {
  // The counts of a report read as sentences: one card, two cards.
  const auto count = [](std::size_t n, const char* one, const char* many) {
    return "\n" + std::to_string(n) + " " + (n == 1 ? one : many);
  };
  std::string summary = Status();
  if (histories > 0) {
    summary += count(static_cast<std::size_t>(histories), "Karte mit Lernstatistik übernommen",
                     "Karten mit Lernstatistik übernommen");
  }
  if (mediaCopied > 0) {
    summary += count(static_cast<std::size_t>(mediaCopied), "Mediendatei kopiert",
                     "Mediendateien kopiert");
  }
  if (!mediaMissing.empty()) {
    summary += count(mediaMissing.size(), "Mediendatei fehlt:", "Mediendateien fehlen:");
    for (const std::string& name : mediaMissing) summary += "\n  " + name;
  }
  if (!skipped.empty()) {
    summary += count(skipped.size(), "Zeile übersprungen:", "Zeilen übersprungen:");
    for (const std::string& line : skipped) summary += "\n  " + line;
  }
  return summary;
}

// A line without a separator or with two blank sides is skipped and the import can go on; text the
// table cannot hold sets read.refusal instead. Neither adds a card.
void TakeListFields(ReadCards& read, std::vector<std::string>& fields, long line) {
  const std::string place = "Zeile " + std::to_string(line);
  if (fields.size() < 2) {
    read.skipped.push_back(place + ": kein Trennzeichen");
    return;
  }
  if (SideOrEmpty(fields[0]) == kEmptySide && SideOrEmpty(fields[1]) == kEmptySide) {
    read.skipped.push_back(place + ": Vorder- und Rückseite leer");
    return;
  }
  // The number this card would get among those taken. Skipped lines do not count, so it can be
  // lower than the line number.
  const int card = static_cast<int>(read.cards.size()) + 1;
  // Front, back and topic are tested before any of them is moved; further fields are ignored.
  for (std::size_t i = 0; i < fields.size() && i < 3; ++i) {
    if (std::optional<std::string> fault = UnstorableSideFault(fields[i], card)) {
      read.refusal = std::move(fault);
      return;
    }
  }
  read.cards.push_back({std::move(fields[0]),
                        std::move(fields[1]),
                        fields.size() > 2 ? std::move(fields[2]) : std::string(),
                        {}});
}

std::string NoCardFoundRefusal() { return "Keine Karte gefunden: Trennzeichen?"; }

std::optional<std::string> UnstorableSideFault(std::string_view side, int card) {
  // The explicit length keeps the leading NUL from ending the search set.
  if (side.find_first_of(std::string_view("\0\x1A", 2)) != std::string_view::npos) {
    return "Steuerzeichen auf Karte " + std::to_string(card);
  }
  // The limit applies to bytes, and a side of exactly kLongestFieldValue bytes still passes.
  if (side.size() > kLongestFieldValue) return OverlongValueStatus(card);
  return std::nullopt;
}

// Tests the last number the import would give: with 100 as the highest number and 5 new cards, 105
// has to fit.
std::optional<std::string> CardNumbersFault(const CardFile& cardFile, std::size_t cards) {
  if (CardNumberFits(cardFile.highestCardId + static_cast<long>(cards))) return std::nullopt;
  return CardNumbersExhaustedStatus();
}

// Puts the topic mark before the front, with the name cut after 100 bytes. The topic A"B becomes
// <topic="A'B">. A front that already has markup follows unchanged; in a plain one the line feeds
// become <br>, since the mark makes the whole text markup.
std::string WithTopicMark(std::string_view front, std::string_view topic) {
  std::string name;
  // A quote or an angle bracket would end the mark early.
  for (const char c : topic.substr(0, kLongestTopicName)) {
    name += c == '"' || c == '<' || c == '>' ? '\'' : c;
  }
  std::string marked = "<topic=\"" + name + "\">";
  if (HasMarkup(front)) {
    marked += front;
    return marked;
  }
  for (const char c : front) {
    if (c == '\n') {
      marked += "<br>";
    } else {
      marked += c;
    }
  }
  return marked;
}

void AppendImportedCards(CardFile& cardFile, const std::vector<ImportedCard>& cards,
                         Dialogs& dialogs, Random& random, const Clock& clock) {
  // Returning here keeps the end record in place and leaves the card file unmarked.
  if (cards.empty()) return;
  TTbo2& table = cardFile.cards;
  // The new cards take the end record's place; a new end record follows them.
  if (table.Last() && IsEndSentinelId(table.FieldView(card_column::kId))) table.DeleteRecord();
  // Where each card table column stands in this table, which loads them in any order.
  const int columns = table.FieldCount();
  // Maps each entry of kCardTableColumns to its field index in this table. The indexes count from
  // 1, and a smaller value means the column has no place to be filled.
  std::array<int, kCardTableColumns.size()> column{};
  for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
    column[i] = table.FieldIndex(kCardTableColumns[i]);
  }
  std::size_t valueBytes = 0;
  for (const ImportedCard& card : cards) valueBytes += card.front.size() + card.back.size() + 400;
  // Reserves room for all records at once; the sum of both sides plus 400 bytes per card is an
  // estimate, not a limit.
  table.ReserveAppendedRecords(static_cast<int>(cards.size()), valueBytes);
  // One vector of views serves all records. What the views point to, such as idText, marked and
  // statistics, lives until the end of the loop pass, after AppendRecord.
  std::vector<std::string_view> values(static_cast<std::size_t>(columns));
  long id = cardFile.highestCardId;
  long long order = 0;
  for (const ImportedCard& card : cards) {
    // Numbers continue after the highest one in use: if that is 120, the first new card gets 121.
    const std::string idText = FormatCardId(++id);
    std::string marked;
    if (!card.topic.empty()) marked = WithTopicMark(card.front, card.topic);
    const std::string_view front = card.topic.empty() ? SideOrEmpty(card.front) : marked;
    const std::string_view back = SideOrEmpty(card.back);
    // The counter moves on just for cards without a history, so their scores rise without gaps
    // even when both sorts are mixed.
    const Statistics statistics = StatisticsOf(card, card.history ? 0 : ++order);
    const std::array<std::string_view, kCardTableColumns.size()> fields = {idText,
                                                                           kUnworkedTopic,
                                                                           front,
                                                                           back,
                                                                           statistics.score,
                                                                           statistics.timeLearned,
                                                                           statistics.yesNoRow,
                                                                           statistics.timeRow};
    // Clears the views of the previous card, which would otherwise dangle in columns that no field
    // fills.
    std::fill(values.begin(), values.end(), std::string_view());
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (column[i] >= 1) values[static_cast<std::size_t>(column[i] - 1)] = fields[i];
    }
    table.AppendRecord(values);
  }
  // The end record must follow the last new card before the indexes are built and the table is
  // scanned, because these work on the finished table.
  AppendSentinelRecord(table, kEndSentinelId);
  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
  ScanCardTable(cardFile, dialogs.ProgressWindow(), random, clock);
  cardFile.changed = true;
}

}  // namespace karteo
