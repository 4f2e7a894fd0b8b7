// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/file_filter.h"

#include <algorithm>
#include <cctype>

namespace karteo {

namespace {

// Turns a Windows file type list into filter strings for the host's file dialog. The list is cut
// at '|' into alternating descriptions and pattern groups, each group is cut at ';', and the
// trimmed patterns are written out in both letter cases. The cut pieces are views into the
// caller's text; only the finished filters own their characters.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// Keeps empty parts, so descriptions and patterns stay paired: "a||b" gives three parts, and empty
// text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::string Cased(std::string_view pattern, bool capitals) {
  std::string cased(pattern);
  std::transform(cased.begin(), cased.end(), cased.begin(), [capitals](unsigned char c) {
    return static_cast<char>(capitals ? std::toupper(c) : std::tolower(c));
  });
  return cased;
}

}  // namespace

std::vector<std::string> HostNameFilters(std::string_view windowsFileTypes) {
  const std::vector<std::string_view> parts = Split(windowsFileTypes, '|');
  std::vector<std::string> filters;
  // A trailing description without patterns is dropped: with three parts, only at = 0 passes the
  // test.
  for (std::size_t at = 0; at + 1 < parts.size(); at += 2) {
    std::vector<std::string> patterns;
    for (const std::string_view written : Split(parts[at + 1], ';')) {
      const std::string_view pattern = Trimmed(written);
      if (pattern.empty()) continue;
      // A pattern without letters, such as "*.*", has two equal forms and is listed once.
      for (std::string form : {Cased(pattern, true), Cased(pattern, false)}) {
        if (std::find(patterns.begin(), patterns.end(), form) == patterns.end()) {
          patterns.push_back(std::move(form));
        }
      }
    }
    std::string filter(Trimmed(parts[at]));
    filter += " (";
    for (std::size_t p = 0; p < patterns.size(); ++p) {
      if (p > 0) filter += ' ';
      filter += patterns[p];
    }
    filter += ')';
    filters.push_back(std::move(filter));
  }
  return filters;
}

}  // namespace karteo
