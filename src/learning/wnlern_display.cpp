// SPDX-License-Identifier: GPL-3.0-or-later
// How the learning window puts one side of its current card on its five pages.
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <cctype>

#include "cards/media_directives.h"
#include "cards/rich_text.h"
#include "hypertext/fr_html.h"
#include "hypertext/link_description.h"
#include "hypertext/link_state.h"
#include "learning/wnlern.h"
#include "platform/files.h"
#include "platform/qt_cp1252.h"
#include "platform/qt_geometry.h"
#include "program/program.h"
#include "ui/qt_conversions.h"
#include "ui/qt_page_colours.h"

namespace karteo {

// Puts one side of the current card on the pages of the tab control. ShowCardSide drives the work:
// it lets PlanCurrentSide settle text, fonts, colours, media and active page, then applies that
// plan to the widgets and leaves pictures and text attachments to their own methods.
// ApplyDisplayDefaults makes the same plan but takes only its styles, so the text stays as it is.
// While ShowCardSide runs, displaying_ is set, which keeps the page change handler from reacting
// to page switches made here.
RenderEnvironment TF_wnlern::MakeRenderEnvironment() {
  RenderEnvironment environment;
  environment.locations = {program_.state.cardFile.directory,
                           program_.state.cardFile.options.mediaDirectory};
  environment.media = hypertextMedia_ != nullptr ? hypertextMedia_ : program_.services.media;
  // Both callbacks capture the window and read settings, clock and card file when they are called,
  // so they must not be used after the window is gone.
  environment.linkState = [this](long id) {
    const SelectionSettings& settings = selection_.settings;
    const DueSettings due{clock_.Now(), settings.timeFactor,
                          static_cast<long>(settings.maximumInterval)};
    return LinkState(program_.state.cardFile, id, due, dialogs_);
  };
  environment.linkDescription = [this](long id) {
    return LinkTargetDescription(program_.state.cardFile, id, dialogs_);
  };
  return environment;
}

void TF_wnlern::ResetHtmlFrame() {
  // Every side starts at the top left in a paint box as large as the page; the renderer
  // grows it (and the frame shows its scroll bars) when the side needs more room.
  frameHtml_->horizontalScrollBar()->setValue(0);
  frameHtml_->verticalScrollBar()->setValue(0);
  // The maximum viewport size leaves scroll bars out of account, so bars still showing from the
  // previous side do not make the new paint box smaller.
  const QSize room = frameHtml_->maximumViewportSize();
  frameHtml_->ResetPaintBox(room.width(), room.height());
}

// Collects the session state and the media directives of both question and answer into one
// request. It changes no widget, so it can be called just to learn the styles.
SideDisplayPlan TF_wnlern::PlanCurrentSide(CardSide side, const CardView& card) const {
  const CardFile& file = program_.state.cardFile;
  const CardMedia media = ReadMediaDirectives(card.Question(), card.Answer(),
                                              {file.directory, file.options.mediaDirectory});
  SideDisplayRequest request;
  request.requestedSide = side;
  request.inverse = session_.Inverse();
  request.navigation = session_.NavigationDisplay();
  request.typingMode = session_.TypingMode();
  request.typingWindowVisible = session_.CompanionOpen(CompanionWindow::kTyping);
  request.videoPageChosen = session_.VideoPageChosen();
  request.activePage = PageControlAnz->currentIndex();
  request.record = session_.CurrentRecord();
  request.question = card.Question();
  request.answer = card.Answer();
  return PlanSideDisplay(request, media, file.display);
}

void TF_wnlern::ApplyDisplayDefaults() {
  if (!isVisible() || !session_.Ready()) return;
  const CardView card(program_.state.cardFile.cards, session_.CurrentRecord());
  const SideDisplayPlan plan = PlanCurrentSide(session_.RequestedSide(), card);
  // The styles go out to the session as well, because the comparison fonts and colours come from
  // the same plan as the page's own.
  session_.AnnounceSideStyle(plan.comparisonFont, plan.comparisonPage);
  RichEditTextKarte->setFont(ToQFont(plan.font));
  SetPageColours(RichEditTextKarte, plan.page, plan.font.colour);
  SetPageColours(RichEditText, plan.textAttachmentPage,
                 program_.state.cardFile.display.frontFont.colour);
  frameHtml_->SetPageStyle(plan.font, plan.page);
  frameHtml_->PaintBox()->update();
}

void TF_wnlern::MakeCardCurrent() {
  // Moves the card file's own position to the record of the session; without a ready session that
  // position stays where it is.
  if (session_.Ready()) program_.state.cardFile.cards.GoTo(session_.CurrentRecord());
}

void TF_wnlern::ShowCardSide(CardSide side) {
  // The wish is noted even when the session is not ready, since later redisplays ask for
  // RequestedSide.
  session_.SideRequested(side);
  if (!session_.Ready()) return;
  // Without this flag, making the video page current further down would reach
  // PageControlAnzChange, which calls this method again.
  displaying_ = true;
  const CardFile& file = program_.state.cardFile;
  const CardView card(file.cards, session_.CurrentRecord());
  ResetHtmlFrame();

  // The plan has to be made before any tab is shown or hidden: it takes the current page as input,
  // and Qt moves to another page when the current tab is hidden.
  const SideDisplayPlan plan = PlanCurrentSide(side, card);

  StatusBarLern->setText(QString::fromUtf8(plan.statusLine));
  session_.AnnounceSideStyle(plan.comparisonFont, plan.comparisonPage);

  RichEditTextKarte->hide();
  RichEditTextKarte->setPlainText(FromCp1252(plan.text));
  RichEditTextKarte->setFont(ToQFont(plan.font));
  SetPageColours(RichEditTextKarte, plan.page, plan.font.colour);
  frameHtml_->SetEnvironment(MakeRenderEnvironment());
  frameHtml_->SetPageStyle(plan.font, plan.page);
  frameHtml_->SetSide(plan.text);
  PageControlAnz->setTabVisible(kPageHtml, plan.htmlVisible);
  session_.SideShown(plan.side);
  if (plan.prepareTyping) {
    // A failure here is reported and the display goes on, so the media pages are still filled and
    // displaying_ is reset at the end.
    try {
      session_.AnnounceTypingTemplate();
    } catch (const std::exception&) {
      dialogs_.ErrorBox("Exceptionfehler Anzeige Tippvorlage");
    }
  }
  RichEditTextKarte->show();

  PageControlAnz->setTabVisible(kPagePicture, !plan.media.picture.empty());
  if (!plan.media.picture.empty()) ShowPicture(plan.media.picture, plan.side, plan.page);

  PageControlAnz->setTabVisible(kPageVideo, !plan.media.video.empty());
  PageControlAnz->setTabVisible(kPageRichText, !plan.media.text.empty());
  if (!plan.media.text.empty()) ShowTextAttachment(plan.media.text, plan.textAttachmentPage);

  // The page is chosen after all tabs have their final visibility, so a tab hidden above cannot
  // shift the choice again.
  PageControlAnz->setCurrentIndex(plan.activePage);
  // The picture page has its final size only once it is laid out as the shown page.
  if (!plan.media.picture.empty()) PlacePicture();
  if (plan.repaintHtml) frameHtml_->PaintBox()->update();
  // A video prefers the window's own player and falls back to the program's; sound goes to the
  // program's player alone.
  Media* player = videoMedia_ != nullptr ? videoMedia_ : program_.services.media;
  if (plan.playVideo && player != nullptr) {
    player->PlayVideo(plan.media.video, ToRect(PanelVideoFrame->geometry()));
  }
  if (!plan.media.sound.empty() && program_.services.media != nullptr)
    program_.services.media->PlaySound(plan.media.sound);

  // The choice of the video page counts for one display: PageControlAnzChange sets it, the plan
  // reads it, and it is dropped here so that the next side starts without it.
  session_.ChooseVideoPage(false);
  displaying_ = false;
}

void TF_wnlern::ShowPicture(const std::string& path, CardSide side, Colour page) {
  SetPageColours(GrafikFrame, page, 0);
  SetPageColours(PanelBMP, page, 0);
  ImageAnz->hide();
  const QImage image = LoadPictureFile(path);
  // The label stays hidden and empty after a failed load, while the panel size and pictureSide_
  // keep the values of the last picture that loaded.
  if (image.isNull()) {
    ImageAnz->clear();
    dialogs_.Message("\nFehler beim Laden Grafik.\nSpeichern u. Neustart empfohlen.");
    return;
  }
  ImageAnz->setPixmap(QPixmap::fromImage(image));
  ImageAnz->resize(image.size());
  ImageAnz->move(0, 0);
  PanelBMP->resize(image.size());
  // The side is kept because PlacePicture runs again on later resizes, when no side is passed in.
  pictureSide_ = side;
  SetPageColours(pictureCanvas_, page, 0);
  PlacePicture();
  ImageAnz->show();
}

void TF_wnlern::PlacePicture() {
  const QSize frame = GrafikFrame->viewport()->size();
  const QSize picture = PanelBMP->size();
  const PictureOffset offset =
      PicturePosition({frame.width(), frame.height()}, {picture.width(), picture.height()},
                      program_.state.cardFile.options.centredPictures, pictureSide_);
  PanelBMP->move(offset.left, offset.top);
  // The canvas covers at least the viewport and reaches the far edges of the picture. With a
  // viewport of 400 x 300 and a picture of 600 x 200 at offset 0, 50, it becomes 600 x 300, so
  // only sideways scrolling is needed.
  pictureCanvas_->resize(std::max(frame.width(), offset.left + picture.width()),
                         std::max(frame.height(), offset.top + picture.height()));
}

void TF_wnlern::ShowTextAttachment(const std::string& path, Colour page) {
  SetPageColours(RichEditText, page, program_.state.cardFile.display.frontFont.colour);
  std::optional<std::string> content = ReadWholeFile(path);
  // Only the last four characters count, so "notes.RTF" gives ".rtf" after lowering; a shorter
  // path gives an empty extension and is shown as plain text.
  std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A rich text file shows as its text; fonts and colours stay those of the page.
  if (content && extension == ".rtf") content = RtfToPlainText(*content);
  // A file that could not be read empties the page, so the text of an earlier card does not
  // remain.
  RichEditText->setPlainText(content ? FromCp1252(*content) : QString());
}

}  // namespace karteo
