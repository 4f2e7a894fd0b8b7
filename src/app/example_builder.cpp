// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/example_builder.h"

#include <filesystem>
#include <system_error>

#include "platform/cp1252.h"
#include "platform/ini_file.h"
#include "storage/card_file.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

namespace karteo {

// Builds an example card file in memory and writes it as four files with one base name: .tbo,
// .row, .idt and .ini. The columns are added before the records, the two sentinel records enclose
// the cards, and the indexes are built only once the end sentinel is in place. A failed index
// build returns before any of the files is written.
bool WriteExampleCardFile(const ExampleContent& example, const std::string& examplesDirectory,
                          Dialogs& dialogs) {
  const std::filesystem::path directory =
      std::filesystem::path(examplesDirectory) / example.directory;
  std::error_code error;
  std::filesystem::create_directories(directory, error);
  for (const std::string& media : example.mediaDirectories) {
    std::filesystem::create_directories(directory / media, error);
  }
  const std::string base = (directory / example.name).string();

  CardFile cardFile;
  TTbo2& cards = cardFile.cards;
  cards.Clear();
  AddCardTableColumns(cards);
  cards.Separator = kCardFileSeparator;
  AppendSentinelRecord(cards, kStartSentinelId);
  long id = 0;
  for (const ExampleCard& card : example.cards) {
    // Numbers start at 1 in list order, which the links in the card texts count on.
    AppendUnworkedCard(cards, FormatCardId(++id), Utf8ToCp1252(card.question),
                       Utf8ToCp1252(card.answer));
  }
  AppendSentinelRecord(cards, kEndSentinelId);
  if (!BuildPositionIndex(cardFile, dialogs) || !BuildLinkIndex(cardFile, dialogs)) return false;

  bool written = cards.Save(base + ".tbo");
  // The call stands before "&& written", so the remaining files are still written after a failure.
  written = cardFile.positionIndex.Save(base + ".row") && written;
  written = cardFile.linkIndex.Save(base + ".idt") && written;

  // Removing the old settings first keeps keys of an earlier run from surviving.
  std::filesystem::remove(base + ".ini", error);
  IniFile settings(base + ".ini");
  settings.HoldWrites();
  for (const ExampleSetting& setting : example.settings) {
    written =
        settings.WriteString(setting.section, setting.key, Utf8ToCp1252(setting.value)) && written;
  }
  return settings.Save() && written;
}

}  // namespace karteo
