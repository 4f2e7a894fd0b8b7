// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchange_files.h"

#include <cstdint>
#include <cstring>

#include "platform/files.h"
#include "storage/card_file_save.h"
#include "storage/table_scan.h"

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

namespace {

// Turns every CR LF of the bytes into one line feed in place (a lone CR stays) and returns
// the length of the text. The bytes go 64 at a time: a block without a CR moves in one step.
// A block with CRs is kept aside with the 64 bytes after it, and each of its parts moves as
// 64 bytes whatever its length, which costs less than choosing how many; what that writes
// beyond a part lands on the block itself or on the 64 bytes after it, which are put back.
std::size_t DropReturnsBeforeFeeds(char* bytes, std::size_t size) {
  constexpr std::size_t kBlock = 64;
  const SpecialBytes returns('\r', '\r', '\r', '\r');
  char* in = bytes;
  char* const end = bytes + size;
  char* out = bytes;
  while (static_cast<std::size_t>(end - in) >= 2 * kBlock) {
    std::uint64_t found = returns.Mask64(in);
    if (found == 0) {
      if (out != in) std::memmove(out, in, kBlock);
      in += kBlock;
      out += kBlock;
      continue;
    }
    char block[2 * kBlock];
    std::memcpy(block, in, sizeof block);
    std::size_t from = 0;
    for (; found != 0; found &= found - 1) {
      const std::size_t cr = static_cast<std::size_t>(__builtin_ctzll(found));
      if (block[cr + 1] != '\n') continue;
      std::memcpy(out, block + from, kBlock);
      out += cr - from;
      from = cr + 1;
    }
    std::memcpy(out, block + from, kBlock);
    out += kBlock - from;
    std::memcpy(in + kBlock, block + kBlock, kBlock);
    in += kBlock;
  }
  for (; in < end; ++in) {
    if (*in == '\r' && in + 1 < end && in[1] == '\n') continue;
    *out++ = *in;
  }
  return static_cast<std::size_t>(out - bytes);
}

void FromTextModeInPlace(std::string& bytes) {
  bytes.resize(DropReturnsBeforeFeeds(bytes.data(), bytes.size()));
}

}  // namespace

std::string FromTextMode(std::string_view bytes) {
  std::string text(bytes);
  FromTextModeInPlace(text);
  return text;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path, LargestFileToHold());
  if (bytes) FromTextModeInPlace(*bytes);
  return bytes;
}

std::optional<std::string> ReplaceCardTableFile(const std::string& path, std::string_view text,
                                                const ReplaceFaults& faults) {
  if (FileExists(path) && !CopyFileSafely(path, BackupPathOf(path))) {
    return "Sicherungskopie " + BackupPathOf(path) + " nicht geschrieben";
  }
  if (!WriteFileSafely(path, ToTextMode(text), faults)) {
    return "Karteidatei " + path + " nicht geschrieben";
  }
  return std::nullopt;
}

std::string WithTxtExtension(const std::string& name) {
  if (name.find(".txt") != std::string::npos || name.find(".TXT") != std::string::npos) {
    return name;
  }
  return name + ".txt";
}

}  // namespace karteo
