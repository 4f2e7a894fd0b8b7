#pragma once

#include "storage/card_file.h"

namespace karteo {

// Reads every display default and option of the card file settings file (CardFile::
// settingsPath) with its default into the card file, then writes [ROW] Pos = 2 and starts the
// sequence position at 2.
void ApplyCardFileSettings(CardFile& cardFile);

}  // namespace karteo
