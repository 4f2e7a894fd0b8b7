// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/selection_settings.h"

#include <charconv>

namespace karteo {

namespace {

constexpr long kMinimumSequencePosition = 2;  // record 1 is the start sentinel
constexpr std::uint32_t kSecondsPerDay = 86400;

}  // namespace

double ParseTimeFactor(std::string_view text) {
  text = text.substr(0, 4);
  while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
  // from_chars reads "1.2" the same under every locale; the desktop's may use a comma.
  double factor = 0;
  std::from_chars(text.data(), text.data() + text.size(), factor);
  // Written as !(>=) so that a stored "nan" is taken as 1.0 too.
  return !(factor >= 1.0) ? 1.0 : factor;
}

long LoadSequencePosition(const IniFile& settings) {
  const long position = settings.ReadInteger("ROW", "Pos", kMinimumSequencePosition);
  return position < kMinimumSequencePosition ? kMinimumSequencePosition : position;
}

SelectionSettings LoadSelectionSettings(const IniFile& settings) {
  SelectionSettings loaded;
  loaded.minimumWidth = settings.ReadInteger("RNG", "min", loaded.minimumWidth);
  loaded.maximumWidth = settings.ReadInteger("RNG", "max", loaded.maximumWidth);
  loaded.narrowingCount = settings.ReadInteger("RNG", "chn", loaded.narrowingCount);
  loaded.checkEvery = settings.ReadInteger("CHK", "n", loaded.checkEvery);
  loaded.checkRunLength = settings.ReadInteger("CHK", "wi", loaded.checkRunLength);
  loaded.timeFactor = ParseTimeFactor(settings.ReadString("CHK", "nt", "1.0", 4));
  // Days to seconds in 32 bits, as every time of the history is kept.
  loaded.maximumInterval =
      static_cast<std::uint32_t>(settings.ReadInteger("CHK", "max", 365)) * kSecondsPerDay;
  loaded.checkPosition = settings.ReadInteger("CHK", "rpos", loaded.checkPosition);
  loaded.sequencePosition = LoadSequencePosition(settings);
  loaded.fewNewCards = settings.ReadInteger("newcards", "checked", 0) == 1;
  loaded.sequenceMethod = settings.ReadInteger("rowlearn", "checked", 0) == 1;
  return loaded;
}

}  // namespace karteo
