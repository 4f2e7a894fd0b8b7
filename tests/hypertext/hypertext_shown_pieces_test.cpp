// SPDX-License-Identifier: GPL-3.0-or-later
// What a rendering tells readers: the pieces of a side in reading order, with their links and
// pictures, on the fake canvas of fixed metrics (7 pixels per character, 400 x 300 box).
#include <gtest/gtest.h>

#include "fake_canvas.h"
#include "hypertext/hypertext_renderer.h"
#include "hypertext/markup.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using Kind = ShownPiece::Kind;

// Checks the list of pieces the renderer keeps after a pass, the form in which a side can be read
// out instead of seen. Each test hands a side to Render, which runs the fixture's one renderer on
// the fake canvas and gives back its piece list; ReadingText joins the pieces that carry text.
// Pictures have to be registered with AddPicture before the side is rendered. Pieces and link
// areas belong to the latest pass, so a test reads them before rendering again.
class HypertextShownPiecesTest : public ::testing::Test {
 protected:
  HypertextShownPiecesTest() {
    environment_.locations.cardFileDirectory = directory_.path().string() + "/";
  }

  // The file only has to exist under that name; its bytes are no real picture, and the size is the
  // one told to the fake canvas.
  void AddPicture(const std::string& name, Size size) {
    directory_.Write(name, "picture bytes");
    canvas_.AddPicture(name, size);
  }

  const std::vector<ShownPiece>& Render(std::string_view side) {
    renderer_.Render(side, canvas_, nullptr, environment_);
    return renderer_.ShownPieces();
  }

  // The text of the text, break and link pieces, as a reader gets it.
  std::string ReadingText(std::string_view side) {
    std::string text;
    for (const ShownPiece& piece : Render(side)) {
      // Picture pieces are left out, so a picture's name does not slip into the text.
      if (piece.kind == Kind::kText || piece.kind == Kind::kLineBreak ||
          piece.kind == Kind::kLink) {
        text += piece.text;
      }
    }
    return text;
  }

  testing::TempDir directory_;
  testing::FakeCanvas canvas_;
  RenderEnvironment environment_;
  HypertextRenderer renderer_;
};

TEST_F(HypertextShownPiecesTest, TheTextReadsInItsOrderWithBreaksAndWithoutTags) {
  const struct {
    const char* side;
    const char* text;
  } cases[] = {
      {"Willkommen bei <B>Karteo</B>!", "Willkommen bei Karteo!"},
      {"Zeile eins<br>Zeile zwei", "Zeile eins\nZeile zwei"},
      {"a&lt;b&gt;c", "a<b>c"},
      {"Haus\nBaum", "Haus Baum"},
      {"<font size=\"14\">gro\xDF</font> klein", "gro\xDF klein"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingText(c.side), c.text) << c.side;
}

TEST_F(HypertextShownPiecesTest, LinesLaidOutAgainAreReadOnce) {
  // A wrap and a taller picture each lay part of the side out again.
  AddPicture("hoch.bmp", {10, 100});
  // The 82 characters before the picture need 574 pixels at 7 each, more than the 400 of the box,
  // so the sentence has to wrap.
  const std::string text = ReadingText(
      "Ein ziemlich langer Satz der ganz bestimmt nicht in eine Zeile passt und umbricht "
      "<img src=\"hoch.bmp\" border=\"0\"> Ende");
  EXPECT_EQ(text,
            "Ein ziemlich langer Satz der ganz bestimmt nicht in eine Zeile passt und umbricht "
            " Ende");
  int pictures = 0;
  for (const ShownPiece& piece : renderer_.ShownPieces()) pictures += piece.kind == Kind::kPicture;
  EXPECT_EQ(pictures, 1);
}

TEST_F(HypertextShownPiecesTest, LinksCarryTheirTargetTheirAreaAndTheirPlace) {
  const auto& shown = Render("Siehe <a href=\"12\">Haus</a> und <a href=\"0\">kaputt</a>.");
  std::vector<ShownPiece> links;
  for (const ShownPiece& piece : shown) {
    if (piece.kind == Kind::kLink) links.push_back(piece);
  }
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0].text, "Haus");
  EXPECT_EQ(links[0].target, 12);
  EXPECT_EQ(links[0].linkArea, 0);
  const LinkArea& area = renderer_.LinkAreas()[0];
  // A link area includes its last column and row, while the Rect ends one past them: a link over
  // columns 10 to 37 gives a right edge of 38.
  EXPECT_EQ(links[0].area, (Rect{area.left, area.top, area.right + 1, area.bottom + 1}));
  EXPECT_EQ(links[1].target, 0);
  EXPECT_EQ(links[1].linkArea, 1);
}

TEST_F(HypertextShownPiecesTest, PicturesAreNamedByTheirTextOrTheirFile) {
  AddPicture("haus.jpg", {20, 10});
  AddPicture("baum.jpg", {20, 10});
  const auto& shown = Render(
      "<img src=\"haus.jpg\" border=\"0\"><a href=\"7\"><img src=\"baum.jpg\" "
      "ALT=\"Ein Baum\"></a><img src=\"fehlt.jpg\">");
  // fehlt.jpg was never added, so it leaves no piece; the picture inside a link is one piece of
  // its own kind, not a picture plus a link.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].kind, Kind::kPicture);
  EXPECT_EQ(shown[0].text, "haus.jpg");
  EXPECT_EQ(shown[1].kind, Kind::kPictureLink);
  EXPECT_EQ(shown[1].text, "Ein Baum");
  EXPECT_EQ(shown[1].target, 7);
}

TEST(PictureNameTest, TakesTheAltTextElseTheFileNameOfTheSource) {
  EXPECT_EQ(PictureName("img src=\"C:\\Bilder\\Haus.JPG\">"), "Haus.JPG");
  EXPECT_EQ(PictureName("IMG SRC=\"a/b/c.bmp\" Alt=\"Mein &lt;Bild&gt;\">"), "Mein <Bild>");
  // An empty alt text counts as none, so the file name is used.
  EXPECT_EQ(PictureName("img src=\"x.bmp\" alt=\"\">"), "x.bmp");
  EXPECT_EQ(PictureName("img border=\"0\">"), "");
}

}  // namespace
}  // namespace karteo
