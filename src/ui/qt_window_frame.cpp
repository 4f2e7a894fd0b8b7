#include "ui/qt_window_frame.h"

#include <QWidget>

#include "ui/qt_screen.h"

namespace karteo {

Size FrameExtent(const QWidget& window) {
  const QSize frame = window.frameGeometry().size();
  const QSize client = window.geometry().size();
  return {frame.width() - client.width(), frame.height() - client.height()};
}

namespace {

// Before its first show a window's decoration is not known yet; the window manager decorates
// the window it belongs to alike, so that one's serves as the estimate.
Size ExpectedFrameExtent(const QWidget& window) {
  const Size own = FrameExtent(window);
  if (own != Size{} || window.parentWidget() == nullptr) return own;
  return FrameExtent(*window.parentWidget()->window());
}

}  // namespace

void PlaceFrame(QWidget& window, const Placement& placement, Placement (*fit)(Placement, Size)) {
  const Placement fitted =
      FitFrame(placement, ExpectedFrameExtent(window), AvailableScreenSize(), fit);
  window.resize(fitted.width, fitted.height);
  // QWidget::move() places the frame of a top-level window.
  window.move(fitted.left, fitted.top);
}

Placement StoredPlacement(const QWidget& window) {
  return {window.x(), window.y(), window.width(), window.height()};
}

}  // namespace karteo
