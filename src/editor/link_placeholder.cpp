// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/link_placeholder.h"

#include <algorithm>

#include "cards/card_id.h"
#include "cards/card_predicates.h"
#include "cards/card_view.h"

namespace karteo {

namespace {

// Turns a selection in a card side into a link: LinkText and LinkMarkup build the markup,
// FindLinkAnchor decides which characters it displaces, and WithLink splices it in.
// FindSourceRecord locates the card to write to, since its record can shift while the target is
// sought. An anchor holds plain offsets, so it must be applied to the same side text it was
// computed from.
constexpr std::string_view kNoSelectionText = "......";

}  // namespace

std::string LinkText(std::string_view selected) {
  return std::string(selected.empty() ? kNoSelectionText : selected);
}

std::string LinkMarkup(std::string_view targetId, std::string_view linkText) {
  std::string link = "<a href=\"";
  link.append(targetId).append("\">").append(linkText).append("</a>");
  return link;
}

LinkAnchor FindLinkAnchor(std::string_view side, std::size_t selectionStart,
                          std::string_view linkText, bool textSelected) {
  LinkAnchor anchor;
  std::size_t textStart = 0;
  if (const std::size_t placeholder = side.find(kLinkPlaceholder);
      placeholder != std::string_view::npos) {
    anchor = {placeholder, kLinkPlaceholder.size()};
    textStart = placeholder + kLinkPlaceholder.size();
  } else {
    anchor.start = std::min(selectionStart, side.size());
    textStart = anchor.start;
  }
  // textStart never exceeds the side's size, so substr cannot throw; near the end it yields a
  // shorter piece that compares unequal. With the link text "cat", the side "a <+>cat b" gives
  // start 2, textStart 5 and 3 + 3 = 6 characters replaced.
  if (textSelected && side.substr(textStart, linkText.size()) == linkText) {
    anchor.replaced += linkText.size();
  }
  return anchor;
}

std::string WithLink(std::string_view side, const LinkAnchor& anchor, std::string_view link) {
  std::string linked(side);
  linked.replace(anchor.start, anchor.replaced, link);
  return linked;
}

std::optional<int> FindSourceRecord(const TTbo2& cards, int rememberedRecord,
                                    std::string_view sourceId) {
  const CardColumns columns(cards);
  const auto holdsSource = [&](int record) {
    return CardView(cards, columns, record).Id() == sourceId;
  };
  const int end = cards.RecordCount();
  // The range test must come first: after deletions the remembered number may lie beyond the
  // table.
  if (rememberedRecord >= kFirstCardRecord.Value() && rememberedRecord < end &&
      holdsSource(rememberedRecord)) {
    return rememberedRecord;
  }
  for (int record = kFirstCardRecord.Value(); record < end; ++record) {
    if (IsEndMarkerId(CardView(cards, columns, record).Id())) break;
    if (holdsSource(record)) return record;
  }
  return std::nullopt;
}

std::string WithoutPlaceholders(std::string_view side) {
  std::string cleaned;
  cleaned.reserve(side.size());
  for (std::size_t at = 0; at < side.size();) {
    if (side.substr(at, kLinkPlaceholder.size()) == kLinkPlaceholder) {
      at += kLinkPlaceholder.size();
    } else {
      cleaned.push_back(side[at++]);
    }
  }
  return cleaned;
}

}  // namespace karteo
