// SPDX-License-Identifier: GPL-3.0-or-later
// Other programs' files are arbitrary bytes: the list import (any encoding, tab-separated or
// CSV), the HTML of Anki notes and the media list of a package must never crash. A list
// import either refuses and leaves the card table as it was, or adds as many cards as it
// reports before one end record; a side never holds a byte the card table cannot keep. The
// first byte chooses the kind (bit 0: CSV), the delimiter (bit 1: ';') and the header (bit 2);
// seeds/fuzz_foreign_import holds the fixtures that other programs wrote.
#include <cstdint>
#include <string>

#include "exchange/anki_collection.h"
#include "exchange/anki_markup.h"
#include "exchange/list_import.h"
#include "import_fuzz_support.h"
#include "storage/quiet_dialogs.h"

using karteo::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool csv = (data[0] & 1) != 0;

  karteo::CardFile file = karteo::fuzz::EmptyCardFile();
  karteo::QuietDialogs dialogs;
  karteo::fuzz::NoRandom random;
  karteo::fuzz::StillClock clock;
  const karteo::ListImportOutcome outcome = karteo::ImportListFile(
      file, bytes, csv ? karteo::ImportKind::kCsv : karteo::ImportKind::kTabSeparated,
      {.delimiter = static_cast<char>((data[0] & 2) != 0 ? ';' : 0), .header = (data[0] & 4) != 0},
      dialogs, random, clock);
  const int added = outcome.imported ? outcome.report.cardsAdded : 0;
  Require(karteo::fuzz::FramesCards(file.cards, added));
  for (int record = 2; record < file.cards.RecordCount(); ++record) {
    for (const char* side : {"Question", "Answer"}) {
      file.cards.GoTo(record);
      const std::string_view text = file.cards.FieldView(side);
      Require(text.find('\0') == text.npos && text.find('\x1A') == text.npos);
    }
  }

  const karteo::AnkiMediaNamer namer = [](std::string_view name, karteo::AnkiMedia) {
    return name.size() % 2 == 0 ? std::string("Picture\\x") : std::string();
  };
  karteo::AnkiFieldToMarkup(bytes, namer);
  karteo::ResolveCloze(bytes, data[0] % 4);
  karteo::ReadAnkiMediaList(bytes);
  return 0;
}
