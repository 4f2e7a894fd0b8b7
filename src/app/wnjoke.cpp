// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnjoke.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/qt_artwork.h"

namespace karteo {

namespace {

// Shows a slogan as a picture in a frameless window that closes by itself. ShowSlogan fits the
// window to the picture, centres it on the given rectangle and starts the timer, whose timeout
// hides the window for reuse.
constexpr int kShowMilliseconds = 2000;

}  // namespace

TF_wnjoke::TF_wnjoke(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("F_wnjoke");
  ImageJoke = new QLabel(this);
  ImageJoke->setObjectName("ImageJoke");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(ImageJoke);
  TimerJoke = new QTimer(this);
  TimerJoke->setObjectName("TimerJoke");
  TimerJoke->setSingleShot(true);
  connect(TimerJoke, &QTimer::timeout, this, &QWidget::hide);
}

void TF_wnjoke::ShowSlogan(std::string_view slogan, const QRect& around) {
  const QPixmap picture = SloganPicture(
      QString::fromUtf8(slogan.data(), static_cast<qsizetype>(slogan.size())), devicePixelRatioF());
  ImageJoke->setPixmap(picture);
  ImageJoke->setAccessibleName(
      QString::fromUtf8(slogan.data(), static_cast<qsizetype>(slogan.size())));
  // Comes before the move, which centres by the new size. A picture 600 pixels wide with a pixel
  // ratio of 2 gives a width of 300.
  resize(picture.deviceIndependentSize().toSize());
  move(around.center() - QPoint(width() / 2, height() / 2));
  show();
  raise();
  // Starting a running timer restarts it, so a slogan that replaces another gets its full time.
  TimerJoke->start(kShowMilliseconds);
}

}  // namespace karteo
