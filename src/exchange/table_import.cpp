// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/table_import.h"

#include <algorithm>

#include "exchange/exchange_files.h"
#include "exchange/text_import.h"
#include "storage/card_file_save.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

void AppendSentinelLine(std::string& out, std::string_view id) {
  out += id;
  out.append(kCardTableColumns.size() - 1, kCardFileSeparator);
}

}  // namespace

std::string TableImportQuestion() {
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
  if (LooksBinary(table)) {
    result.status = NotTextStatus();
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
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = table.find('\n', start);
    if (end == std::string_view::npos) end = table.size();
    const std::string_view line = table.substr(start, end - start);
    start = end + 1;
    ++result.lines;
    // A line of other than eight fields would shift every field after it in the card table.
    if (std::count(line.begin(), line.end(), fieldSeparator) !=
        static_cast<long>(kCardTableColumns.size() - 1)) {
      result.status = "Formatfehler in Zeile " + std::to_string(result.lines);
      return result;
    }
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
  const std::string& path = cardFile.cardTablePath;
  if (FileExists(path) && !CopyFileSafely(path, BackupPathOf(path))) {
    outcome.status = "Sicherungskopie " + BackupPathOf(path) + " nicht geschrieben";
    return outcome;
  }
  if (!WriteFileSafely(path, ToTextMode(*converted.text), faults)) {
    outcome.status = "Karteidatei " + path + " nicht geschrieben";
    return outcome;
  }
  outcome.written = true;
  cardFile.changed = true;
  return outcome;
}

}  // namespace karteo
