// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/dialogs.h"
#include "storage/card_file.h"

namespace karteo {

// What a screen reader tells of a link's target: "Karte 000012: " and the plain text of the
// card's front, its blanks run together and cut after kLinkDescriptionLength characters with
// "…"; "Karte 000012" alone when the card file has no such card, empty for target 0.
// Windows-1252 bytes. Neither table's current record moves.
std::string LinkTargetDescription(const CardFile& cardFile, long id, Dialogs& dialogs);

constexpr std::size_t kLinkDescriptionLength = 80;

}  // namespace karteo
