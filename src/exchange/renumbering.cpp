// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/renumbering.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <unordered_map>

#include "cards/card_id.h"
#include "platform/settings_report.h"
#include "storage/card_file_settings.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

namespace karteo {
namespace {

constexpr std::string_view kLinkOpeners[] = {"href=\"", "HREF=\""};
constexpr std::size_t kOpenerLength = 6;
constexpr std::size_t kLongestTarget = 20;
constexpr std::size_t kTargetDigitsRead = 7;

// Old card number -> new card number, for the first card that gave up each old number.
using NumberMoves = std::unordered_map<long, long>;

std::size_t NextLinkOpener(std::string_view text, std::size_t from) {
  std::size_t next = std::string_view::npos;
  for (const std::string_view opener : kLinkOpeners) next = std::min(next, text.find(opener, from));
  return next;
}

// The number a link target names: its leading digits among the first seven characters;
// nothing for a target that begins with no digit.
std::optional<long> TargetNumber(std::string_view target) {
  target = target.substr(0, kTargetDigitsRead);
  if (target.empty() || target.front() < '0' || target.front() > '9') return std::nullopt;
  return ParseCardId(target).Value();
}

// The text with every link target moved to its card's new number and the "#" marks removed,
// in one pass: a target rewritten here is never read again, which is what the marks ensure
// when the numbers are moved card by card. Nothing when the text holds no link.
std::optional<std::string> RewrittenLinks(std::string_view text, const NumberMoves& moves) {
  std::size_t opener = NextLinkOpener(text, 0);
  if (opener == std::string_view::npos) return std::nullopt;
  std::string out;
  std::size_t copied = 0;
  while (opener != std::string_view::npos) {
    const std::size_t target = opener + kOpenerLength;
    out.append(text.substr(copied, target - copied));
    copied = target;
    if (target < text.size() && text[target] == '#') {
      copied = target + 1;
    } else if (const std::size_t quote = text.find('"', target);
               quote != std::string_view::npos && quote - target <= kLongestTarget) {
      const std::string_view name = text.substr(target, quote - target);
      const std::optional<long> number = TargetNumber(name);
      if (name.find('#') == std::string_view::npos && number) {
        if (const auto move = moves.find(*number); move != moves.end()) {
          out += FormatCardId(move->second);
          copied = quote;
        }
      }
    }
    opener = NextLinkOpener(text, target);
  }
  out.append(text.substr(copied));
  return out;
}

int CardCountOf(const TTbo2& cards, int idColumn) {
  int count = 0;
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    if (IsEndSentinelId(cards.ValueAt(idColumn, record))) break;
    ++count;
  }
  return count;
}

}  // namespace

long StartNumberOf(const std::string& text) {
  long number = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || number > kCardNumberEnd) break;
    number = number * 10 + (c - '0');
  }
  return number;
}

RenumberOutcome RenumberCards(CardFile& cardFile, long startNumber, Dialogs& dialogs) {
  RenumberOutcome outcome;
  TTbo2& cards = cardFile.cards;
  const int idColumn = cards.FieldIndex(card_column::kId);
  const int count = CardCountOf(cards, idColumn);
  long number = std::max(startNumber - 1, 0L);
  if (number + count >= kCardNumberEnd) {
    outcome.status = "Startnummer zu hoch";
    return outcome;
  }
  outcome.renumbered = true;
  outcome.cards = count;
  NumberMoves moves;
  for (int record = 2; record < 2 + count; ++record) {
    ++number;
    cards.GoTo(record);
    const long old = ParseCardId(cards.FieldView(card_column::kId)).Value();
    if (number == old) continue;
    const std::string newId = FormatCardId(number);
    const std::string_view front = cards.FieldView(card_column::kQuestion);
    const bool index = front.find("<index>") != std::string_view::npos;
    const bool home = front.find("<home>") != std::string_view::npos;
    if ((index && !StoreVisualOverviewCard(cardFile, newId)) ||
        (home && !StoreHomeCard(cardFile, newId))) {
      outcome.settingsError = errno;
    }
    moves.emplace(old, number);
    cards.SetField(card_column::kId, newId);
    ++outcome.cardsRenumbered;
  }
  for (int record = 2; record < 2 + count; ++record) {
    cards.GoTo(record);
    for (const std::string_view side : {card_column::kQuestion, card_column::kAnswer}) {
      if (std::optional<std::string> text = RewrittenLinks(cards.FieldView(side), moves)) {
        if (*text != cards.FieldView(side)) cards.SetField(side, std::move(*text));
      }
    }
  }
  cardFile.highestCardId = number;
  outcome.highestCardId = number;
  if (count > 0) outcome.status = "Nummerierung abgeschlossen";
  if (outcome.settingsError != 0) {
    dialogs.Message(SettingsNotSavedText(cardFile.settingsPath, outcome.settingsError), 40);
  }
  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
  cardFile.changed = true;
  return outcome;
}

}  // namespace karteo
