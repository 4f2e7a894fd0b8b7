// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/qt_geometry.h"

namespace karteo {

namespace {

// Finds the usable area of a screen for placing windows. A placement is looked up by its middle
// point, then the window's own screen is tried, then the primary one. With no screen at all, a
// fixed 800 by 600 area is returned.
Rect AreaOf(const QScreen* screen) {
  if (screen == nullptr) return {0, 0, 800, 600};
  return ToRect(screen->availableGeometry());
}

}  // namespace

Rect AvailableScreenArea(const QWidget& window, const Placement& placement) {
  const QPoint middle(placement.left + placement.width / 2, placement.top + placement.height / 2);
  if (const QScreen* holder = QGuiApplication::screenAt(middle)) return AreaOf(holder);
  return AvailableScreenArea(window);
}

Rect AvailableScreenArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  return AreaOf(screen != nullptr ? screen : QGuiApplication::primaryScreen());
}

}  // namespace karteo
