// SPDX-License-Identifier: GPL-3.0-or-later
// How the learning window puts a card side and its attachments on its pages.
#include <QImage>
#include <QTextEdit>

#include "hypertext/fr_html.h"
#include "learning/card_side_display.h"
#include "learning_window_fixture.h"
#include "support/non_regular_files.h"

namespace karteo::testing {
namespace {

// The card at record 6 has not been known last time, so it is the first card drawn.
CardFileBuilder CardAtRecord6(const std::string& question, const std::string& answer = "Antwort") {
  // Builds twelve cards: four, then the failed one as the fifth, then seven more. Record numbers
  // run one ahead of the position, so the fifth card is record 6 and the status line gives it as
  // "Pos. - 5". The tests depend on this card being drawn first, because its texts carry the
  // directives they check.
  CardFileBuilder builder;
  builder.AddMany(4, 1, [](TestCard card, int) { return card; });
  builder.Add(FailedCard(5).Question(question).Answer(answer));
  builder.AddMany(7, 6, [](TestCard card, int) { return card; });
  return builder;
}

// The attachment files are written in the constructor, so they exist before a test opens a card
// that names them.
class CardDisplayTest : public LearningWindowTest {
 protected:
  CardDisplayTest() {
    // The picture tests rely on this size of 40 by 30, both for the loaded picture and for the
    // centring sum.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(QString::fromStdString(dir.File("bild.jpg")), "JPG");
    // A valid picture, so when a directive naming it is ignored, the extension is the reason and
    // not the content.
    picture.save(QString::fromStdString(dir.File("bild.png")), "PNG");
    dir.Write("notiz.txt", "Eine Notiz zur Karte");
    // The paragraph mark between the two words is what turns up as the line break in
    // "Erste\nZweite".
    dir.Write("notiz.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}Erste\\par Zweite}");
    // The file exists and has a picture's extension, so loading fails on its content and not on a
    // missing file.
    dir.Write("kaputt.jpg", "kein Bild");
  }
  QTabWidget* Pages() const { return Find<QTabWidget>("PageControlAnz"); }
  int ActivePage() const { return Pages()->currentIndex(); }
  // A visible tab is not necessarily the active one: an attachment that stays behind shows its tab
  // while another page is in front.
  bool PageVisible(int page) const { return Pages()->isTabVisible(page); }
};

// The name becomes part of the test's name, so it has to be unique within the suite and made of
// letters, digits or underscores.
struct PageCase {
  const char* name;
  const char* question;
  int activePage;
  bool pictureVisible;
  bool htmlVisible;
};

class DirectivePageTest : public CardDisplayTest, public ::testing::WithParamInterface<PageCase> {};

// Each side is opened in a window of its own test, and the absence of messages is checked too, so
// an ignored picture must also be ignored silently.
TEST_P(DirectivePageTest, DirectivesAndMarkupChooseThePages) {
  Open(CardAtRecord6(GetParam().question));
  // If another card were drawn, the pages would say nothing about the directives under test, so
  // the test stops here.
  ASSERT_EQ(CurrentRecord(), 6);
  EXPECT_EQ(ActivePage(), GetParam().activePage);
  EXPECT_EQ(PageVisible(kPagePicture), GetParam().pictureVisible);
  EXPECT_EQ(PageVisible(kPageHtml), GetParam().htmlVisible);
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A plus after the file name keeps the picture behind the side; without it the picture comes to
// the front. For "Hund #SHOW:bild.jpg+ mehr" the text page stays active and the picture tab is
// merely visible. With markup the hypertext page takes the place of the text page in front, and
// the same plus keeps the picture behind that one.
INSTANTIATE_TEST_SUITE_P(
    Sides, DirectivePageTest,
    ::testing::Values(
        PageCase{"PictureWithPlusStaysBehind", "Hund #SHOW:bild.jpg+ mehr", kPageText, true, false},
        PageCase{"PictureWithoutPlusComesFirst", "Hund #SHOW:bild.jpg mehr", kPagePicture, true,
                 false},
        PageCase{"PngWithoutPictureExtensionIsIgnored", "Hund #SHOW:bild.png", kPageText, false,
                 false},
        PageCase{"MarkupShowsTheHypertextPage", "<b>Hund</b>", kPageHtml, false, true},
        PageCase{"PlainTextHidesTheHypertextPage", "Hund", kPageText, false, false},
        PageCase{"PictureBehindHypertext", "<b>Hund</b><#SHOW:bild.jpg+ (Hinweis)>", kPageHtml,
                 true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardDisplayTest, PictureIsLoadedIntoThePicturePage) {
  Open(CardAtRecord6("#SHOW:bild.jpg"));
  const QLabel* image = Find<QLabel>("ImageAnz");
  EXPECT_EQ(image->pixmap().size(), QSize(40, 30));
  // The panel takes the size of the picture and, without the centring option, sits at the top left
  // corner.
  EXPECT_EQ(Find<QWidget>("PanelBMP")->size(), QSize(40, 30));
  EXPECT_EQ(Find<QWidget>("PanelBMP")->pos(), QPoint(0, 0));
}

TEST_F(CardDisplayTest, AlignedPictureIsCentred) {
  // Loading and showing are separate steps here, because the option has to be set before the
  // window lays out the picture.
  Load(CardAtRecord6("#SHOW:bild.jpg"));
  program.state.cardFile.options.centredPictures = true;  // Show/Align as opening reads it
  ShowWindow();
  // The viewport is the area inside the scroll frame, and the centring is measured against it. A
  // viewport of 640 by 400 would put the picture at (300, 185).
  const QSize frame = Find<QScrollArea>("GrafikFrame")->viewport()->size();
  EXPECT_EQ(Find<QWidget>("PanelBMP")->pos(),
            QPoint((frame.width() - 40) / 2, (frame.height() - 30) / 2));
}

TEST_F(CardDisplayTest, UnreadablePictureIsReported) {
  Open(CardAtRecord6("#SHOW:kaputt.jpg"));
  // The list is compared as a whole, so a second report of the same failure would fail the test as
  // well.
  EXPECT_EQ(
      dialogs.Messages(),
      std::vector<std::string>{"\nFehler beim Laden Grafik.\nSpeichern u. Neustart empfohlen."});
  // The directive alone decides that the page is offered; a failed load does not take the tab away
  // again.
  EXPECT_TRUE(PageVisible(kPagePicture));
}

struct TextCase {
  const char* name;
  const char* question;
  int activePage;
  const char* shown;
};

class TextAttachmentTest : public CardDisplayTest,
                           public ::testing::WithParamInterface<TextCase> {};

// The rich text page is visible in every case, and only the mark after the file name decides
// whether it is also the active one.
TEST_P(TextAttachmentTest, TextAttachmentIsShownOnItsPage) {
  Open(CardAtRecord6(GetParam().question));
  EXPECT_TRUE(PageVisible(kPageRichText));
  EXPECT_EQ(ActivePage(), GetParam().activePage);
  EXPECT_EQ(Find<QTextEdit>("RichEditText")->toPlainText(), GetParam().shown);
}

// Text works the other way round from pictures: it stays behind by default and needs an
// exclamation mark to come to the front. The rich text case expects the plain words, without any
// control words.
INSTANTIATE_TEST_SUITE_P(
    Files, TextAttachmentTest,
    ::testing::Values(TextCase{"ExclamationBringsItToTheFront", "Hund #TEXT:notiz.txt!",
                               kPageRichText, "Eine Notiz zur Karte"},
                      TextCase{"WithoutMarkItStaysBehind", "Hund #TEXT:notiz.txt", kPageText,
                               "Eine Notiz zur Karte"},
                      TextCase{"RichTextShowsItsText", "Hund #TEXT:notiz.rtf!", kPageRichText,
                               "Erste\nZweite"}),
    [](const auto& info) { return std::string(info.param.name); });

// An attachment that is no regular file is not waited on or read without end: the card shows
// with nothing attached (a picture as one that cannot be loaded).
class OddAttachmentTest : public CardDisplayTest,
                          public ::testing::WithParamInterface<NonRegular> {};

TEST_P(OddAttachmentTest, ShowsTheCardWithNothingAttached) {
  // The names come from the kind under test, and the full paths go into the directives below.
  // Picture and text are both replaced, so one card covers both ways of loading.
  const std::string picture = dir.File(std::string(Describe(GetParam())) + ".jpg");
  const std::string text = dir.File(std::string(Describe(GetParam())) + ".txt");
  MakeNonRegular(picture, GetParam());
  MakeNonRegular(text, GetParam());
  Open(CardAtRecord6("Hund #SHOW:" + picture + "+ #TEXT:" + text));
  // Reaching this line is part of the check, since a load that waited on the file would never
  // return from opening.
  ASSERT_EQ(CurrentRecord(), 6);
  EXPECT_TRUE(Find<QLabel>("ImageAnz")->pixmap().isNull());
  EXPECT_EQ(Find<QTextEdit>("RichEditText")->toPlainText(), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddAttachmentTest, ::testing::ValuesIn(AllNonRegularKinds()),
                         [](const auto& info) { return std::string(Describe(info.param)); });

TEST_F(CardDisplayTest, InverseModeShowsTheAnswerFirstWithItsStatusLine) {
  Open(CardAtRecord6("Frage", "Antwort #TEXT:notiz.txt!"));
  // The note belongs to the answer, so its page can only be in front if the swap has put the
  // answer side on display.
  Click("SpeedButtonTausch");  // the back side, with its attachment, comes up at once
  EXPECT_EQ(StatusLine(), QString::fromUtf8("Antwortseite Übungskarte (invers) Pos.  - 5"));
  EXPECT_EQ(ActivePage(), kPageRichText);

  // Turning in inverse mode leads to the question. It has no attachment, so the page left from the
  // answer has to disappear.
  Click("BtHand");
  EXPECT_EQ(StatusLine(), QString::fromUtf8("Frageseite Übungskarte (invers) Pos.  - 5"));
  EXPECT_FALSE(PageVisible(kPageRichText));
  EXPECT_EQ(Find<QTextEdit>("RichEditTextKarte")->toPlainText(), "Frage");
}

TEST_F(CardDisplayTest, NewDisplayDefaultsReachTheSideOnScreenWithoutShowingItAgain) {
  dir.Write("ton.wav", "RIFF");
  Open(CardAtRecord6("Hund #WAVE:ton.wav"));
  // The count after opening is the baseline for the last check of this test.
  ASSERT_EQ(media.sounds.size(), 1u);
  DisplayDefaults& display = program.state.cardFile.display;
  display.frontFont.name = "DejaVu Serif";
  display.frontFont.size = 21;
  // The lowest byte holds the red share, the reverse of the usual web notation.
  display.frontPage = 0x0000FF;  // red
  window->ApplyDisplayDefaults();
  const auto* side = Find<QTextEdit>("RichEditTextKarte");
  EXPECT_EQ(side->font().family(), "DejaVu Serif");
  EXPECT_EQ(side->font().pointSize(), 21);
  EXPECT_EQ(side->palette().color(QPalette::Base), QColor(Qt::red));
  EXPECT_EQ(media.sounds.size(), 1u);  // the side's sound is not played again
}

TEST_F(CardDisplayTest, TheCardOnDisplayBecomesTheCurrentRecordAgain) {
  Open(CardAtRecord6("Hund"));
  const int shown = window->Session().CurrentRecord();
  ASSERT_EQ(shown, 6);
  // Only the table moves; the session still remembers the card on display, and that is what the
  // window goes back to.
  program.state.cardFile.cards.GoTo(2);  // another window moved the card table
  window->MakeCardCurrent();
  EXPECT_EQ(program.state.cardFile.cards.RecordNo(), shown);
}

TEST_F(CardDisplayTest, SidesKeepWindows1252Text) {
  // The literal is split because a hexadecimal escape takes in every hex digit that follows:
  // written in one piece, the final "e" would be read as part of the escape. The two bytes are "ü"
  // and "ß" in Windows-1252.
  Open(
      CardAtRecord6("Gr\xFC\xDF"
                    "e"));
  EXPECT_EQ(Find<QTextEdit>("RichEditTextKarte")->toPlainText(), QString::fromUtf8("Grüße"));
}

TEST_F(CardDisplayTest, SoundOfTheSideIsPlayed) {
  dir.Write("ton.wav", "RIFF");
  Open(CardAtRecord6("Hund #WAVE:ton.wav"));
  ASSERT_EQ(media.sounds.size(), 1u);
  // The player may be given a whole path, so only the file name is looked for.
  EXPECT_NE(media.sounds[0].find("ton.wav"), std::string::npos);
}

TEST_F(CardDisplayTest, VideoPlaysWhenItsPageIsChosen) {
  dir.Write("film.avi", "RIFF");
  Open(CardAtRecord6("Hund #PLAY:film.avi+"));
  EXPECT_TRUE(PageVisible(kPageVideo));
  EXPECT_EQ(ActivePage(), kPageText);
  // With the plus the video waits behind the text, and nothing may play before the learner chooses
  // its page.
  EXPECT_TRUE(media.videos.empty());

  // Changing the tab from code sends the same signal as a click on it, which is what starts the
  // video.
  Pages()->setCurrentIndex(kPageVideo);

  EXPECT_EQ(ActivePage(), kPageVideo);
  ASSERT_EQ(media.videos.size(), 1u);
  EXPECT_NE(media.videos[0].find("film.avi"), std::string::npos);
  // The video covers the whole video frame, not one pixel less.
  const QRect frame = window->PanelVideoFrame->geometry();
  const Rect area = media.videoAreas[0];
  EXPECT_EQ(QRect(area.left, area.top, area.Width(), area.Height()), frame);
}

TEST_F(CardDisplayTest, HypertextPageDrawsTheSide) {
  Open(CardAtRecord6("<b>Hund</b> und <i>Katze</i>"));
  // The frame receives the side with its markup untouched.
  EXPECT_EQ(window->HtmlFrame().Side(), "<b>Hund</b> und <i>Katze</i>");
}

}  // namespace
}  // namespace karteo::testing
