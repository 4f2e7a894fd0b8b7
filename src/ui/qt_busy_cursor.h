// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

namespace karteo {

// Shows the wait cursor over every window of the program while a long operation runs inside
// one handler, and the normal cursor again when it ends (also by an exception).
class BusyCursor {
 public:
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace karteo
