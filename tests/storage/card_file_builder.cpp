/*
 * Builds card tables for tests from a list of cards, framed by the two sentinel records. The Add
 * methods only collect cards; CardTable turns them into records, InMemory adds the indexes, and
 * Write saves that result to disk. Since the last three are const, one builder can produce several
 * independent card files.
 */
#include "card_file_builder.h"

#include <stdexcept>

#include "storage/card_schema.h"
#include "storage/index_build.h"
#include "storage/numeric_field.h"
#include "support/recording_dialogs.h"

namespace karteo::testing {

CardFileBuilder& CardFileBuilder::Add(TestCard card) {
  // Keeps the highest ID, not the latest: after "000007" and "000002" the next numbered card is
  // "000008".
  lastId_ = std::max(lastId_, static_cast<long>(NumericValue(card.id)));
  cards_.push_back(std::move(card));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddCards(int count) {
  for (int i = 0; i < count; ++i) Add(TestCard(FormatCardId(lastId_ + 1)));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddIds(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) Add(TestCard(id));
  return *this;
}

CardFileBuilder& CardFileBuilder::AddScores(const std::vector<std::string>& scores) {
  for (const std::string& score : scores) Add(TestCard(FormatCardId(lastId_ + 1)).Score(score));
  return *this;
}

TTbo2 CardFileBuilder::CardTable() const {
  TTbo2 table;
  AddCardTableColumns(table);
  table.Separator = kCardFileSeparator;
  AppendSentinelRecord(table, kStartSentinelId);
  for (const TestCard& card : cards_) {
    AppendUnworkedCard(table, card.id, card.question, card.answer);
    // The fields go into the record just appended, so these calls must follow AppendUnworkedCard
    // directly.
    table.SetField(card_column::kScore, card.score);
    if (!card.yesNoRow.empty()) table.SetField(card_column::kYesNoRow, card.yesNoRow);
  }
  AppendSentinelRecord(table, kEndSentinelId);
  return table;
}

CardFile CardFileBuilder::InMemory() const {
  CardFile cardFile;
  cardFile.cards = CardTable();
  // The index builds need dialogs; these are discarded with whatever they recorded.
  RecordingDialogs dialogs;
  BuildPositionIndex(cardFile, dialogs);
  BuildLinkIndex(cardFile, dialogs);
  // Cleared last, so the result counts as unchanged whatever the builds did to the flag.
  cardFile.changed = false;
  return cardFile;
}

std::string CardFileBuilder::Write(const std::string& directory, const std::string& name,
                                   bool withIndexes) const {
  const std::string base = directory + "/" + name;
  CardFile cardFile = InMemory();
  if (!cardFile.cards.Save(base + ".tbo")) throw std::runtime_error("cannot write " + base);
  // If the position index cannot be saved, the link index is not tried.
  if (withIndexes &&
      !(cardFile.positionIndex.Save(base + ".row") && cardFile.linkIndex.Save(base + ".idt"))) {
    throw std::runtime_error("cannot write the indexes of " + base);
  }
  return base + ".tbo";
}

std::vector<std::vector<std::string>> Rows(const TTbo2& table) {
  std::vector<std::vector<std::string>> rows;
  // Records and columns are both counted from 1.
  for (int record = 1; record <= table.RecordCount(); ++record) {
    std::vector<std::string> row;
    for (int column = 1; column <= table.FieldCount(); ++column) {
      row.emplace_back(table.ValueAt(column, record));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace karteo::testing
