// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string_view>

namespace karteo {

// The most pixels a picture of any format may have; a larger one is not decoded.
inline constexpr unsigned long long kLargestPicturePixels = 64ULL * 1024 * 1024;

// True when the bytes start like a JPEG file (the SOI marker).
bool LooksLikeJpeg(std::string_view bytes);

// Decodes a JPEG file's bytes with libjpeg; a null image when they are damaged, use an
// unsupported coding or would decode to more than 64 million pixels.
QImage DecodeJpeg(std::string_view bytes);

}  // namespace karteo
