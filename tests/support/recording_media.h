// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/media.h"

namespace karteo::testing {

// The media player of a test: records what it was asked to play, videos with the area each
// was laid over at the same index.
class RecordingMedia final : public Media {
 public:
  void PlayVideo(const std::string& file, const Rect& area) override {
    videos.push_back(file);
    videoAreas.push_back(area);
  }
  void PlaySound(const std::string& file) override { sounds.push_back(file); }
  void Stop() override { ++stops; }

  std::vector<std::string> videos;
  std::vector<Rect> videoAreas;
  std::vector<std::string> sounds;
  int stops = 0;
};

}  // namespace karteo::testing
