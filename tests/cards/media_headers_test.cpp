// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/media_headers.h"

#include <gtest/gtest.h>

#include "support/non_regular_files.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks which first bytes make a file playable as sound or as video, first on strings through
// HasMediaHeader and then on disk through IsPlayableMediaFile, which also wants a regular file.
// The content decides, not the name: a playlist called liste.wav is refused. TransportStream
// supplies zero-filled packets with the sync byte 0x47 at the same offset in each; a packet of 192
// and an offset of 4 put it at 4, 196 and 388.
std::string TransportStream(std::size_t packet, std::size_t offset, int packets) {
  std::string stream(packet * static_cast<std::size_t>(packets), '\0');
  for (int i = 0; i < packets; ++i) stream[offset + packet * static_cast<std::size_t>(i)] = 0x47;
  return stream;
}

TEST(MediaHeaders, OnlyTheKindsTheProgramPlaysPass) {
  // Lengths are given where a string contains zero bytes, because a string made from the bare
  // literal would end at the first of them.
  const struct {
    const char* name;
    std::string start;
    bool sound;
    bool video;
  } cases[] = {
      {"RIFF/WAVE", std::string("RIFF\x24\0\0\0WAVEfmt ", 16), true, false},
      {"MIDI", std::string("MThd\0\0\0\x06", 8), true, false},
      {"RIFF/AVI", std::string("RIFF\x10\0\0\0AVI LIST", 16), false, true},
      {"MPEG program stream", std::string("\0\0\x01\xBA\x44", 5), false, true},
      {"MPEG transport stream", TransportStream(188, 0, 3), false, true},
      {"M2TS with time codes", TransportStream(192, 4, 3), false, true},
      {"one transport packet", TransportStream(188, 0, 1), false, false},
      {"a broken third packet", TransportStream(188, 0, 2) + std::string(188, 'x'), false, false},
      {"HLS playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:2\nhttp://127.0.0.1/a.ts\n", false, false},
      {"DASH manifest", "<?xml version=\"1.0\"?><MPD xmlns=\"urn:mpeg:dash:schema:mpd:2011\">",
       false, false},
      {"RIFF of another form", std::string("RIFF\x10\0\0\0CDXAfmt ", 16), false, false},
      {"a RIFF head cut short", "RIFF\x10", false, false},
      {"empty", "", false, false},
      {"a text beginning with G", "Guten Tag", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HasMediaHeader(c.start, MediaKind::kSound), c.sound) << c.name;
    EXPECT_EQ(HasMediaHeader(c.start, MediaKind::kVideo), c.video) << c.name;
  }
}

TEST(MediaHeaders, AFileIsPlayableOnlyWhenItIsARegularFileOfTheKind) {
  testing::TempDir dir;
  const std::string wave = dir.Write("ton.wav", std::string("RIFF\x24\0\0\0WAVEfmt ", 16));
  EXPECT_TRUE(IsPlayableMediaFile(wave, MediaKind::kSound));
  EXPECT_FALSE(IsPlayableMediaFile(wave, MediaKind::kVideo));
  EXPECT_FALSE(IsPlayableMediaFile(dir.Write("liste.wav", "#EXTM3U\n"), MediaKind::kSound));
  EXPECT_FALSE(IsPlayableMediaFile(dir.File("fehlt.wav"), MediaKind::kSound));
  // The paths end in .wav like that of a real sound, so that a refusal cannot come from the name.
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string path = dir.File(std::string("odd-") + testing::Describe(kind) + ".wav");
    testing::MakeNonRegular(path, kind);
    EXPECT_FALSE(IsPlayableMediaFile(path, MediaKind::kSound)) << testing::Describe(kind);
  }
}

}  // namespace
}  // namespace karteo
