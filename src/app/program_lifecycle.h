// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// What the file box shows while no card file is open.
inline constexpr std::string_view kNoCardFileText = "keine Kartei geladen";
// The application title.
inline constexpr std::string_view kApplicationTitle = "Karteo Hypertext-Lernprogramm";

// The message when learning is asked for with fewer than 10 cards.
inline constexpr std::string_view kTooFewCardsMessage = "\nLernen ist erst ab\n10 Karten möglich.";
// The message when the first show of the main window fails.
inline constexpr std::string_view kStartFailedMessage =
    "\nFehler beim Laden Grafik.\nSpeichern u. Neustart empfohlen.";

// Whether learning can start: more than 11 records, that is at least 10 cards besides the two
// sentinels.
bool EnoughCardsToLearn(int recordCount);

// Whether the command-line argument names a card table to open at start: longer than 5
// characters and an existing file that is not empty.
bool IsUsableStartArgument(const std::string& argument);

// The question the program asks when it closes with unsaved changes.
struct ClosingQuestion {
  std::string_view text;
  int extraHeight = 0;
};

// Nothing when there is nothing unsaved (neither the card file nor the editor's card);
// otherwise the question, which warns when the card table holds no cards.
std::optional<ClosingQuestion> ClosingQuestionFor(bool cardFileChanged, bool editorCardUnsaved,
                                                  int recordCount);

}  // namespace karteo
