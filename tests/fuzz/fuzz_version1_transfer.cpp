// SPDX-License-Identifier: GPL-3.0-or-later
// A version 1 export table is arbitrary bytes: the transfer must never crash, and what it does
// not refuse is a card table text that loads back as exactly the cards it wrote between the
// head and the end record (nothing cut at a byte 26, no line taken into the one before).
#include <cstdint>
#include <string>

#include "exchange/exchange_files.h"
#include "exchange/version1_transfer.h"
#include "import_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const char separator = static_cast<char>(data[0]);
  const std::string table =
      karteo::FromTextMode(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  const karteo::Version1Transfer transfer = karteo::TransferVersion1(table, separator);
  if (transfer.refusal) return 0;
  karteo::fuzz::Require(transfer.cardTableText.starts_with("ID\x0f"));
  karteo::TTbo2 loaded = karteo::fuzz::LoadedCardTable(transfer.cardTableText);
  karteo::fuzz::Require(karteo::fuzz::FramesCards(loaded, transfer.cardsWritten));
  return 0;
}
