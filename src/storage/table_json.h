// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "storage/ttbo2.h"

namespace karteo {

// A JSON string literal of UTF-8 text: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view utf8);

// One JSON array per line: first the column names, then every record; each value converted
// from Windows-1252 to UTF-8, an absent one written as null.
void WriteTableJson(const TTbo2& table, std::ostream& out);

// Loads a table file with separator 15 and writes it as WriteTableJson does. On failure
// writes "karteo-tool: cannot read PATH: REASON" to err. Returns the exit code: 0 or 2.
int DumpTableFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace karteo
