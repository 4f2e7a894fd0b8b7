// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <string>

namespace karteo {

// Writes the picture in the given format (as QImage::save names it: "PNG", "BMP") the way a
// table is written: encoded in memory, then into a temporary file beside the path that is
// synced, closed and renamed over it. Never through a symbolic link, never onto a device. False
// when it could not be encoded (errno EINVAL) or written (errno says why).
bool WritePicture(const QImage& image, const std::string& path, const char* format);

}  // namespace karteo
