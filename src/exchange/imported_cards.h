// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/history_rows.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// A learning history brought along from another program: presentations newest first.
struct ImportedHistory {
  TimeRow times{};
  AnswerRow answers{};
  long long secondsLearned = 0;
};

// One card read from a file of another kind, sides in Windows-1252 card markup.
struct ImportedCard {
  std::string front;
  std::string back;
  std::string topic;  // a topic name ("" for none), marked on the front
  std::optional<ImportedHistory> history;
};

// What an import of another kind read and did, for the learner to see.
struct ImportReport {
  int cardsAdded = 0;
  std::vector<std::string> skipped;  // "Zeile 3: ..." per line left out, UTF-8
  int mediaCopied = 0;
  std::vector<std::string> mediaMissing;  // file names, UTF-8
  int histories = 0;                      // cards that came with a learning history

  // The status line: "12 Karten importiert", or the refusal of a file without a card.
  std::string Status() const;
  // Every line the learner should read: the status, the skipped lines, the media.
  std::string Summary() const;
};

// The cards of a file of another kind as read, before they enter the card file: the lines
// left out with their reasons, or the refusal of the whole file (UTF-8).
struct ReadCards {
  std::vector<ImportedCard> cards;
  std::vector<std::string> skipped;
  std::optional<std::string> refusal;
};

// Takes one line (or record) of a list: front, back and an optional topic. A line with one
// field, or with both sides empty, is noted in `read.skipped` instead; a side that the card
// table cannot hold refuses the file. The fields taken are moved out.
void TakeListFields(ReadCards& read, std::vector<std::string>& fields, long line);

// The refusal of a file in which no card was found (UTF-8).
std::string NoCardFoundRefusal();

// The refusal (UTF-8) of a side of the card (from 1) that the card table cannot hold, or
// nothing: a NUL byte, a Ctrl-Z (byte 26, which ends a table file) or more bytes than a field
// may have.
std::optional<std::string> UnstorableSideFault(std::string_view side, int card);

// The refusal (UTF-8) of an import whose cards would take card numbers up to the link index's
// end mark 999999, or nothing.
std::optional<std::string> CardNumbersFault(const CardFile& cardFile, std::size_t cards);

// The front with the mark of the named topic before it. A plain front becomes hypertext by
// the mark, so its line feeds become "<br>" to keep its lines.
std::string WithTopicMark(std::string_view front, std::string_view topic);

// Appends the cards before the end record, numbered on from the highest card number. A card
// without a history is unworked with the retention times 60, 120, 180 ... seconds in import
// order, as a text import makes them; one with a history gets its rows and the retention
// time predicted from them. An empty side becomes "-". Then rebuilds both indexes, scans the
// card table and marks the card file changed. Nothing happens without cards.
void AppendImportedCards(CardFile& cardFile, const std::vector<ImportedCard>& cards,
                         Dialogs& dialogs, Random& random, const Clock& clock);

}  // namespace karteo
