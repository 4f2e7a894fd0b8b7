// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/list_import.h"

#include "exchange/csv_import.h"
#include "exchange/import_checks.h"
#include "exchange/text_encoding.h"
#include "exchange/tsv_import.h"
#include "platform/cp1252.h"

namespace karteo {

// Turns the bytes of a list file into new cards. The name tells the kind, and the import then
// decodes, checks and parses the whole text before it touches the card file. Each stage that can
// refuse returns early with its reason in the status, so cards are appended only from a list that
// passed them all.
ImportKind ImportKindOfName(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("/\\");
  // A dot before the last slash belongs to a folder: "lists.csv/words" counts as text cards.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return ImportKind::kTextCards;
  }
  const std::string extension = LowerAscii(path.substr(dot));
  if (extension == ".apkg" || extension == ".colpkg") return ImportKind::kAnki;
  if (extension == ".csv") return ImportKind::kCsv;
  if (extension == ".tsv" || extension == ".tab") return ImportKind::kTabSeparated;
  return ImportKind::kTextCards;
}

ListImportOutcome ImportListFile(CardFile& cardFile, std::string_view bytes, ImportKind kind,
                                 const ListImportOptions& options, Dialogs& dialogs, Random& random,
                                 const Clock& clock) {
  ListImportOutcome outcome;
  const DecodedText decoded = DecodeImportText(bytes);
  if (!decoded.text) {
    outcome.status = decoded.refusal;
    return outcome;
  }
  // The mark has to go before the control character check, which refuses byte 26. The result is a
  // view, so `decoded` must live until parsing is done.
  const std::string_view text = WithoutEndOfFileMark(*decoded.text);
  if (std::optional<std::string> fault = ControlCharacterFault(text)) {
    outcome.status = std::move(*fault);
    return outcome;
  }
  ReadCards read = kind == ImportKind::kCsv ? ReadCsvCards(text, options.delimiter, options.header)
                                            : ReadTabSeparatedCards(text, options.header);
  // Moved out before the refusal is looked at, so a refused outcome still reports its skipped
  // lines.
  outcome.report.skipped = std::move(read.skipped);
  if (read.refusal) {
    outcome.status = *read.refusal;
    return outcome;
  }
  if (const std::optional<std::string> fault = CardNumbersFault(cardFile, read.cards.size())) {
    outcome.status = *fault;
    return outcome;
  }
  outcome.report.cardsAdded = static_cast<int>(read.cards.size());
  outcome.status = outcome.report.Status();
  // With no cards the status already holds the refusal, and `imported` stays false.
  if (read.cards.empty()) return outcome;
  AppendImportedCards(cardFile, read.cards, dialogs, random, clock);
  outcome.imported = true;
  return outcome;
}

}  // namespace karteo
