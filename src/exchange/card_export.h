// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "storage/ttbo2.h"

namespace karteo {

// What an export produced: the bytes of the file (in text mode: each line feed as CR LF),
// the cards written, and the status line. An export that met a separator inside a
// card stops there: the cards before it are in the text, and the status names the card.
struct ExportOutcome {
  std::string fileBytes;
  int cardsWritten = 0;
  bool stopped = false;
  std::string status;  // UTF-8
};

// Format A, text cards of the VTrain type: per card the front, the front/back separator, a
// line feed, the back, the card separator, a line feed; backslashes written twice. Stops at
// the first card whose front or back holds either separator.
ExportOutcome ExportTextCards(const TTbo2& cards, char frontBackSeparator, char cardSeparator);

// Format B, a table text: one line per card with the eight fields apart by the field
// separator; in the front and back a backslash written twice, a line feed as backslash + "n"
// and a double quote as the quote replacement. Stops at the first card whose front or back
// holds the field separator.
ExportOutcome ExportCardTable(const TTbo2& cards, char fieldSeparator, char quoteReplacement);

// A tab-separated list in UTF-8 for other programs: per card the front, a tab, the back and
// CR LF; line breaks inside a side as "<br>", a tab inside a side as a blank. With
// `stripMarkup` every tag but the line breaks goes. Never stops.
ExportOutcome ExportTabSeparated(const TTbo2& cards, bool stripMarkup);

}  // namespace karteo
