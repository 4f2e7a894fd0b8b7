// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/fr_html.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <algorithm>

#include "hypertext/qt_canvas.h"
#include "hypertext/qt_html_accessible.h"
#include "platform/qt_cp1252.h"
#include "platform/qt_geometry.h"
#include "ui/qt_conversions.h"

namespace karteo {

namespace {

bool IsEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsTab(const QKeyEvent& key) {
  const auto modifiers = key.modifiers() & ~Qt::ShiftModifier;
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && modifiers == Qt::NoModifier;
}

}  // namespace

// The drawing surface of the frame. Paints through the frame, turns mouse events over links
// into the hand cursor and link clicks, and keys into the link focus.
class HtmlPaintBox : public QWidget {
 public:
  HtmlPaintBox(TFrameHtml& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setObjectName("PaintBox");
    setMouseTracking(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
  }

  TFrameHtml& Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent*) override { frame_.PaintSide(*this); }

  bool event(QEvent* event) override {
    // Enter and Tab belong to the link in the ring, before any window shortcut on them.
    if (event->type() == QEvent::ShortcutOverride && !frame_.FollowableLinks().empty()) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (IsEnter(key) || IsTab(key)) {
        event->accept();
        return true;
      }
    }
    return QWidget::event(event);
  }

  bool focusNextPrevChild(bool next) override {
    if (hasFocus() && frame_.MoveLinkFocus(next)) return true;
    return QWidget::focusNextPrevChild(next);
  }

  void focusInEvent(QFocusEvent* event) override {
    const auto& links = frame_.FollowableLinks();
    if (event->reason() == Qt::TabFocusReason) frame_.focusedOrdinal_ = 0;
    if (event->reason() == Qt::BacktabFocusReason) {
      frame_.focusedOrdinal_ = std::max(0, static_cast<int>(links.size()) - 1);
    }
    frame_.ShowFocusedLink();
    QWidget::focusInEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    update();
    QWidget::focusOutEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const int focused = frame_.FocusedLink();
    if (IsEnter(*event) && focused >= 0) {
      frame_.FollowLink(focused);
      return;
    }
    QWidget::keyPressEvent(event);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    setCursor(frame_.LinkAt(point.x(), point.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }

  void mousePressEvent(QMouseEvent* event) override {
    const QPoint point = event->position().toPoint();
    const auto target = frame_.LinkAt(point.x(), point.y());
    if (!target) return;
    setCursor(Qt::ArrowCursor);
    emit frame_.LinkClicked(*target);
  }

 private:
  TFrameHtml& frame_;
};

// The renderer hides and places the video panel on every paint; the panel is changed only
// when the result differs, since showing or hiding it would paint the box again.
class QtVideoPanel : public VideoPanel {
 public:
  explicit QtVideoPanel(QWidget& panel) : panel_(panel) {}

  void Hide() override { wanted_.reset(); }
  void Place(const Rect& area) override { wanted_ = ToQRect(area); }

  // Applies what the last rendering asked for.
  void Apply() {
    if (!wanted_) {
      if (panel_.isVisible()) panel_.hide();
      return;
    }
    if (panel_.geometry() != *wanted_) panel_.setGeometry(*wanted_);
    if (!panel_.isVisible()) {
      panel_.show();
      panel_.raise();
    }
  }

 private:
  QWidget& panel_;
  std::optional<QRect> wanted_;
};

TFrameHtml::TFrameHtml(QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(false);
  InstallHtmlPageAccessibility();
  paintBox_ = new HtmlPaintBox(*this, nullptr);
  panelVideo_ = new QWidget(paintBox_);
  panelVideo_->setObjectName("PanelVideo");
  panelVideo_->hide();
  videoPanel_ = std::make_unique<QtVideoPanel>(*panelVideo_);
  setWidget(paintBox_);
  SetPageStyle(font_, page_);
}

TFrameHtml::~TFrameHtml() = default;

void TFrameHtml::SetRenderer(HypertextRenderer* renderer) {
  renderer_ = renderer;
  paintBox_->update();
}

void TFrameHtml::SetEnvironment(RenderEnvironment environment) {
  environment_ = std::move(environment);
  paintBox_->update();
}

void TFrameHtml::SetSide(std::string side) {
  if (side != side_) focusedOrdinal_ = 0;
  side_ = std::move(side);
  paintBox_->update();
}

void TFrameHtml::SetPageStyle(const FontSetting& font, Colour page) {
  font_ = font;
  page_ = page;
  QPalette palette = paintBox_->palette();
  palette.setColor(QPalette::Window, ToQColor(page));
  paintBox_->setPalette(palette);
  paintBox_->update();
}

void TFrameHtml::ResetPaintBox(int width, int height) {
  paintBox_->resize(std::max(width, 1), std::max(height, 1));
  paintBox_->update();
}

void TFrameHtml::SetFitToFrame(bool fit) { fitToFrame_ = fit; }

QWidget* TFrameHtml::PaintBox() const { return paintBox_; }

QWidget* TFrameHtml::PanelVideo() const { return panelVideo_; }

std::optional<long> TFrameHtml::LinkAt(int x, int y) const {
  if (renderer_ == nullptr) return std::nullopt;
  return renderer_->HitTest(x, y);
}

int TFrameHtml::FocusedLink() const {
  if (!paintBox_->hasFocus() || followable_.empty()) return -1;
  return followable_[std::clamp<int>(focusedOrdinal_, 0, static_cast<int>(followable_.size()) - 1)];
}

void TFrameHtml::FocusLink(int shownIndex) {
  const auto found = std::find(followable_.begin(), followable_.end(), shownIndex);
  if (found == followable_.end()) return;
  focusedOrdinal_ = static_cast<int>(found - followable_.begin());
  if (paintBox_->hasFocus()) {
    ShowFocusedLink();
  } else {
    paintBox_->setFocus(Qt::OtherFocusReason);
  }
}

bool TFrameHtml::FollowLink(int shownIndex) {
  if (std::find(followable_.begin(), followable_.end(), shownIndex) == followable_.end()) {
    return false;
  }
  emit LinkClicked(shown_[shownIndex].target);
  return true;
}

QString TFrameHtml::LinkDescription(long target) const {
  if (!environment_.linkDescription) return {};
  return FromCp1252(environment_.linkDescription(target));
}

TFrameHtml* TFrameHtml::OfPaintBox(QObject* object) {
  auto* box = dynamic_cast<HtmlPaintBox*>(object);
  return box != nullptr ? &box->Frame() : nullptr;
}

bool TFrameHtml::MoveLinkFocus(bool next) {
  const int last = static_cast<int>(followable_.size()) - 1;
  const int moved = std::clamp(focusedOrdinal_, 0, std::max(last, 0)) + (next ? 1 : -1);
  if (moved < 0 || moved > last) return false;
  focusedOrdinal_ = moved;
  ShowFocusedLink();
  return true;
}

void TFrameHtml::ShowFocusedLink() {
  paintBox_->update();
  const int focused = FocusedLink();
  if (focused < 0) return;
  const Rect& area = shown_[focused].area;
  constexpr int kRoom = 12;
  ensureVisible((area.left + area.right) / 2, (area.top + area.bottom) / 2,
                area.Width() / 2 + kRoom, area.Height() / 2 + kRoom);
  AnnounceLinkFocus(*paintBox_, focused);
}

void TFrameHtml::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // Also called when the viewport changes because a scroll bar came or went; only a new frame
  // size sets a new layout width (the next paint grows the box again as needed).
  if (size() == frameSize_) return;
  frameSize_ = size();
  const QSize room = maximumViewportSize();
  ResetPaintBox(room.width(), room.height());
}

void TFrameHtml::PaintSide(HtmlPaintBox& box) {
  QPainter painter(&box);
  const Size size{box.width(), box.height()};
  int drawn = 0;
  if (renderer_ != nullptr) {
    QtCanvas canvas(painter, FromCp1252(font_.name), page_, size,
                    [this](const Size& grown) { GrowPaintBox(grown.width, grown.height); });
    CanvasFont start;
    start.size = font_.size;
    start.colour = font_.colour;
    canvas.SetFont(start);
    drawn = renderer_->Render(side_, canvas, videoPanel_.get(), environment_);
  }
  if (drawn == 0) {
    painter.fillRect(box.rect(), ToQColor(page_));
    videoPanel_->Hide();
  }
  videoPanel_->Apply();
  TakeShownPieces();
  DrawFocusRing(painter, box);
}

void TFrameHtml::TakeShownPieces() {
  static const std::vector<ShownPiece> kNothing;
  const std::vector<ShownPiece>& shown =
      renderer_ != nullptr && !renderer_->Failed() ? renderer_->ShownPieces() : kNothing;
  if (shown == shown_) return;
  std::vector<ShownPiece> before = std::move(shown_);
  shown_ = shown;
  // Only links up to the first one without a target can be pressed, as the hit test counts.
  const auto& areas = renderer_ != nullptr ? renderer_->LinkAreas() : std::vector<LinkArea>{};
  int counted = 0;
  while (counted < static_cast<int>(areas.size()) && areas[counted].target != 0) ++counted;
  followable_.clear();
  for (int i = 0; i < static_cast<int>(shown_.size()); ++i) {
    const ShownPiece& piece = shown_[i];
    const bool link =
        piece.kind == ShownPiece::Kind::kLink || piece.kind == ShownPiece::Kind::kPictureLink;
    if (link && piece.linkArea >= 0 && piece.linkArea < counted) followable_.push_back(i);
  }
  // Reached by Tab only: a click on a link leaves the keys where they were, so Enter after a
  // followed link still judges the card instead of following the next one.
  paintBox_->setFocusPolicy(followable_.empty() ? Qt::NoFocus : Qt::TabFocus);
  AnnouncePageChanged(*paintBox_, before, shown_);
}

void TFrameHtml::DrawFocusRing(QPainter& painter, HtmlPaintBox& box) {
  const int focused = FocusedLink();
  if (focused < 0) return;
  const Rect& area = shown_[focused].area;
  constexpr int kAround = 2;
  QStyleOptionFocusRect ring;
  ring.initFrom(&box);
  ring.rect = QRect(area.left - kAround, area.top - kAround, area.Width() + 2 * kAround,
                    area.Height() + 2 * kAround);
  ring.backgroundColor = ToQColor(page_);
  ring.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
  box.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &ring, &painter, &box);
}

void TFrameHtml::GrowPaintBox(int width, int height) {
  if (fitToFrame_) {
    // A vertical bar that content needs takes its room from the layout width rather than
    // bringing a horizontal bar along.
    const QSize room = maximumViewportSize();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (height > room.height() && width <= room.width()) width = std::max(1, room.width() - bar);
  }
  // Resized after the paint that asked for it (the resize paints the box again); the
  // requests of one paint are applied together.
  const bool scheduled = pendingGrow_.has_value();
  pendingGrow_ = QSize(width, height);
  if (scheduled) return;
  QTimer::singleShot(0, paintBox_, [this] {
    const QSize size = *pendingGrow_;
    pendingGrow_.reset();
    if (paintBox_->size() != size) paintBox_->resize(size);
  });
}

}  // namespace karteo
