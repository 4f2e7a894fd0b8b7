// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/topic_collection.h"

#include <map>

#include "cards/card_id.h"
#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "editor/topic_list.h"
#include "platform/ini_file.h"
#include "storage/card_schema.h"
#include "storage/numeric_field.h"

namespace karteo {

namespace {

// Finds topic names in the marks on the cards' sides and runs two passes over the card table. One
// gathers the names into the sorted list in the settings; the other turns the old topic numbers
// into marks. The second does not touch the list, so names it brings in appear there after the
// list is rebuilt. Both passes end at the end marker.
constexpr std::size_t kOldTopicLength = 30;
// What the settings give for a topic number without a name.
constexpr std::string_view kNoOldTopic = "...";

std::string Worked(int count) { return std::to_string(count) + " bearbeitet"; }

std::string TopicMark(std::string_view name) { return "<topic=\"" + std::string(name) + "\">"; }

}  // namespace

std::vector<std::string> TopicMarkNames(std::string_view side) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < side.size();) {
    const std::size_t lower = side.find("<topic=", at);
    const std::size_t upper = side.find("<TOPIC=", at);
    // A spelling that was not found gives npos, the largest value, so the minimum is the nearer
    // mark, or npos when there is none.
    const std::size_t mark = std::min(lower, upper);
    if (mark == std::string_view::npos) break;
    const std::size_t close = side.find('>', mark);
    const std::string_view inside =
        side.substr(mark, close == std::string_view::npos ? std::string_view::npos : close - mark);
    const std::size_t first = inside.find('"');
    const std::size_t last = inside.rfind('"');
    // A single quote makes both positions equal and is passed over. For a mark naming Rom the
    // quotes stand at 7 and 11, which leaves 11 - 7 - 1 = 3 characters. Two adjacent quotes give
    // an empty name, which the caller has to expect.
    if (first != std::string_view::npos && last > first) {
      names.emplace_back(inside.substr(first + 1, std::min(last - first - 1, kTopicNameLength)));
    }
    // Goes on one character after the mark's start and not after its end, so a mark that begins
    // before this one is closed is found as well.
    at = mark + 1;
  }
  return names;
}

std::vector<std::string> RebuildTopicList(const CardFile& cardFile, IniFile& settings,
                                          const TopicStatus& status) {
  const TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  std::vector<std::string> list;
  int worked = 0;
  for (int record = kFirstCardRecord.Value(); record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    for (std::string_view side : {card.Question(), card.Answer()}) {
      for (const std::string& name : TopicMarkNames(side)) {
        if (!name.empty()) InsertTopic(list, name);
      }
    }
    status(Worked(++worked));
  }
  WriteTopicList(settings, list);
  return list;
}

int TransferOldTopics(CardFile& cardFile, const TopicStatus& status) {
  TTbo2& cards = cardFile.cards;
  const CardColumns columns(cards);
  const IniFile settings(cardFile.settingsPath);
  // Names already looked up, so that the settings are asked once per number. Numbers without a
  // name are kept too, as the "..." default.
  std::map<long long, std::string> names;
  int worked = 0;
  int changed = 0;
  for (int record = kFirstCardRecord.Value(); record <= cards.RecordCount(); ++record) {
    const CardView card(cards, columns, record);
    if (IsEndMarkerId(card.Id())) break;
    const long long number = NumericValue(card.Topic());
    auto known = names.find(number);
    if (known == names.end()) {
      known = names
                  .emplace(number, settings.ReadString("TOPIC", std::to_string(number), kNoOldTopic,
                                                       kOldTopicLength))
                  .first;
    }
    const std::string& name = known->second;
    if (!name.empty() && name != kNoOldTopic) {
      const std::string mark = TopicMark(name);
      const std::string_view answer = card.Answer();
      // A back that already holds the mark stays as it is, so a repeated run does not put a second
      // one before it.
      if (answer.find(mark) == std::string_view::npos) {
        // The new text is put together as a string of its own before the table is moved and
        // written, because `answer` is merely a view.
        const std::string marked = mark + std::string(answer);
        cards.GoTo(record);
        cards.SetFieldByIndex(columns.answer, marked);
        ++changed;
      }
    }
    status(Worked(++worked));
  }
  if (changed > 0) cardFile.changed = true;
  return changed;
}

}  // namespace karteo
