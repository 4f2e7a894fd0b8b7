// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace karteo {

namespace {

// The contrast that text and focus marks need to be seen (WCAG 2 for large text and for
// non-text marks); disabled texts are exempt there, but here they must not look broken.
constexpr double kReadableContrast = 3.0;
constexpr int kFocusRingWidth = 2;

double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Channel(rgb.red()) + 0.7152 * Channel(rgb.green()) + 0.0722 * Channel(rgb.blue());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
  auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
  const QColor a = from.toRgb();
  const QColor b = to.toRgb();
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

double WorstContrast(const QColor& text, std::initializer_list<QColor> backgrounds) {
  double worst = 21.0;
  for (const QColor& background : backgrounds) {
    worst = std::min(worst, ContrastRatio(text, background));
  }
  return worst;
}

// A tooltip as pale yellow as the platform's default vanishes on the yellow display fields.
bool IsYellowish(const QColor& colour) {
  const QColor hsv = colour.toHsv();
  return hsv.hue() >= 40 && hsv.hue() <= 75 && hsv.saturationF() >= 0.08;
}

QColor RingColour(const QPalette& palette) {
  const QColor highlight = palette.color(QPalette::Highlight);
  const QColor background = palette.color(QPalette::Window);
  if (ContrastRatio(highlight, background) >= kReadableContrast) return highlight;
  return palette.color(QPalette::WindowText);
}

// The desktop's style, with a focus mark that is a solid ring instead of a faint tint.
constexpr int kLeastWindowMargin = 12;

class ProgramStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // A window's content keeps at least 12 px from its edges, which some styles undercut;
  // panels inside a window keep the style's own margins, so that rows sized to their texts
  // still fit.
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    const bool windowMargin = metric == PM_LayoutLeftMargin || metric == PM_LayoutTopMargin ||
                              metric == PM_LayoutRightMargin || metric == PM_LayoutBottomMargin;
    if (windowMargin && widget != nullptr && widget->isWindow()) {
      return std::max(own, kLeastWindowMargin);
    }
    return own;
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QRect ring = option->rect;
    const QColor colour = RingColour(option->palette);
    painter->save();
    painter->fillRect(ring.x(), ring.y(), ring.width(), kFocusRingWidth, colour);
    painter->fillRect(ring.x(), ring.bottom() + 1 - kFocusRingWidth, ring.width(), kFocusRingWidth,
                      colour);
    painter->fillRect(ring.x(), ring.y(), kFocusRingWidth, ring.height(), colour);
    painter->fillRect(ring.right() + 1 - kFocusRingWidth, ring.y(), kFocusRingWidth, ring.height(),
                      colour);
    painter->restore();
  }

  // Some styles mark a focused push button as they mark the default one, so that the two
  // cannot be told apart: the button is drawn unfocused, with the ring inside its edge.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    auto draw = [&](const QStyleOption* shown) {
      QProxyStyle::drawControl(element, shown, painter, widget);
    };
    if (element != CE_PushButton ||
        !DrawnWithRing<QStyleOptionButton>(option, kFocusRingWidth, painter, widget, draw)) {
      draw(option);
    }
  }

  // Flat tool buttons show no focus in some styles at all.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    auto draw = [&](const QStyleOption* shown) {
      QProxyStyle::drawComplexControl(control, qstyleoption_cast<const QStyleOptionComplex*>(shown),
                                      painter, widget);
    };
    if (control != CC_ToolButton ||
        !DrawnWithRing<QStyleOptionToolButton>(option, 0, painter, widget, draw)) {
      draw(option);
    }
  }

 private:
  // Draws a focused control of option type `Option` without the style's own focus mark and
  // puts the ring on it, `inset` pixels inside its edge; false when it has no focus.
  template <typename Option, typename Draw>
  bool DrawnWithRing(const QStyleOption* option, int inset, QPainter* painter,
                     const QWidget* widget, Draw draw) const {
    const auto* focused = qstyleoption_cast<const Option*>(option);
    if (focused == nullptr || !(option->state & State_HasFocus)) return false;
    Option unfocused = *focused;
    unfocused.state &= ~State_HasFocus;
    draw(&unfocused);
    QStyleOptionFocusRect ring;
    ring.QStyleOption::operator=(*option);
    ring.rect = option->rect.adjusted(inset, inset, -inset, -inset);
    proxy()->drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
    return true;
  }
};

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QPalette WithReadableDisabledText(QPalette palette) {
  const std::initializer_list<QColor> backgrounds = {
      palette.color(QPalette::Disabled, QPalette::Window),
      palette.color(QPalette::Disabled, QPalette::Base),
      palette.color(QPalette::Disabled, QPalette::Button)};
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    const QColor disabled = palette.color(QPalette::Disabled, role);
    if (WorstContrast(disabled, backgrounds) >= kReadableContrast) continue;
    // Nearer to the active text step by step: as faint as readability allows, so that a
    // disabled command still looks different from an enabled one.
    const QColor active = palette.color(QPalette::Active, role);
    QColor readable = active;
    for (int step = 1; step <= 20; ++step) {
      const QColor candidate = Mix(disabled, active, step / 20.0);
      if (WorstContrast(candidate, backgrounds) >= kReadableContrast) {
        readable = candidate;
        break;
      }
    }
    palette.setColor(QPalette::Disabled, role, readable);
  }
  return palette;
}

void PrepareProgramStyle() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void ApplyProgramStyle(QApplication& application) {
  // Wrapped by name: wrapping the style object itself would leave the proxy holding a style
  // that the application deletes when it takes the proxy.
  application.setStyle(new ProgramStyle(application.style()->name()));
  // The palette of the desktop theme, or the style's own where no theme gives one.
  QPalette palette = WithReadableDisabledText(QApplication::palette());
  QPalette tip = QToolTip::palette();
  if (IsYellowish(tip.color(QPalette::ToolTipBase))) {
    tip.setColor(QPalette::ToolTipBase, palette.color(QPalette::Base));
    tip.setColor(QPalette::ToolTipText, palette.color(QPalette::Text));
  }
  palette.setColor(QPalette::ToolTipBase, tip.color(QPalette::ToolTipBase));
  palette.setColor(QPalette::ToolTipText, tip.color(QPalette::ToolTipText));
  QApplication::setPalette(palette);
  QToolTip::setPalette(tip);
}

}  // namespace karteo
