// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/media_headers.h"

#include <optional>

#include "platform/files.h"

namespace karteo {

namespace {

// An MPEG transport stream is a run of 188-byte packets, each beginning with the sync byte
// 0x47 (with a 4-byte time code in front of each in 192-byte packets); three in a row tell it
// from a file that merely begins with "G".
constexpr std::size_t kPacketsChecked = 3;
constexpr char kSyncByte = 0x47;
constexpr std::size_t kHeaderBytes = 4 + 192 * kPacketsChecked;

bool IsRiff(std::string_view start, std::string_view form) {
  return start.size() >= 12 && start.substr(0, 4) == "RIFF" && start.substr(8, 4) == form;
}

bool IsTransportStream(std::string_view start, std::size_t offset, std::size_t packet) {
  for (std::size_t i = 0; i < kPacketsChecked; ++i) {
    const std::size_t at = offset + i * packet;
    if (at >= start.size()) return false;
    if (start[at] != kSyncByte) return false;
  }
  return true;
}

// A program stream begins with a pack header (00 00 01 BA).
bool IsProgramStream(std::string_view start) {
  return start.size() >= 4 && start.substr(0, 4) == std::string_view("\0\0\1\xBA", 4);
}

}  // namespace

bool HasMediaHeader(std::string_view start, MediaKind kind) {
  switch (kind) {
    case MediaKind::kSound:
      return IsRiff(start, "WAVE") || start.starts_with("MThd");
    case MediaKind::kVideo:
      return IsRiff(start, "AVI ") || IsProgramStream(start) || IsTransportStream(start, 0, 188) ||
             IsTransportStream(start, 4, 192);
  }
  return false;
}

bool IsPlayableMediaFile(const std::string& path, MediaKind kind) {
  const std::optional<std::string> start = ReadFileStart(path, kHeaderBytes);
  return start && HasMediaHeader(*start, kind);
}

}  // namespace karteo
