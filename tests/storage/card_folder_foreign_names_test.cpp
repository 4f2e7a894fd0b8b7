// SPDX-License-Identifier: GPL-3.0-or-later
// A card folder from someone else may hold links, FIFOs and devices under the names of the
// card file's files: saving and opening write none of them through, and never outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "card_file_test_support.h"
#include "platform/ini_file.h"
#include "storage/card_file_save.h"
#include "storage/card_file_settings.h"
#include "storage/card_schema.h"
#include "support/non_regular_files.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::ForeignName;

struct ForeignCase {
  const char* file;
  ForeignName kind;
};

std::string NameOf(const ForeignCase& c) {
  std::string name = std::string(c.file + 1) + testing::Describe(c.kind);
  std::replace(name.begin(), name.end(), '~', 'S');  // the backup's "tb~"
  return name;
}

std::vector<ForeignCase> AllCases() {
  std::vector<ForeignCase> cases;
  for (const char* file : {".row", ".idt", ".ini", ".tb~", ".tbo"}) {
    for (const ForeignName kind : testing::MakeableForeignNames()) {
      // A card table link to a regular file of the user's own is followed on purpose.
      if (std::string(file) == ".tbo" && kind == ForeignName::kLinkToOutsideFile) continue;
      cases.push_back({file, kind});
    }
  }
  return cases;
}

bool IsLink(ForeignName kind) {
  return kind == ForeignName::kLinkToOutsideFile || kind == ForeignName::kDanglingLink ||
         kind == ForeignName::kLinkToDevice;
}

class ForeignNameTest : public ::testing::TestWithParam<ForeignCase>,
                        protected testing::CardFileTestBed {};

TEST_P(ForeignNameTest, SavingAndOpeningNeverWriteThroughIt) {
  const ForeignCase& c = GetParam();
  WriteAndOpen(CardFileBuilder().AddCards(5));
  ASSERT_TRUE(SaveCardFile(cardFile, dialogs).AllSaved());  // makes the backup
  const std::string name = dir.File(std::string("kartei") + c.file);
  const std::string outside = dir.File("anderswo");
  std::filesystem::remove(name);
  testing::MakeForeignName(name, c.kind, outside);
  ForgetDialogs();

  cardFile.cards.GoTo(2);
  cardFile.cards.SetField(card_column::kQuestion, "geändert");
  const SaveOutcome saved = SaveCardFile(cardFile, dialogs);
  // What opening writes into the card file settings, and a home card chosen.
  const bool settingsWritten = ApplyCardFileSettings(cardFile) && StoreHomeCard(cardFile, "000001");

  EXPECT_TRUE(testing::OutsideUntouched(outside));
  const std::string file = c.file;
  const bool cardTable = file == ".tbo";
  // Settings behind a link to a device cannot be read, so they are not replaced either: that
  // would drop whatever they hold.
  const bool replaced =
      IsLink(c.kind) && !cardTable && !(file == ".ini" && c.kind == ForeignName::kLinkToDevice);
  if (replaced) {
    // The link itself was replaced by the file.
    EXPECT_FALSE(std::filesystem::is_symlink(name));
    EXPECT_TRUE(std::filesystem::is_regular_file(name));
    EXPECT_TRUE(saved.AllSaved());
    EXPECT_TRUE(settingsWritten);
  } else {
    EXPECT_TRUE(testing::StillForeign(name, c.kind));
    // Only the write of that file fails, and it is told (the settings by their caller).
    EXPECT_EQ(saved.cardTableSaved, !cardTable);
    EXPECT_EQ(saved.positionIndexSaved, file != ".row");
    EXPECT_EQ(saved.linkIndexSaved, file != ".idt");
    EXPECT_EQ(settingsWritten, file != ".ini");
    EXPECT_TRUE(file == ".ini" || !dialogs.Messages().empty());
  }
  if (cardTable && IsLink(c.kind)) {
    // The refusal names the file.
    ASSERT_FALSE(dialogs.Messages().empty());
    EXPECT_NE(dialogs.Messages().front().find(name), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFileOfACardFile, ForeignNameTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace karteo
