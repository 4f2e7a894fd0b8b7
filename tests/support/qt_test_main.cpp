// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for window tests: one QApplication for the whole program, offscreen unless the
// environment chose otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/qt_accessible_windows.h"
#include "ui/qt_style.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  karteo::PrepareProgramStyle();
  QApplication app(argc, argv);
  // The windows under test look as in the program: its focus ring, palette and tooltips.
  karteo::ApplyProgramStyle(app);
  karteo::InstallAccessibleWindows();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
