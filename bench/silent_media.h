// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Media that plays nothing: the window benchmarks measure drawing, not sound or video, and a
// recorder would grow with every step.

#include <string>

#include "platform/geometry.h"
#include "platform/media.h"

namespace karteo::bench {

class SilentMedia final : public Media {
 public:
  void PlayVideo(const std::string&, const Rect&) override {}
  void PlaySound(const std::string&) override {}
  void Stop() override {}
};

}  // namespace karteo::bench
