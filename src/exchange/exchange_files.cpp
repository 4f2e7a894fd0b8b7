#include "exchange/exchange_files.h"

#include "platform/files.h"

namespace karteo {

std::string ToTextMode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

std::string FromTextMode(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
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
