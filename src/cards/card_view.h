// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {

// The column numbers of the eight card table fields, found once for a table: the card table
// takes its columns from the file it was loaded from, so their order is known only then. A
// column the table lacks is 0 and reads as "".
struct CardColumns {
  explicit CardColumns(const TTbo2& cards);
  int id;
  int topic;
  int question;
  int answer;
  int score;
  int timeLearned;
  int yesNoRow;
  int timeRow;
};

// Read access to one record of the card table, without moving its cursor. Absent fields and
// records outside the table read as "". The views stay valid until the table changes.
class CardView {
 public:
  CardView(const TTbo2& cards, const CardColumns& columns, int record)
      : cards_(&cards), columns_(columns), record_(record) {}
  // For a single read: finds the columns itself. Loops over cards resolve CardColumns once.
  CardView(const TTbo2& cards, int record) : CardView(cards, CardColumns(cards), record) {}

  int Record() const { return record_; }
  std::string_view Id() const { return Field(columns_.id); }
  std::string_view Topic() const { return Field(columns_.topic); }
  std::string_view Question() const { return Field(columns_.question); }
  std::string_view Answer() const { return Field(columns_.answer); }
  std::string_view Score() const { return Field(columns_.score); }
  std::string_view TimeLearned() const { return Field(columns_.timeLearned); }
  std::string_view YesNoRow() const { return Field(columns_.yesNoRow); }
  std::string_view TimeRow() const { return Field(columns_.timeRow); }

 private:
  std::string_view Field(int column) const { return cards_->ValueAt(column, record_); }
  const TTbo2* cards_;
  CardColumns columns_;
  int record_;
};

}  // namespace karteo
