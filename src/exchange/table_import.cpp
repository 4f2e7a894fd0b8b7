// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/table_import.h"

#include "cards/card_id.h"
#include "exchange/exchange_files.h"
#include "exchange/import_checks.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

// Converts a delimited table into the text of a card table file and puts that text in place of the
// file on disk. ConvertTableText builds the result in memory, checks each record right after
// writing it, and hands over the text only when no line was refused. ImportCardTable relies on
// that: a missing text ends it before the disk is touched. The start and end records framing the
// cards hold an id and otherwise empty fields, hence one separator fewer than there are columns.
void AppendSentinelLine(std::string& out, std::string_view id) {
  out += id;
  out.append(kCardTableColumns.size() - 1, kCardFileSeparator);
}

}  // namespace

std::string TableImportQuestion() {
  // The literal is split because the b of the next word would be read as a further hex digit of
  // the escape.
  return "\nVorhandene Datenbank \nmit Import \xC3\xBC"
         "berschreiben?";
}

std::string TableImportNote() {
  return "Aktivieren des Importes durch\nNeuladen der Kartei \xC3\xBC"
         "ber\nMen\xC3\xBC oder Schnellauswahl.\n\nDort Abfrage nach Datei speichern\nbitte mit "
         "nein beantworten.";
}

CardTableText ConvertTableText(std::string_view table, char fieldSeparator, char quoteReplacement) {
  CardTableText result;
  table = WithoutEndOfFileMark(table);
  if (std::optional<std::string> fault = ControlCharacterFault(table)) {
    result.status = std::move(*fault);
    return result;
  }
  std::string out;
  out.reserve(table.size() + 256);
  for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
    if (i > 0) out += kCardFileSeparator;
    out += kCardTableColumns[i];
  }
  out += '\n';
  AppendSentinelLine(out, kStartSentinelId);
  out += '\n';
  int lineNumber = 0;
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = table.find('\n', start);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view line = table.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    // An empty line is no card; the reader drops carriage returns.
    if (line.find_first_not_of('\r') == std::string_view::npos) continue;
    const std::size_t recordStart = out.size();
    for (const char c : line) {
      if (c == fieldSeparator) {
        out += kCardFileSeparator;
      } else if (c == '"') {
        continue;
      } else if (c == quoteReplacement) {
        out += '"';
      } else {
        out += c;
      }
    }
    const RecordShape shape = ShapeOfRecord(std::string_view(out).substr(recordStart));
    if (shape.escapeAtFieldEnd || shape.fields != kCardTableColumns.size()) {
      result.status = "Formatfehler in Zeile " + std::to_string(lineNumber);
      return result;
    }
    // Counted before the next two checks, so the overlong message names the card at fault and a
    // refusal can leave a count above zero.
    ++result.lines;
    if (shape.longestValue > kLongestFieldValue) {
      result.status = OverlongValueStatus(result.lines);
      return result;
    }
    if (!CardNumberFits(ParseCardId(shape.id).Value())) {
      result.status = CardNumberTooHighStatus(lineNumber);
      return result;
    }
    // A last line without its line feed still ends before the end record.
    out += '\n';
  }
  AppendSentinelLine(out, kEndSentinelId);
  result.text = std::move(out);
  result.status = std::to_string(result.lines) + " Karten importiert";
  return result;
}

TableImportOutcome ImportCardTable(CardFile& cardFile, std::string_view table, char fieldSeparator,
                                   char quoteReplacement, const ReplaceFaults& faults) {
  TableImportOutcome outcome;
  const CardTableText converted = ConvertTableText(table, fieldSeparator, quoteReplacement);
  outcome.lines = converted.lines;
  outcome.status = converted.status;
  if (!converted.text) {
    outcome.refused = true;
    return outcome;
  }
  if (std::optional<std::string> failure =
          ReplaceCardTableFile(cardFile.cardTablePath, *converted.text, faults)) {
    // refused stays false here, which tells a failed write from a refused table.
    outcome.status = std::move(*failure);
    return outcome;
  }
  outcome.written = true;
  cardFile.changed = true;
  return outcome;
}

}  // namespace karteo
