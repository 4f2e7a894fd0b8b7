#include "app/qt_artwork.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace karteo {

namespace {

const QColor kCardPaper(255, 253, 235);
const QColor kCardEdge(70, 70, 90);
const QColor kKnownGreen(40, 150, 60);
const QColor kAccentBlue(30, 80, 170);

// An index card with ruled lines, inside the given rectangle.
void DrawCard(QPainter& painter, const QRectF& card, const QColor& paper = kCardPaper) {
  painter.setPen(QPen(kCardEdge, std::max(1.0, card.width() / 40)));
  painter.setBrush(paper);
  painter.drawRoundedRect(card, card.width() / 14, card.width() / 14);
  painter.setPen(QPen(QColor(200, 80, 80), std::max(1.0, card.width() / 60)));
  const qreal top = card.top() + card.height() * 0.28;
  painter.drawLine(QPointF(card.left() + card.width() * 0.08, top),
                   QPointF(card.right() - card.width() * 0.08, top));
  painter.setPen(QPen(QColor(120, 150, 200), std::max(1.0, card.width() / 70)));
  for (int line = 1; line <= 3; ++line) {
    const qreal y = top + line * card.height() * 0.16;
    if (y > card.bottom() - card.height() * 0.08) break;
    painter.drawLine(QPointF(card.left() + card.width() * 0.08, y),
                     QPointF(card.right() - card.width() * 0.08, y));
  }
}

void DrawCardStack(QPainter& painter, qreal size) {
  const qreal width = size * 0.72;
  const qreal height = size * 0.5;
  for (int card = 2; card >= 0; --card) {
    const qreal shift = card * size * 0.1;
    DrawCard(painter, QRectF(size * 0.06 + shift, size * 0.38 - shift, width, height),
             card == 0 ? kCardPaper : QColor(235, 235, 220));
  }
}

void DrawLetter(QPainter& painter, const QRectF& area, const QString& letter,
                const QColor& colour) {
  QFont font("Sans");
  font.setBold(true);
  font.setPixelSize(static_cast<int>(area.height() * 0.7));
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(area, Qt::AlignCenter, letter);
}

void DrawCheck(QPainter& painter, qreal size) {
  QPainterPath check;
  check.moveTo(size * 0.45, size * 0.62);
  check.lineTo(size * 0.6, size * 0.8);
  check.lineTo(size * 0.92, size * 0.38);
  painter.setPen(QPen(kKnownGreen, size * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(check);
}

void DrawPencil(QPainter& painter, qreal size) {
  painter.save();
  painter.translate(size * 0.5, size * 0.5);
  painter.rotate(-45);
  painter.setPen(QPen(kCardEdge, std::max(1.0, size / 32)));
  painter.setBrush(QColor(240, 190, 60));
  painter.drawRect(QRectF(-size * 0.3, -size * 0.08, size * 0.5, size * 0.16));
  QPainterPath tip;
  tip.moveTo(size * 0.2, -size * 0.08);
  tip.lineTo(size * 0.36, 0);
  tip.lineTo(size * 0.2, size * 0.08);
  tip.closeSubpath();
  painter.setBrush(QColor(230, 210, 170));
  painter.drawPath(tip);
  painter.setBrush(QColor(220, 120, 140));
  painter.drawRect(QRectF(-size * 0.4, -size * 0.08, size * 0.1, size * 0.16));
  painter.restore();
}

void DrawChart(QPainter& painter, qreal size) {
  painter.setPen(QPen(kCardEdge, std::max(1.0, size / 24)));
  painter.drawLine(QPointF(size * 0.12, size * 0.1), QPointF(size * 0.12, size * 0.88));
  painter.drawLine(QPointF(size * 0.12, size * 0.88), QPointF(size * 0.92, size * 0.88));
  const qreal heights[] = {0.3, 0.45, 0.6, 0.72};
  painter.setPen(Qt::NoPen);
  for (int bar = 0; bar < 4; ++bar) {
    painter.setBrush(bar % 2 == 0 ? kAccentBlue : kKnownGreen);
    const qreal h = size * heights[bar];
    painter.drawRect(QRectF(size * (0.2 + 0.18 * bar), size * 0.86 - h, size * 0.13, h));
  }
}

void DrawGear(QPainter& painter, qreal size) {
  painter.save();
  painter.translate(size / 2, size / 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(110, 110, 125));
  for (int tooth = 0; tooth < 8; ++tooth) {
    painter.drawRect(QRectF(-size * 0.07, -size * 0.44, size * 0.14, size * 0.2));
    painter.rotate(45);
  }
  painter.drawEllipse(QPointF(0, 0), size * 0.3, size * 0.3);
  painter.setBrush(QColor(235, 235, 240));
  painter.drawEllipse(QPointF(0, 0), size * 0.12, size * 0.12);
  painter.restore();
}

void DrawDisk(QPainter& painter, qreal size) {
  painter.setPen(QPen(kCardEdge, std::max(1.0, size / 32)));
  painter.setBrush(kAccentBlue);
  painter.drawRoundedRect(QRectF(size * 0.12, size * 0.12, size * 0.76, size * 0.76), size * 0.06,
                          size * 0.06);
  painter.setBrush(QColor(230, 230, 235));
  painter.drawRect(QRectF(size * 0.28, size * 0.12, size * 0.44, size * 0.26));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(size * 0.24, size * 0.52, size * 0.52, size * 0.36));
}

void DrawExit(QPainter& painter, qreal size) {
  painter.setPen(QPen(kCardEdge, std::max(1.0, size / 32)));
  painter.setBrush(QColor(150, 100, 60));
  painter.drawRect(QRectF(size * 0.22, size * 0.1, size * 0.46, size * 0.8));
  painter.setBrush(QColor(240, 200, 80));
  painter.drawEllipse(QPointF(size * 0.58, size * 0.52), size * 0.04, size * 0.04);
  painter.setPen(QPen(QColor(200, 40, 40), size * 0.09, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(size * 0.62, size * 0.5), QPointF(size * 0.92, size * 0.5));
  painter.drawLine(QPointF(size * 0.8, size * 0.38), QPointF(size * 0.92, size * 0.5));
  painter.drawLine(QPointF(size * 0.8, size * 0.62), QPointF(size * 0.92, size * 0.5));
}

void DrawKeyboard(QPainter& painter, qreal size) {
  painter.setPen(QPen(kCardEdge, std::max(1.0, size / 32)));
  painter.setBrush(QColor(60, 60, 70));
  painter.drawRoundedRect(QRectF(size * 0.04, size * 0.3, size * 0.92, size * 0.44), size * 0.05,
                          size * 0.05);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(235, 235, 240));
  const qreal key = size * 0.09;
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 7; ++column) {
      painter.drawRect(QRectF(size * 0.1 + column * key * 1.3 + row * key * 0.4,
                              size * 0.36 + row * key * 1.3, key, key));
    }
  }
  painter.drawRect(QRectF(size * 0.28, size * 0.36 + 2 * key * 1.3, size * 0.44, key));
}

QPixmap Draw(Artwork artwork, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  switch (artwork) {
    case Artwork::Quick:
      DrawCardStack(painter, s);
      break;
    case Artwork::Save:
      DrawDisk(painter, s);
      break;
    case Artwork::Edit:
      DrawCard(painter, QRectF(s * 0.06, s * 0.24, s * 0.7, s * 0.52));
      DrawPencil(painter, s);
      break;
    case Artwork::Learn:
      DrawCard(painter, QRectF(s * 0.04, s * 0.2, s * 0.76, s * 0.56));
      DrawCheck(painter, s);
      break;
    case Artwork::Chart:
      DrawChart(painter, s);
      break;
    case Artwork::Settings:
      DrawGear(painter, s);
      break;
    case Artwork::Help:
      painter.setPen(Qt::NoPen);
      painter.setBrush(kAccentBlue);
      painter.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
      DrawLetter(painter, QRectF(0, 0, s, s), "?", Qt::white);
      break;
    case Artwork::Exit:
      DrawExit(painter, s);
      break;
    case Artwork::Examples:
      DrawCard(painter, QRectF(s * 0.06, s * 0.18, s * 0.88, s * 0.64));
      DrawLetter(painter, QRectF(s * 0.06, s * 0.3, s * 0.88, s * 0.52), "A", kAccentBlue);
      break;
    case Artwork::Manual:
      DrawCard(painter, QRectF(s * 0.06, s * 0.18, s * 0.88, s * 0.64));
      DrawLetter(painter, QRectF(s * 0.06, s * 0.3, s * 0.88, s * 0.52), "?", kKnownGreen);
      break;
    case Artwork::Typing:
      DrawKeyboard(painter, s);
      break;
  }
  return pixmap;
}

}  // namespace

QPixmap KarteoLogo(int size) { return Draw(Artwork::Quick, size); }

QPixmap SloganPicture(const QString& slogan) {
  QFont font("Sans");
  font.setPixelSize(16);
  font.setItalic(true);
  const QFontMetrics metrics(font);
  const QRect text = metrics.boundingRect(QRect(0, 0, 320, 200), Qt::TextWordWrap, slogan);
  const int logo = 40;
  const QSize size(text.width() + logo + 36, std::max(text.height(), logo) + 28);
  QPixmap pixmap(size);
  pixmap.fill(QColor(255, 245, 160));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(120, 100, 30), 2));
  painter.drawRect(QRect(QPoint(1, 1), size - QSize(2, 2)));
  painter.drawPixmap(10, (size.height() - logo) / 2, KarteoLogo(logo));
  painter.setFont(font);
  painter.setPen(QColor(40, 40, 60));
  painter.drawText(QRect(logo + 22, 14, text.width() + 4, size.height() - 28),
                   Qt::TextWordWrap | Qt::AlignVCenter, slogan);
  return pixmap;
}

QIcon ArtworkIcon(Artwork artwork, int size) {
  const QPixmap normal = Draw(artwork, size);
  // A disabled command must look disabled at a glance: grey and faded, whatever its colours.
  QImage faded = normal.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < faded.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
    for (int x = 0; x < faded.width(); ++x) {
      const int grey = 140 + qGray(line[x]) / 3;
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
    }
  }
  QIcon icon(normal);
  icon.addPixmap(QPixmap::fromImage(faded), QIcon::Disabled);
  return icon;
}

}  // namespace karteo
