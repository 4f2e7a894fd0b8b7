// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "exchange/imported_cards.h"

namespace karteo {

// What an Anki package import did.
struct AnkiImportOutcome {
  bool imported = false;    // false: refused, the card file and its folders are unchanged
  bool unreadable = false;  // the file could not be read at all (no refusal of its content)
  ImportReport report;
  std::string status;  // UTF-8: the status line or the refusal
};

// Appends the cards of an Anki package (.apkg, .colpkg: a zip holding collection.anki21b,
// collection.anki21 or collection.anki2 and the media files): each card of a note becomes a
// card with the note type's front and back fields mapped to card markup, its deck as topic,
// and its review log as learning history (the newest 64 reviews; "again" is not known).
// A cloze card shows "[...]" for its deletions on the front and the full text on the back.
// Pictures and sounds the cards show are copied into the card file's folders Picture and
// Sound with lower-case names; missing ones are named in the report. A character that
// Windows-1252 cannot hold refuses the whole package.
AnkiImportOutcome ImportAnkiPackage(CardFile& cardFile, const std::string& packagePath,
                                    Dialogs& dialogs, Random& random, const Clock& clock);

}  // namespace karteo
