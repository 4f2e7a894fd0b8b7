// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring and drawing the pieces of a hypertext line: text, links, pictures, video areas.
#include <algorithm>

#include "cards/file_reference.h"
#include "hypertext/hypertext_layout.h"
#include "hypertext/markup.h"

namespace karteo {

namespace {

// Turns one piece of a card side into a size and then into pixels. Measure fills in width, height
// and ascent and enlarges the paint box; the line layout uses those values to choose a place; Draw
// then paints at x_ and moves x_ on, so a piece has to be measured before it is drawn. Draw also
// records link areas and shown pieces together with text positions, which lets the layout drop
// them when it goes back over a line. LoadPicture leaves the picture with the canvas, and the
// drawing calls name no file.
constexpr Colour kLinkBlue = RgbColour(0, 0, 255);
constexpr Colour kLinkRed = RgbColour(255, 0, 0);
constexpr Colour kTextLinkKnown = RgbColour(0, 128, 0);
constexpr Colour kPictureLinkKnown = RgbColour(0, 255, 0);
constexpr int kCameraIconSide = 16;
constexpr int kPictureLinkPen = 2;

}  // namespace

int HypertextLayout::ClampedExtent(long long extent) {
  return static_cast<int>(std::clamp<long long>(extent, 0, kLargestExtent));
}

CanvasFont HypertextLayout::BaseFont() const {
  CanvasFont font = startFont_;
  font.size = format_.size;
  font.bold = format_.bold;
  font.italic = format_.italic;
  font.underline = format_.underline;
  return font;
}

void HypertextLayout::ApplyFont() { canvas_.SetFont(BaseFont()); }

// Returns false and leaves the picture untouched when the tag has no quoted src, the file is not
// found or the loaded picture lacks a positive size. The size check also rules out a division by
// zero in the scaling below.
bool HypertextLayout::LoadPicture(std::string_view tag, Picture& picture) {
  const auto src = QuotedAttribute(tag, "src");
  if (!src) return false;
  const auto file = FindFile(*src);
  if (!file) return false;
  const auto own = canvas_.LoadPicture(*file);
  if (!own || own->width <= 0 || own->height <= 0) return false;

  picture.border = static_cast<int>(std::clamp(NumericAttribute(tag, "border", 1), -1000L, 1000L));
  const long long width = NumericAttribute(tag, "width", 0);
  const long long height = NumericAttribute(tag, "height", 0);
  const long long ownWidth = own->width;
  const long long ownHeight = own->height;
  long long drawnWidth = ownWidth;
  long long drawnHeight = ownHeight;
  // With only one extent given, the other follows the picture's own proportions: a 200 by 100
  // picture with height 50 becomes 200 * 50 / 100 = 100 wide. The division drops fractions, so a
  // very thin picture can end up with an extent of 0. Capping the factor at kLargestExtent keeps
  // the product within long long.
  if (width <= 0 && height > 0) {
    drawnHeight = height;
    drawnWidth = ownWidth * std::min<long long>(height, kLargestExtent) / ownHeight;
    picture.stretched = ownHeight != height;
  } else if (width > 0 && height <= 0) {
    drawnWidth = width;
    drawnHeight = ownHeight * std::min<long long>(width, kLargestExtent) / ownWidth;
    picture.stretched = ownWidth != width;
  } else if (width > 0 && height > 0) {
    drawnWidth = width;
    drawnHeight = height;
    picture.stretched = width != ownWidth || height != ownHeight;
  }
  picture.width = ClampedExtent(drawnWidth);
  picture.height = ClampedExtent(drawnHeight);
  picture.bitmap = LowerAscii(*file).find(".bmp") != std::string::npos;
  return true;
}

// Only ever enlarges the box, each dimension on its own. With lineTop_ 6 and a piece 20 high, 36
// pixels are needed; a lower box is set to 136, and the following lines fit without another
// resize.
void HypertextLayout::GrowPaintBox(int width, int height) {
  Size box = canvas_.PaintBoxSize();
  bool grow = false;
  if (box.width < width + 2 * kMargin) {
    box.width = width + 2 * kMargin + 1;
    grow = true;
  }
  // Room for the line below as well, so the box does not grow at every piece.
  constexpr int kBelow = 10;
  constexpr int kHeadroom = 100;
  if (box.height < lineTop_ + height + kBelow) {
    box.height = lineTop_ + height + kBelow + kHeadroom;
    grow = true;
  }
  if (grow) canvas_.SetPaintBoxSize(box);
}

void HypertextLayout::Measure(Piece& piece) {
  switch (piece.kind) {
    case PieceKind::kText:
    case PieceKind::kTextLink: {
      // Plain text is measured in whatever font the canvas holds, but a link needs its underlined
      // font first. That font stays set after measuring; Draw goes back to the base font once the
      // link is painted.
      if (piece.kind == PieceKind::kTextLink) {
        CanvasFont font = BaseFont();
        font.underline = true;
        font.colour = kLinkBlue;
        canvas_.SetFont(font);
      }
      piece.width = piece.text.empty() ? 0 : canvas_.TextWidth(piece.text);
      piece.height = canvas_.FontHeight();
      piece.ascent = canvas_.FontAscent();
      // Width 0 means that a long word does not widen the box to fit, while a picture or video
      // area can.
      GrowPaintBox(0, piece.height);
      return;
    }
    case PieceKind::kPicture:
    case PieceKind::kPictureLink:
    case PieceKind::kVideo: {
      // A picture 100 pixels high gets height 104, or 106 as a link, and ascent 96, so its lowest
      // 4 pixels hang below the baseline of the line.
      const int extra = piece.kind == PieceKind::kPictureLink ? 6 : 4;
      piece.width = piece.picture.width;
      piece.height = piece.picture.height + extra;
      piece.ascent = piece.picture.height - 4;
      GrowPaintBox(piece.width, piece.height);
      return;
    }
  }
}

Colour HypertextLayout::StateColour(long target, Colour known) const {
  // An unset callback counts as state 0, and states other than 1 and 2 give blue. The caller
  // supplies the shade for state 1, since text links and picture links use different greens.
  const int state = environment_.linkState ? environment_.linkState(target) : 0;
  if (state == 1) return known;
  if (state == 2) return kLinkRed;
  return kLinkBlue;
}

int HypertextLayout::RecordArea(const LinkArea& area, std::size_t tagPosition) {
  // With a full table the link is still drawn and listed as shown, but with area index -1, so a
  // click cannot reach it. areas_ and areaTags_ grow together, and one index has to fit both.
  if (static_cast<int>(areas_.size()) >= HypertextRenderer::kMaxLinkAreas) return -1;
  areas_.push_back(area);
  areaTags_.push_back(tagPosition);
  return static_cast<int>(areas_.size()) - 1;
}

void HypertextLayout::RecordShown(ShownPiece::Kind kind, const std::string& text, const Rect& area,
                                  long target, int linkArea) {
  shown_.push_back({kind, text, target, area, linkArea});
  shownEnds_.push_back(position_);
}

void HypertextLayout::Draw(const Piece& piece) {
  // Puts all pieces of a line on one baseline: with lineTop_ 6, lineAscent_ 20 and an ascent of
  // 12, the piece starts at 14.
  const int top = lineTop_ + lineAscent_ - piece.ascent;
  switch (piece.kind) {
    case PieceKind::kText:
      canvas_.TextOut(x_, top, piece.text);
      RecordShown(ShownPiece::Kind::kText, piece.text,
                  {x_, top, x_ + piece.width, top + piece.height});
      x_ += piece.width;
      return;
    case PieceKind::kTextLink: {
      // LinkArea is filled as top, left, right, bottom, whereas the rectangles go left, top,
      // right, bottom. Its edges are inclusive, hence the extra pixel in the shown rectangle.
      const int area = RecordArea({top, x_, x_ + piece.width, lineTop_ + tallest_, piece.target},
                                  piece.tagPosition);
      RecordShown(ShownPiece::Kind::kLink, piece.text,
                  {x_, top, x_ + piece.width + 1, lineTop_ + tallest_ + 1}, piece.target, area);
      CanvasFont font = BaseFont();
      font.underline = true;
      font.colour = StateColour(piece.target, kTextLinkKnown);
      canvas_.SetFont(font);
      canvas_.TextOut(x_, top, piece.text);
      // The next text is measured and drawn in the font the canvas holds, so the link font must
      // not stay behind.
      ApplyFont();
      x_ += piece.width;
      return;
    }
    case PieceKind::kPicture:
      DrawPicture(piece, top);
      RecordShown(ShownPiece::Kind::kPicture, piece.picture.name,
                  {x_, top, x_ + piece.picture.width, top + piece.picture.height});
      x_ += piece.width + 2;
      return;
    case PieceKind::kPictureLink: {
      DrawPicture(piece, top);
      const int width = piece.picture.width;
      const int height = piece.picture.height;
      const int area = RecordArea({lineTop_, x_, x_ + width, lineTop_ + height, piece.target},
                                  piece.tagPosition);
      RecordShown(ShownPiece::Kind::kPictureLink, piece.picture.name,
                  {x_, lineTop_, x_ + width + 1, lineTop_ + height + 1}, piece.target, area);
      const Colour colour = StateColour(piece.target, kPictureLinkKnown);
      // Covers the black frame that DrawPicture has just drawn; a border of 0 suppresses both.
      if (piece.picture.border != 0) {
        canvas_.FrameRect({x_, top, x_ + width, top + height}, colour, kPictureLinkPen);
      }
      x_ += width + 2;
      return;
    }
    case PieceKind::kVideo:
      DrawVideoArea(piece, top);
      RecordShown(ShownPiece::Kind::kVideo, piece.picture.name,
                  {x_, top, x_ + piece.picture.width, top + piece.picture.height});
      x_ += piece.width + 2;
      return;
  }
}

void HypertextLayout::DrawPicture(const Piece& piece, int top) {
  const Picture& picture = piece.picture;
  const Rect area{x_, top, x_ + picture.width, top + picture.height};
  // The order matters: a resized bitmap takes this branch, so white is transparent only when a
  // bitmap keeps its own size.
  if (picture.stretched) {
    canvas_.StretchPicture(area);
  } else if (picture.bitmap) {
    canvas_.DrawPicture(x_, top, true);
  } else {
    canvas_.DrawPicture(x_, lineTop_, false);
  }
  if (picture.border != 0) canvas_.FrameRect(area, colours::kBlack, picture.border);
}

void HypertextLayout::DrawVideoArea(const Piece& piece, int top) {
  const int width = piece.picture.width;
  const int height = piece.picture.height;
  canvas_.FrameRect({x_, top, x_ + width, top + height}, colours::kBlack, 1);
  canvas_.Line(x_, top, x_ + width, top + height, colours::kBlack, 1);
  canvas_.Line(x_, top + height, x_ + width, top, colours::kBlack, 1);
  canvas_.DrawCameraIcon(x_ + width / 2 - kCameraIconSide / 2,
                         top + height / 2 - kCameraIconSide / 2);
  // There is one set of video fields, so a later video area replaces an earlier one. Nothing is
  // played here.
  videoPlaced_ = true;
  videoTag_ = piece.tagPosition;
  videoArea_ = {x_, top, x_ + width + 1, top + height + 1};
  videoFile_ = piece.file;
}

}  // namespace karteo
