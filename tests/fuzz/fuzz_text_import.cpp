// SPDX-License-Identifier: GPL-3.0-or-later
// Import files are arbitrary bytes: the text card import, the table conversion and the
// version 1 transfer must never crash; the text import either refuses and leaves the card
// table as it was or leaves it ending in exactly one end record, and a converted table or a
// transfer is always a card table file framed by its head line and end record.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/exchange_files.h"
#include "exchange/table_import.h"
#include "exchange/text_import.h"
#include "exchange/version1_transfer.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_schema.h"
#include "storage/quiet_dialogs.h"

namespace {

class StillClock final : public karteo::Clock {
 public:
  std::uint32_t Now() const override { return 1'700'000'000; }
  karteo::LocalTime LocalNow() const override { return {}; }
  std::uint64_t Milliseconds() const override { return 0; }
};

class NoRandom final : public karteo::Random {
 public:
  void Seed(std::uint32_t) override {}
  int Next() override { return 0; }
};

karteo::CardFile EmptyCardFile() {
  karteo::CardFile file;
  file.cards.Separator = karteo::kCardFileSeparator;
  karteo::AddCardTableColumns(file.cards);
  karteo::AppendSentinelRecord(file.cards, karteo::kStartSentinelId);
  karteo::AppendSentinelRecord(file.cards, karteo::kEndSentinelId);
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char separator = static_cast<char>(data[0]);
  const char cardSeparator = static_cast<char>(data[1]);
  const std::string text =
      karteo::FromTextMode(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));

  karteo::CardFile file = EmptyCardFile();
  karteo::QuietDialogs dialogs;
  NoRandom random;
  StillClock clock;
  const karteo::TextImportOutcome imported = karteo::ImportTextCards(
      file, text, {.frontBackSeparator = separator, .cardSeparator = cardSeparator}, dialogs,
      random, clock);
  if (file.cards.RecordCount() != 2 + imported.cardsImported) std::abort();
  if (!file.cards.Last() || file.cards.FieldView("ID") != karteo::kEndSentinelId) std::abort();

  const karteo::CardTableText table = karteo::ConvertTableText(text, separator, cardSeparator);
  if (table.text && !table.text->ends_with("##\x0f\x0f\x0f\x0f\x0f\x0f\x0f")) std::abort();
  const karteo::Version1Transfer transfer = karteo::TransferVersion1(text, separator);
  if (!transfer.cardTableText.starts_with("ID\x0f") ||
      !transfer.cardTableText.ends_with("##\x0f\x0f\x0f\x0f\x0f\x0f\x0f\n")) {
    std::abort();
  }
  return 0;
}
