// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/tsv_import.h"

#include <string>
#include <vector>

namespace karteo {
namespace {

// Lines such as "#separator:tab" or "#html:true", which say how the lines below are written.
bool IsSettingLine(std::string_view line) {
  // A tab means the line has at least two fields, so a card whose front begins with # is kept.
  if (!line.starts_with('#') || line.find('\t') != std::string_view::npos) return false;
  const std::size_t colon = line.find(':');
  // At least one character must stand between # and the colon; "#:x" is read as a card line.
  return colon != std::string_view::npos && colon > 1;
}

std::string Unquoted(std::string_view field) {
  if (field.size() < 2 || field.front() != '"' || field.back() != '"') return std::string(field);
  std::string value;
  field = field.substr(1, field.size() - 2);
  for (std::size_t i = 0; i < field.size(); ++i) {
    value += field[i];
    // Skips the second quote of a pair; a single quote inside stays. The field "a ""b""" becomes a
    // "b".
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  return value;
}

}  // namespace

ReadCards ReadTabSeparatedCards(std::string_view text, bool header) {
  ReadCards read;
  std::vector<std::string> fields;
  long line = 0;
  for (std::size_t start = 0; start < text.size() && !read.refusal;) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = text.substr(start, end - start);
    start = end + 1;
    // Counts the lines passed over as well, so the number handed to TakeListFields is the line in
    // the text.
    ++line;
    if ((header && line == 1) || content.empty() || IsSettingLine(content)) continue;
    fields.clear();
    for (std::size_t from = 0;;) {
      const std::size_t tab = content.find('\t', from);
      // Without a further tab the count is huge and substr stops at the end of the line. Tabs
      // inside quotes split too.
      fields.push_back(Unquoted(content.substr(from, tab - from)));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    TakeListFields(read, fields, line);
  }
  return read;
}

}  // namespace karteo
