// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "storage/card_file.h"
#include "storage/ttbo2.h"
#include "support/test_card.h"

namespace karteo::testing {

// A card file of test cards: the card table between its sentinels (card i at record i + 2,
// separator 15), in memory with either independent indexes or the program's own, or written
// to disk as the program writes it.
class CardFileBuilder {
 public:
  CardFileBuilder() = default;
  explicit CardFileBuilder(const std::vector<TestCard>& cards);

  // Appends a card.
  CardFileBuilder& Add(TestCard card);
  // Adds count cards with consecutive IDs from firstId, each made by the function.
  template <typename Make>
  CardFileBuilder& AddMany(int count, long firstId, Make make) {
    for (int i = 0; i < count; ++i) Add(make(TestCard(firstId + i), i));
    return *this;
  }
  // Appends count unworked cards numbered on from the last ID.
  CardFileBuilder& AddCards(int count);
  // Appends unworked cards with these ID texts or numbers.
  CardFileBuilder& AddIds(const std::vector<std::string>& ids);
  CardFileBuilder& AddIds(const std::vector<long>& ids);
  // Appends cards with these raw scores, numbered on from the last ID.
  CardFileBuilder& AddScores(const std::vector<std::string>& scores);

  // The card table in memory: sentinel "@@", the cards, sentinel "##".
  TTbo2 CardTable() const;
  // An open card file whose indexes are made here, without the program's index builds: the
  // position index sorted by Score (equal scores in record order) and the link index sorted
  // by ID. The card cursor stands on the first card.
  CardFile Build() const;
  // A card file state whose indexes the program's builds made from the card table, with the
  // highest card ID set, unchanged.
  CardFile InMemory() const;
  // Writes directory/name.tbo and, when withIndexes, name.row and name.idt as the program's
  // builds make them. Returns the card table path.
  std::string Write(const std::string& directory, const std::string& name = "kartei",
                    bool withIndexes = true) const;

 private:
  std::vector<TestCard> cards_;
  long lastId_ = 0;
};

// An empty card table with the eight columns and the two sentinel records.
TTbo2 EmptyCardTable();

// The position index of a card table: sentinels and one entry per card sorted by Score.
TTbo2 SortedPositionIndex(const TTbo2& cards);

// The BoxPos values of the index entries between the sentinels, in index order.
std::vector<int> IndexOrder(const TTbo2& index);

// The value of a field of a card table record.
std::string FieldOf(const TTbo2& table, int record, const std::string& column);

// The records of a table, each as its values in column order (absent as "").
std::vector<std::vector<std::string>> Rows(const TTbo2& table);

}  // namespace karteo::testing
