// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/hypertext_renderer.h"

#include <exception>

#include "hypertext/hypertext_layout.h"

namespace karteo {

namespace {

constexpr const char* kRenderFailure =
    "Ausnahmefehler im HTML-Viewer.\nFehler auf der Karteikarte,\nz.B. durch ungültige "
    "Mediendatei.";

}  // namespace

HypertextRenderer::HypertextRenderer(Dialogs* dialogs, std::function<void()> onFailure)
    : dialogs_(dialogs), onFailure_(std::move(onFailure)) {
  areas_.reserve(kMaxLinkAreas);
}

int HypertextRenderer::Render(std::string_view side, Canvas& canvas, VideoPanel* panel,
                              const RenderEnvironment& environment) {
  if (failed_) return 0;
  try {
    HypertextLayout layout(side, canvas, panel, environment, areas_, shown_);
    layout.Run();
    return 1;
  } catch (const std::exception&) {
    // A faulty card would fail again at every paint; stay blank until the next start.
    failed_ = true;
    areas_.clear();
    shown_.clear();
    if (dialogs_ != nullptr) dialogs_->ErrorBox(kRenderFailure);
    if (onFailure_) onFailure_();
    return 0;
  }
}

std::optional<long> HypertextRenderer::HitTest(int x, int y) const {
  // Counting stops at the first link without a usable target.
  int counted = 0;
  while (counted < static_cast<int>(areas_.size()) && areas_[counted].target != 0) ++counted;
  for (int i = counted - 1; i >= 0; --i) {
    const LinkArea& area = areas_[i];
    if (area.left <= x && x <= area.right && area.top <= y && y <= area.bottom) {
      return area.target;
    }
  }
  return std::nullopt;
}

}  // namespace karteo
