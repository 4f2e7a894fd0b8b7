// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel results of the hypertext layout on a canvas with fixed metrics: 7 pixels per
// character, lines 16 high with ascent 12, a 400 x 300 paint box unless a test says otherwise.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "fake_canvas.h"
#include "hypertext/hypertext_renderer.h"
#include "support/recording_dialogs.h"
#include "support/recording_media.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

using testing::DrawCall;
using testing::FakeCanvas;
using Kind = DrawCall::Kind;

// Tests hand a side of markup to the renderer, then compare the calls the fake canvas recorded,
// the requests the media recorder received and the renderer's link areas with pixels worked out by
// hand. Text starts at x 9 and y 6, a word carries its trailing blank, and the pieces of a line
// stand on a common baseline, so a taller piece causes a line in use to be erased and drawn again.
// Pictures and media must exist as files in a temporary directory, while picture sizes come from
// the canvas. Tests that loop over cases build a new canvas for each, so that recorded calls do
// not mix.
constexpr Colour kLinkGreen = RgbColour(0, 128, 0);
constexpr Colour kLinkRed = RgbColour(255, 0, 0);
constexpr Colour kLinkBlue = RgbColour(0, 0, 255);
// Frame colour of a picture link whose target is in state 1; a text link in that state gets
// kLinkGreen instead.
constexpr Colour kLime = RgbColour(0, 255, 0);

// Wires the recorders into one environment. renderer_ is given a pointer to dialogs_ and is
// declared after it, so it is destroyed first; keep that order when adding members.
class HypertextLayoutTest : public ::testing::Test {
 protected:
  HypertextLayoutTest() : canvas_({400, 300}, StartFont()) {
    environment_.locations.cardFileDirectory = directory_.path().string() + "/";
    environment_.media = &media_;
    // Looks the state up when called, so a test may fill states_ after the fixture is built. An ID
    // without an entry counts as state 0.
    environment_.linkState = [this](long id) {
      const auto found = states_.find(id);
      return found == states_.end() ? 0 : found->second;
    };
  }

  // Static, so the constructor can call it in the initialiser of canvas_ without touching a
  // member. Size 10 has no metrics of its own unless a test sets them, so it gets the canvas
  // defaults.
  static CanvasFont StartFont() {
    CanvasFont font;
    font.size = 10;
    return font;
  }

  // A picture file in the card file's directory that the canvas knows by its size.
  void AddPicture(const std::string& name, Size size) {
    // Both steps are needed: the renderer draws nothing for a file that is missing or empty on
    // disk, and the canvas reports no size for a name it was not given.
    directory_.Write(name, "picture bytes");
    canvas_.AddPicture(name, size);
  }
  void AddFile(const std::string& name) { directory_.Write(name, "media bytes"); }

  int Render(std::string_view side) {
    return renderer_.Render(side, canvas_, &panel_, environment_);
  }

  DrawCall Text(const std::string& text) const {
    const auto found = canvas_.VisibleText(text);
    // A non-fatal check, since ASSERT macros cannot be used in a function returning a value. The
    // test runs on with a default DrawCall, so further failures may follow this one.
    EXPECT_TRUE(found) << "no visible text '" << text << "'";
    return found.value_or(DrawCall{});
  }

  testing::TempDir directory_;
  FakeCanvas canvas_;
  testing::RecordingMedia media_;
  testing::RecordingVideoPanel panel_;
  testing::RecordingDialogs dialogs_;
  std::map<long, int> states_;
  RenderEnvironment environment_;
  HypertextRenderer renderer_{&dialogs_};
};

TEST_F(HypertextLayoutTest, FirstWordStartsAtTheMarginsAndWordsKeepTheirBlank) {
  ASSERT_EQ(Render("Ein Haus"), 1);
  const DrawCall first = Text("Ein ");
  EXPECT_EQ(first.x, 9);
  EXPECT_EQ(first.y, 6);
  // "Ein " is four characters with its blank, so the next word starts at 9 + 28 = 37.
  EXPECT_EQ(Text("Haus").x, 9 + 4 * 7);
  // The whole paint box is painted with the page colour first.
  ASSERT_FALSE(canvas_.Calls().empty());
  EXPECT_EQ(canvas_.Calls().front().kind, Kind::kFill);
  EXPECT_EQ(canvas_.Calls().front().area, (Rect{0, 0, 400, 300}));
}

TEST_F(HypertextLayoutTest, TextAfterATallFirstPictureSharesItsBaseline) {
  AddPicture("bild.bmp", {50, 100});
  Render("<img src=\"bild.bmp\" border=\"0\">Text");
  const auto pictures = canvas_.CallsOf(Kind::kPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].x, 9);
  EXPECT_EQ(pictures[0].y, 6);
  // This is a .bmp; the .jpg in the stretch test below is drawn without transparency.
  EXPECT_TRUE(pictures[0].whiteTransparent);
  const DrawCall text = Text("Text");
  // Two pixels of space follow a picture, giving 61.
  EXPECT_EQ(text.x, 9 + 50 + 2);
  // The picture reaches 4 pixels below the baseline, which puts the baseline at 6 + 96 = 102 and
  // the top of text with ascent 12 at 90.
  EXPECT_EQ(text.y, 6 + 100 - 4 - 12);
}

TEST_F(HypertextLayoutTest, ATallerPieceLaysTheUsedLineOutAgainOnTheCommonBaseline) {
  AddPicture("bild.bmp", {50, 100});
  Render("Hallo <img src=\"bild.bmp\" border=\"0\">");
  // The first drawing of the word was erased with the line.
  const auto fills = canvas_.CallsOf(Kind::kFill);
  ASSERT_EQ(fills.size(), 2u);
  // The erased strip runs from the left margin to the edge of the paint box and is as high as the
  // new line: 100 pixels of picture and 4 more.
  EXPECT_EQ(fills[1].area, (Rect{9, 6, 400, 6 + 104}));
  const DrawCall word = Text("Hallo ");
  EXPECT_EQ(word.x, 9);
  EXPECT_EQ(word.y, 6 + 96 - 12);
  const auto pictures = canvas_.CallsOf(Kind::kPicture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].x, 9 + 6 * 7);
  EXPECT_EQ(pictures[0].y, 6);
}

TEST_F(HypertextLayoutTest, AnOverLongWordStaysOnItsOwnLineWithoutEndlessWrapping) {
  // The long word takes 23 * 7 = 161 pixels with its blank and cannot fit even on an empty line of
  // this box. It must still be drawn there once, and the next word must move on.
  canvas_.SetPaintBoxSize({100, 300});
  ASSERT_EQ(Render("kurz sehrlangeswortohneende ab"), 1);
  EXPECT_EQ(Text("kurz ").y, 6);
  const DrawCall word = Text("sehrlangeswortohneende ");
  EXPECT_EQ(word.x, 9);
  EXPECT_EQ(word.y, 6 + 16);
  const DrawCall next = Text("ab");
  EXPECT_EQ(next.x, 9);
  EXPECT_EQ(next.y, 6 + 32);
  EXPECT_EQ(canvas_.VisibleTexts().size(), 3u);
}

TEST_F(HypertextLayoutTest, AWordWithABoldMiddleMovesToTheNextLineAsAWhole) {
  // "aaa " ends at 37; "xxx" fits up to 58, but the bold "yyy" would pass 80 - 8.
  canvas_.SetPaintBoxSize({80, 300});
  Render("aaa xxx<b>yyy</b>zzz");
  EXPECT_EQ(Text("aaa ").y, 6);
  const DrawCall first = Text("xxx");
  const DrawCall middle = Text("yyy");
  const DrawCall last = Text("zzz");
  EXPECT_EQ(first.x, 9);
  EXPECT_EQ(middle.x, 9 + 21);
  // The three parts end at 9 + 63 = 72, exactly the limit of 80 - 8, so a word that just reaches
  // the limit still fits.
  EXPECT_EQ(last.x, 9 + 42);
  for (const DrawCall& part : {first, middle, last}) EXPECT_EQ(part.y, 6 + 16);
  EXPECT_FALSE(first.font.bold);
  EXPECT_TRUE(middle.font.bold);
  EXPECT_FALSE(last.font.bold);
}

TEST_F(HypertextLayoutTest, ARunOfBreaksAdvancesByTheLineThenByTheFontHeight) {
  AddPicture("bild.bmp", {50, 100});
  // Three breaks in a row put "def" at 6 + 104 + 16 + 16 = 142.
  Render("<img src=\"bild.bmp\" border=\"0\">abc<br><br><br>def");
  // The first break advances by the line's tallest piece (104), each further one by 16.
  EXPECT_EQ(Text("def").y, 6 + 104 + 16 + 16);
  EXPECT_EQ(Text("def").x, 9);
}

TEST_F(HypertextLayoutTest, BreakTagsAreRecognisedOnlyInTheirExactForm) {
  struct Case {
    std::string side;
    int secondLineTop;
  };
  // A second line starts at 6 + 16 = 22. The forms with a slash or blank do not break the line,
  // yet they are not drawn either and still split the text into two pieces.
  const Case cases[] = {
      {"a<br>b", 22},  {"a<BR>b", 22}, {"a<Br>b", 22},
      {"a<br />b", 6}, {"a<br/>b", 6}, {"a<br >b", 6},
  };
  for (const Case& c : cases) {
    FakeCanvas canvas({400, 300}, StartFont());
    // Rendering works without a video panel.
    renderer_.Render(c.side, canvas, nullptr, environment_);
    const auto b = canvas.VisibleText("b");
    ASSERT_TRUE(b) << c.side;
    EXPECT_EQ(b->y, c.secondLineTop) << c.side;
    EXPECT_EQ(canvas.VisibleTexts().size(), 2u) << c.side;
  }
}

TEST_F(HypertextLayoutTest, BoldSwitchesAreNotNested) {
  // There is no depth count: the second <b> changes nothing and the single </b> ends bold for "z",
  // though two were opened.
  Render("<b>x<b>y</b>z");
  EXPECT_TRUE(Text("x").font.bold);
  EXPECT_TRUE(Text("y").font.bold);
  EXPECT_FALSE(Text("z").font.bold);
}

TEST_F(HypertextLayoutTest, StylesCarryAcrossLineBreaksAndTagsOfAnyCase) {
  Render("<I><u>a<br>b</U></i>c");
  EXPECT_TRUE(Text("b").font.italic);
  EXPECT_TRUE(Text("b").font.underline);
  EXPECT_FALSE(Text("c").font.italic);
  EXPECT_FALSE(Text("c").font.underline);
}

TEST_F(HypertextLayoutTest, BlanksAndLineFeedsSeparateWords) {
  struct Case {
    std::string side;
    std::vector<std::string> pieces;
  };
  // One blank or line feed ends a piece and is drawn as its blank. A second blank begins the next
  // piece, as in " b", while blanks and line feeds at the end of the side leave no piece. Of the
  // substitutes shown, &lt; and &gt; are replaced and &amp; stays as written.
  const Case cases[] = {
      {"a b", {"a ", "b"}},          {"a  b", {"a ", " b"}},     {"a\nb", {"a ", "b"}},
      {"a\r\nb  \n\n", {"a ", "b"}}, {"x&lt;b&gt;y", {"x<b>y"}}, {"a&amp;b", {"a&amp;b"}},
      {"a > b", {"a ", "> ", "b"}},
  };
  for (const Case& c : cases) {
    FakeCanvas canvas({400, 300}, StartFont());
    renderer_.Render(c.side, canvas, nullptr, environment_);
    std::vector<std::string> drawn;
    for (const DrawCall& call : canvas.VisibleTexts()) drawn.push_back(call.text);
    EXPECT_EQ(drawn, c.pieces) << c.side;
  }
}

TEST_F(HypertextLayoutTest, SubstitutesAroundALetterDrawTheAnglesAndMakeNoBoldTag) {
  // The angles come from substitutes, so replacing them must not happen before tags are
  // recognised, or "fett" would turn bold.
  Render("&lt;b&gt;fett");
  const DrawCall text = Text("<b>fett");
  EXPECT_FALSE(text.font.bold);
}

TEST_F(HypertextLayoutTest, FontSizesFollowTheSizeStack) {
  canvas_.SetMetricsForSize(20, {10, 24, 18});
  canvas_.SetMetricsForSize(30, {12, 34, 26});
  // Each end tag returns to the size before it: 10, 20, 30, then 20 and 10 again.
  Render("a<font size=\"20\">b<font size=\"30\">c</font>d</font>e");
  EXPECT_EQ(Text("a").font.size, 10);
  EXPECT_EQ(Text("b").font.size, 20);
  EXPECT_EQ(Text("c").font.size, 30);
  EXPECT_EQ(Text("d").font.size, 20);
  EXPECT_EQ(Text("e").font.size, 10);
  // All five share the baseline of the tallest size (ascent 26).
  EXPECT_EQ(Text("a").y, 6 + 26 - 12);
  EXPECT_EQ(Text("c").y, 6);
  EXPECT_EQ(Text("e").y, 6 + 26 - 12);
}

TEST_F(HypertextLayoutTest, ASizeEndWithAnEmptyStackReturnsToTheStartSize) {
  canvas_.SetMetricsForSize(20, {10, 24, 18});
  // The first </font> has nothing to undo and leaves size 10. After "b" one end tag empties the
  // stack and the extra one must not go below it.
  Render("</font>a<font size=\"20\">b</font></font>c");
  EXPECT_EQ(Text("a").font.size, 10);
  EXPECT_EQ(Text("b").font.size, 20);
  EXPECT_EQ(Text("c").font.size, 10);
}

TEST_F(HypertextLayoutTest, AWidePictureWidensThePaintBox) {
  AddPicture("breit.jpg", {600, 40});
  Render("<img src=\"breit.jpg\" border=\"0\">");
  // The picture needs its 600 pixels plus 9 on the left and 8 on the right.
  EXPECT_EQ(canvas_.PaintBoxSize().width, 617);
}

TEST_F(HypertextLayoutTest, ThePaintBoxGrowsBelowTheLowestLine) {
  std::string side;
  for (int line = 0; line < 20; ++line) side += "Zeile<br>";
  side += "Ende";
  Render(side);
  // Twenty breaks of 16 pixels each put the last word at 326.
  EXPECT_EQ(Text("Ende").y, 6 + 20 * 16);
  // Line 17 is the first to come within 10 pixels of the bottom; the box then gains room for
  // it and 100 pixels more, which the later lines still fit into.
  EXPECT_EQ(canvas_.PaintBoxSize().height, 6 + 17 * 16 + 16 + 10 + 100);
}

TEST_F(HypertextLayoutTest, PictureSizesFollowTheStretchRules) {
  struct Case {
    std::string attributes;
    Kind kind;
    Rect area;  // stretched pictures only
  };
  AddPicture("bild.jpg", {200, 50});
  // A single given dimension scales the other in proportion: width 100 of 200 x 50 gives height
  // 25, and height 100 gives width 400. Attributes equal to the real size count as no stretching,
  // but one pixel of difference is enough to stretch.
  const Case cases[] = {
      {"width=\"100\"", Kind::kStretch, {9, 6, 109, 31}},
      {"height=\"100\"", Kind::kStretch, {9, 6, 409, 106}},
      {"width=\"200\"", Kind::kPicture, {}},
      {"width=\"200\" height=\"50\"", Kind::kPicture, {}},
      {"width=\"200\" height=\"51\"", Kind::kStretch, {9, 6, 209, 57}},
      {"", Kind::kPicture, {}},
  };
  for (const Case& c : cases) {
    FakeCanvas canvas({400, 300}, StartFont());
    // The file on disk is shared by all cases, but the size has to be registered again because
    // each case has its own canvas.
    canvas.AddPicture("bild.jpg", {200, 50});
    renderer_.Render("<img src=\"bild.jpg\" border=\"0\" " + c.attributes + ">", canvas, nullptr,
                     environment_);
    const auto drawn = canvas.CallsOf(c.kind);
    ASSERT_EQ(drawn.size(), 1u) << c.attributes;
    if (c.kind == Kind::kStretch) {
      EXPECT_EQ(drawn[0].area, c.area) << c.attributes;
    } else {
      EXPECT_FALSE(drawn[0].whiteTransparent) << c.attributes;
    }
  }
}

TEST_F(HypertextLayoutTest, APictureBorderIsFramedWithAPenOfItsWidth) {
  AddPicture("bild.jpg", {20, 10});
  Render("<img src=\"bild.jpg\" border=\"3\"><img src=\"bild.jpg\">");
  const auto frames = canvas_.CallsOf(Kind::kFrame);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].penWidth, 3);
  EXPECT_EQ(frames[0].colour, colours::kBlack);
  // The frame takes the picture's own 20 x 10 rectangle; a pen 3 wide does not enlarge it.
  EXPECT_EQ(frames[0].area, (Rect{9, 6, 29, 16}));
  EXPECT_EQ(frames[1].penWidth, 1);  // a missing border is 1
}

TEST_F(HypertextLayoutTest, MissingOrEmptyPicturesDrawNothing) {
  directory_.Write("leer.bmp", "");
  canvas_.AddPicture("leer.bmp", {10, 10});
  directory_.Write("kaputt.bmp", "not a picture");  // the canvas cannot decode it
  // Three different failures in a row: no file, an empty file whose size the canvas does know, and
  // a file the canvas cannot load.
  Render("<img src=\"fehlt.bmp\"><img src=\"leer.bmp\"><img src=\"kaputt.bmp\">x");
  EXPECT_TRUE(canvas_.CallsOf(Kind::kPicture).empty());
  // None of the three may leave width behind, not even the 2 pixel gap.
  EXPECT_EQ(Text("x").x, 9);
}

TEST_F(HypertextLayoutTest, APictureMissingBesideTheCardFileIsTakenFromTheMediaDirectory) {
  testing::TempDir media;
  media.Write("Bild.BMP", "picture bytes");
  canvas_.AddPicture("bild.bmp", {30, 20});
  environment_.locations.mediaDirectory = media.path().string();
  // The spelling differs from the file's on purpose: the search ignores letter case, and the path
  // passed on uses the name as it stands on disk.
  Render("<img src=\"BILD.bmp\" border=\"0\">");
  ASSERT_EQ(canvas_.CallsOf(Kind::kPicture).size(), 1u);
  ASSERT_EQ(canvas_.LoadedPaths().size(), 1u);
  EXPECT_EQ(canvas_.LoadedPaths()[0], media.File("Bild.BMP"));
}

TEST_F(HypertextLayoutTest, AVideoReservesItsAreaWithFrameDiagonalsAndCamera) {
  AddFile("film.avi");
  Render("<embed src=\"film.avi\" width=\"353\" height=\"289\">");
  const auto frames = canvas_.CallsOf(Kind::kFrame);
  ASSERT_EQ(frames.size(), 1u);
  // The frame covers 353 x 289 pixels, whereas the area given to the player and the panel is one
  // pixel larger each way, 354 x 290.
  EXPECT_EQ(frames[0].area, (Rect{9, 6, 9 + 353, 6 + 289}));
  const auto lines = canvas_.CallsOf(Kind::kLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].area, (Rect{9, 6, 362, 295}));
  EXPECT_EQ(lines[1].area, (Rect{9, 295, 362, 6}));
  const auto camera = canvas_.CallsOf(Kind::kCamera);
  ASSERT_EQ(camera.size(), 1u);
  // The icon is centred by whole-number halves, 353 / 2 = 176 and 289 / 2 = 144, each moved back
  // by 8.
  EXPECT_EQ(camera[0].x, 9 + 176 - 8);
  EXPECT_EQ(camera[0].y, 6 + 144 - 8);
  ASSERT_EQ(media_.videos.size(), 1u);
  EXPECT_EQ(media_.videos[0], directory_.File("film.avi"));
  EXPECT_EQ(media_.videoAreas[0], (Rect{9, 6, 9 + 354, 6 + 290}));
  EXPECT_TRUE(panel_.visible);
  EXPECT_EQ(panel_.placed, (Rect{9, 6, 9 + 354, 6 + 290}));
  EXPECT_TRUE(media_.sounds.empty());
}

TEST_F(HypertextLayoutTest, ASecondVideoDrawsAndPlaysNothing) {
  AddFile("eins.avi");
  AddFile("zwei.mpg");
  Render(
      "<embed src=\"eins.avi\" width=\"40\" height=\"30\">"
      "<embed src=\"zwei.mpg\" width=\"40\" height=\"30\">x");
  EXPECT_EQ(canvas_.CallsOf(Kind::kCamera).size(), 1u);
  ASSERT_EQ(media_.videos.size(), 1u);
  EXPECT_EQ(media_.videos[0], directory_.File("eins.avi"));
  EXPECT_TRUE(media_.sounds.empty());
  // Only the first video takes room, 40 pixels and the gap of 2; the second adds neither.
  EXPECT_EQ(Text("x").x, 9 + 40 + 2);
}

TEST_F(HypertextLayoutTest, AnMpegEmbedShowsAsAVideo) {
  // The longer extension must lead to the video path and not to the sound path.
  AddFile("clip.mpeg");
  Render("<embed src=\"clip.mpeg\" width=\"40\" height=\"30\">");
  EXPECT_EQ(canvas_.CallsOf(Kind::kCamera).size(), 1u);
  EXPECT_EQ(media_.videos.size(), 1u);
  EXPECT_TRUE(media_.sounds.empty());
}

TEST_F(HypertextLayoutTest, AVideoOnALineLaidOutAgainIsDrawnAtItsNewPlace) {
  AddFile("film.avi");
  AddPicture("hoch.bmp", {10, 100});
  // The picture's ascent of 96 exceeds the video's 16, so the line is laid out twice and the
  // camera is drawn twice.
  Render("<embed src=\"film.avi\" width=\"40\" height=\"20\"><img src=\"hoch.bmp\" border=\"0\">");
  const auto camera = canvas_.CallsOf(Kind::kCamera);
  ASSERT_EQ(camera.size(), 2u);
  // On the common baseline the area's top is 6 + 96 - 16.
  EXPECT_EQ(camera[1].y, 6 + 96 - 16 + 10 - 8);
  // Unlike a sound, the video is started once, and with the final area.
  ASSERT_EQ(media_.videos.size(), 1u);
  EXPECT_EQ(media_.videoAreas[0], (Rect{9, 86, 9 + 41, 86 + 21}));
}

TEST_F(HypertextLayoutTest, ASoundPlaysOnEveryLayoutOfItsLineAndDrawsNothing) {
  AddFile("ton.mid");
  AddPicture("hoch.bmp", {10, 100});
  Render("<embed src=\"ton.mid\" width=\"353\" height=\"289\">Ton");
  // The width and height attributes have no effect on a sound, as the text still starts at 9.
  ASSERT_EQ(media_.sounds.size(), 1u);
  EXPECT_EQ(media_.sounds[0], directory_.File("ton.mid"));
  EXPECT_TRUE(canvas_.CallsOf(Kind::kFrame).empty());
  EXPECT_EQ(Text("Ton").x, 9);

  media_.sounds.clear();
  Render("<embed src=\"ton.mid\">Ton <img src=\"hoch.bmp\" border=\"0\">");
  // The tall picture forces a second layout of the line, and the sound is requested again with it.
  EXPECT_EQ(media_.sounds.size(), 2u);
}

TEST_F(HypertextLayoutTest, AMissingMediaFileIsSkipped) {
  Render("<embed src=\"fehlt.wav\"><embed src=\"fehlt.avi\" width=\"40\" height=\"30\">x");
  EXPECT_TRUE(media_.sounds.empty());
  EXPECT_TRUE(media_.videos.empty());
  EXPECT_EQ(Text("x").x, 9);
  // The recording panel starts out visible, so this shows that the rendering hid it and did not
  // place it again.
  EXPECT_FALSE(panel_.visible);
}

TEST_F(HypertextLayoutTest, TextLinksAreUnderlinedInTheColourOfTheirTargetsState) {
  struct Case {
    int state;
    Colour colour;
  };
  // State 3 stands for a value outside the known ones and gets the same blue as state 0.
  const Case cases[] = {{0, kLinkBlue}, {1, kLinkGreen}, {2, kLinkRed}, {3, kLinkBlue}};
  for (const Case& c : cases) {
    states_[12] = c.state;
    FakeCanvas canvas({400, 300}, StartFont());
    // Leading zeros are accepted: this target is looked up as ID 12.
    renderer_.Render("Siehe <a href=\"000012\">Haus</a> dort", canvas, nullptr, environment_);
    const auto link = canvas.VisibleText("Haus");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->font.colour, c.colour) << c.state;
    EXPECT_TRUE(link->font.underline);
    const auto after = canvas.VisibleText("dort");
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->font.underline);
    EXPECT_EQ(after->font.colour, colours::kBlack);
  }
}

TEST_F(HypertextLayoutTest, ALinkAreaCoversItsTextAndTheLine) {
  Render("Siehe <a href=\"12\">Haus</a> dort");
  ASSERT_EQ(renderer_.LinkAreas().size(), 1u);
  // The fields are top, left, right, bottom and target: "Siehe " takes 42 pixels and "Haus" 28,
  // giving left 51 and right 79.
  EXPECT_EQ(renderer_.LinkAreas()[0], (LinkArea{6, 9 + 42, 9 + 42 + 28, 6 + 16, 12}));
  EXPECT_EQ(renderer_.HitTest(51, 6), 12);
  // The right and bottom edges belong to the area, so (79, 22) hits and x 80 is the first miss.
  EXPECT_EQ(renderer_.HitTest(79, 22), 12);
  EXPECT_EQ(renderer_.HitTest(80, 10), std::nullopt);
  EXPECT_EQ(renderer_.HitTest(30, 10), std::nullopt);
}

TEST_F(HypertextLayoutTest, ALinkTextIsOneUnitWithItsTagsDrawnLiterally) {
  Render("<a href=\"2\"><b>zwei Worte</b></a>");
  // Text between the link tags is not parsed, so neither bold nor a split at the blank takes
  // place.
  EXPECT_FALSE(Text("<b>zwei Worte</b>").font.bold);
}

TEST_F(HypertextLayoutTest, ALinkWithoutItsEndMakesTheRestOfTheSideOnePlainWord) {
  Render("vor <a href=\"2\">der ganze Rest");
  // The blanks stay inside the one piece, which is neither styled nor clickable.
  EXPECT_FALSE(Text("der ganze Rest").font.underline);
  EXPECT_TRUE(renderer_.LinkAreas().empty());
}

TEST_F(HypertextLayoutTest, AWrappedLinkIsClickableOnlyAtItsNewPlace) {
  canvas_.SetPaintBoxSize({100, 300});
  // "aaaa " ends at 44; the link fits up to 72, the glued "zzzz" does not.
  Render("aaaa <a href=\"5\">link</a>zzzz");
  EXPECT_EQ(Text("link").y, 22);
  // The area noted at the first attempt has to be replaced, not joined by a second one, or the
  // empty spot at the end of line one would still react.
  ASSERT_EQ(renderer_.LinkAreas().size(), 1u);
  EXPECT_EQ(renderer_.LinkAreas()[0], (LinkArea{22, 9, 9 + 28, 22 + 16, 5}));
  EXPECT_EQ(renderer_.HitTest(50, 10), std::nullopt);
}

TEST_F(HypertextLayoutTest, OnlyTheFirst110OfManyLinksCanBeClicked) {
  std::string side;
  for (int i = 1; i <= 120; ++i) side += "<a href=\"" + std::to_string(i) + "\">L</a> ";
  Render(side);
  std::vector<DrawCall> links;
  for (const DrawCall& call : canvas_.VisibleTexts()) {
    if (call.font.underline) links.push_back(call);
  }
  // All 120 links are drawn; the limit applies only to the recorded areas.
  ASSERT_EQ(links.size(), 120u);
  ASSERT_EQ(renderer_.LinkAreas().size(), 110u);
  // One pixel into the line: its top row is also the bottom row of the line above's areas.
  EXPECT_EQ(renderer_.HitTest(links[109].x, links[109].y + 1), 110);
  EXPECT_EQ(renderer_.HitTest(links[110].x, links[110].y + 1), std::nullopt);
}

TEST_F(HypertextLayoutTest, HitTestingStopsCountingAtTheFirstLinkWithoutTarget) {
  Render("<a href=\"1\">a</a> <a href=\"00000012\">b</a> <a href=\"3\">c</a>");
  ASSERT_EQ(renderer_.LinkAreas().size(), 3u);
  // Eight digits yield target 0 here, although six digits with leading zeros are read as a number
  // elsewhere in these tests.
  EXPECT_EQ(renderer_.LinkAreas()[1].target, 0);
  EXPECT_EQ(renderer_.HitTest(9, 6), 1);
  const LinkArea third = renderer_.LinkAreas()[2];
  // The third area is recorded, but the search ends at the first target of 0, so it cannot be
  // reached.
  EXPECT_EQ(renderer_.HitTest(third.left, third.top), std::nullopt);
}

TEST_F(HypertextLayoutTest, APictureLinkIsFramedInItsStateColourWhenBordered) {
  AddPicture("knopf.bmp", {30, 20});
  states_[7] = 1;
  Render("<a href=\"7\"><img src=\"knopf.bmp\"></a>");
  const auto pictures = canvas_.CallsOf(Kind::kPicture);
  ASSERT_EQ(pictures.size(), 1u);
  // Height 20 + 6, ascent 16: the picture's top lies at 6.
  EXPECT_EQ(pictures[0].y, 6);
  const auto frames = canvas_.CallsOf(Kind::kFrame);
  ASSERT_EQ(frames.size(), 2u);
  // The picture's own default border of 1 is drawn first, then the link's frame over it with a pen
  // 2 wide.
  EXPECT_EQ(frames[0].colour, colours::kBlack);
  EXPECT_EQ(frames[1].colour, kLime);
  EXPECT_EQ(frames[1].penWidth, 2);
  ASSERT_EQ(renderer_.LinkAreas().size(), 1u);
  EXPECT_EQ(renderer_.LinkAreas()[0], (LinkArea{6, 9, 39, 26, 7}));
}

TEST_F(HypertextLayoutTest, APictureLinkWithoutBorderIsNotFramed) {
  AddPicture("knopf.bmp", {30, 20});
  Render("<a href=\"7\"><img src=\"knopf.bmp\" border=\"0\"></a>");
  EXPECT_TRUE(canvas_.CallsOf(Kind::kFrame).empty());
  // The border attribute decides only about the frames; the picture stays clickable.
  EXPECT_EQ(renderer_.LinkAreas().size(), 1u);
}

TEST_F(HypertextLayoutTest, APictureLinkWithoutItsPictureShowsItsTextPlainly) {
  Render("<a href=\"7\"><img src=\"fehlt.bmp\"></a>");
  // Without a picture, the content between the link tags appears as written and leaves no area to
  // click.
  const DrawCall text = Text("<img src=\"fehlt.bmp\">");
  EXPECT_FALSE(text.font.underline);
  EXPECT_TRUE(renderer_.LinkAreas().empty());
}

TEST_F(HypertextLayoutTest, ARenderingStartsWithTheVideoPanelHiddenAndRestoresTheCallersFont) {
  CanvasFont font = StartFont();
  font.bold = true;
  canvas_.SetFont(font);
  // The <i> is left open on purpose, so restoring the font cannot depend on an end tag. The escape
  // is a single byte, and "g" ends it because it is not a hex digit.
  Render("<i>schr\xE4g");
  EXPECT_EQ(panel_.hides, 1);
  EXPECT_FALSE(Text("schr\xE4g").font.bold);  // the start style is plain
  EXPECT_EQ(canvas_.Font(), font);
}

// A canvas that breaks down while drawing, as a damaged media file would make it.
class BrokenCanvas : public FakeCanvas {
 public:
  // Filling still works, so the failure comes in the middle of a rendering, at the first text.
  void TextOut(int, int, std::string_view) override { throw std::runtime_error("broken"); }
};

TEST_F(HypertextLayoutTest, AFailedRenderingKeepsEveryLaterRenderingBlank) {
  int closes = 0;
  // A renderer of its own, because the failure stays with the object; its second argument is the
  // callback counted in closes.
  HypertextRenderer renderer(&dialogs_, [&closes] { ++closes; });
  BrokenCanvas broken;
  EXPECT_EQ(renderer.Render("Text", broken, nullptr, environment_), 0);
  EXPECT_TRUE(renderer.Failed());
  EXPECT_EQ(dialogs_.Texts(testing::DialogEvent::Kind::ErrorBox),
            std::vector<std::string>{"Ausnahmefehler im HTML-Viewer.\nFehler auf der "
                                     "Karteikarte,\nz.B. durch ungültige Mediendatei."});
  EXPECT_EQ(closes, 1);

  FakeCanvas fine;
  // Even a working canvas gets no calls now, not so much as the page fill, and the close callback
  // does not run a second time.
  EXPECT_EQ(renderer.Render("Text", fine, nullptr, environment_), 0);
  EXPECT_TRUE(fine.Calls().empty());
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace karteo
