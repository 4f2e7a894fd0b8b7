// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_file_test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "storage/card_file_open.h"
#include "storage/card_schema.h"

namespace karteo::testing {

// Prepares card files for the storage tests and changes their tables on disk. A failed load or
// save throws, so a test cannot go on with a table that was not rewritten. Load and save use the
// same separator.
void RewriteTable(const std::string& path, const std::function<void(TTbo2&)>& change) {
  TTbo2 table;
  table.Separator = kCardFileSeparator;
  if (!table.Load(path)) throw std::runtime_error("cannot load " + path);
  change(table);
  if (!table.Save(path)) throw std::runtime_error("cannot save " + path);
}

CardFileTestBed::CardFileTestBed() { cardFile.programSettingsPath = dir.File("karteo.ini"); }

void CardFileTestBed::WriteAndOpen(const CardFileBuilder& builder) {
  path = builder.Write(dir.path().string());
  // ASSERT_TRUE only leaves this function: after a failed open the dialog records are kept and the
  // caller still runs on.
  ASSERT_TRUE(OpenCardFile(cardFile, path, dialogs, random, clock).opened);
  ForgetDialogs();
}

void CardFileTestBed::ForgetDialogs() {
  dialogs.events.clear();
  dialogs.progress.steps.clear();
  dialogs.progress.captions.clear();
}

}  // namespace karteo::testing
