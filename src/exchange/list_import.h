// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "exchange/imported_cards.h"

namespace karteo {

// The kinds of file an import takes: the program's own text cards and table, and the lists
// and packages of other programs.
enum class ImportKind { kTextCards, kTable, kTabSeparated, kCsv, kAnki };

// The kind a file's name tells: .apkg and .colpkg an Anki package, .csv CSV, .tsv and .tab a
// tab-separated list, anything else text cards.
ImportKind ImportKindOfName(std::string_view path);

struct ListImportOptions {
  char delimiter = 0;   // CSV: ',' or ';', 0 to detect it
  bool header = false;  // the first line names the columns
};

// What an import of a list did.
struct ListImportOutcome {
  bool imported = false;  // false: refused, the card file is unchanged
  ImportReport report;
  std::string status;  // UTF-8: the status line or the refusal
};

// Appends the cards of a tab-separated or CSV list (the file's bytes in any encoding that
// DecodeImportText reads) as new unworked cards, their topics marked on the front. A DOS
// end-of-file mark at the very end is dropped. Refused, with nothing imported: a character or
// a side the card file cannot hold (NUL and byte 26 by their line), no card, card numbers
// that would run out.
ListImportOutcome ImportListFile(CardFile& cardFile, std::string_view bytes, ImportKind kind,
                                 const ListImportOptions& options, Dialogs& dialogs, Random& random,
                                 const Clock& clock);

}  // namespace karteo
