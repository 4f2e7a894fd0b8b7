// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_picture.h"

#include <iterator>

namespace karteo {

namespace {

// Pictures lower than this are stretched so that the start frame never looks empty.
constexpr int kMinimumShownHeight = 350;
// The slogan hot spot in picture coordinates, edges included.
constexpr int kHotSpotLeft = 341;
constexpr int kHotSpotRight = 529;
constexpr int kHotSpotTop = 321;
constexpr int kHotSpotBottom = 439;

}  // namespace

std::optional<std::string> BackgroundPictureName(std::string_view stored) {
  std::size_t end = stored.size();
  while (end > 0 &&
         (stored[end - 1] == ' ' || stored[end - 1] == '\r' || stored[end - 1] == '\n')) {
    --end;
  }
  if (end < 5) return std::nullopt;
  return std::string(stored.substr(0, end));
}

Size ShownPictureSize(Size picture) {
  if (picture.height >= kMinimumShownHeight || picture.height <= 0) return picture;
  return {picture.width * kMinimumShownHeight / picture.height, kMinimumShownHeight};
}

int CentredEdge(int frameLength, int panelLength) {
  const int difference = frameLength - panelLength;
  return difference < 3 ? 1 : difference / 2;
}

bool InSloganHotSpot(int x, int y) {
  return x >= kHotSpotLeft && x <= kHotSpotRight && y >= kHotSpotTop && y <= kHotSpotBottom;
}

std::string_view PickSlogan(Random& random) {
  const int count = static_cast<int>(std::size(kSlogans));
  int draw = random.Next() % count;
  if (draw < 0) draw += count;
  return kSlogans[draw];
}

}  // namespace karteo
