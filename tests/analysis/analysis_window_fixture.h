// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the analysis window tests share: a program on a temporary card file directory with the
// recording dialogs, a fixed clock and random source, recording media and stand-ins for the
// main window, the help window and the media player. Header only: the window tests include it.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ini_file.h"
#include "support/recording_ports.h"
#include "support/window_test_program.h"

namespace karteo::testing {

class AnalysisWindowTest : public ::testing::Test, protected WindowTestProgram {
 protected:
  static constexpr std::uint32_t kNow = 1'700'000'000;

  AnalysisWindowTest() : WindowTestProgram(kNow) { program.ports.help = &help; }

  RecordingHelp help;
};

}  // namespace karteo::testing
