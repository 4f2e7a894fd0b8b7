// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/version1_transfer.h"

#include <algorithm>

#include "exchange/exchange_files.h"
#include "platform/ini_file.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

constexpr std::string_view kTopicLine = "999999";
constexpr std::size_t kTopicNamesFrom = 10;    // the eleventh character
constexpr std::size_t kTopicNamesUntil = 500;  // no further than the 500th character
constexpr std::size_t kMostAsterisks = 22;
constexpr std::size_t kTopicCount = 20;
constexpr std::size_t kLongestTopicName = 20;

void AppendSentinelLine(std::string& out, std::string_view id) {
  out += id;
  out.append(kCardTableColumns.size() - 1, kCardFileSeparator);
  out += '\n';
}

std::vector<std::pair<std::string, std::string>> TopicsOf(std::string_view line,
                                                          char fieldSeparator) {
  std::vector<std::pair<std::string, std::string>> topics;
  for (std::size_t k = 0; k < kTopicCount; ++k) topics.emplace_back(std::to_string(k), "...");
  std::vector<std::size_t> asterisks;
  const std::size_t until = std::min(line.size(), kTopicNamesUntil);
  for (std::size_t i = kTopicNamesFrom; i < until && asterisks.size() < kMostAsterisks; ++i) {
    if (line[i] == fieldSeparator) break;
    if (line[i] == '*') asterisks.push_back(i);
  }
  for (std::size_t k = 0; k + 1 < asterisks.size() && k <= kTopicCount; ++k) {
    const std::size_t length = asterisks[k + 1] - asterisks[k] - 1;
    const std::string name = length >= 1 && length <= kLongestTopicName
                                 ? std::string(line.substr(asterisks[k] + 1, length))
                                 : std::string("...");
    topics.emplace_back(k < kTopicCount ? std::to_string(k) : std::string("name"), name);
  }
  return topics;
}

void AppendConvertedLine(std::string& out, std::string_view line, char fieldSeparator) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '|' && i + 1 < line.size() && line[i + 1] == '|') {
      out += "\\n";
      ++i;
    } else if (c == fieldSeparator || c == kCardFileSeparator) {
      out += kCardFileSeparator;
    } else {
      out += c;
    }
  }
  // A last line without its line feed still ends before the end record.
  if (line.empty() || line.back() != '\n') out += '\n';
}

}  // namespace

Version1Transfer TransferVersion1(std::string_view table, char fieldSeparator) {
  Version1Transfer transfer;
  std::string& out = transfer.cardTableText;
  for (std::size_t i = 0; i < kCardTableColumns.size(); ++i) {
    if (i > 0) out += kCardFileSeparator;
    out += kCardTableColumns[i];
  }
  out += '\n';
  AppendSentinelLine(out, kStartSentinelId);
  std::size_t start = 0;
  while (start < table.size()) {
    std::size_t end = table.find('\n', start);
    end = end == std::string_view::npos ? table.size() : end + 1;
    const std::string_view line = table.substr(start, end - start);
    start = end;
    if (++transfer.linesRead == 1) continue;
    if (line.starts_with(kTopicLine)) {
      transfer.topics = TopicsOf(line, fieldSeparator);
      break;
    }
    AppendConvertedLine(out, line, fieldSeparator);
    ++transfer.cardsWritten;
  }
  AppendSentinelLine(out, kEndSentinelId);
  return transfer;
}

TransferTargets TransferTargetsOf(const std::string& sourcePath, const std::string& name) {
  const std::size_t slash = sourcePath.find_last_of('/');
  const std::string directory = slash == std::string::npos ? "" : sourcePath.substr(0, slash + 1);
  return {directory + name + ".tbo", directory + name + ".ini"};
}

bool WriteTransfer(const Version1Transfer& transfer, const TransferTargets& targets) {
  if (!WriteTextFile(targets.cardTablePath, transfer.cardTableText)) return false;
  IniFile settings(targets.settingsPath);
  for (const auto& [key, name] : transfer.topics) settings.WriteString("TOPIC", key, name);
  return true;
}

std::string TransferDoneStatus() {
  return "Sie k\xC3\xB6nnen die Kartei \xC3\xBC"
         "ber Men\xC3\xBC - Kartei - \xC3\xB6"
         "ffnen jetzt benutzen.";
}

std::string TransferNameMissingStatus() { return "Karteiname fehlt"; }

}  // namespace karteo
