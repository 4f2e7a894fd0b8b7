// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/recording_dialogs.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TempDir;

// Checks what the user is told when a settings file cannot be saved or is too large to read.
// ScopedReplaceFaults forces the write failures and RecordingDialogs collects the messages.
// SaveSettings is tested for the wording, SettingsWriteReport for staying quiet about repeated
// failures of the same file.
TEST(SettingsReport, AFailedSaveIsToldWithTheFileAndTheReason) {
  TempDir dir;
  IniFile settings(dir.File("kartei.ini"));
  testing::RecordingDialogs dialogs;
  const ScopedReplaceFaults fullDisk({.failSync = true});
  settings.HoldWrites();
  settings.WriteString("POS", "xA", "1");
  EXPECT_FALSE(SaveSettings(settings, dialogs));
  EXPECT_THAT(dialogs.Messages(),
              ElementsAre("\nEinstellungen nicht gespeichert:\n" + dir.File("kartei.ini") +
                          "\nKein Platz mehr auf dem Datenträger"));
}

// A card file on a medium that takes no write would otherwise say so at every card.
TEST(SettingsReport, TheWindowsAreToldOnceForAFileUntilAWriteOfItSucceeds) {
  TempDir dir;
  testing::RecordingDialogs dialogs;
  SettingsWriteReport report;
  int position = 0;
  const auto save = [&](const std::string& name) {
    // Each call makes a new IniFile, so the memory of a failed file has to lie in the report and
    // go by the file, not by the object.
    IniFile settings(dir.File(name));
    settings.HoldWrites();
    // The value differs at every call, so each save has a change to write.
    settings.WriteInteger("POS", "xA", ++position);
    return report.Save(settings, dialogs);
  };
  {
    // The fault ends with this block, which lets the save after it succeed.
    const ScopedReplaceFaults readOnly({.noTemporaryFile = true});
    EXPECT_FALSE(save("kartei.ini"));
    EXPECT_FALSE(save("kartei.ini"));
    EXPECT_FALSE(save("karteo.ini"));
  }
  // Three saves failed, two of them for kartei.ini, which leaves one message for each of the two
  // files.
  EXPECT_EQ(dialogs.Messages().size(), 2u) << "once per file";
  dialogs.events.clear();
  EXPECT_TRUE(save("kartei.ini"));
  {
    const ScopedReplaceFaults fullDisk({.failSync = true});
    EXPECT_FALSE(save("kartei.ini"));
  }
  EXPECT_EQ(dialogs.Messages().size(), 1u) << "told again after a write that succeeded";
}

TEST(SettingsReport, ASettingsFileTooLargeToReadIsTold) {
  TempDir dir;
  testing::RecordingDialogs dialogs;
  TellWhenTooLarge(IniFile(dir.Write("klein.ini", "[a]\r\nk=1\r\n")), dialogs);
  // A missing file is no reason for a message either.
  TellWhenTooLarge(IniFile(dir.File("fehlt.ini")), dialogs);
  EXPECT_THAT(dialogs.Messages(), IsEmpty());
  // One byte over the limit is enough.
  TellWhenTooLarge(IniFile(dir.Write("gross.ini", std::string(kSettingsFileLimit + 1, ';'))),
                   dialogs);
  EXPECT_THAT(dialogs.Messages(), ElementsAre("\nEinstellungsdatei zu groß,\nsie wird nicht "
                                              "gelesen:\n" +
                                              dir.File("gross.ini")));
}

}  // namespace
}  // namespace karteo
