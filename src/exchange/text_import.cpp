// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/text_import.h"

#include <cstdio>
#include <vector>

#include "exchange/import_checks.h"
#include "exchange/separator_codes.h"
#include "storage/card_file_scan.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "storage/table_scan.h"

namespace karteo {
namespace {

std::string WrongSeparators(int card) {
  return "Falsche(s) Trennzeichen in Karte " + std::to_string(card);
}

struct TextCard {
  std::string front;
  std::string back;
};

// The complete cards of a checked text. A line break is dropped while a field holds fewer
// than two characters, so the line feed that format A writes after each separator does not
// begin the next field; a line break that is itself a separator always separates, as the
// check pass counted it.
std::vector<TextCard> CollectCards(std::string_view text, const TextImportOptions& options) {
  std::vector<TextCard> cards;
  std::string field;
  std::string first;
  for (const char c : text) {
    const bool separator = c == options.frontBackSeparator || c == options.cardSeparator;
    if (!separator && (c == '\n' || c == '\r') && field.size() < 2) continue;
    if (c == options.frontBackSeparator) {
      first = field.empty() ? std::string(kEmptySide) : field;
      field.clear();
    } else if (c == options.cardSeparator) {
      std::string second = field.empty() ? std::string(kEmptySide) : field;
      field.clear();
      if (options.swap) {
        cards.push_back({std::move(second), std::move(first)});
      } else {
        cards.push_back({std::move(first), std::move(second)});
      }
    } else {
      field += c;
    }
  }
  return cards;
}

// The first card (from 1) with a side longer than the card table holds; 0 when none.
int FirstOverlongCard(const std::vector<TextCard>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].front.size() > kLongestFieldValue || cards[i].back.size() > kLongestFieldValue) {
      return static_cast<int>(i + 1);
    }
  }
  return 0;
}

// The format must take exactly one long; a result beyond 31 characters would be cut off.
std::string Formatted(const char* format, long value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::optional<std::string> TextImportOptionsFault(const TextImportOptions& options) {
  if (options.topic < 0 || options.topic > 19) return "Eingabe fehlt - Zahl von 0 - 19";
  return SeparatorCollision(options.frontBackSeparator, options.cardSeparator);
}

TextCardCheck CheckTextCards(std::string_view text, char frontBackSeparator, char cardSeparator) {
  TextCardCheck check;
  // Starting as if a card had just ended makes the front/back separator the only one accepted
  // first.
  char lastSeen = cardSeparator;
  // False when the separator is out of order: the check stops there.
  auto take = [&](char c) {
    if (c == frontBackSeparator) {
      if (lastSeen != cardSeparator) return false;
    } else {
      // Counted before the order test, so the refusal names the card being closed: "a;b|c|" stops
      // at the second "|" with card 2.
      ++check.cards;
      if (lastSeen != frontBackSeparator) return false;
    }
    lastSeen = c;
    return true;
  };
  // Only the separators matter: the bytes between them are passed over 64 at a time.
  const SpecialBytes separators(frontBackSeparator, cardSeparator, frontBackSeparator,
                                cardSeparator);
  const char* at = text.data();
  const char* const end = at + text.size();
  bool inOrder = true;
  // A block is read only while 64 whole bytes remain, so the mask never reaches past the end of
  // the text.
  for (; inOrder && end - at >= 64; at += 64) {
    // Each set bit stands for a separator at that offset. The lowest bit is taken first and then
    // cleared, which keeps text order; the test for 0 also matters because __builtin_ctzll is
    // undefined for it.
    for (std::uint64_t found = separators.Mask64(at); inOrder && found != 0; found &= found - 1) {
      inOrder = take(at[__builtin_ctzll(found)]);
    }
  }
  // The last 0 to 63 bytes go one by one through the same order test.
  for (; inOrder && at < end; ++at) {
    if (separators.Is(*at)) inOrder = take(*at);
  }
  if (!inOrder) {
    check.status = WrongSeparators(check.cards);
    return check;
  }
  check.passed = true;
  check.status = std::to_string(check.cards) + " Karten gecheckt";
  return check;
}

TextImportOutcome ImportTextCards(CardFile& cardFile, std::string_view text,
                                  const TextImportOptions& options, Dialogs& dialogs,
                                  Random& random, const Clock& clock) {
  TextImportOutcome outcome;
  if (const std::optional<std::string> fault = TextImportOptionsFault(options)) {
    outcome.status = *fault;
    return outcome;
  }
  text = WithoutEndOfFileMark(text);
  if (std::optional<std::string> fault = ControlCharacterFault(text)) {
    outcome.status = std::move(*fault);
    return outcome;
  }
  const TextCardCheck check =
      CheckTextCards(text, options.frontBackSeparator, options.cardSeparator);
  if (!check.passed) {
    outcome.status = check.status;
    return outcome;
  }
  const std::vector<TextCard> cards = CollectCards(text, options);
  if (const int card = FirstOverlongCard(cards); card > 0) {
    outcome.status = OverlongValueStatus(card);
    return outcome;
  }
  // The last number handed out must stay below the link index's end mark.
  if (!CardNumberFits(cardFile.highestCardId + static_cast<long>(cards.size()))) {
    outcome.status = CardNumbersExhaustedStatus();
    return outcome;
  }
  outcome.imported = true;
  outcome.status = "0 Karten importiert";
  if (cards.empty()) return outcome;

  TTbo2& table = cardFile.cards;
  // The new cards take the end record's place; a new end record follows them.
  if (table.Last() && IsEndSentinelId(table.FieldView(card_column::kId))) table.DeleteRecord();
  const std::string topic = Formatted("%02ld", options.topic);
  long id = cardFile.highestCardId;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const std::string idText = FormatCardId(++id);
    const std::string score = Formatted("%09ld", 60L * static_cast<long>(i + 1));
    table.AppendRecord();
    table.Last();
    table.SetField(card_column::kId, idText);
    table.SetField(card_column::kTopic, topic);
    table.SetField(card_column::kQuestion, cards[i].front);
    table.SetField(card_column::kAnswer, cards[i].back);
    table.SetField(card_column::kScore, score);
    table.SetField(card_column::kTimeLearned, std::string("0"));
    table.SetField(card_column::kYesNoRow, UnworkedYesNoRow());
    table.SetField(card_column::kTimeRow, UnworkedTimeRow());
  }
  AppendSentinelRecord(table, kEndSentinelId);
  outcome.cardsImported = static_cast<int>(cards.size());
  outcome.status = std::to_string(outcome.cardsImported) + " Karten importiert";

  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
  ScanCardTable(cardFile, dialogs.ProgressWindow(), random, clock);
  cardFile.changed = true;
  return outcome;
}

}  // namespace karteo
