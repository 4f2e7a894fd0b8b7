// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_window_frame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "ui/placement_settings.h"
#include "ui/qt_screen.h"

namespace karteo {

namespace {

// The window system's answer, asked each time: the widget's own copy of its frame is renewed
// only when the window moves, so on a busy machine it can miss a frame the window manager put
// on after the last move.
QMargins FrameMargins(const QWidget& window) {
  if (const QWindow* handle = window.windowHandle()) return handle->frameMargins();
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

Size ExtentOf(const QMargins& margins) {
  return {margins.left() + margins.right(), margins.top() + margins.bottom()};
}

// Before its first show a window's decoration is not known yet; the window manager decorates
// the program's windows alike, so that of the window it belongs to (or, for a window of its
// own, of any window on screen) serves as the estimate.
QMargins ExpectedFrameMargins(const QWidget& window) {
  const QMargins own = FrameMargins(window);
  if (!own.isNull()) return own;
  if (window.parentWidget() != nullptr) {
    // The window it belongs to may be on its way to the screen itself.
    const QMargins owner = FrameMargins(*window.parentWidget()->window());
    if (!owner.isNull()) return owner;
  }
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == &window || !other->isVisible()) continue;
    const QMargins margins = FrameMargins(*other);
    if (!margins.isNull()) return margins;
  }
  return own;
}

Size ExpectedFrameExtent(const QWidget& window) { return ExtentOf(ExpectedFrameMargins(window)); }

}  // namespace

Size FrameExtent(const QWidget& window) { return ExtentOf(FrameMargins(window)); }

void PlaceFrame(QWidget& window, const Placement& placement, PlacementFit fit) {
  const Placement fitted =
      FitFrame(placement, ExpectedFrameExtent(window), AvailableScreenArea(window, placement), fit);
  window.resize(fitted.width, fitted.height);
  // QWidget::move() places the frame of a top-level window.
  window.move(fitted.left, fitted.top);
}

void PlaceFrameBeside(QWidget& window, const Placement& placement, PlacementFit fit,
                      const QWidget* owner) {
  if (owner == nullptr || !owner->isVisible()) {
    PlaceFrame(window, placement, fit);
    return;
  }
  const Size extent = ExpectedFrameExtent(window);
  const Rect screen = AvailableScreenArea(window, placement);
  Placement frame = FitFrame(placement, extent, screen, fit);
  frame.width += extent.width;
  frame.height += extent.height;
  // An owner shown a moment ago has no frame yet: it gets one around its size at its corner.
  const QRect ownerFrame =
      owner->windowHandle() != nullptr && !owner->windowHandle()->frameMargins().isNull()
          ? owner->windowHandle()->frameGeometry()
          : QRect(owner->pos(), owner->size().grownBy(ExpectedFrameMargins(*owner)));
  const QSize least = window.minimumSizeHint().expandedTo(window.minimumSize());
  frame = KeepClearOf(frame, {least.width() + extent.width, least.height() + extent.height},
                      {ownerFrame.left(), ownerFrame.top(), ownerFrame.left() + ownerFrame.width(),
                       ownerFrame.top() + ownerFrame.height()},
                      screen);
  window.resize(frame.width - extent.width, frame.height - extent.height);
  window.move(frame.left, frame.top);
}

void PlaceCompanion(QWidget& window, const IniFile& settings, char letter,
                    const Placement& fallback, PlacementFit fit, const QWidget* owner) {
  const Placement placement = ReadPlacement(settings, letter, fallback);
  if (HasPlacement(settings, {&letter, 1})) {
    PlaceFrame(window, placement, fit);
  } else {
    PlaceFrameBeside(window, placement, fit, owner);
  }
}

namespace {

class ScreenFitting : public QObject {
 public:
  explicit ScreenFitting(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes before the window is mapped, so the window manager gets the fitted
    // frame at once; it also comes before a dialog's own show handling, which would centre it
    // on its owner with a guessed frame.
    if (watched == &window_ && event->type() == QEvent::Show && window_.isWindow()) Fit();
    return false;
  }

 private:
  void Fit() {
    if (!decided_) {
      // A dialog that nobody placed opens in the centre of its owner, each time.
      decided_ = true;
      centre_ =
          qobject_cast<const QDialog*>(&window_) != nullptr && !window_.testAttribute(Qt::WA_Moved);
    }
    const std::optional<Placement> centred = centre_ ? CentredOnOwner() : std::nullopt;
    const Placement placement = centred.value_or(StoredPlacement(window_));
    const Placement fitted = FitFrame(placement, ExpectedFrameExtent(window_),
                                      AvailableScreenArea(window_, placement), FitWholly);
    if (fitted.width != placement.width || fitted.height != placement.height) {
      window_.resize(fitted.width, fitted.height);
    }
    if (centred) {
      MoveFrame(fitted.left, fitted.top);
      // The dialog's own centring, which comes after this, keeps off.
      window_.setAttribute(Qt::WA_Moved, true);
    } else if (fitted.left != placement.left || fitted.top != placement.top) {
      // A correction, not a place of its own: a dialog is still centred on its next show.
      const bool placedBefore = window_.testAttribute(Qt::WA_Moved);
      MoveFrame(fitted.left, fitted.top);
      window_.setAttribute(Qt::WA_Moved, placedBefore);
    }
  }

  // The dialog centred on its owner's frame as the window system has it: the toolkit guesses
  // the frames from the widgets' own copies and, when those are not known yet, from a fixed
  // title bar twice as high as the real one.
  std::optional<Placement> CentredOnOwner() const {
    const QWidget* owner =
        window_.parentWidget() != nullptr ? window_.parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible() || owner->windowHandle() == nullptr) {
      return std::nullopt;
    }
    const QPoint centre = owner->windowHandle()->frameGeometry().center();
    const Size extent = ExpectedFrameExtent(window_);
    return Placement{centre.x() + 1 - (window_.width() + extent.width) / 2,
                     centre.y() + 1 - (window_.height() + extent.height) / 2, window_.width(),
                     window_.height()};
  }

  // Puts the frame's corner there. A widget moves its frame by the frame it knows; one that
  // knows none yet (its native window was never on screen) would put its client area at the
  // corner and its title bar above it, so it is moved by the frame it will get.
  void MoveFrame(int left, int top) {
    const bool frameKnown = window_.geometry().topLeft() != window_.pos();
    const QMargins margins = frameKnown ? QMargins() : ExpectedFrameMargins(window_);
    window_.move(left + margins.left(), top + margins.top());
  }

  QWidget& window_;
  bool decided_ = false;
  bool centre_ = false;
};

}  // namespace

void KeepWhollyOnScreen(QWidget& window) { window.installEventFilter(new ScreenFitting(window)); }

Placement StoredPlacement(const QWidget& window) {
  return {window.x(), window.y(), window.width(), window.height()};
}

}  // namespace karteo
