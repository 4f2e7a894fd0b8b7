// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

#include "hypertext/hypertext_renderer.h"
#include "storage/card_file.h"

namespace karteo {

// One card side drawn into an image, as the learning window shows it.
struct SideImage {
  QImage image;                 // the paint box at its final size
  std::vector<LinkArea> areas;  // the link areas of a hypertext side
  bool hypertext = false;
};

// Draws the side on a paint box of the given start size in its default font and page colour:
// a hypertext side through the renderer, repeated while the layout grows the box (as the
// frame's next paint would), a plain-text side as word-wrapped text.
SideImage RenderSideImage(std::string_view side, const FontSetting& font, Colour page, Size start,
                          HypertextRenderer& renderer, const RenderEnvironment& environment);

}  // namespace karteo
