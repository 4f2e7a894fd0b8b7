// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/picture_cards.h"

#include <optional>

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "cards/file_reference.h"
#include "platform/cp1252.h"
#include "storage/card_schema.h"
#include "storage/index_build.h"

namespace karteo {

namespace {

// Makes cards from a template card by exchanging the first picture tag in its front for one that
// names a chosen file. The template is found by ID and its front split before the table is
// touched, so a refusal changes nothing. The template then travels through the table's buffer into
// every new record, where ID and front are overwritten. Both indexes are built once, after the
// last insertion.
struct TemplateSplit {
  std::string head;  // up to and including the "<" of the first "<img"
  std::string tail;  // from the tag's ">" on
};

std::optional<TemplateSplit> SplitTemplate(std::string_view question) {
  if (question.find("<img src") == std::string_view::npos &&
      question.find("<img SRC") == std::string_view::npos) {
    return std::nullopt;
  }
  // Certain to be found, since both spellings tested above begin with it. The search for the
  // closing bracket starts here, so that a bracket earlier in the text is not taken for the tag's
  // end.
  const std::size_t tag = question.find("<img");
  const std::size_t close = question.find('>', tag);
  return TemplateSplit{
      std::string(question.substr(0, tag + 1)),
      close == std::string_view::npos ? std::string() : std::string(question.substr(close))};
}

std::optional<int> RecordOfId(const TTbo2& cards, std::string_view id) {
  const CardColumns columns(cards);
  // Stops short of the last record, which is the end sentinel and no card. IDs are compared as
  // text.
  for (int record = kFirstCardRecord.Value(); record < cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    if (card.Id() == id) return record;
  }
  return std::nullopt;
}

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string PictureFolder(std::string_view chosenPath, const MediaLocations& locations) {
  const std::string name = MarkupFileName(chosenPath, locations);
  // A relative name has backslashes; a full path outside both directories keeps its slashes.
  const std::size_t separator = name.find_last_of("\\/");
  // "bilder\haus.bmp" gives "bilder\", and "haus.bmp" gives an empty folder.
  return separator == std::string::npos ? std::string() : name.substr(0, separator + 1);
}

bool MarkupCanHold(std::string_view reference) {
  // A double quote would end the src attribute early, and an angle bracket would break the tag.
  return reference.find_first_of("\"<>") == std::string_view::npos;
}

PictureCardsOutcome CreatePictureCards(CardFile& cardFile, std::string_view templateId,
                                       std::span<const std::string> chosenPaths,
                                       const MediaLocations& locations, Dialogs& dialogs) {
  PictureCardsOutcome outcome;
  TTbo2& cards = cardFile.cards;
  // The template is looked up by its ID: closing the editor may have removed marked cards
  // before it and so moved it.
  const std::optional<int> templateRecord = RecordOfId(cards, templateId);
  const std::optional<TemplateSplit> split =
      templateRecord
          ? SplitTemplate(cards.ValueAt(cards.FieldIndex(card_column::kQuestion), *templateRecord))
          : std::nullopt;
  // Comes before the test for chosen files, so a missing template is reported even when no file
  // was chosen.
  if (!split) {
    outcome.refused = true;
    return outcome;
  }
  if (chosenPaths.empty()) return outcome;
  const std::string folder = PictureFolder(chosenPaths.front(), locations);
  cards.GoTo(*templateRecord);
  // The buffer keeps the template while the loop below moves the current record from one new card
  // to the next.
  cards.CopyToBuffer(0);
  const int idColumn = cards.FieldIndex(card_column::kId);
  const int questionColumn = cards.FieldIndex(card_column::kQuestion);
  // Each card goes in behind the one made before it, so the last file gets the lowest ID. With a,
  // b and c chosen and 40 as the highest ID, c becomes 41, b 42 and a 43.
  for (auto path = chosenPaths.rbegin(); path != chosenPaths.rend(); ++path) {
    const std::string reference = folder + std::string(FileNameOf(*path));
    // Tested before the insertion, so that a skipped name uses up neither a record nor a card ID.
    if (!MarkupCanHold(reference)) {
      outcome.unusable.push_back(reference);
      continue;
    }
    cards.GoTo(cards.RecordCount());
    cards.InsertRecord();
    cards.CopyFromBuffer(0);
    // Must follow the copy from the buffer, which brings the template's own ID and front along.
    const CardId id(++cardFile.highestCardId);
    cards.SetFieldByIndex(idColumn, id.Text());
    cards.SetFieldByIndex(questionColumn,
                          split->head + "img src=\"" + reference + "\"" + split->tail);
    outcome.created.push_back(id);
  }
  if (!outcome.created.empty()) {
    cardFile.changed = true;
    BuildPositionIndex(cardFile, dialogs);
    BuildLinkIndex(cardFile, dialogs);
  }
  return outcome;
}

std::string UnusableNamesMessage(const std::vector<std::string>& names) {
  std::string message =
      "\nDiese Dateinamen kann eine Karte nicht aufnehmen\n(Anführungszeichen oder spitze "
      "Klammer):";
  for (const std::string& name : names) message += "\n" + Cp1252ToUtf8(name);
  return message;
}

std::string PictureCardsStatus(const PictureCardsOutcome& outcome) {
  return std::to_string(outcome.created.size()) + " Karten erstellt";
}

}  // namespace karteo
