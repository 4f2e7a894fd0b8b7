// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/qt_screen.h"

namespace karteo {

Size FrameExtent(const QWidget& window) {
  // The window system's answer, asked each time: the widget's own copy of its frame is renewed
  // only when the window moves, so on a busy machine it can miss a frame the window manager
  // put on after the last move.
  if (const QWindow* handle = window.windowHandle()) {
    const QMargins margins = handle->frameMargins();
    return {margins.left() + margins.right(), margins.top() + margins.bottom()};
  }
  const QSize frame = window.frameGeometry().size();
  const QSize client = window.geometry().size();
  return {frame.width() - client.width(), frame.height() - client.height()};
}

namespace {

// Before its first show a window's decoration is not known yet; the window manager decorates
// the program's windows alike, so that of the window it belongs to (or, for a window of its
// own, of any window on screen) serves as the estimate.
Size ExpectedFrameExtent(const QWidget& window) {
  const Size own = FrameExtent(window);
  if (own != Size{}) return own;
  if (window.parentWidget() != nullptr) return FrameExtent(*window.parentWidget()->window());
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible()) continue;
    const Size extent = FrameExtent(*other);
    if (extent != Size{}) return extent;
  }
  return own;
}

}  // namespace

void PlaceFrame(QWidget& window, const Placement& placement, PlacementFit fit) {
  const Placement fitted =
      FitFrame(placement, ExpectedFrameExtent(window), AvailableScreenArea(window, placement), fit);
  window.resize(fitted.width, fitted.height);
  // QWidget::move() places the frame of a top-level window.
  window.move(fitted.left, fitted.top);
}

namespace {

class ScreenFitting : public QObject {
 public:
  explicit ScreenFitting(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes after a dialog has been centred on its owner and before the
    // window is mapped, so the window manager gets the fitted frame at once.
    if (watched == &window_ && event->type() == QEvent::Show && window_.isWindow()) Fit();
    return false;
  }

 private:
  void Fit() {
    const Placement placement = StoredPlacement(window_);
    const Placement fitted = FitFrame(placement, ExpectedFrameExtent(window_),
                                      AvailableScreenArea(window_, placement), FitWholly);
    if (fitted.width != placement.width || fitted.height != placement.height) {
      window_.resize(fitted.width, fitted.height);
    }
    if (fitted.left != placement.left || fitted.top != placement.top) {
      // A correction, not a place of its own: a dialog is still centred on its next show.
      const bool placedBefore = window_.testAttribute(Qt::WA_Moved);
      window_.move(fitted.left, fitted.top);
      window_.setAttribute(Qt::WA_Moved, placedBefore);
    }
  }

  QWidget& window_;
};

}  // namespace

void KeepWhollyOnScreen(QWidget& window) { window.installEventFilter(new ScreenFitting(window)); }

Placement StoredPlacement(const QWidget& window) {
  return {window.x(), window.y(), window.width(), window.height()};
}

}  // namespace karteo
