// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "platform/clock.h"
#include "storage/card_file.h"
#include "support/card_file_builder.h"
#include "support/fake_clock.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo::testing {

// Loads a table file of a card file, lets the test change it, and saves it again.
void RewriteTable(const std::string& path, const std::function<void(TTbo2&)>& change);

// A temporary directory with karteo.ini, the recording dialogs and the fixed clock and random
// source that the card file operations take.
struct CardFileTestBed {
  CardFileTestBed();

  // Writes the builder's card file as dir/kartei.* with its indexes, opens it into cardFile
  // and forgets what opening told the dialogs and the progress window; sets path.
  void WriteAndOpen(const CardFileBuilder& builder);
  // Forgets every dialog event and every progress step and caption so far.
  void ForgetDialogs();

  TempDir dir;
  RecordingDialogs dialogs;
  FakeRandom random;
  FakeClock clock{1'700'000'000};
  CardFile cardFile;
  std::string path;  // the card table that WriteAndOpen wrote
};

}  // namespace karteo::testing
