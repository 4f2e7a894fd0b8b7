// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string_view>

class QLabel;
class QTimer;

namespace karteo {

// The slogan window: a small borderless picture on top that shows a slogan for two seconds.
class TF_wnjoke : public QWidget {
  Q_OBJECT

 public:
  explicit TF_wnjoke(QWidget* parent = nullptr);

  // Shows the slogan centred on `around` and hides again after two seconds.
  void ShowSlogan(std::string_view slogan, const QRect& around);

  QLabel* ImageJoke;
  QTimer* TimerJoke;
};

}  // namespace karteo
