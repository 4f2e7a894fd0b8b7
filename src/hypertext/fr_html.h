// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hypertext/hypertext_renderer.h"
#include "storage/card_file.h"

class QPainter;
class QWidget;

namespace karteo {

class HtmlPaintBox;
class QtVideoPanel;

// The hypertext frame: a scrolling frame whose paint box `PaintBox` shows one card side drawn
// by the hypertext renderer, with the video panel `PanelVideo` laid over it. Every paint lays
// the side out again from its text. The hand cursor shows over links; a press on a link
// emits its target. The keyboard reaches the links too: Tab and Shift+Tab move a focus ring
// through them, Enter follows the one in the ring as a press would, and Tab past the last
// leaves the page. Assistive tools read the page as a text with its links and pictures
// (qt_html_accessible).
class TFrameHtml : public QScrollArea {
  Q_OBJECT

 public:
  explicit TFrameHtml(QWidget* parent = nullptr);
  ~TFrameHtml() override;

  // The program's one renderer (link areas and failure flag are shared); nothing is drawn
  // until it is set.
  void SetRenderer(HypertextRenderer* renderer);
  // Files, media player and link colours for the renderings.
  void SetEnvironment(RenderEnvironment environment);
  // The side to show (Windows-1252 bytes); repaints.
  void SetSide(std::string side);
  const std::string& Side() const { return side_; }
  // The side's default font and page colour; repaints.
  void SetPageStyle(const FontSetting& font, Colour page);
  // Gives the paint box this size (the layout width); the renderer enlarges it as needed.
  void ResetPaintBox(int width, int height);
  // Learning window behaviour: when the content first grows beyond the frame, the scroll bar
  // that appears takes its room from the paint box instead of adding the other bar.
  void SetFitToFrame(bool fit);

  QWidget* PaintBox() const;
  QWidget* PanelVideo() const;
  // The link target under a paint box point, as the last rendering laid it out.
  std::optional<long> LinkAt(int x, int y) const;

  // What the last paint of this frame showed, in reading order.
  const std::vector<ShownPiece>& Shown() const { return shown_; }
  // The shown pieces that are links a press would follow, in reading order (indexes into
  // Shown()).
  const std::vector<int>& FollowableLinks() const { return followable_; }
  // The shown piece in the focus ring, -1 when the ring is not on the page.
  int FocusedLink() const;
  // Puts the ring on that followable link and the keyboard focus on the page.
  void FocusLink(int shownIndex);
  // Follows that followable link as a press on it does; false for any other piece.
  bool FollowLink(int shownIndex);
  // What readers are told of a link's target (the host's RenderEnvironment), UTF-16.
  QString LinkDescription(long target) const;
  // The frame whose paint box the object is, or null.
  static TFrameHtml* OfPaintBox(QObject* object);

 signals:
  // A mouse button went down on a link of the paint box.
  void LinkClicked(long target);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class HtmlPaintBox;
  void PaintSide(HtmlPaintBox& box);
  void TakeShownPieces();
  void DrawFocusRing(QPainter& painter, HtmlPaintBox& box);
  // Moves the ring to the next or previous link; false past either end.
  bool MoveLinkFocus(bool next);
  void ShowFocusedLink();
  void GrowPaintBox(int width, int height);

  HypertextRenderer* renderer_ = nullptr;
  RenderEnvironment environment_;
  std::string side_;
  FontSetting font_;
  Colour page_ = colours::kWhite;
  bool fitToFrame_ = false;
  QSize frameSize_;
  std::optional<QSize> pendingGrow_;
  std::vector<ShownPiece> shown_;
  std::vector<int> followable_;
  int focusedOrdinal_ = 0;  // the ring's place among followable_ while the page has focus
  HtmlPaintBox* paintBox_ = nullptr;
  QWidget* panelVideo_ = nullptr;
  std::unique_ptr<QtVideoPanel> videoPanel_;
};

}  // namespace karteo
