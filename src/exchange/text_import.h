// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// The choices of a text card import.
struct TextImportOptions {
  char frontBackSeparator = '\xA4';
  char cardSeparator = '|';
  int topic = 0;      // 0 ... 19
  bool swap = false;  // the part before the front/back separator becomes the back
};

// The refusal of options that cannot import (UTF-8), or nothing when they can: a topic
// outside 0 ... 19, or one byte for both separators, which no file could separate.
std::optional<std::string> TextImportOptionsFault(const TextImportOptions& options);

// What the check pass found: the separators must alternate, front/back separator first.
struct TextCardCheck {
  bool passed = false;
  int cards = 0;       // cards counted up to the stop or the end
  std::string status;  // "%d Karten gecheckt" or the stop, UTF-8
};

TextCardCheck CheckTextCards(std::string_view text, char frontBackSeparator, char cardSeparator);

// What an import did.
struct TextImportOutcome {
  bool imported = false;  // false: refused, the card file is unchanged
  int cardsImported = 0;
  std::string status;  // UTF-8
};

// Appends the cards of a text card file (format A, read in text mode) to the card file in
// memory: checks the whole text first and imports nothing when it holds a NUL or byte 26
// (a DOS end-of-file mark at its end aside), the separators are out of order, a side is
// longer than the card table holds or the new card numbers would reach the link index's end
// mark. Each complete card becomes a new unworked card numbered on
// from the highest card number, with the retention times 60, 120, 180 ... seconds in import
// order; a front without its back at the end is left out. Then rebuilds both indexes, scans
// the card table and marks the card file changed.
TextImportOutcome ImportTextCards(CardFile& cardFile, std::string_view text,
                                  const TextImportOptions& options, Dialogs& dialogs,
                                  Random& random, const Clock& clock);

}  // namespace karteo
