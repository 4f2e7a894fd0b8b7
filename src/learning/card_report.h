// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "learning/history.h"
#include "learning/prediction.h"
#include "learning/selection_settings.h"
#include "storage/ttbo2.h"

namespace karteo {

// Everything karteo-tool shows about one card: its sides as plain text, its history and
// every value of its retention-time prediction.
struct CardReport {
  std::string id;        // as stored (Windows-1252)
  std::string question;  // plain text of the front side (Windows-1252)
  std::string answer;    // plain text of the back side (Windows-1252)
  CardHistory history;   // rows after the old-entry correction
  int presentations = 0;
  Prediction prediction;
  long long score = 0;  // the stored Score
  std::uint32_t dueTime = 0;
  // Would be presented as due: not known at the last judgement (or never presented), its
  // retention time has run out, or the maximum interval has passed.
  bool dueNow = false;
};

// The card table record of the card whose ID has this numeric value; 0 when there is none.
int FindCardRecord(const TTbo2& cards, long id);

// Evaluates a card with the due settings of its card file at the time now.
CardReport MakeCardReport(const TTbo2& cards, int record, const SelectionSettings& settings,
                          std::uint32_t now);

// One JSON object (UTF-8) with the keys id, question, answer, history, series1, series2,
// retention, score and corrected.
std::string CardReportJson(const CardReport& report);

// The same for a reader: history with differences, both lines, the combined retention
// time, the stored Score and the due time (UTF-8, lines ending in "\n").
std::string CardReportText(const CardReport& report);

}  // namespace karteo
