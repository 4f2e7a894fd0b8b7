// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/card_file_load.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>

#include "platform/files.h"
#include "platform/system_reason.h"
#include "storage/card_schema.h"

namespace karteo {
namespace {

// The smallest file that holds the card table's column line and both sentinel records.
constexpr std::uint64_t kSmallestCardTable = 83;

// The card table's column line is a few dozen bytes; this much holds any that is one.
constexpr std::size_t kLongestColumnLine = 64 * 1024;

// A file is a card table only when its first line names the columns that make a card (its ID,
// through which every card is found, and both sides): random bytes or an index table would
// otherwise open as an empty card file. The other columns are left to the loader, which
// reads any order of them. Nothing when the file cannot be read (errno says why).
std::optional<bool> HasCardTableColumnLine(const std::string& path) {
  const std::optional<std::string> start = ReadFileStart(path, kLongestColumnLine);
  if (!start) return std::nullopt;
  const std::size_t lineEnd = start->find('\n');
  if (lineEnd == std::string::npos) return false;
  std::string_view line = std::string_view(*start).substr(0, lineEnd);
  bool id = false;
  bool question = false;
  bool answer = false;
  while (!line.empty()) {
    const std::size_t end = std::min(line.find(kCardFileSeparator), line.size());
    std::string name;
    for (const char c : line.substr(0, end)) {
      if (c != '\r') name.push_back(c);  // the loader skips carriage returns in names
    }
    id = id || name == card_column::kId;
    question = question || name == card_column::kQuestion;
    answer = answer || name == card_column::kAnswer;
    line.remove_prefix(std::min(end + 1, line.size()));
  }
  return id && question && answer;
}

}  // namespace

std::optional<std::uint64_t> ReadableFileSize(const std::string& path) {
  if (!IsReadableRegularFile(path)) return std::nullopt;
  return FileSize(path);
}

std::string UnreadableMessage(const std::string& path, int error) {
  return "\nDie Datei\n" + path + "\nkann nicht gelesen werden:\n" + SystemReason(error);
}

CardTableFile InspectCardTableFile(const std::string& path) {
  const std::optional<std::uint64_t> size = ReadableFileSize(path);
  if (!size) return {0, "\nDatei kann nicht\ngeöffnet werden"};
  constexpr std::string_view kUnusable =
      "\nDie Kartei ist unbrauchbar.\nBenutzen Sie bitte\n<Karteikasten><Restore>";
  if (*size < kSmallestCardTable) return {*size, std::string(kUnusable)};
  // A disk that fails is no reason to restore: the learner is told what the system said.
  const std::optional<bool> columnLine = HasCardTableColumnLine(path);
  if (!columnLine) return {*size, UnreadableMessage(path, errno)};
  if (!*columnLine) return {*size, std::string(kUnusable)};
  return {*size, {}};
}

void PrepareCardTable(TTbo2& cards) {
  cards.Clear();
  AddCardTableColumns(cards);
  cards.Separator = kCardFileSeparator;
}

bool LoadCardTable(TTbo2& cards, const std::string& path, std::uint64_t fileSize,
                   Dialogs& dialogs) {
  Progress& progress = dialogs.ProgressWindow();
  progress.Show();
  progress.SetStep("Karteikarten laden", colours::kBlue);
  progress.SetStatus(path);
  progress.SetCaption("Dateigröße: " + std::to_string(fileSize) + " Bytes");
  progress.SetRange(1, static_cast<long>(fileSize));
  ProgressCounter counter{0, true, &progress};
  bool loaded = false;
  int readError = 0;
  try {
    errno = 0;
    loaded = cards.Load(path, &counter);
    if (!loaded) readError = errno;
  } catch (const std::exception&) {
    loaded = false;
  }
  if (loaded) return true;
  if (readError != 0) {
    dialogs.Message(UnreadableMessage(path, readError), 40);
  } else {
    dialogs.Message("\nKartei kann nicht\ngeladen werden.\nSiehe Hilfeindex.", 40);
  }
  return false;
}

long AverageCardSize(std::uint64_t fileSize, int recordCount) {
  if (recordCount < 2) return 0;
  return static_cast<long>(fileSize / static_cast<std::uint64_t>(recordCount - 1));
}

std::string DirectoryOf(const std::string& path) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return "./";
  std::string directory = parent.string();
  if (directory.back() != '/') directory.push_back('/');
  return directory;
}

std::string WithoutExtension(const std::string& cardTablePath) {
  return cardTablePath.size() >= 4 ? cardTablePath.substr(0, cardTablePath.size() - 4)
                                   : std::string();
}

}  // namespace karteo
