// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/ini_file.h"
#include "storage/card_file_history.h"

namespace karteo {

// The rows of the quick selection window: the ten history entries of karteo.ini (`LIST` 1..10,
// card table paths without extension, entry 1 the newest) in rows 0..9.
class QuickSelectionRows {
 public:
  static constexpr int kRows = kHistorySize;

  // Empties every row, then fills rows 0..9 from entries 1..10 (missing entries stay empty).
  void Load(const IniFile& settings);
  // Stores rows 0..9 as entries 1..10, empty rows as "".
  void WriteBack(IniFile& settings) const;

  // The text of a row; "" outside 0..9.
  const std::string& Row(int row) const;
  void SetRow(int row, std::string text);

  // Moves the rows below `row` one up and empties row 9; nothing outside 0..9.
  void DeleteRow(int row);
  // Takes the entry out of row `from` and puts it at row `to`, shifting the rows between.
  void MoveRow(int from, int to);

  // The card table path the row names: the entry without leading blanks and trailing blanks,
  // CR and LF, plus ".tbo"; nothing when the row is empty after trimming.
  std::optional<std::string> CardTableOf(int row) const;

 private:
  CardFileHistory rows_;
};

// When `LIST` `F` is nonzero, or there is no settings file yet (a new program directory, so
// that the first start offers the three examples in the quick selection): writes `F` = "0",
// empties entries 10 down to 1 and makes the three example card files entries 1..3. Returns
// whether it reset the history.
bool ResetHistoryIfRequested(IniFile& settings, std::string_view programDirectory);

// Removes leading blanks and trailing blanks, CR and LF.
std::string TrimEntry(std::string_view text);

}  // namespace karteo
