// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cards/media_directives.h"
#include "learning/card_side.h"
#include "platform/geometry.h"
#include "storage/card_file.h"

namespace karteo {

// The five display pages of the learning window, in their tab order.
enum DisplayPage : int {
  kPageText = 0,      // "Text": the side as plain text
  kPagePicture = 1,   // "Grafik": the picture attachment
  kPageRichText = 2,  // "Text +": the text attachment
  kPageVideo = 3,     // "Video": the video attachment
  kPageHtml = 4,      // "HTML": the rendered hypertext
};

// What the learning window knows when it is asked to show one side of its current card.
struct SideDisplayRequest {
  CardSide requestedSide = CardSide::kFront;  // before the inverse swap
  bool inverse = false;
  bool navigation = false;  // the card counts as a navigation card for this display
  bool typingMode = false;
  bool typingWindowVisible = false;
  bool videoPageChosen = false;  // the learner picked the video page; the display stays there
  int activePage = kPageText;    // the page active before this display
  int record = 0;                // the card's record number in the card table
  std::string_view question;     // Windows-1252
  std::string_view answer;
};

// How the window puts the side on its pages. Card texts stay Windows-1252, the status line
// is the program's own UTF-8 text.
struct SideDisplayPlan {
  CardSide side = CardSide::kFront;  // the side actually shown
  std::string statusLine;
  std::string text;  // for RichEditTextKarte and the hypertext page
  FontSetting font;  // the text page, the paint box and the canvas
  Colour page = 0;
  bool htmlVisible = false;
  bool repaintHtml = false;  // the hypertext page stayed active and must draw the new side
  bool prepareTyping = false;

  SideMedia media;  // paths of the side's attachments; the show flags as they applied
  Colour textAttachmentPage = 0;
  int activePage = kPageText;  // after the attachments were placed
  bool playVideo = false;

  // The comparison input takes the defaults of the side the learner answers.
  FontSetting comparisonFont;
  Colour comparisonPage = 0;
};

// "Frageseite Übungskarte Pos. " and its answer, inverse and navigation forms.
std::string StatusLinePrefix(CardSide side, bool inverse, bool navigation);

// Decides pages, texts, fonts and attachments for one side of the current card.
SideDisplayPlan PlanSideDisplay(const SideDisplayRequest& request, const CardMedia& media,
                                const DisplayDefaults& defaults);

struct PictureOffset {
  int left = 0;
  int top = 0;
  friend bool operator==(const PictureOffset&, const PictureOffset&) = default;
};

// Top left corner of a picture on the picture page: the origin, or centred when aligned (a
// difference of at most 2 on the front or 20 on the back gives 1).
PictureOffset PicturePosition(Size frame, Size picture, bool align, CardSide side);

}  // namespace karteo
