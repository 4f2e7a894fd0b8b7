// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/card_side_display.h"

#include <gtest/gtest.h>

#include <string>

namespace karteo::testing {
namespace {

// One combination of side and mode with the prefix expected for it. The prefix ends in a space
// because the position text is appended directly.
struct PrefixCase {
  CardSide side;
  bool inverse;
  bool navigation;
  const char* prefix;
};

class StatusLinePrefixTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(StatusLinePrefixTest, PrefixNamesTheSideAndTheMode) {
  EXPECT_EQ(StatusLinePrefix(GetParam().side, GetParam().inverse, GetParam().navigation),
            GetParam().prefix);
}

// The last row sets inverse and navigation together and expects the navigation prefix, so
// navigation takes precedence over the inverse wording.
INSTANTIATE_TEST_SUITE_P(
    Sides, StatusLinePrefixTest,
    ::testing::Values(
        PrefixCase{CardSide::kFront, false, false, "Frageseite Übungskarte Pos. "},
        PrefixCase{CardSide::kBack, false, false, "Antwortseite Übungskarte Pos. "},
        PrefixCase{CardSide::kFront, true, false, "Frageseite Übungskarte (invers) Pos. "},
        PrefixCase{CardSide::kBack, true, false, "Antwortseite Übungskarte (invers) Pos. "},
        PrefixCase{CardSide::kFront, true, true, "Linkmap Pos. "}));

// A card with a front and a back; defaults with distinct fonts and colours per side.
class SideDisplayTest : public ::testing::Test {
 protected:
  // Font names and page values differ between the sides, so a plan that takes a default from the
  // wrong side fails its test. Record 6 shows up as 5 in the status line, since the first sentinel
  // occupies record 1.
  SideDisplayTest() {
    defaults.frontFont.name = "Front";
    defaults.backFont.name = "Back";
    defaults.frontPage = 1;
    defaults.backPage = 2;
    defaults.frontTextPage = 3;
    defaults.backTextPage = 4;
    request.record = 6;
    request.question = "Frage";
    request.answer = "Antwort";
  }
  // The plan is worked out from the fields as they stand at the call, so a test has to change
  // request, media and defaults before calling this.
  SideDisplayPlan Plan() const { return PlanSideDisplay(request, media, defaults); }

  SideDisplayRequest request;
  CardMedia media;
  DisplayDefaults defaults;
};

TEST_F(SideDisplayTest, InverseModeShowsTheBackFirstWithItsStatusLine) {
  request.inverse = true;
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.side, CardSide::kBack);
  EXPECT_EQ(plan.text, "Antwort");
  // The two spaces are intended: one ends the prefix and the other begins " - 5", with nothing
  // between them for this request.
  EXPECT_EQ(plan.statusLine, "Antwortseite Übungskarte (invers) Pos.  - 5");
  EXPECT_EQ(plan.font.name, "Back");
  EXPECT_EQ(plan.page, 2u);
  // The learner answers with the front, so the comparison input takes the front defaults.
  EXPECT_EQ(plan.comparisonFont.name, "Front");
  EXPECT_EQ(plan.comparisonPage, 1u);
}

// Inverse mode alone would turn the card to its back, as the test before shows. With the
// navigation flag set as well, the front stays and the status line takes the navigation prefix.
TEST_F(SideDisplayTest, NavigationCardIsNeverSwapped) {
  request.inverse = true;
  request.navigation = true;
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.side, CardSide::kFront);
  EXPECT_EQ(plan.statusLine, "Linkmap Pos.  - 5");
}

// The page active before the plan is an input of its own, because the same text can need a page
// change, a repaint or neither.
struct PageCase {
  const char* name;
  const char* question;
  int activeBefore;
  bool htmlVisible;
  int activeAfter;
  bool repaintHtml;
};

class PageChoiceTest : public SideDisplayTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageChoiceTest, MarkupDecidesBetweenTextAndHypertextPage) {
  request.question = GetParam().question;
  request.activePage = GetParam().activeBefore;
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.htmlVisible, GetParam().htmlVisible);
  EXPECT_EQ(plan.activePage, GetParam().activeAfter);
  EXPECT_EQ(plan.repaintHtml, GetParam().repaintHtml);
}

// Markup selects the hypertext page and plain text the text page, whatever page was active before.
// A repaint is asked for only in BoldAgain, where the hypertext page is already active and stays
// so; in Bold the change of page is enough.
INSTANTIATE_TEST_SUITE_P(
    Sides, PageChoiceTest,
    ::testing::Values(PageCase{"PlainText", "Hund", kPageHtml, false, kPageText, false},
                      PageCase{"Bold", "<b>Hund</b>", kPageText, true, kPageHtml, false},
                      PageCase{"BoldAgain", "<b>Hund</b>", kPageHtml, true, kPageHtml, true},
                      PageCase{"PlainFromPicture", "Hund", kPagePicture, false, kPageText, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The attachments of the front with the page and video state expected for them. The question stays
// the plain "Frage" of the fixture, so an attachment that is not brought forward leaves the text
// page active.
struct AttachmentCase {
  const char* name;
  SideMedia front;
  int activePage;
  bool playVideo;
};

class AttachmentPageTest : public SideDisplayTest,
                           public ::testing::WithParamInterface<AttachmentCase> {};

TEST_P(AttachmentPageTest, ShowFlagsBringAttachmentsToTheFront) {
  media.front = GetParam().front;
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.activePage, GetParam().activePage);
  EXPECT_EQ(plan.playVideo, GetParam().playVideo);
  // The attachments have to come through the plan unchanged even when none is shown at once, so
  // that they can still be opened later.
  EXPECT_EQ(plan.media, GetParam().front);
}

SideMedia Picture(bool show) {
  SideMedia side;
  side.picture = "/k/bild.jpg";
  side.showPicture = show;
  return side;
}
SideMedia Video(bool show) {
  SideMedia side;
  side.video = "/k/film.avi";
  side.showVideo = show;
  return side;
}
SideMedia Text(bool show) {
  SideMedia side;
  side.text = "/k/notiz.txt";
  side.showText = show;
  return side;
}
// Both show flags are set so that the two attachments compete for the one active page.
SideMedia PictureAndText() {
  SideMedia side = Picture(true);
  side.text = "/k/notiz.txt";
  side.showText = true;
  return side;
}

// Only a set show flag moves an attachment to the front; with the flag clear the text page stays
// and a front video does not play. If picture and text both ask to be shown, the text wins.
INSTANTIATE_TEST_SUITE_P(
    Attachments, AttachmentPageTest,
    ::testing::Values(AttachmentCase{"PictureWithPlus", Picture(false), kPageText, false},
                      AttachmentCase{"PictureAtOnce", Picture(true), kPagePicture, false},
                      AttachmentCase{"VideoWithPlus", Video(false), kPageText, false},
                      AttachmentCase{"VideoAtOnce", Video(true), kPageVideo, true},
                      AttachmentCase{"TextWithoutMark", Text(false), kPageText, false},
                      AttachmentCase{"TextWithExclamation", Text(true), kPageRichText, false},
                      AttachmentCase{"TextCoversPicture", PictureAndText(), kPageRichText, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Front and back differ here. A front video without its show flag does not play (VideoWithPlus),
// while the same video on the back plays although the text page stays active. The 4 is the back's
// default for the text attachment page.
TEST_F(SideDisplayTest, BackVideoPlaysWhicheverPageIsActive) {
  media.back = Video(false);
  request.requestedSide = CardSide::kBack;
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.activePage, kPageText);
  EXPECT_TRUE(plan.playVideo);
  EXPECT_EQ(plan.textAttachmentPage, 4u);
}

// The show flag is clear, so VideoWithPlus would lead to the text page without playing. That the
// learner chose the video page, and that it is still active, overrides this.
TEST_F(SideDisplayTest, ChosenVideoPageStaysAndPlays) {
  media.front = Video(false);
  request.videoPageChosen = true;
  request.activePage = kPageVideo;
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.activePage, kPageVideo);
  EXPECT_TRUE(plan.playVideo);
}

// The choice of the video page carries over from an earlier card, so it must not leave an empty
// page active when the present card has no video.
TEST_F(SideDisplayTest, ChosenVideoPageOfACardWithoutVideoFallsBackToTheText) {
  request.videoPageChosen = true;
  request.activePage = kPageVideo;
  EXPECT_EQ(Plan().activePage, kPageText);
}

// Text(true) would normally bring the text attachment forward, as in TextWithExclamation. Here the
// plan clears the flag in its own copy of the media and leaves the text page active, with the
// question itself blanked.
TEST_F(SideDisplayTest, TypingModeHidesTheFrontTextAndPreparesTheTemplate) {
  request.typingMode = true;
  request.typingWindowVisible = true;
  media.front = Text(true);
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.text, "");
  EXPECT_TRUE(plan.prepareTyping);
  // The typing window covers the attachment page; it is not brought to the front.
  EXPECT_FALSE(plan.media.showText);
  EXPECT_EQ(plan.activePage, kPageText);
}

TEST_F(SideDisplayTest, TypingModeKeepsANavigationCardReadable) {
  request.typingMode = true;
  request.navigation = true;
  request.question = "<navigation>Karte";
  const SideDisplayPlan plan = Plan();
  EXPECT_EQ(plan.text, "<navigation>Karte");
  EXPECT_FALSE(plan.prepareTyping);
}

TEST_F(SideDisplayTest, TypingModeTakesACardMarkedInCapitalsAsItsTemplate) {
  // Only the mark as the editor writes it keeps the typing template away.
  request.typingMode = true;
  // The navigation flag is set here as in the test before, so the spelling of the mark in the
  // question is the only difference, and it alone decides about the template.
  request.navigation = true;
  request.question = "<NAVIGATION>Karte";
  EXPECT_TRUE(Plan().prepareTyping);
}

struct OffsetCase {
  Size frame;
  Size picture;
  bool align;
  CardSide side;
  PictureOffset offset;
};

class PicturePositionTest : public ::testing::TestWithParam<OffsetCase> {};

// Frame and picture sizes are width and height, and the expected offset is the left and top edge
// of the picture within the frame.
TEST_P(PicturePositionTest, PictureIsPlacedAtTheOriginOrCentred) {
  const OffsetCase& c = GetParam();
  EXPECT_EQ(PicturePosition(c.frame, c.picture, c.align, c.side), c.offset);
}

// Centring halves the spare space and drops the remainder: (400 - 101) / 2 = 149 and (300 - 51) /
// 2 = 124. A picture higher than the frame gets 1 instead of a negative offset. On the back, 20
// spare pixels in width give 1 and not 10, while 21 spare pixels are centred again at 10; the
// front already centres with 4 spare pixels, giving 2.
INSTANTIATE_TEST_SUITE_P(
    Offsets, PicturePositionTest,
    ::testing::Values(OffsetCase{{400, 300}, {100, 50}, false, CardSide::kFront, {0, 0}},
                      OffsetCase{{400, 300}, {101, 51}, true, CardSide::kFront, {149, 124}},
                      OffsetCase{{400, 300}, {398, 310}, true, CardSide::kFront, {1, 1}},
                      OffsetCase{{400, 300}, {396, 200}, true, CardSide::kFront, {2, 50}},
                      OffsetCase{{400, 300}, {380, 200}, true, CardSide::kBack, {1, 50}},
                      OffsetCase{{400, 300}, {379, 200}, true, CardSide::kBack, {10, 50}}));

}  // namespace
}  // namespace karteo::testing
