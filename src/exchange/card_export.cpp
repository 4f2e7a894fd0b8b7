#include "exchange/card_export.h"

#include <cstdio>
#include <string_view>

#include "platform/cp1252.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

// Calls visit(record) for each card of the export range: from the record after the head
// record up to, not including, the first record whose ID begins with "#". Stops when visit
// returns false.
template <typename Visit>
void ForEachExportedCard(const TTbo2& cards, Visit visit) {
  const int idColumn = cards.FieldIndex(card_column::kId);
  for (int record = 2; record <= cards.RecordCount(); ++record) {
    if (IsEndSentinelId(cards.ValueAt(idColumn, record))) return;
    if (!visit(record)) return;
  }
}

std::string CountStatus(int count) { return std::to_string(count) + " Karten exportiert"; }

std::string StopStatus(const char* format, char separator, int count) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, format,
                Cp1252ToUtf8(std::string_view(&separator, 1)).c_str(), count);
  return buffer;
}

// Appends the text with each byte of `special` replaced by what `replace` appends for it;
// the runs between them are copied whole.
template <typename Replace>
void AppendReplacing(std::string& out, std::string_view text, const char* special,
                     Replace replace) {
  std::size_t from = 0;
  for (std::size_t at = text.find_first_of(special); at != std::string_view::npos;
       at = text.find_first_of(special, from)) {
    out.append(text.substr(from, at - from));
    replace(text[at]);
    from = at + 1;
  }
  out.append(text.substr(from));
}

void AppendWithDoubledBackslashes(std::string& out, std::string_view text) {
  AppendReplacing(out, text, "\\", [&out](char) { out += "\\\\"; });
}

void AppendTableSide(std::string& out, std::string_view text, char quoteReplacement) {
  AppendReplacing(out, text, "\\\n\"", [&out, quoteReplacement](char c) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += quoteReplacement;
    }
  });
}

bool Holds(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

}  // namespace

ExportOutcome ExportTextCards(const TTbo2& cards, char frontBackSeparator, char cardSeparator) {
  ExportOutcome outcome;
  const int front = cards.FieldIndex(card_column::kQuestion);
  const int back = cards.FieldIndex(card_column::kAnswer);
  ForEachExportedCard(cards, [&](int record) {
    const std::string_view question = cards.ValueAt(front, record);
    const std::string_view answer = cards.ValueAt(back, record);
    for (const char separator : {frontBackSeparator, cardSeparator}) {
      if (Holds(question, separator) || Holds(answer, separator)) {
        outcome.stopped = true;
        outcome.status = StopStatus("Illegales Trennzeichen %s auf Karte Nr. %d", separator,
                                    outcome.cardsWritten);
        return false;
      }
    }
    AppendWithDoubledBackslashes(outcome.text, question);
    outcome.text += frontBackSeparator;
    outcome.text += '\n';
    AppendWithDoubledBackslashes(outcome.text, answer);
    outcome.text += cardSeparator;
    outcome.text += '\n';
    ++outcome.cardsWritten;
    return true;
  });
  if (!outcome.stopped) outcome.status = CountStatus(outcome.cardsWritten);
  return outcome;
}

ExportOutcome ExportCardTable(const TTbo2& cards, char fieldSeparator, char quoteReplacement) {
  ExportOutcome outcome;
  int columns[kCardTableColumns.size()];
  for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
    columns[i] = cards.FieldIndex(kCardTableColumns[i]);
  }
  const int front = cards.FieldIndex(card_column::kQuestion);
  const int back = cards.FieldIndex(card_column::kAnswer);
  ForEachExportedCard(cards, [&](int record) {
    if (Holds(cards.ValueAt(front, record), fieldSeparator) ||
        Holds(cards.ValueAt(back, record), fieldSeparator)) {
      outcome.stopped = true;
      outcome.status = StopStatus("Ungeeignetes Trennzeichen %s auf Karte, Zeile %d",
                                  fieldSeparator, outcome.cardsWritten);
      return false;
    }
    for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
      if (i > 0) outcome.text += fieldSeparator;
      const std::string_view value = cards.ValueAt(columns[i], record);
      if (columns[i] == front || columns[i] == back) {
        AppendTableSide(outcome.text, value, quoteReplacement);
      } else {
        outcome.text += value;
      }
    }
    outcome.text += '\n';
    ++outcome.cardsWritten;
    return true;
  });
  if (!outcome.stopped) outcome.status = CountStatus(outcome.cardsWritten);
  return outcome;
}

}  // namespace karteo
