// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/program.h"

#include "platform/clock.h"

namespace karteo {

// Gives windows one place to reach the main window, the help window, the settings report and the
// judgement lock. Calls to an absent window do nothing, so callers need no null test of their own.
void Program::MarkChanged() {
  // Set before the port is tested, so the change is recorded even without a main window.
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

bool Program::SaveSettings(IniFile& settings) {
  if (services.dialogs == nullptr) return settings.Save();  // a window built alone, in a test
  // The report belongs to the program, so a failure told for one window stays quiet when another
  // saves the same file.
  return settingsWrites.Save(settings, *services.dialogs);
}

void Program::ShowHelp(int topic) const {
  if (ports.help != nullptr) ports.help->ShowTopic(topic);
}

namespace {

// Without a clock the lock holds until it is released.
std::uint64_t Milliseconds(const Services& services) {
  // A constant 0 makes the elapsed time 0 - 0 = 0, which stays below the 100 ms hold.
  return services.clock != nullptr ? services.clock->Milliseconds() : 0;
}

}  // namespace

bool Program::JudgementLocked() const { return state.judgementLock.Held(Milliseconds(services)); }

void Program::LockJudgement() { state.judgementLock.Set(Milliseconds(services)); }

// Test and set use a single clock reading, so both judge the same moment.
bool Program::TakeJudgementLock() { return state.judgementLock.Take(Milliseconds(services)); }

}  // namespace karteo
