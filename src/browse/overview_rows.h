// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "storage/ttbo2.h"

namespace karteo {

// One line of the overview table, in Windows-1252: the ID as a number ("000042" -> "42"),
// the topic in two places ("03" -> " 3") and both sides as plain text.
struct OverviewRow {
  std::string id;
  std::string topic;
  std::string front;
  std::string back;
  friend bool operator==(const OverviewRow&, const OverviewRow&) = default;
};

// The lines shown from the record in the first line: at most `lines` cards, ending before
// the end record "##"; none when the table holds no card.
std::vector<OverviewRow> OverviewRows(const TTbo2& cards, int firstRecord, int lines);

}  // namespace karteo
