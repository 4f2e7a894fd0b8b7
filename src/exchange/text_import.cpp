#include "exchange/text_import.h"

#include <cstdio>
#include <vector>

#include "exchange/exchange_files.h"
#include "exchange/separator_codes.h"
#include "storage/card_file_scan.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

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
// begin the next field.
std::vector<TextCard> CollectCards(std::string_view text, const TextImportOptions& options) {
  std::vector<TextCard> cards;
  std::string field;
  std::string first;
  for (const char c : text) {
    if ((c == '\n' || c == '\r') && field.size() < 2) continue;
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

std::string NotTextStatus() { return "Die Importdatei ist keine Textdatei"; }

TextCardCheck CheckTextCards(std::string_view text, char frontBackSeparator, char cardSeparator) {
  TextCardCheck check;
  char lastSeen = cardSeparator;
  for (const char c : text) {
    if (c == frontBackSeparator) {
      if (lastSeen != cardSeparator) {
        check.status = WrongSeparators(check.cards);
        return check;
      }
      lastSeen = c;
    } else if (c == cardSeparator) {
      ++check.cards;
      if (lastSeen != frontBackSeparator) {
        check.status = WrongSeparators(check.cards);
        return check;
      }
      lastSeen = c;
    }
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
  if (LooksBinary(text)) {
    outcome.status = NotTextStatus();
    return outcome;
  }
  const TextCardCheck check =
      CheckTextCards(text, options.frontBackSeparator, options.cardSeparator);
  if (!check.passed) {
    outcome.status = check.status;
    return outcome;
  }
  const std::vector<TextCard> cards = CollectCards(text, options);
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
