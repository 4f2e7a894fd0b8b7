// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/ports.h"

namespace karteo {

// Lets callers pass a port that may be null, and closes a window only while it is visible.
void ShowWindow(WindowPort* port) {
  if (port != nullptr) port->Show();
}

void CloseIfVisible(WindowPort* port) {
  if (IsVisible(port)) port->Close();
}

bool IsVisible(const WindowPort* port) { return port != nullptr && port->Visible(); }

}  // namespace karteo
