// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the import fuzz targets share: a fixed clock and random source, an empty card file,
// and the card table reader run over a card table text in memory.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/random.h"
#include "storage/card_file.h"
#include "storage/card_schema.h"
#include "storage/table_loader.h"

namespace karteo::fuzz {

inline void Require(bool condition) {
  if (!condition) std::abort();
}

class StillClock final : public Clock {
 public:
  std::uint32_t Now() const override { return 1'700'000'000; }
  LocalTime LocalNow() const override { return {}; }
  std::uint64_t Milliseconds() const override { return 0; }
};

class NoRandom final : public Random {
 public:
  void Seed(std::uint32_t) override {}
  int Next() override { return 0; }
};

inline CardFile EmptyCardFile() {
  CardFile file;
  file.cards.Separator = kCardFileSeparator;
  AddCardTableColumns(file.cards);
  AppendSentinelRecord(file.cards, kStartSentinelId);
  AppendSentinelRecord(file.cards, kEndSentinelId);
  return file;
}

// The table that opening a card table file of this text would load.
inline TTbo2 LoadedCardTable(const std::string& text) {
  TTbo2 table;
  table.Separator = kCardFileSeparator;
  std::string padded = text;
  padded.append(kScanPadding, '\0');
  TableLoader loader(table, nullptr);
  loader.Feed(padded.data(), text.size(), 0);
  loader.Finish(text.size());
  return table;
}

// True when the loaded table holds the head record, `cards` records and the end record.
inline bool FramesCards(TTbo2& table, long cards) {
  if (table.RecordCount() != cards + 2 || table.FieldCount() != 8) return false;
  table.First();
  if (table.FieldView("ID") != kStartSentinelId) return false;
  table.Last();
  return table.FieldView("ID") == kEndSentinelId;
}

}  // namespace karteo::fuzz
