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

// One parsed command line. The defaults apply when no flag is given: either string may match, on
// either side.
struct SearchRequest {
  std::string cardTable;
  std::vector<std::string> strings;  // as typed, UTF-8
  SearchJoin join = SearchJoin::kOr;
  SearchSides sides = SearchSides::kBoth;
};

std::optional<SearchRequest> ParseRequest(const std::vector<std::string>& arguments) {
  SearchRequest request;
  // The defaults in the request cannot show whether a flag was given, so these two record it. A
  // second flag of the same kind is refused even when it repeats the first, as in "--and --and".
  bool joinGiven = false;
  bool sidesGiven = false;
  std::vector<std::string> positional;
  for (const std::string& argument : arguments) {
    if (argument == "--and" || argument == "--and-not") {
      if (joinGiven) return std::nullopt;
      joinGiven = true;
      request.join = argument == "--and" ? SearchJoin::kAnd : SearchJoin::kAndNot;
    } else if (argument == "--front" || argument == "--back") {
      if (sidesGiven) return std::nullopt;
      sidesGiven = true;
      request.sides = argument == "--front" ? SearchSides::kFront : SearchSides::kBack;
    } else if (argument.starts_with("--")) {
      // An unknown option is refused rather than taken as text, so a search string cannot begin
      // with "--".
      return std::nullopt;
    } else {
      positional.push_back(argument);
    }
  }
  // The card table comes first, then one or two search strings; flags may stand anywhere between
  // them.
  if (positional.size() < 2 || positional.size() > 3) return std::nullopt;
  request.cardTable = positional[0];
  request.strings.assign(positional.begin() + 1, positional.end());
  return request;
}

int RunSearch(const std::vector<std::string>& arguments) {
  const auto request = ParseRequest(arguments);
  if (!request) {
    std::cerr << "karteo-tool: usage: karteo-tool search FILE.tbo STRING1 [STRING2] "
                 "[--and | --and-not] [--front | --back]\n";
    return 2;
  }
  // The inspection comes first because it supplies the file size that LoadCardTable takes below.
  const CardTableFile file = InspectCardTableFile(request->cardTable);
  if (!file.refusal.empty()) {
    std::cerr << "karteo-tool: " << MessageAsOneLine(file.refusal) << "\n";
    return 2;
  }
  // Messages go to stderr through this callback, each as one line, which is why a failed load
  // below returns 2 without a text of its own.
  QuietDialogs dialogs([](std::string_view text) {
    std::cerr << "karteo-tool: " << MessageAsOneLine(text) << "\n";
  });
  TTbo2 cards;
  PrepareCardTable(cards);
  if (!LoadCardTable(cards, request->cardTable, file.size, dialogs)) return 2;

  // A missing second string is passed on as an empty one.
  const std::string second = request->strings.size() > 1 ? request->strings[1] : "";
  // The arguments arrive as UTF-8 and are searched as Windows-1252; the question is converted back
  // to UTF-8 for printing.
  const SearchQuery query = MakeSearchQuery(Utf8ToCp1252(request->strings[0]), Utf8ToCp1252(second),
                                            request->join, request->sides);
  const CardColumns columns(cards);
  CardSearch search;
  int found = 0;
  // Start gives the first hit and Continue the next, with the place kept in the search object, so
  // both need the same cards and query. The loop ends at the first outcome without a hit.
  for (SearchOutcome outcome = search.Start(cards, query); outcome.found;
       outcome = search.Continue(cards, query)) {
    const CardView card(cards, columns, outcome.record);
    // The printed position is one less than the record number: record 5 is listed as 4.
    std::cout << outcome.record - 1 << "\t" << card.Id() << "\t"
              << Cp1252ToUtf8(PlainTextOf(card.Question())) << "\n";
    ++found;
  }
  // No hit is exit code 1 with nothing on standard output, so a script can tell it from a failure,
  // which is 2.
  if (found == 0) {
    std::cerr << kNothingFoundStatus << "\n";
    return 1;
  }
  return 0;
}

const CommandRegistration registration(
    "search",
    {"search FILE.tbo STRING1 [STRING2] [--and | --and-not] [--front | --back]",
     "Lists the cards the search finds: position, ID and plain front, one per line.", RunSearch});

}  // namespace
}  // namespace karteo::cli
