// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"
#include "storage/card_file.h"

namespace karteo {

// Receives the status line's texts (UTF-8).
using TopicStatus = std::function<void(const std::string&)>;

// The topic names of the topic marks in a side, in order: for every "<topic=" or "<TOPIC=" the
// text after the first double quote up to the last one before the mark's closing ">", at most
// 100 characters; a mark without two quotes names nothing.
std::vector<std::string> TopicMarkNames(std::string_view side);

// The topic list made anew from the topic marks of every card (fronts, then backs), sorted,
// each name once, and written into the card file settings (Topic3). The status hears
// "%d bearbeitet" after each card.
std::vector<std::string> RebuildTopicList(const CardFile& cardFile, IniFile& settings,
                                          const TopicStatus& status);

// The topics of an older card file version as topic marks: every card whose Topic number names
// a topic in the card file settings (TOPIC, key the number without leading zeros, at most 30
// characters) gets `<topic="%s">` before its back side, unless the back already holds exactly
// that mark. The status hears "%d bearbeitet" after each card. Returns the cards changed;
// with any, the card file counts as changed.
int TransferOldTopics(CardFile& cardFile, const TopicStatus& status);

}  // namespace karteo
