// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/random.h"

namespace karteo {

// The background picture name stored in karteo.ini `Bckgr` `pic`, without trailing blanks, CR
// and LF; nothing when fewer than 5 characters remain (no background picture).
std::optional<std::string> BackgroundPictureName(std::string_view stored);

// The size the start frame shows a picture at: unscaled from a height of 350 pixels on,
// otherwise stretched to height 350 and a width in proportion.
Size ShownPictureSize(Size picture);

// The left (top) edge that centres the panel in the frame along one axis; 1 when the frame is
// less than 3 pixels larger than the panel.
int CentredEdge(int frameLength, int panelLength);

// Whether a click at picture coordinates hits the spot that shows a slogan.
bool InSloganHotSpot(int x, int y);

// The five slogans of the slogan window.
inline constexpr std::string_view kSlogans[] = {
    "Wiederholen, bevor das Vergessen kommt.",
    "Jede Karte ein kleiner Schritt.",
    "Wissen wächst mit jedem \"Weiß ich\".",
    "Zehn Minuten am Tag schlagen eine Nacht vor der Prüfung.",
    "Was du heute lernst, weißt du morgen noch.",
};

// One of the five slogans, drawn from the random source.
std::string_view PickSlogan(Random& random);

}  // namespace karteo
