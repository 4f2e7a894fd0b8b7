// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <utility>

#include "platform/cp1252.h"
#include "platform/files.h"

namespace karteo {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// One line of the file: [begin, contentEnd) is its text, [contentEnd, end) its line end
// (CR LF, LF or CR; empty on a last line without one).
struct Line {
  std::size_t begin = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;
};

// Walks the lines of a text one by one without copying it.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text) {}

  bool Next(Line& line) {
    if (position_ >= text_.size()) return false;
    line.begin = position_;
    const std::size_t stop = text_.find_first_of(kLineEnd, position_);
    if (stop == std::string_view::npos) {
      line.contentEnd = line.end = position_ = text_.size();
      return true;
    }
    line.contentEnd = stop;
    line.end = stop + 1;
    if (text_[stop] == '\r' && line.end < text_.size() && text_[line.end] == '\n') ++line.end;
    position_ = line.end;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key, trimmed
  std::string_view value;  // trimmed
};

ParsedLine Parse(std::string_view content) {
  const std::string_view text = Trim(content);
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    const std::size_t close = text.rfind(']');
    if (close != std::string_view::npos && close > 0) {
      return {LineKind::Section, Trim(text.substr(1, close - 1)), {}};
    }
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  return {LineKind::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

// Where a key stands in the file text: the first section of that name and the first line
// of the key inside it.
struct KeyLocation {
  std::optional<Line> section;
  std::optional<Line> key;
  std::string_view value;
  // The last line of the section that is not blank (the header at least): a new key goes
  // after it, so that blank lines before the next section stay where they are.
  Line lastFilled;
};

KeyLocation Locate(std::string_view text, std::string_view section, std::string_view key) {
  KeyLocation location;
  LineReader reader(text);
  Line line;
  bool inside = false;
  while (reader.Next(line)) {
    const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
    const ParsedLine parsed = Parse(content);
    if (parsed.kind == LineKind::Section) {
      if (inside) break;
      if (EqualsIgnoringCase(parsed.name, section)) {
        inside = true;
        location.section = line;
        location.lastFilled = line;
      }
      continue;
    }
    if (!inside) continue;
    if (!Trim(content).empty()) location.lastFilled = line;
    if (parsed.kind == LineKind::Key && EqualsIgnoringCase(parsed.name, key)) {
      location.key = line;
      location.value = parsed.value;
      break;
    }
  }
  return location;
}

bool EndsWithFilledLine(std::string_view text) {
  LineReader reader(text);
  Line line;
  bool filled = false;
  while (reader.Next(line)) {
    filled = !Trim(text.substr(line.begin, line.contentEnd - line.begin)).empty();
  }
  return filled;
}

// A name the file can hold so that reading finds it again.
bool IsWritableSection(std::string_view section) {
  return section.find_first_of(kLineEnd) == std::string_view::npos;
}

bool IsWritableKey(std::string_view key) {
  return !key.empty() && key.front() != '[' && key.front() != ';' &&
         key.find_first_of("=\r\n") == std::string_view::npos;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

IniFile::Version IniFile::VersionOnDisk(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {.error = errno};
  const auto nanoseconds = [](const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
  };
  return {0,
          true,
          static_cast<std::uint64_t>(info.st_dev),
          static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::uint64_t>(info.st_size),
          nanoseconds(info.st_mtim),
          nanoseconds(info.st_ctim)};
}

void IniFile::Refresh() const {
  const Version onDisk = VersionOnDisk(path_);
  if (read_ && onDisk == version_) return;
  read_ = true;
  version_ = onDisk;
  text_.clear();
  readable_ = true;
  readError_ = 0;
  if (onDisk.exists) {
    if (std::optional<std::string> bytes = ReadWholeFile(path_, kSettingsFileLimit)) {
      text_ = std::move(*bytes);
    } else {
      readable_ = false;
      readError_ = errno;
    }
  } else if (onDisk.error != ENOENT) {
    // A link loop or a path through a file: nothing that a write could safely replace.
    readable_ = false;
    readError_ = onDisk.error;
  }
  heldChangesText_ = false;
  for (const Edit& edit : held_) heldChangesText_ = Apply(edit) || heldChangesText_;
}

bool IniFile::TooLarge() const {
  Refresh();
  return !readable_ && readError_ == EFBIG;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback, std::size_t maxLength) const {
  Refresh();
  std::string_view value = fallback;
  const KeyLocation location = Locate(text_, Trim(section), Trim(key));
  if (location.key) value = location.value;
  return std::string(value.substr(0, maxLength));
}

long IniFile::ReadInteger(std::string_view section, std::string_view key, long fallback) const {
  Refresh();
  const KeyLocation location = Locate(text_, Trim(section), Trim(key));
  if (!location.key) return fallback;
  std::string_view value = location.value;
  const bool negative = !value.empty() && value.front() == '-';
  if (negative) value.remove_prefix(1);
  if (value.empty() || value.front() < '0' || value.front() > '9') return fallback;
  // Accumulate towards the sign so that LONG_MIN is reachable; saturate instead of
  // overflowing on absurdly long digit runs.
  long result = 0;
  for (const char digit : value) {
    if (digit < '0' || digit > '9') break;
    const int d = digit - '0';
    if (negative) {
      if (result < (LONG_MIN + d) / 10) return LONG_MIN;
      result = result * 10 - d;
    } else {
      if (result > (LONG_MAX - d) / 10) return LONG_MAX;
      result = result * 10 + d;
    }
  }
  return result;
}

bool IniFile::Apply(const Edit& edit) const {
  const std::string_view section = edit.section;
  const std::string_view key = edit.key;
  // A line break inside the value would start a new line of the file; it is kept on its
  // line as a blank instead.
  std::string entry;
  entry.reserve(key.size() + edit.value.size() + 3);
  entry.append(key).append("=");
  for (const char c : edit.value) entry += (c == '\r' || c == '\n') ? ' ' : c;
  entry.append(kLineEnd);

  const KeyLocation location = Locate(text_, section, key);
  if (location.key) {
    if (std::string_view(text_).substr(location.key->begin,
                                       location.key->end - location.key->begin) == entry) {
      return false;
    }
    text_.replace(location.key->begin, location.key->end - location.key->begin, entry);
  } else if (location.section) {
    const Line& after = location.lastFilled;
    if (after.end == after.contentEnd) entry.insert(0, kLineEnd);  // last line had no end
    text_.insert(after.end, entry);
  } else {
    if (!text_.empty() && text_.back() != '\n' && text_.back() != '\r') text_.append(kLineEnd);
    // Sections are kept apart by a blank line, unless one is there already.
    if (EndsWithFilledLine(text_)) text_.append(kLineEnd);
    text_.append("[").append(section).append("]").append(kLineEnd);
    text_.append(entry);
  }
  return true;
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  if (!IsWritableSection(section) || !IsWritableKey(key)) {
    errno = EINVAL;
    return false;
  }
  Refresh();
  Edit edit{std::string(section), std::string(key), std::string(value)};
  heldChangesText_ = Apply(edit) || heldChangesText_;
  held_.push_back(std::move(edit));
  if (!holding_) return Save();
  if (!readable_) errno = readError_;
  return readable_;
}

bool IniFile::WriteInteger(std::string_view section, std::string_view key, long value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::Save() {
  holding_ = false;
  if (held_.empty()) return true;
  Refresh();
  if (!readable_) {
    // Unreadable: writing would throw its other settings away.
    errno = readError_;
    return false;
  }
  // Written also when the values are there already but the file is not: a write creates it.
  const bool ok = (!heldChangesText_ && version_.exists) || WriteFileSafely(path_, text_);
  const int error = errno;
  held_.clear();
  heldChangesText_ = false;
  if (ok) {
    version_ = VersionOnDisk(path_);
  } else {
    read_ = false;  // the held text is not what the disk holds
  }
  errno = error;
  return ok;
}

}  // namespace karteo
