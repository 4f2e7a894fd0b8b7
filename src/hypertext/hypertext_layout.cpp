// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/hypertext_layout.h"

#include <algorithm>

#include "cards/file_reference.h"
#include "hypertext/markup.h"

namespace karteo {

namespace {

// Far below any real side; keeps the line top from overflowing on absurd input.
constexpr int kLowestLineTop = 1 << 28;

std::string PreparedText(std::string_view side) {
  std::string text(side);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

HypertextLayout::HypertextLayout(std::string_view side, Canvas& canvas, VideoPanel* panel,
                                 const RenderEnvironment& environment, std::vector<LinkArea>& areas,
                                 std::vector<ShownPiece>& shown)
    : text_(PreparedText(side)),
      canvas_(canvas),
      panel_(panel),
      environment_(environment),
      areas_(areas),
      shown_(shown) {}

void HypertextLayout::Run() {
  if (panel_ != nullptr) panel_->Hide();
  const Size box = canvas_.PaintBoxSize();
  canvas_.FillRect({0, 0, box.width, box.height});
  areas_.clear();
  areaTags_.clear();
  shown_.clear();

  const CanvasFont callerFont = canvas_.Font();
  startFont_ = callerFont;
  startFont_.bold = startFont_.italic = startFont_.underline = false;
  format_.sizes[0] = startFont_.size;
  format_.size = startFont_.size;
  ApplyFont();
  lineAscent_ = canvas_.FontAscent();
  lineStart_ = {0, kLineStartX, format_};
  lastBoundary_ = lineStart_;

  while (position_ < text_.size() || (!inTag_ && !word_.empty())) {
    if (position_ < text_.size()) {
      ScanCharacter();
    } else {
      PlaceWord(true);  // the end of the text ends the last word
    }
  }

  if (videoPlaced_) {
    if (panel_ != nullptr) panel_->Place(videoArea_);
    if (environment_.media != nullptr) environment_.media->PlayVideo(videoFile_, videoArea_);
  }
  canvas_.SetFont(callerFont);
}

void HypertextLayout::ScanCharacter() {
  const char c = text_[position_];
  if (c == '\n') {
    ++position_;
    return;
  }
  if (c == '<') {
    // A word running into a tag is placed, but only a blank or an object ends it.
    if (!word_.empty() && !PlaceWord(false)) return;
    inTag_ = true;
    tag_.clear();
    tagStart_ = position_++;
    return;
  }
  if (inTag_) {
    tag_ += c;
    ++position_;
    if (c == '>') {
      inTag_ = false;
      HandleTag(LowerAscii(tag_), tagStart_);
    }
    return;
  }
  if (c == ' ' && (position_ == 0 || text_[position_ - 1] != ' ')) {
    word_ += ' ';
    ++position_;
    PlaceWord(true);
    return;
  }
  // Further blanks after a blank become leading blanks of the next word.
  word_ += c;
  ++position_;
  if (position_ >= text_.size()) return;
  if (text_[position_] == '\n' || NextStartsPicture()) {
    word_ += ' ';
    PlaceWord(true);
  } else if (NextStartsLink()) {
    PlaceWord(true);
  }
}

bool HypertextLayout::NextStartsPicture() const {
  if (text_[position_] != '<') return false;
  return text_.compare(position_, 4, "<img") == 0 || text_.compare(position_, 4, "<IMG") == 0;
}

bool HypertextLayout::NextStartsLink() const {
  if (text_[position_] != '<') return false;
  return text_.compare(position_, 4, "<a h") == 0 || text_.compare(position_, 4, "<A H") == 0;
}

bool HypertextLayout::PlaceWord(bool endsWord) {
  Piece& piece = wordPiece_;
  piece.text.clear();
  AppendWithAngles(piece.text, word_);
  piece.endsWord = endsWord;
  word_.clear();
  return Place(piece);
}

void HypertextLayout::HandleTag(const std::string& tag, std::size_t tagStart) {
  switch (ClassifyTag(tag)) {
    case TagKind::kLineBreak: {
      // A break is measured as a blank, so a run of breaks advances by the font's height.
      Piece blank;
      blank.text = " ";
      Measure(blank);
      RecordShown(ShownPiece::Kind::kLineBreak, "\n", {x_, lineTop_, x_, lineTop_ + blank.height});
      ++breakCount_;
      BreakLine(blank.height);
      return;
    }
    case TagKind::kBoldOn:
    case TagKind::kBoldOff:
      format_.bold = tag == "b>";
      ApplyFont();
      return;
    case TagKind::kItalicOn:
    case TagKind::kItalicOff:
      format_.italic = tag == "i>";
      ApplyFont();
      return;
    case TagKind::kUnderlineOn:
    case TagKind::kUnderlineOff:
      format_.underline = tag == "u>";
      ApplyFont();
      return;
    case TagKind::kSound: {
      const auto src = QuotedAttribute(tag, "src");
      const auto file = src ? FindFile(*src) : std::nullopt;
      if (file && environment_.media != nullptr) environment_.media->PlaySound(*file);
      return;
    }
    case TagKind::kPicture: {
      Piece piece;
      piece.kind = PieceKind::kPicture;
      if (!LoadPicture(tag, piece.picture)) return;
      piece.picture.name = PictureName(tag_);
      piece.endsWord = true;
      Place(piece);
      return;
    }
    case TagKind::kVideo: {
      // Only the side's first video shows; the same tag met again on a line laid out anew is
      // that video and is drawn at its new place.
      if (videoPlaced_ && tagStart != videoTag_) return;
      const auto src = QuotedAttribute(tag, "src");
      const auto file = src ? FindFile(*src) : std::nullopt;
      if (!file) return;
      Piece piece;
      piece.kind = PieceKind::kVideo;
      piece.file = *file;
      piece.picture.width = ClampedExtent(NumericAttribute(tag, "width", 0));
      piece.picture.height = ClampedExtent(NumericAttribute(tag, "height", 0));
      piece.picture.name = PictureName(tag_);
      piece.tagPosition = tagStart;
      piece.endsWord = true;
      Place(piece);
      return;
    }
    case TagKind::kLink:
      HandleLink(tag, tagStart);
      return;
    case TagKind::kFontSize:
      HandleSizeTag(AllDigitsNumber(tag));
      return;
    case TagKind::kFontEnd:
      HandleSizeEnd();
      return;
    case TagKind::kUnknown:
      return;
  }
}

std::optional<std::string> HypertextLayout::FindFile(std::string_view source) {
  for (const auto& [name, file] : files_) {
    if (name == source) return file;
  }
  files_.emplace_back(std::string(source), FindMarkupFile(source, environment_.locations));
  return files_.back().second;
}

void HypertextLayout::HandleLink(const std::string& tag, std::size_t tagStart) {
  // The link text ends at the first "</a", the letter in either case.
  std::size_t close = text_.find("</", position_);
  while (close != std::string::npos &&
         !(close + 2 < text_.size() && (text_[close + 2] == 'a' || text_[close + 2] == 'A'))) {
    close = text_.find("</", close + 1);
  }
  if (close == std::string::npos) {
    // No end of the link: the rest of the side is one plain word.
    Piece rest;
    rest.text = ReplaceAngleSubstitutes(std::string_view(text_).substr(position_));
    rest.endsWord = true;
    position_ = text_.size();
    Place(rest);
    return;
  }
  const std::string linkText = text_.substr(position_, close - position_);
  position_ = std::min(close + 4, text_.size());

  const std::string lowerLink = LowerAscii(linkText);
  const std::size_t picture = lowerLink.find("img src");
  if (picture != std::string::npos) {
    Piece piece;
    piece.kind = PieceKind::kPictureLink;
    piece.target = LinkTarget(tag);
    piece.tagPosition = tagStart;
    if (LoadPicture(std::string_view(lowerLink).substr(picture), piece.picture)) {
      piece.picture.name = PictureName(std::string_view(linkText).substr(picture));
      piece.endsWord = true;
      Place(piece);
      return;
    }
    // A picture link without its picture shows its text plainly and cannot be clicked.
    Piece plain;
    plain.text = ReplaceAngleSubstitutes(linkText);
    Place(plain);
    return;
  }
  Piece piece;
  piece.kind = PieceKind::kTextLink;
  piece.text = ReplaceAngleSubstitutes(linkText);
  piece.target = LinkTarget(tag);
  piece.tagPosition = tagStart;
  Place(piece);
}

void HypertextLayout::HandleSizeTag(int size) {
  for (int entry = 1; entry < kSizeStackEntries; ++entry) {
    if (format_.sizes[entry] == 0) {
      format_.sizes[entry] = size;
      break;
    }
  }
  format_.size = size;
  ApplyFont();
}

void HypertextLayout::HandleSizeEnd() {
  const auto& sizes = format_.sizes;
  const auto empty = std::find(sizes.begin(), sizes.end(), 0);
  if (empty == sizes.end()) return;
  const int entry = static_cast<int>(empty - sizes.begin());
  if (entry <= 1) {
    format_.size = format_.sizes[0];
    format_.sizes[1] = 0;
  } else {
    format_.size = format_.sizes[entry - 2];
    format_.sizes[entry - 1] = 0;
  }
  ApplyFont();
}

bool HypertextLayout::Place(Piece& piece) {
  Measure(piece);
  breakCount_ = 0;
  const int boxWidth = canvas_.PaintBoxSize().width;

  // Wrap at the last word boundary; a line without one never wraps, so an over-long word
  // stays on its own line.
  if (lastBoundary_.x > kLineStartX && x_ + piece.width + kMargin > boxWidth) {
    canvas_.FillRect({lastBoundary_.x, lineTop_, boxWidth, lineTop_ + tallest_});
    // The word moves with the formatting it started with.
    RestartAt(lastBoundary_);
    BreakLine(piece.height);
    return false;
  }
  // A taller piece on a used line: lay the line out again on the common baseline.
  if (piece.height > tallest_ && x_ > kLineStartX) {
    tallest_ = piece.height;
    lineAscent_ = piece.ascent;
    canvas_.FillRect({kLineStartX, lineTop_, boxWidth, lineTop_ + tallest_});
    RestartAt(lineStart_);
    x_ = kLineStartX;
    lastBoundary_ = lineStart_;
    return false;
  }
  if (piece.height > tallest_) {
    tallest_ = piece.height;
    lineAscent_ = piece.ascent;
  }
  Draw(piece);
  if (piece.endsWord) lastBoundary_ = {position_, x_, format_};
  return true;
}

void HypertextLayout::BreakLine(int pieceHeight) {
  const int advance = breakCount_ < 2 && tallest_ > 0 ? tallest_ : pieceHeight;
  lineStart_ = {position_, kLineStartX, format_};
  lastBoundary_ = lineStart_;
  x_ = kLineStartX;
  lineTop_ = std::min(lineTop_ + advance, kLowestLineTop);
  tallest_ = 1;
}

void HypertextLayout::RestartAt(const Boundary& boundary) {
  position_ = boundary.position;
  format_ = boundary.format;
  ApplyFont();
  word_.clear();
  inTag_ = false;
  tag_.clear();
  DropAreasFrom(boundary.position);
}

void HypertextLayout::DropAreasFrom(std::size_t position) {
  // Links laid out again are recorded again at their new place.
  while (!areaTags_.empty() && areaTags_.back() >= position) {
    areaTags_.pop_back();
    areas_.pop_back();
  }
  // A piece ends after the position it started at, so what ends beyond the restart is drawn
  // again; a link's piece goes with its area.
  while (!shownEnds_.empty() && shownEnds_.back() > position) {
    shownEnds_.pop_back();
    shown_.pop_back();
  }
}

}  // namespace karteo
