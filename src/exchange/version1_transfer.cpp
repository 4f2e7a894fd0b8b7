// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/version1_transfer.h"

#include <algorithm>

#include "cards/card_id.h"
#include "exchange/exchange_files.h"
#include "exchange/import_checks.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "storage/card_file_open.h"
#include "storage/card_schema.h"
#include "storage/ttbo2.h"

namespace karteo {
namespace {

// Converts a table of cards into the text of a card table file plus a list of topic names, then
// writes both. TransferVersion1 works in memory only and builds the text inside the transfer, so
// after a refusal that text is incomplete and WriteTransfer tests the refusal first.
// TransferTargetsOf puts both target files beside the source. WriteTransfer replaces an existing
// card table without asking; the caller can use TransferTargetExists and TransferReplaceQuestion
// beforehand.
constexpr std::string_view kTopicLine = "999999";
constexpr std::size_t kTopicNamesFrom = 10;    // the eleventh character
constexpr std::size_t kTopicNamesUntil = 500;  // no further than the 500th character
// 22 asterisks enclose 21 names: the twenty topics and one more, stored under the key "name".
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
  // Each topic gets a placeholder first. Names found in the line are appended later under the same
  // keys, so the list can hold a key twice, the found name second.
  for (std::size_t k = 0; k < kTopicCount; ++k) topics.emplace_back(std::to_string(k), "...");
  std::vector<std::size_t> asterisks;
  const std::size_t until = std::min(line.size(), kTopicNamesUntil);
  for (std::size_t i = kTopicNamesFrom; i < until && asterisks.size() < kMostAsterisks; ++i) {
    // The names end with their field; asterisks in later fields do not count.
    if (line[i] == fieldSeparator) break;
    if (line[i] == '*') asterisks.push_back(i);
  }
  for (std::size_t k = 0; k + 1 < asterisks.size() && k <= kTopicCount; ++k) {
    // Asterisks at 10 and 14 enclose characters 11 to 13, a length of 3. An empty name or one
    // above twenty characters becomes the placeholder and still uses up its number.
    const std::size_t length = asterisks[k + 1] - asterisks[k] - 1;
    const std::string name = length >= 1 && length <= kLongestTopicName
                                 ? std::string(line.substr(asterisks[k] + 1, length))
                                 : std::string("...");
    topics.emplace_back(k < kTopicCount ? std::to_string(k) : std::string("name"), name);
  }
  return topics;
}

// Appends one card line, its line feed (or the end of the table) ending the record whatever
// the field separator is.
void AppendConvertedLine(std::string& out, std::string_view line, char fieldSeparator) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Backslashes are doubled so that one from the source cannot be mistaken for the line break
    // escape written below: a\b||c becomes a\\b\nc.
    if (c == '\\') {
      // Tested before the field separator, so two bars are a line break even when a single bar
      // separates the fields. Of three bars in a row the first two form the break.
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
  out += '\n';
}

}  // namespace

Version1Transfer TransferVersion1(std::string_view table, char fieldSeparator) {
  Version1Transfer transfer;
  table = WithoutEndOfFileMark(table);
  if (std::optional<std::string> fault = ControlCharacterFault(table)) {
    transfer.refusal = std::move(fault);
    return transfer;
  }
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
    // The line keeps its line feed, which AppendConvertedLine removes; the last line may have
    // none.
    end = end == std::string_view::npos ? table.size() : end + 1;
    const std::string_view line = table.substr(start, end - start);
    start = end;
    // The first line is counted but not converted, whatever it holds.
    if (++transfer.linesRead == 1) continue;
    if (line.starts_with(kTopicLine)) {
      transfer.topics = TopicsOf(line, fieldSeparator);
      // The topic line ends the table: nothing after it is read. Without such a line the topics
      // stay empty and no placeholders are added.
      break;
    }
    // An empty line is no card: it would become one without a number (the reader drops
    // carriage returns).
    if (line.find_first_not_of("\r\n") == std::string_view::npos) continue;
    const std::size_t recordStart = out.size();
    AppendConvertedLine(out, line, fieldSeparator);
    // The last byte is left out of the measured record because AppendConvertedLine has already
    // added the line feed.
    const RecordShape shape =
        ShapeOfRecord(std::string_view(out).substr(recordStart, out.size() - recordStart - 1));
    // Counted before the checks, so the overlong message names the card at fault.
    ++transfer.cardsWritten;
    if (shape.longestValue > kLongestFieldValue) {
      transfer.refusal = OverlongValueStatus(static_cast<int>(transfer.cardsWritten));
      return transfer;
    }
    if (!CardNumberFits(ParseCardId(shape.id).Value())) {
      transfer.refusal = CardNumberTooHighStatus(static_cast<int>(transfer.linesRead));
      return transfer;
    }
  }
  AppendSentinelLine(out, kEndSentinelId);
  return transfer;
}

TransferTargets TransferTargetsOf(const std::string& sourcePath, const std::string& name) {
  const std::size_t slash = sourcePath.find_last_of('/');
  // Keeps the slash: a/b/old.txt with the name new gives a/b/new.tbo. A path without a slash gives
  // bare file names.
  const std::string directory = slash == std::string::npos ? "" : sourcePath.substr(0, slash + 1);
  return {directory + name + ".tbo", directory + name + ".ini"};
}

bool TransferTargetExists(const TransferTargets& targets) {
  return FileExists(targets.cardTablePath);
}

std::string TransferReplaceQuestion(const TransferTargets& targets) {
  const std::size_t slash = targets.cardTablePath.find_last_of('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is shown.
  return "\nKartei " + targets.cardTablePath.substr(slash + 1) + " ist schon vorhanden. Ersetzen?";
}

TransferWrite WriteTransfer(const Version1Transfer& transfer, const TransferTargets& targets) {
  if (transfer.refusal) return TransferWrite::kRefused;
  // The call returns a failure text, so a value here means the write failed; the indexes and
  // topics are then left alone.
  if (ReplaceCardTableFile(targets.cardTablePath, transfer.cardTableText)) {
    return TransferWrite::kCardTableNotWritten;
  }
  // The indexes of the cards replaced would not fit the new ones: opening builds them anew.
  if (const std::optional<CardFilePaths> paths = CardFilePathsFor(targets.cardTablePath)) {
    RemoveFile(paths->positionIndex);
    RemoveFile(paths->linkIndex);
  }
  IniFile settings(targets.settingsPath);
  settings.HoldWrites();
  // Written in list order, so a found name follows the placeholder of its key.
  for (const auto& [key, name] : transfer.topics) settings.WriteString("TOPIC", key, name);
  // By now the card table has been replaced, so a failure here concerns the topics only and does
  // not undo the cards.
  return settings.Save() ? TransferWrite::kDone : TransferWrite::kTopicsNotWritten;
}

std::string TransferDoneStatus() {
  // The literals are split where the next letter, b or f, would be read as part of the hex escape.
  return "Sie k\xC3\xB6nnen die Kartei \xC3\xBC"
         "ber Men\xC3\xBC - Kartei - \xC3\xB6"
         "ffnen jetzt benutzen.";
}

std::string TransferNameMissingStatus() { return "Karteiname fehlt"; }

}  // namespace karteo
