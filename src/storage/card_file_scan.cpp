// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_scan.h"

#include "storage/card_schema.h"
#include "storage/numeric_field.h"

namespace karteo {
namespace {

// More cards than this being relearned switch new cards off for learning.
constexpr long kRelearningLimit = 50;

// Looks at the first three characters at most: "wf" and "wwf" count, while "www", "fwf" and "wwwf"
// do not. The size checks keep a row of one or no character from being read past its end.
bool IsBeingRelearned(std::string_view yesNoRow) {
  return yesNoRow.size() >= 2 && yesNoRow[0] == 'w' &&
         (yesNoRow[1] == 'f' || (yesNoRow.size() >= 3 && yesNoRow[2] == 'f'));
}

}  // namespace

CardTableScan ScanCardTable(CardFile& cardFile, Progress& progress, Random& random,
                            const Clock& clock) {
  random.Seed(clock.Now());
  TTbo2& cards = cardFile.cards;
  const int n = cards.RecordCount();
  progress.SetCaption("Intern");
  progress.SetStep("Datenorganisation", colours::kBlue);
  progress.SetStatus("In Speichertabelle");
  progress.SetRange(1, n - 1);
  long counter = 2;

  CardTableScan scan;
  // Two sentinels alone give a count of 2, so a table without cards skips the pass and both
  // results stay 0.
  if (n >= 3) {
    const int idColumn = cards.FieldIndex(card_column::kId);
    const int yesNoColumn = cards.FieldIndex(card_column::kYesNoRow);
    cards.GoTo(1);
    while (cards.Next()) {
      progress.SetPosition(counter);
      ++counter;
      const std::string_view id = cards.FieldViewByIndex(idColumn);
      // Stops before the end sentinel's ID can enter the maximum.
      if (IsEndSentinelId(id)) break;
      const long value = static_cast<long>(NumericValue(id));
      if (value > scan.highestCardId) scan.highestCardId = value;
      if (IsBeingRelearned(cards.FieldViewByIndex(yesNoColumn))) ++scan.relearningCount;
    }
  }
  progress.Close();

  // Both values are overwritten even when there are no cards, so nothing from a card file open
  // before remains. At 50 relearned cards the option is off, at 51 it is on.
  cardFile.highestCardId = scan.highestCardId;
  cardFile.options.noNewCards = scan.relearningCount > kRelearningLimit;
  return scan;
}

}  // namespace karteo
