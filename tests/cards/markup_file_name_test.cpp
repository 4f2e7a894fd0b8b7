// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "cards/file_reference.h"

namespace karteo {
namespace {

// Checks which file name is written into a card's markup for a chosen path. A file below the card
// file's directory or the media directory gets its path relative to that directory, with
// backslashes as separators; other paths are written in full with their slashes. The cases share
// one card file directory and bring their own media directory, which may be empty.
struct MarkupFileNameCase {
  const char* chosen;
  const char* mediaDirectory;
  const char* written;
};

class MarkupFileNameTest : public ::testing::TestWithParam<MarkupFileNameCase> {};

TEST_P(MarkupFileNameTest, IsRelativeBelowTheCardFileOrMediaDirectoryAndFullElsewhere) {
  const MarkupFileNameCase& c = GetParam();
  const MediaLocations locations{.cardFileDirectory = "/home/lea/karten/",
                                 .mediaDirectory = c.mediaDirectory};
  EXPECT_EQ(MarkupFileName(c.chosen, locations), c.written);
}

// A directory has to match up to a separator: /srv/medienarchiv and /home/lea/kartenalt merely
// begin like a known directory.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupFileNameTest,
    ::testing::Values(
        MarkupFileNameCase{"/home/lea/karten/Picture/rom.jpg", "", "Picture\\rom.jpg"},
        MarkupFileNameCase{"/home/lea/karten/rom.jpg", "/srv/medien/", "rom.jpg"},
        MarkupFileNameCase{"/srv/medien/bilder/rom.jpg", "/srv/medien/", "bilder\\rom.jpg"},
        // A media directory stored without its final separator still counts as a directory.
        MarkupFileNameCase{"/srv/medien/rom.jpg", "/srv/medien", "rom.jpg"},
        MarkupFileNameCase{"/srv/medienarchiv/rom.jpg", "/srv/medien", "/srv/medienarchiv/rom.jpg"},
        MarkupFileNameCase{"/mnt/usb/rom.jpg", "", "/mnt/usb/rom.jpg"},
        MarkupFileNameCase{"/home/lea/kartenalt/rom.jpg", "", "/home/lea/kartenalt/rom.jpg"}));

TEST(MarkupFileNameLength, OnlyTheFirst260BytesOfAChosenPathCount) {
  // The path is 5 + 300 + 4 = 309 bytes long, so the cut at 260 leaves /mnt/ and 255 letters and
  // drops the extension.
  const std::string chosen = "/mnt/" + std::string(300, 'a') + ".jpg";
  EXPECT_EQ(MarkupFileName(chosen, MediaLocations{.cardFileDirectory = "/home/lea/karten/",
                                                  .mediaDirectory = ""}),
            chosen.substr(0, 260));
}

}  // namespace
}  // namespace karteo
