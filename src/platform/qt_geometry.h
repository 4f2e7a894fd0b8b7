// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "platform/geometry.h"

namespace karteo {

// The same pixels as a Qt rectangle (whose right() and bottom() are the last column and row).
inline QRect ToQRect(const Rect& area) {
  return QRect(area.left, area.top, area.Width(), area.Height());
}

// The same pixels as a Rect.
inline Rect ToRect(const QRect& area) {
  return Rect{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

}  // namespace karteo
