// SPDX-License-Identifier: GPL-3.0-or-later
// Import files are arbitrary bytes: the text card import and the table conversion must never
// crash. The text import either refuses and leaves the card table as it was, or appends cards
// whose values the card table holds whole (no NUL, no byte 26, none over the value limit)
// before exactly one end record; a converted table loads back as exactly its cards, each with
// its eight fields, between the head and the end record.
#include <cstdint>
#include <string>

#include "exchange/exchange_files.h"
#include "exchange/table_import.h"
#include "exchange/text_import.h"
#include "import_fuzz_support.h"
#include "storage/quiet_dialogs.h"

namespace {

using karteo::fuzz::Require;

bool HoldsWhole(std::string_view value) {
  return value.size() <= karteo::kLongestFieldValue &&
         value.find_first_of(std::string_view("\0\x1A", 2)) == std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char separator = static_cast<char>(data[0]);
  const char second = static_cast<char>(data[1]);
  const std::string text =
      karteo::FromTextMode(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));

  karteo::CardFile file = karteo::fuzz::EmptyCardFile();
  karteo::QuietDialogs dialogs;
  karteo::fuzz::NoRandom random;
  karteo::fuzz::StillClock clock;
  const karteo::TextImportOutcome imported = karteo::ImportTextCards(
      file, text, {.frontBackSeparator = separator, .cardSeparator = second}, dialogs, random,
      clock);
  Require(file.cards.RecordCount() == 2 + imported.cardsImported);
  Require(file.cards.Last() && file.cards.FieldView("ID") == karteo::kEndSentinelId);
  for (int record = 2; record < file.cards.RecordCount(); ++record) {
    file.cards.GoTo(record);
    Require(HoldsWhole(file.cards.FieldView("Question")));
    Require(HoldsWhole(file.cards.FieldView("Answer")));
  }

  const karteo::CardTableText table = karteo::ConvertTableText(text, separator, second);
  if (table.text) {
    karteo::TTbo2 loaded = karteo::fuzz::LoadedCardTable(*table.text);
    Require(karteo::fuzz::FramesCards(loaded, table.lines));
    for (int record = 2; record < loaded.RecordCount(); ++record) {
      loaded.GoTo(record);
      for (int column = 1; column <= loaded.FieldCount(); ++column) {
        Require(loaded.GetFieldByIndex(column).has_value());
      }
    }
  }
  return 0;
}
