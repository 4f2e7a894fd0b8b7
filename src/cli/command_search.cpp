// SPDX-License-Identifier: GPL-3.0-or-later
// karteo-tool search FILE.tbo STRING1 [STRING2] [--and | --and-not] [--front | --back]: every
// card the search window finds from the first card on, as repeated " Weiter F3" finds them.
#include <iostream>
#include <optional>

#include "browse/card_search.h"
#include "cards/card_view.h"
#include "cards/plain_text.h"
#include "cli/command_registry.h"
#include "platform/cp1252.h"
#include "storage/card_file_check.h"
#include "storage/card_file_load.h"
#include "storage/quiet_dialogs.h"

namespace karteo::cli {
namespace {

// What to search for and where. Without options a card matches with either text on either side.
// strings holds one or two entries, never the file path.
struct SearchRequest {
  std::string cardTable;
  std::vector<std::string> strings;  // as typed, UTF-8
  SearchJoin join = SearchJoin::kOr;
  SearchSides sides = SearchSides::kBoth;
};

// The request, or nothing after saying which options exclude each other.
std::optional<SearchRequest> RequestOf(const CommandLine& arguments) {
  // Both contradictory pairs are refused before anything is set, so the order of the assignments
  // below cannot decide which option wins.
  if (arguments.Has("--and") && arguments.Has("--and-not")) {
    WrongCall("--and und --and-not schließen einander aus.");
    return std::nullopt;
  }
  if (arguments.Has("--front") && arguments.Has("--back")) {
    WrongCall("--front und --back schließen einander aus.");
    return std::nullopt;
  }
  SearchRequest request;
  if (arguments.Has("--and")) request.join = SearchJoin::kAnd;
  if (arguments.Has("--and-not")) request.join = SearchJoin::kAndNot;
  if (arguments.Has("--front")) request.sides = SearchSides::kFront;
  if (arguments.Has("--back")) request.sides = SearchSides::kBack;
  request.cardTable = arguments.positional[0];
  request.strings.assign(arguments.positional.begin() + 1, arguments.positional.end());
  return request;
}

int RunSearch(const CommandLine& arguments) {
  const auto request = RequestOf(arguments);
  if (!request) return kWrongCall;
  // The file is inspected before loading: a refusal ends the command here, and the size found is
  // handed on to LoadCardTable.
  const CardTableFile file = InspectCardTableFile(request->cardTable);
  if (!file.refusal.empty()) {
    std::cerr << "karteo-tool: " << MessageAsOneLine(file.refusal) << "\n";
    return 2;
  }
  QuietDialogs dialogs([](std::string_view text) {
    std::cerr << "karteo-tool: " << MessageAsOneLine(text) << "\n";
  });
  // Only the card table is loaded, without indexes or settings. It has to be prepared before the
  // load fills it.
  TTbo2 cards;
  PrepareCardTable(cards);
  if (!LoadCardTable(cards, request->cardTable, file.size, dialogs)) return 2;

  const std::string second = request->strings.size() > 1 ? request->strings[1] : "";
  // The typed texts are UTF-8 but the cards hold CP1252, so they are converted before comparing;
  // the front side is converted back for printing.
  const SearchQuery query = MakeSearchQuery(Utf8ToCp1252(request->strings[0]), Utf8ToCp1252(second),
                                            request->join, request->sides);
  const CardColumns columns(cards);
  CardSearch search;
  int found = 0;
  // Start looks for the first hit and each Continue goes on from the one before, with the same
  // table, query and search object. The loop ends at the first outcome without a hit.
  for (SearchOutcome outcome = search.Start(cards, query); outcome.found;
       outcome = search.Continue(cards, query)) {
    const CardView card(cards, columns, outcome.record);
    // Cards begin at record 2, so subtracting 1 gives the position counted from 1: record 2 prints
    // as 1, record 11 as 10.
    std::cout << outcome.record - 1 << "\t" << card.Id() << "\t"
              << Cp1252ToUtf8(PlainTextOf(card.Question())) << "\n";
    ++found;
  }
  // The message goes to stderr, so stdout stays empty and exit code 1 tells a search without hits
  // from a failed load, which gives 2.
  if (found == 0) {
    std::cerr << kNothingFoundStatus << "\n";
    return 1;
  }
  return 0;
}

// Two to three positional arguments mean the file and one or two texts. RunSearch reads strings[0]
// unchecked and relies on the lower limit.
const CommandRegistration registration(
    "search",
    {.usage = "search KARTEI.tbo TEXT1 [TEXT2] [--and | --and-not] [--front | --back]",
     .summary = "Listet jede Karte, die das Suchfenster von der ersten Karte an findet: "
                "Position, Nummer und Vorderseite als Text, eine Zeile je Karte; mit zwei Texten "
                "eine oder (--and) beide oder (--and-not) den ersten ohne den zweiten, auf beiden "
                "Seiten oder nur vorn (--front) oder hinten (--back).",
     .flags = {"--and", "--and-not", "--front", "--back"},
     .fewestPositional = 2,
     .mostPositional = 3,
     .run = RunSearch});

}  // namespace
}  // namespace karteo::cli
