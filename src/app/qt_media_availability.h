// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace karteo {

// Whether Qt Multimedia can play here. Its GStreamer backend crashes while it builds a player
// when GStreamer lacks the elements of its pipeline, so the program asks GStreamer's registry
// before it makes the first media object.
struct MediaAvailability {
  bool available = false;
  // Why not, for the learner: the missing GStreamer plugins by package; empty when available.
  std::string reason;
};

// Asks GStreamer's registry, and keeps the player local where it can play (KeepMediaLocal).
// The answer holds for the whole run: GStreamer reads its plugins once, so the media player
// window asks when it is made and keeps the answer.
MediaAvailability ProbeMediaAvailability();

// Builds the player from local sources only: takes every network source and sink out of
// GStreamer's registry and lowers adaptive-streaming demuxers and playlist readers to the rank
// that is never chosen, so that no file a card names makes the media layer open a connection.
// Cheap; called again before each file is opened.
void KeepMediaLocal();

}  // namespace karteo
