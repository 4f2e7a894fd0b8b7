// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {

// Stands in the source side of a link while the learner looks for the link's target: right
// before the text that becomes the link.
inline constexpr std::string_view kLinkPlaceholder = "<+>";

// The visible text of a link: the selected text, or "......" when nothing was selected.
std::string LinkText(std::string_view selected);

// The link markup to the card with that ID: <a href="ID">text</a>.
std::string LinkMarkup(std::string_view targetId, std::string_view linkText);

// Where the link goes in the source side and what it replaces.
struct LinkAnchor {
  std::size_t start = 0;     // first character replaced (or where the link is inserted)
  std::size_t replaced = 0;  // characters replaced by the link
};

// Where OK puts the link into the source side. The placeholder and, right after it, the link
// text as it was selected are replaced. Whatever the learner changed meanwhile stays: when the
// text after the placeholder is no longer the link text, only the placeholder goes; when the
// placeholder itself was removed by hand, the link goes where the placeholder stood (the
// selection's start, at most the side's end), replacing the link text only when it still
// stands there. So the link never takes any text with it but its own.
LinkAnchor FindLinkAnchor(std::string_view side, std::size_t selectionStart,
                          std::string_view linkText, bool textSelected);

// The source side with the link in place of what FindLinkAnchor chose.
std::string WithLink(std::string_view side, const LinkAnchor& anchor, std::string_view link);

// The record of the link's source card: the remembered record while it still holds the card
// with the source ID, otherwise the record the card was moved to (cards inserted, cut or
// pasted meanwhile); nothing when the card left the card table. The link and the cleanup
// never go into another card.
std::optional<int> FindSourceRecord(const TTbo2& cards, int rememberedRecord,
                                    std::string_view sourceId);

// The side without any placeholder: what Cancel puts back.
std::string WithoutPlaceholders(std::string_view side);

}  // namespace karteo
