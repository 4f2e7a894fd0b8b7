// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Window tests act on a modal window from inside its exec(): the action is queued before the
// call that opens the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace karteo::testing {

// Runs the action on the modal window as soon as one is shown (within about two seconds),
// then lets the caller's exec() return when the action closed it.
inline void WhenModalShows(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  auto attempts = std::make_shared<int>(0);
  QObject::connect(poll, &QTimer::timeout, [poll, attempts, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr && ++*attempts < 200) return;
    poll->stop();
    poll->deleteLater();
    if (modal == nullptr) {
      ADD_FAILURE() << "no modal window was shown";
      return;
    }
    action(modal);
  });
  poll->start(10);
}

}  // namespace karteo::testing
