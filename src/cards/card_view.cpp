// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_view.h"

#include <string>

#include "storage/card_schema.h"

namespace karteo {

CardColumns::CardColumns(const TTbo2& cards)
    : id(0), topic(0), question(0), answer(0), score(0), timeLearned(0), yesNoRow(0), timeRow(0) {
  // One pass over the table's columns: a learning step resolves the columns several times,
  // and eight separate name searches would cost more than the reads they serve.
  int* const fields[] = {&id,    &topic,       &question, &answer,
                         &score, &timeLearned, &yesNoRow, &timeRow};
  for (int column = 1; column <= cards.FieldCount(); ++column) {
    const std::string name = cards.FieldName(column).value_or(std::string());
    for (std::size_t k = 0; k < kCardTableColumns.size(); ++k) {
      if (*fields[k] == 0 && name == kCardTableColumns[k]) {
        *fields[k] = column;
        break;
      }
    }
  }
}

}  // namespace karteo
