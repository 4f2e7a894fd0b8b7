// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "storage/card_file.h"

namespace karteo {

// The offer to renumber before an export: made once per card file, and again only when its
// cards have changed since, so that exporting twice in a row asks once.
class RenumberingOffer {
 public:
  // True when the offer has not been made for the card file as it is now.
  bool Due(const CardFile& cardFile) const;
  // Notes the card file as it is after the offer (renumbered or not).
  void Made(const CardFile& cardFile);

 private:
  struct Seen {
    std::string cardTablePath;
    std::uint64_t cards;
  };
  std::optional<Seen> seen_;
};

// A digest of every value of the card table, in order: equal for equal tables, and
// different, short of a hash collision, when any value changed.
std::uint64_t CardTableDigest(const TTbo2& cards);

}  // namespace karteo
