// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace karteo {

// Where the files that a card names are looked for.
struct MediaLocations {
  std::string cardFileDirectory;  // host directory of the card table, ending with "/"
  std::string mediaDirectory;     // card file setting Media/Dir as stored; empty when unset
};

// The attachments of one card side: host paths (empty when none) and whether each page is
// brought to the front when the side is shown.
struct SideMedia {
  std::string picture;
  std::string video;
  std::string sound;
  std::string text;
  bool showPicture = false;
  bool showVideo = false;
  bool showText = false;
  friend bool operator==(const SideMedia&, const SideMedia&) = default;
};

struct CardMedia {
  SideMedia front;  // from Question
  SideMedia back;   // from Answer
  friend bool operator==(const CardMedia&, const CardMedia&) = default;
};

// Reads the "#SHOW:", "#PLAY:", "#WAVE:" and "#TEXT:" directives of one side text and resolves
// their names to files.
SideMedia ReadSideMediaDirectives(std::string_view side, const MediaLocations& locations);

// The attachments of both sides of a card.
CardMedia ReadMediaDirectives(std::string_view question, std::string_view answer,
                              const MediaLocations& locations);

}  // namespace karteo
