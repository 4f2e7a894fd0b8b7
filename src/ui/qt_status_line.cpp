#include "ui/qt_status_line.h"

#include <QFontMetrics>

namespace karteo {

namespace {

// The status bar draws its message inside a few pixels of padding on either side.
constexpr int kMessagePadding = 12;

}  // namespace

ElidingStatusBar::ElidingStatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(false);
}

void ElidingStatusBar::ShowText(const QString& text) {
  text_ = text;
  setToolTip(text);
  ShowShortened();
}

void ElidingStatusBar::resizeEvent(QResizeEvent* event) {
  QStatusBar::resizeEvent(event);
  if (!text_.isEmpty()) ShowShortened();
}

void ElidingStatusBar::showEvent(QShowEvent* event) {
  QStatusBar::showEvent(event);
  if (!text_.isEmpty()) ShowShortened();
}

void ElidingStatusBar::ShowShortened() {
  // A hidden line has no width of its own yet; it is shortened when it is shown and sized.
  if (!isVisible()) {
    showMessage(text_);
    return;
  }
  showMessage(fontMetrics().elidedText(text_, Qt::ElideMiddle, width() - kMessagePadding));
}

}  // namespace karteo
