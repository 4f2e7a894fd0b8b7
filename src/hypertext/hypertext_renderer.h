// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "cards/media_directives.h"
#include "hypertext/canvas.h"
#include "platform/dialogs.h"
#include "platform/media.h"

namespace karteo {

// The clickable rectangle of one drawn link, in paint box pixels, all edges inclusive.
struct LinkArea {
  std::int32_t top = 0;
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  long target = 0;  // card ID; 0 = no usable target
  friend bool operator==(const LinkArea&, const LinkArea&) = default;
};

// What one rendering reads from its host besides the side text.
struct RenderEnvironment {
  MediaLocations locations;               // where picture, sound and video files are found
  Media* media = nullptr;                 // plays sounds and the side's video; may be null
  std::function<int(long id)> linkState;  // LinkState of a target; unset: every link blue
};

// The hypertext renderer: lays out and draws card sides, keeps the link areas of the side
// rendered last and the failure flag. One instance serves every hypertext frame of the
// program, so the hit test always refers to the side drawn last.
class HypertextRenderer {
 public:
  static constexpr int kMaxLinkAreas = 110;

  // dialogs (may be null) tells the user of a failed rendering; onFailure runs after that
  // message (the program closes the learning window and the editor there).
  explicit HypertextRenderer(Dialogs* dialogs = nullptr, std::function<void()> onFailure = {});

  // Lays out and draws the side onto the canvas, whose font and brush are the side's defaults
  // (the font size there is the start size); hides the panel and, when the side has a video,
  // places it over the video area and plays the video. Returns 1, or 0 without drawing once
  // a rendering has failed.
  int Render(std::string_view side, Canvas& canvas, VideoPanel* panel,
             const RenderEnvironment& environment);

  // The target ID of the link area under the point, scanning the counted areas from the last
  // to the first; nothing when no area is hit.
  std::optional<long> HitTest(int x, int y) const;

  // The areas recorded by the last rendering, in drawing order (at most 110).
  const std::vector<LinkArea>& LinkAreas() const { return areas_; }

  // Set for the rest of the run once a rendering has failed.
  bool Failed() const { return failed_; }

 private:
  Dialogs* dialogs_;
  std::function<void()> onFailure_;
  std::vector<LinkArea> areas_;
  bool failed_ = false;
};

}  // namespace karteo
