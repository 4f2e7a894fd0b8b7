#pragma once

#include <string>
#include <vector>

#include "storage/card_file.h"
#include "storage/ttbo2.h"

namespace karteo::testing {

// One card of a test card file; unworked unless told otherwise.
struct TestCard {
  explicit TestCard(std::string cardId) : id(std::move(cardId)) {}
  TestCard& Score(std::string value) {
    score = std::move(value);
    return *this;
  }
  TestCard& YesNoRow(std::string value) {
    yesNoRow = std::move(value);
    return *this;
  }
  TestCard& Sides(std::string front, std::string back) {
    question = std::move(front);
    answer = std::move(back);
    return *this;
  }

  std::string id;
  std::string score = "000000001";
  std::string yesNoRow;  // empty: the unworked row of 64 "f"
  std::string question = "Frage";
  std::string answer = "Antwort";
};

// Builds a card table between its sentinels with the program's own schema code, and writes
// card files of it as the program would.
class CardFileBuilder {
 public:
  // Appends a card.
  CardFileBuilder& Add(TestCard card);
  // Appends count unworked cards numbered on from the last ID.
  CardFileBuilder& AddCards(int count);
  // Appends unworked cards with these IDs.
  CardFileBuilder& AddIds(const std::vector<std::string>& ids);
  // Appends cards with these scores, numbered on from the last ID.
  CardFileBuilder& AddScores(const std::vector<std::string>& scores);

  // The card table in memory: sentinel "@@", the cards, sentinel "##"; separator 15.
  TTbo2 CardTable() const;
  // A card file state whose card table is this one and whose indexes are built from it.
  CardFile InMemory() const;
  // Writes directory/name.tbo and, when withIndexes, name.row and name.idt as the program's
  // builds make them. Returns the card table path.
  std::string Write(const std::string& directory, const std::string& name = "kartei",
                    bool withIndexes = true) const;

 private:
  std::vector<TestCard> cards_;
  long lastId_ = 0;
};

// The records of a table, each as its values in column order (absent as "").
std::vector<std::vector<std::string>> Rows(const TTbo2& table);

}  // namespace karteo::testing
