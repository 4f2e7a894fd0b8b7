// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace karteo {

// A colour as Windows stores it: 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour RgbColour(int red, int green, int blue) {
  return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8) |
         (static_cast<Colour>(blue & 0xFF) << 16);
}

// Well-known colour values of the card file settings and the windows.
namespace colours {
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x008000;
constexpr Colour kBlue = 0xFF0000;
constexpr Colour kNavy = 0x800000;
constexpr Colour kYellow = 0x00FFFF;
}  // namespace colours

// A rectangle of pixels: left and top are its first column and row, right and bottom lie one
// past its last column and row, so width = right - left and height = bottom - top. Every
// reader and writer of a Rect follows this; inclusive edges (as the link areas keep them)
// belong to other types.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace karteo
