// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card_id.h"
#include "cards/media_directives.h"
#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// The refusal of a template whose front has no picture tag (UTF-8).
inline constexpr std::string_view kTemplateWithoutPicture =
    "Vorlagekarte ohne Musterbild,\nbitte auf Vollständigkeit prüfen!";

// The folder written before each picture name: the chosen file's directory as a chosen file
// is named in a card (below the card file's or the media directory relative, else the full
// path), up to and including its last separator; "" in the card file's directory itself.
// Paths are Windows-1252 host paths.
std::string PictureFolder(std::string_view chosenPath, const MediaLocations& locations);

// True when a picture reference can stand in a tag: no double quote and no angle bracket.
bool MarkupCanHold(std::string_view reference);

struct PictureCardsOutcome {
  // The template is gone or its front holds no "<img src" / "<img SRC": nothing is changed.
  bool refused = false;
  std::vector<CardId> created;
  // Chosen names that a tag cannot hold; they get no card.
  std::vector<std::string> unusable;
};

// One card per chosen picture (host paths in the dialog's order, all in the first one's
// folder), made from the template card with this ID: the template's front up to its first
// "<img" and from the tag's ">" on, between them the picture reference; back side, topic and
// statistics from the template. The cards go before the end sentinel from the last chosen
// file to the first, each with the next card ID. Then both indexes are rebuilt and the card
// file counts as changed.
PictureCardsOutcome CreatePictureCards(CardFile& cardFile, std::string_view templateId,
                                       std::span<const std::string> chosenPaths,
                                       const MediaLocations& locations, Dialogs& dialogs);

// The message naming chosen files that a tag cannot hold (names in Windows-1252, text UTF-8).
std::string UnusableNamesMessage(const std::vector<std::string>& names);

// "%d Karten erstellt".
std::string PictureCardsStatus(const PictureCardsOutcome& outcome);

}  // namespace karteo
