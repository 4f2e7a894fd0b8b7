// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/media_directives.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks how directives such as #SHOW: or #WAVE: in the text of a card side become paths to media
// files and flags for showing them at once. The fixture's temporary directory stands for the card
// file's directory; tests write files into it, may set a media directory in locations_, and then
// call Read, which hands the side and the locations to ReadSideMediaDirectives. Files have to be
// written before Read, since names are looked up on disk.
class MediaDirectivesTest : public ::testing::Test {
 protected:
  MediaDirectivesTest() { locations_.cardFileDirectory = cardFile_.path().string() + "/"; }

  SideMedia Read(std::string_view side) const { return ReadSideMediaDirectives(side, locations_); }

  testing::TempDir cardFile_;
  MediaLocations locations_;
};

TEST_F(MediaDirectivesTest, SuffixesDecideWhetherThePageComesToTheFront) {
  cardFile_.Write("bild.jpg", "x");
  cardFile_.Write("foto.jpeg", "x");
  cardFile_.Write("film.avi", "x");
  cardFile_.Write("notiz.txt", "x");
  struct Case {
    std::string side;
    std::string SideMedia::*path;
    bool SideMedia::*shown;
    std::string file;
    bool atOnce;
  };
  // A plus directly after the name keeps a picture or video from showing at once; without it the
  // page comes to the front. #TEXT works the other way round and needs an exclamation mark there.
  // The words in parentheses come after the end of the name and have no effect, even where they
  // contain such a mark.
  const Case cases[] = {
      {"<#SHOW:bild.jpg+ (Pluszeichen l\xF6schen = Grafik zuerst anzeigen)>", &SideMedia::picture,
       &SideMedia::showPicture, "bild.jpg", false},
      {"#SHOW:bild.jpg", &SideMedia::picture, &SideMedia::showPicture, "bild.jpg", true},
      {"#SHOW:foto.jpeg+", &SideMedia::picture, &SideMedia::showPicture, "foto.jpeg", false},
      {"#SHOW:foto.jpeg", &SideMedia::picture, &SideMedia::showPicture, "foto.jpeg", true},
      {"<#PLAY:film.avi+ (Pluszeichen l\xF6schen = Video zuerst anzeigen)>", &SideMedia::video,
       &SideMedia::showVideo, "film.avi", false},
      {"#PLAY:film.avi", &SideMedia::video, &SideMedia::showVideo, "film.avi", true},
      {"<#TEXT:notiz.txt (.rtf! Ausrufezeichen anf\xFCgen = Text zuerst anzeigen)>",
       &SideMedia::text, &SideMedia::showText, "notiz.txt", false},
      {"#TEXT:notiz.txt!", &SideMedia::text, &SideMedia::showText, "notiz.txt", true},
      {"#TEXT:notiz.txt+", &SideMedia::text, &SideMedia::showText, "notiz.txt", false},
  };
  for (const Case& c : cases) {
    const SideMedia media = Read(c.side);
    EXPECT_EQ(media.*c.path, cardFile_.File(c.file)) << c.side;
    EXPECT_EQ(media.*c.shown, c.atOnce) << c.side;
  }
}

TEST_F(MediaDirectivesTest, ASoundNameIsTakenAsItIs) {
  cardFile_.Write("ton.wav", "x");
  EXPECT_EQ(Read("#WAVE:ton.wav").sound, cardFile_.File("ton.wav"));
  EXPECT_EQ(Read("#WAVE:ton.mid").sound, cardFile_.File("ton.mid"));  // kept though missing
}

TEST_F(MediaDirectivesTest, NamesEndAtBlanksAnglesLineEndsAndFourCharactersAfterADot) {
  struct Case {
    std::string side;
    std::string file;
  };
  // Four characters after a dot leave room for .jpeg and cut ton.wavXYZ to ton.wavX. The count
  // starts again at a later dot, so a.b.wav123 keeps wav1.
  const Case cases[] = {
      {"#WAVE:ton.wav weiter", "ton.wav"}, {"#WAVE:ton.wav\nweiter", "ton.wav"},
      {"#WAVE:ton.wav\r\n", "ton.wav"},    {"<#WAVE:ton.wav>", "ton.wav"},
      {"#WAVE:ton.wav<br>", "ton.wav"},    {"#WAVE:ton.wavXYZ", "ton.wavX"},
      {"#WAVE:a.b.wav123", "a.b.wav1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.side).sound, cardFile_.File(c.file)) << c.side;
}

TEST_F(MediaDirectivesTest, ADirectiveNeedsOneOfItsExtensionsAnywhereOnTheSide) {
  cardFile_.Write("bild.png", "x");
  EXPECT_EQ(Read("#SHOW:bild.png"), SideMedia{});
  // Any of the extensions elsewhere on the side lets the name through.
  EXPECT_EQ(Read("#SHOW:bild.png siehe alt.BMP").picture, cardFile_.File("bild.png"));
  EXPECT_EQ(Read("#PLAY:film.mov"), SideMedia{});
  EXPECT_EQ(Read("#TEXT:notiz.doc"), SideMedia{});
}

TEST_F(MediaDirectivesTest, EmptyNamesAndMissingDirectivesAttachNothing) {
  // Each side here contains .jpg, so the extension check passes and it is the missing, empty or
  // lower-case directive that leads to nothing.
  EXPECT_EQ(Read("Nur Text .jpg"), SideMedia{});
  EXPECT_EQ(Read("#SHOW: bild.jpg"), SideMedia{});
  EXPECT_EQ(Read("#SHOW:+ .jpg"), SideMedia{});
  EXPECT_EQ(Read("#show:bild.jpg"), SideMedia{});  // the directive's case as written
}

TEST_F(MediaDirectivesTest, OnlyTheFirstDirectiveOfAKindCounts) {
  cardFile_.Write("eins.jpg", "x");
  cardFile_.Write("zwei.jpg", "x");
  EXPECT_EQ(Read("#SHOW:eins.jpg+ #SHOW:zwei.jpg").picture, cardFile_.File("eins.jpg"));
}

TEST_F(MediaDirectivesTest, NamesResolveBesideTheCardFileThenInTheMediaDirectory) {
  testing::TempDir media;
  cardFile_.Write("hier.jpg", "x");
  media.Write("dort.jpg", "x");
  cardFile_.Write("bilder/unter.jpg", "");
  struct Case {
    std::string side;
    std::string mediaDirectory;
    std::string path;
  };
  // The card file's directory comes first, and the case of the letters does not matter. For a name
  // found nowhere the media directory decides: with one set the path stays empty, without one it
  // is still formed beside the card file.
  const Case cases[] = {
      {"#SHOW:hier.jpg", media.path().string(), cardFile_.File("hier.jpg")},
      {"#SHOW:\\hier.jpg", media.path().string(), cardFile_.File("hier.jpg")},
      {"#SHOW:HIER.JPG", "", cardFile_.File("hier.jpg")},
      {"#SHOW:bilder\\unter.jpg", "", cardFile_.File("bilder/unter.jpg")},
      {"#SHOW:dort.jpg", media.path().string(), media.File("dort.jpg")},
      {"#SHOW:weg.jpg", media.path().string(), ""},
      {"#SHOW:weg.jpg", "", cardFile_.File("weg.jpg")},
  };
  for (const Case& c : cases) {
    locations_.mediaDirectory = c.mediaDirectory;
    const SideMedia found = Read(c.side);
    EXPECT_EQ(found.picture, c.path) << c.side << " / " << c.mediaDirectory;
    // None of these names has a plus, so showing depends only on whether there is a path.
    EXPECT_EQ(found.showPicture, !c.path.empty()) << c.side;
  }
}

TEST_F(MediaDirectivesTest, ANameWithADriveLetterIsAbsolute) {
  testing::TempDir elsewhere;
  elsewhere.Write("bild.bmp", "x");
  // Turns a real path into a name with a drive letter and backslashes. Reading it has to drop the
  // letter and turn the separators back; the file is then found although neither known directory
  // holds it.
  std::string name = "C:" + elsewhere.File("bild.bmp");
  for (char& c : name) {
    if (c == '/') c = '\\';
  }
  locations_.mediaDirectory = cardFile_.path().string();
  EXPECT_EQ(Read("#SHOW:" + name).picture, elsewhere.File("bild.bmp"));
}

TEST_F(MediaDirectivesTest, BothSidesOfACardAreRead) {
  cardFile_.Write("vorne.bmp", "x");
  cardFile_.Write("hinten.rtf", "x");
  // The front has to stay without a text although the back names one, so each side is read on its
  // own.
  const CardMedia media = ReadMediaDirectives("#SHOW:vorne.bmp+", "#TEXT:hinten.rtf!", locations_);
  EXPECT_EQ(media.front.picture, cardFile_.File("vorne.bmp"));
  EXPECT_FALSE(media.front.showPicture);
  EXPECT_TRUE(media.front.text.empty());
  EXPECT_EQ(media.back.text, cardFile_.File("hinten.rtf"));
  EXPECT_TRUE(media.back.showText);
}

}  // namespace
}  // namespace karteo
