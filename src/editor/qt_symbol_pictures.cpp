// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/qt_symbol_pictures.h"

#include <QPainter>

#include "platform/files.h"
#include "platform/qt_picture_file.h"

namespace karteo {

namespace {

const QColor kPaper(0xff, 0xfd, 0xeb);
const QColor kBackPaper(0xd9, 0xd9, 0xc8);
const QColor kEdge(0x44, 0x44, 0x44);
const QColor kTitleLine(0xc8, 0x50, 0x50);
const QColor kTextLine(0x78, 0x96, 0xc8);

// One card of the picture; the card in front carries a red title line and blue text lines.
void DrawCard(QPainter& painter, QRectF card, const QColor& paper, bool lined) {
  painter.setPen(QPen(kEdge, 1));
  painter.setBrush(paper);
  painter.drawRect(card);
  if (!lined) return;
  // Lines stay two units inside the card so that they do not touch its edge.
  const qreal left = card.left() + 2;
  const qreal right = card.right() - 2;
  painter.setPen(QPen(kTitleLine, 1));
  painter.drawLine(QPointF(left, card.top() + 4), QPointF(right, card.top() + 4));
  painter.setPen(QPen(kTextLine, 1));
  // A card from 0.5 to 20.5 gets four text lines, at 8.5, 11.5, 14.5 and 17.5.
  for (qreal y = card.top() + 8; y < card.bottom() - 2; y += 3) {
    painter.drawLine(QPointF(left, y), QPointF(right, y));
  }
}

QImage Blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// A picture the user drew under the name is kept; a dangling link is replaced, never followed
// to make a file elsewhere.
bool SaveUnlessPresent(const QImage& image, const std::string& directory, const char* name,
                       std::string& failed) {
  const std::string path = directory + name;
  if (IsReadableRegularFile(path)) return true;
  if (WritePicture(image, path, "BMP")) return true;
  failed = path;
  return false;
}

}  // namespace

QImage CardStackSymbol() {
  QImage image = Blank(24, 35);
  QPainter painter(&image);
  // The cards are painted from back to front, since each one covers part of those before it.
  DrawCard(painter, QRectF(7.5, 0.5, 16, 25), kBackPaper, false);
  DrawCard(painter, QRectF(4, 4.5, 16, 25), kBackPaper.lighter(108), false);
  DrawCard(painter, QRectF(0.5, 8.5, 16, 25), kPaper, true);
  return image;
}

QImage CardSymbol() {
  QImage image = Blank(14, 21);
  QPainter painter(&image);
  // Half-unit coordinates centre the one-pixel pen on whole pixels: the edge at 13.5 fills the
  // last column of the 14.
  DrawCard(painter, QRectF(0.5, 0.5, 13, 20), kPaper, true);
  return image;
}

std::string SaveStandardSymbols(const std::string& directory) {
  std::string failed;
  SaveUnlessPresent(CardStackSymbol(), directory, kCardStackSymbolFile, failed) &&
      SaveUnlessPresent(CardSymbol(), directory, kCardSymbolFile, failed);
  return failed;
}

}  // namespace karteo
