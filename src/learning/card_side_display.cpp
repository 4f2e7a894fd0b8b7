// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/card_side_display.h"

#include "cards/card_predicates.h"
#include "cards/plain_text.h"

namespace karteo {

namespace {

// Applies the attachment pages in the order the learner expects them to win: a picture
// brought to the front is covered by a video brought to the front, which is covered by a
// text brought to the front.
void PlaceAttachments(SideDisplayPlan& plan, CardSide side) {
  const SideMedia& media = plan.media;
  if (!media.picture.empty() && media.showPicture) plan.activePage = kPagePicture;
  if (!media.video.empty()) {
    if (media.showVideo) plan.activePage = kPageVideo;
    // The front plays only while its video is on screen; the back always plays its video.
    plan.playVideo = side == CardSide::kBack || plan.activePage == kPageVideo;
  }
  if (!media.text.empty() && media.showText) plan.activePage = kPageRichText;
}

// A page that is hidden for this side cannot stay the active one.
bool PageIsShown(const SideDisplayPlan& plan, int page) {
  switch (page) {
    case kPageText:
      return true;
    case kPagePicture:
      return !plan.media.picture.empty();
    case kPageRichText:
      return !plan.media.text.empty();
    case kPageVideo:
      return !plan.media.video.empty();
    case kPageHtml:
      return plan.htmlVisible;
    default:
      return false;
  }
}

}  // namespace

std::string StatusLinePrefix(CardSide side, bool inverse, bool navigation) {
  if (navigation) return "Linkmap Pos. ";
  std::string prefix =
      side == CardSide::kFront ? "Frageseite Übungskarte " : "Antwortseite Übungskarte ";
  if (inverse) prefix += "(invers) ";
  prefix += "Pos. ";
  return prefix;
}

SideDisplayPlan PlanSideDisplay(const SideDisplayRequest& request, const CardMedia& media,
                                const DisplayDefaults& defaults) {
  SideDisplayPlan plan;
  plan.side = request.requestedSide;
  if (request.inverse && !request.navigation) plan.side = Opposite(request.requestedSide);
  const bool front = plan.side == CardSide::kFront;

  plan.statusLine = StatusLinePrefix(plan.side, request.inverse, request.navigation) + " - " +
                    std::to_string(request.record - 1);

  // The comparison input asks for the side that is not presented first.
  plan.comparisonFont = request.inverse ? defaults.frontFont : defaults.backFont;
  plan.comparisonPage = request.inverse ? defaults.frontPage : defaults.backPage;

  if (front) {
    // Copy-typing hides the text the learner has to type; a navigation card stays readable.
    const bool hideText = request.typingMode && !request.navigation;
    plan.text = hideText ? std::string() : std::string(request.question);
    plan.font = defaults.frontFont;
    plan.page = defaults.frontPage;
    plan.media = media.front;
    if (request.typingWindowVisible) plan.media.showText = false;
    plan.textAttachmentPage = defaults.frontTextPage;
    plan.prepareTyping = request.typingMode && !HasLowerCaseNavigationMark(request.question);
  } else {
    plan.text = std::string(request.answer);
    plan.font = defaults.backFont;
    plan.page = defaults.backPage;
    plan.media = media.back;
    plan.textAttachmentPage = defaults.backTextPage;
  }
  plan.htmlVisible = HasMarkup(plan.text);

  plan.activePage = request.activePage;
  const bool attachmentToFront =
      plan.media.showPicture || plan.media.showVideo || plan.media.showText;
  if (!request.videoPageChosen && !attachmentToFront) {
    if (!plan.htmlVisible) {
      plan.activePage = kPageText;
    } else {
      plan.repaintHtml = request.activePage == kPageHtml;
      plan.activePage = kPageHtml;
    }
  }
  PlaceAttachments(plan, plan.side);

  if (!PageIsShown(plan, plan.activePage)) {
    plan.activePage = plan.htmlVisible ? kPageHtml : kPageText;
  }
  return plan;
}

PictureOffset PicturePosition(Size frame, Size picture, bool align, CardSide side) {
  if (!align) return {0, 0};
  const int tolerance = side == CardSide::kFront ? 2 : 20;
  auto offset = [tolerance](int difference) {
    return difference <= tolerance ? 1 : difference / 2;
  };
  return {offset(frame.width - picture.width), offset(frame.height - picture.height)};
}

}  // namespace karteo
