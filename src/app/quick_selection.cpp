// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quick_selection.h"

#include <string>

#include "app/example_card_files.h"
#include "platform/files.h"

namespace karteo {

namespace {

// Keeps the card file history as editable rows: Load fills them from the settings, the row methods
// change only this copy, and WriteBack stores it again. Row numbers outside the table are ignored
// or read as an empty text. ResetHistoryIfRequested writes to the settings directly, so it has to
// run before Load for the rows to show the examples.
bool InRange(int row) { return row >= 0 && row < QuickSelectionRows::kRows; }

}  // namespace

std::string TrimEntry(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && text[begin] == ' ') ++begin;
  std::size_t end = text.size();
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\r' || text[end - 1] == '\n')) {
    --end;
  }
  return std::string(text.substr(begin, end - begin));
}

void QuickSelectionRows::Load(const IniFile& settings) { rows_ = ReadHistory(settings); }

void QuickSelectionRows::WriteBack(IniFile& settings) const { WriteHistory(settings, rows_); }

const std::string& QuickSelectionRows::Row(int row) const {
  static const std::string kEmpty;
  return InRange(row) ? rows_[row] : kEmpty;
}

void QuickSelectionRows::SetRow(int row, std::string text) {
  if (InRange(row)) rows_[row] = std::move(text);
}

void QuickSelectionRows::DeleteRow(int row) {
  if (!InRange(row)) return;
  // Goes downwards so that each text is moved on before its row is overwritten: deleting row 7
  // moves 8 to 7 and 9 to 8.
  for (int below = row; below < kRows - 1; ++below) rows_[below] = std::move(rows_[below + 1]);
  rows_[kRows - 1].clear();
}

void QuickSelectionRows::MoveRow(int from, int to) {
  if (!InRange(from) || !InRange(to) || from == to) return;
  // Held aside because the first shift overwrites its row. From 2 to 5, rows 3, 4 and 5 move to 2,
  // 3 and 4.
  std::string moved = std::move(rows_[from]);
  if (from < to) {
    for (int row = from; row < to; ++row) rows_[row] = std::move(rows_[row + 1]);
  } else {
    for (int row = from; row > to; --row) rows_[row] = std::move(rows_[row - 1]);
  }
  rows_[to] = std::move(moved);
}

std::optional<std::string> QuickSelectionRows::CardTableOf(int row) const {
  std::string path = TrimEntry(Row(row));
  if (path.empty()) return std::nullopt;
  return path + ".tbo";
}

bool ResetHistoryIfRequested(IniFile& settings, std::string_view programDirectory) {
  // In an existing file a missing `F` reads as 0 and leaves the history alone.
  const long requested = FileExists(settings.Path()) ? settings.ReadInteger("LIST", "F", 0) : 1;
  if (requested == 0) return false;
  settings.WriteString("LIST", "F", "0");
  CardFileHistory entries;
  for (std::size_t example = 0; example < kExampleCardFiles.size(); ++example) {
    entries[example] = ExampleHistoryEntry(programDirectory, kExampleCardFiles[example]);
  }
  WriteHistory(settings, entries);
  return true;
}

}  // namespace karteo
