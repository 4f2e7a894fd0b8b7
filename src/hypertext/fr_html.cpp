// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/fr_html.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "hypertext/qt_canvas.h"
#include "platform/qt_cp1252.h"
#include "platform/qt_geometry.h"
#include "ui/qt_conversions.h"

namespace karteo {

// The drawing surface of the frame. Paints through the frame and turns mouse events over
// links into the hand cursor and link clicks.
class HtmlPaintBox : public QWidget {
 public:
  HtmlPaintBox(TFrameHtml& frame, QWidget* parent) : QWidget(parent), frame_(frame) {
    setObjectName("PaintBox");
    setMouseTracking(true);
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override { frame_.PaintSide(*this); }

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
