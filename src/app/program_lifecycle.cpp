// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program_lifecycle.h"

#include "platform/files.h"

namespace karteo {

// Answers start and closing questions from plain values, without opening a window itself. Record
// counts include two sentinels, so 12 records are the first to allow learning.
bool EnoughCardsToLearn(int recordCount) { return recordCount > 11; }

bool IsUsableStartArgument(const std::string& argument) {
  if (argument.size() <= 5) return false;
  const auto size = FileSize(argument);
  return size.has_value() && *size > 0 && !DirectoryExists(argument);
}

std::optional<ClosingQuestion> ClosingQuestionFor(bool cardFileChanged, bool editorCardUnsaved,
                                                  int recordCount) {
  if (!cardFileChanged && !editorCardUnsaved) return std::nullopt;
  // A count of 2 is the sentinels alone; from 3 on there is a card to save.
  if (recordCount > 2) return ClosingQuestion{"\nAktuelle Kartei\nspeichern?", 0};
  return ClosingQuestion{
      "\nKartei wirklich speichern?.\nSie enthält keine Karten\noder ist defekt.", 40};
}

}  // namespace karteo
