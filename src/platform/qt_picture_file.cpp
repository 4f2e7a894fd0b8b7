// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <string_view>

#include "platform/files.h"

namespace karteo {

// Encodes the whole picture in memory first, so a failed encoding returns before WriteFileSafely
// has touched anything at the path.
bool WritePicture(const QImage& image, const std::string& path, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
    // QImage::save reports only true or false, so errno is set by hand.
    errno = EINVAL;
    return false;
  }
  return WriteFileSafely(
      path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace karteo
