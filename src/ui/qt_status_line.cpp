#include "ui/qt_status_line.h"

namespace karteo {

namespace {

// The status bar draws its message inside a few pixels of padding on either side.
constexpr int kMessagePadding = 12;

}  // namespace

ElidingStatusBar::ElidingStatusBar(QWidget* parent) : ShortensInTheMiddle<QStatusBar>(parent) {
  setSizeGripEnabled(false);
}

void ElidingStatusBar::Present(const QString& shortened) { showMessage(shortened); }

int ElidingStatusBar::Padding() const { return kMessagePadding; }

}  // namespace karteo
