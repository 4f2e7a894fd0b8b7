// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string>

namespace karteo {

// The overview generator's standard symbols, small cards in the program icon's colours: a
// stack of cards (24 x 35) for the index entries and one card (14 x 21) for the card entries.
QImage CardStackSymbol();
QImage CardSymbol();

// The file names the standard symbols take in a card file's directory.
inline constexpr const char* kCardStackSymbolFile = "cards.bmp";
inline constexpr const char* kCardSymbolFile = "card.bmp";

// Saves each standard symbol into the directory (a host path ending with "/") unless a picture
// of its name is already there, which the user may have drawn anew. The path of a symbol that
// could not be written (errno says why); empty when both are there.
std::string SaveStandardSymbols(const std::string& directory);

}  // namespace karteo
