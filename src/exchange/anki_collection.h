// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/imported_cards.h"

namespace karteo {

// What a card of an Anki collection brings along (texts in UTF-8, as Anki stores them).
struct AnkiCard {
  long long id = 0;
  int templateNumber = 0;  // 0-based: which template of the note type made the card
  std::vector<std::string> fields;
  std::string deck;  // "" for the default deck
  bool cloze = false;
  int frontField = 0;
  int backField = 1;
};

// The cards of a collection with their learning histories from the review log.
struct AnkiCollection {
  std::vector<AnkiCard> cards;
  std::map<long long, ImportedHistory> histories;  // by card ID
};

// Reads an Anki collection (the SQLite database of a package, held in memory) of either
// schema: the older one with note types and decks as JSON in the table col, or the newer one
// with the tables notetypes, fields and decks. Nothing, with the reason in `fault`, when the
// bytes are no such database.
std::optional<AnkiCollection> ReadAnkiCollection(std::string database, std::string& fault);

// The media list of a package (its entry "media"): for each zip entry the name the notes
// use. The older form is a JSON object {"0": "haus.jpg", ...}; the newer one a protobuf list
// whose n-th entry is zip entry n (already decompressed).
std::map<std::string, std::string> ReadAnkiMediaList(std::string_view list);

}  // namespace karteo
