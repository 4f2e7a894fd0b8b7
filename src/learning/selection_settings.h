// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "platform/ini_file.h"

namespace karteo {

// The settings of card selection and of the due test, as the learning window loads them
// from the card file settings (missing keys give these defaults).
struct SelectionSettings {
  long minimumWidth = 2;                          // RNG/min
  long maximumWidth = 50;                         // RNG/max
  long narrowingCount = 5;                        // RNG/chn: weight-0 count that narrows the box
  long checkEvery = 5;                            // CHK/n: below 1 no checking pass
  long checkRunLength = 100;                      // CHK/wi
  double timeFactor = 1.0;                        // CHK/nt, at least 1.0
  std::uint32_t maximumInterval = 365u * 86400u;  // CHK/max in days, kept in seconds
  long checkPosition = 1;                         // CHK/rpos
  long sequencePosition = 2;                      // ROW/Pos, at least 2: the first sequence choice
  bool fewNewCards = false;                       // newcards/checked
  bool sequenceMethod = false;                    // rowlearn/checked = 1
};

// Reads every key with its default and applies the loading limits.
SelectionSettings LoadSelectionSettings(const IniFile& settings);
// The sequence position as the first sequence call reads it: ROW/Pos, below 2 taken as 2.
long LoadSequencePosition(const IniFile& settings);
// The time factor from the text of CHK/nt (at most 4 characters), below 1.0 taken as 1.0.
double ParseTimeFactor(std::string_view text);

}  // namespace karteo
