#include "exchange/exchange_files.h"

#include "platform/files.h"

namespace karteo {

std::string ToTextMode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  std::size_t from = 0;
  for (std::size_t feed = text.find('\n'); feed != std::string_view::npos;
       feed = text.find('\n', from)) {
    bytes.append(text.substr(from, feed - from));
    bytes += "\r\n";
    from = feed + 1;
  }
  bytes.append(text.substr(from));
  return bytes;
}

std::string FromTextMode(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t from = 0;
  for (std::size_t cr = bytes.find('\r'); cr != std::string_view::npos;
       cr = bytes.find('\r', cr + 1)) {
    if (cr + 1 < bytes.size() && bytes[cr + 1] == '\n') {
      text.append(bytes.substr(from, cr - from));
      from = cr + 1;
    }
  }
  text.append(bytes.substr(from));
  return text;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path, LargestFileToHold());
  if (!bytes) return std::nullopt;
  return FromTextMode(*bytes);
}

bool WriteTextFile(const std::string& path, std::string_view text) {
  return WriteFileSafely(path, ToTextMode(text));
}

bool LooksBinary(std::string_view bytes) { return bytes.find('\0') != std::string_view::npos; }

std::string WithTxtExtension(const std::string& name) {
  if (name.find(".txt") != std::string::npos || name.find(".TXT") != std::string::npos) {
    return name;
  }
  return name + ".txt";
}

}  // namespace karteo
