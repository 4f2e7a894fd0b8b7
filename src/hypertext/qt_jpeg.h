#pragma once

#include <QImage>
#include <string_view>

namespace karteo {

// True when the bytes start like a JPEG file (the SOI marker).
bool LooksLikeJpeg(std::string_view bytes);

// Decodes a JPEG file's bytes with libjpeg; a null image when they are damaged, use an
// unsupported coding or would decode to more than 64 million pixels.
QImage DecodeJpeg(std::string_view bytes);

}  // namespace karteo
