// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/geometry.h"

namespace karteo {

// Playback of the videos and sounds that cards name. An instance is bound to one display
// area (the video panel of a window); a file that cannot be played stays silent.
class Media {
 public:
  virtual ~Media() = default;
  // Plays a video in the display, which is laid over the area's pixels (in the coordinates
  // of the display's parent); with right + bottom <= 0 at the video's own size.
  virtual void PlayVideo(const std::string& file, const Rect& area) = 0;
  virtual void PlaySound(const std::string& file) = 0;
  virtual void Stop() = 0;
};

}  // namespace karteo
