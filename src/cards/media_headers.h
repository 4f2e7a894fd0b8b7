// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace karteo {

// What a card names for the media player: a sound ("#WAVE:", a sound tag) or a video
// ("#PLAY:", a video tag).
enum class MediaKind { kSound, kVideo };

// True when the first bytes of a file are those of a file of that kind the program plays:
// a sound is RIFF/WAVE or MIDI ("MThd"), a video is RIFF/AVI or an MPEG program or transport
// stream. The media layer recognises far more by content (playlists and streaming manifests
// among them, which make it fetch their URLs), so nothing else reaches it.
bool HasMediaHeader(std::string_view start, MediaKind kind);

// True when the path names a readable regular file of that kind; anything else plays as a
// missing file.
bool IsPlayableMediaFile(const std::string& path, MediaKind kind);

}  // namespace karteo
