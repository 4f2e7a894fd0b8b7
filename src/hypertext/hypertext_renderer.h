// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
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

// One thing a rendering showed, for assistive tools and keyboard users: the pieces of a side
// in reading order make its text, its links and its pictures.
struct ShownPiece {
  enum class Kind { kText, kLineBreak, kLink, kPicture, kPictureLink, kVideo };
  Kind kind = Kind::kText;
  // Text and link text as drawn (substitutes replaced); the name of a picture, a picture
  // link's picture or a video (PictureName); "\n" for a line break. Windows-1252 bytes.
  std::string text;
  long target = 0;    // links: the target card ID (0 = no usable target)
  Rect area;          // where it was drawn, paint box pixels
  int linkArea = -1;  // links: the index of its LinkArea, -1 when none was recorded
  friend bool operator==(const ShownPiece&, const ShownPiece&) = default;
};

// What one rendering reads from its host besides the side text.
struct RenderEnvironment {
  MediaLocations locations;               // where picture, sound and video files are found
  Media* media = nullptr;                 // plays sounds and the side's video; may be null
  std::function<int(long id)> linkState;  // LinkState of a target; unset: every link blue
  // What readers are told of a link's target (LinkTargetDescription); unset: nothing.
  std::function<std::string(long id)> linkDescription;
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

  // What the last rendering showed, in reading order (empty after a failed one).
  const std::vector<ShownPiece>& ShownPieces() const { return shown_; }

  // Set for the rest of the run once a rendering has failed.
  bool Failed() const { return failed_; }

 private:
  Dialogs* dialogs_;
  std::function<void()> onFailure_;
  std::vector<LinkArea> areas_;
  std::vector<ShownPiece> shown_;
  bool failed_ = false;
};

}  // namespace karteo
