// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/program.h"

namespace karteo {

void Program::MarkChanged() {
  state.cardFile.changed = true;
  if (ports.mainWindow != nullptr) ports.mainWindow->MarkChanged();
}

void Program::SetMainCommandEnabled(std::string_view name, bool enabled) const {
  if (ports.mainWindow != nullptr) ports.mainWindow->SetCommandEnabled(name, enabled);
}

void Program::LayOutStartFrame() const {
  if (ports.mainWindow != nullptr) ports.mainWindow->LayOutStartFrame();
}

void Program::SetStartButtonsVisible(bool visible) const {
  if (ports.mainWindow != nullptr) ports.mainWindow->SetStartButtonsVisible(visible);
}

void Program::ShowHelp(int topic) const {
  if (ports.help != nullptr) ports.help->ShowTopic(topic);
}

}  // namespace karteo
