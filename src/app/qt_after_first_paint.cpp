// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <utility>

namespace karteo {

namespace {

class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> work)
      : QObject(&widget), widget_(widget), work_(std::move(work)) {
    widget.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
      widget_.removeEventFilter(this);
      // The paint itself goes first; the work follows once it is on the screen.
      QTimer::singleShot(0, &widget_, std::move(work_));
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& widget_;
  std::function<void()> work_;
};

}  // namespace

void RunAfterFirstPaint(QWidget& widget, std::function<void()> work) {
  new FirstPaintWatch(widget, std::move(work));
}

}  // namespace karteo
