// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/link_description.h"

#include "cards/card_view.h"
#include "cards/plain_text.h"
#include "hypertext/link_index.h"
#include "storage/card_schema.h"

namespace karteo {

namespace {

// Builds the short phrase that names a link's target, from the formatted card ID and, if the card
// is found and its question has text, a shortened plain version of that question.
constexpr char kEllipsis = '\x85';  // "…" in Windows-1252

std::string ShortenedPlainText(std::string_view side) {
  std::string shortened;
  bool blank = true;  // no leading blank
  for (const char c : PlainTextOf(side)) {
    const bool isBlank = c == ' ' || c == '\t';
    if (isBlank && blank) continue;
    blank = isBlank;
    // Tested only when a further character arrives, so a text ending on the 80th character gets no
    // ellipsis, which otherwise comes on top of the 80. The trimming loop ends because the first
    // character kept is never a blank.
    if (shortened.size() >= kLinkDescriptionLength) {
      while (shortened.back() == ' ') shortened.pop_back();
      shortened += kEllipsis;
      return shortened;
    }
    shortened += isBlank ? ' ' : c;
  }
  while (!shortened.empty() && shortened.back() == ' ') shortened.pop_back();
  return shortened;
}

}  // namespace

std::string LinkTargetDescription(const CardFile& cardFile, long id, Dialogs& dialogs) {
  if (id == 0) return {};
  std::string description = "Karte " + FormatCardId(id);
  const int record = FindCardPosition(cardFile, id, dialogs);
  if (record == 0) return description;
  const std::string front = ShortenedPlainText(CardView(cardFile.cards, record).Question());
  if (!front.empty()) description += ": " + front;
  return description;
}

}  // namespace karteo
