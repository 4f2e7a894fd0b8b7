// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hypertext/canvas.h"
#include "hypertext/hypertext_renderer.h"

namespace karteo {

// One rendering of one side: the scanner that cuts the side into pieces and the line layout
// that places them, wraps at word boundaries and lays a line out again when a taller piece
// arrives. Used by HypertextRenderer; lives for one Render call.
class HypertextLayout {
 public:
  static constexpr int kMargin = 8;
  static constexpr int kLineStartX = kMargin + 1;
  static constexpr int kFirstLineTop = kMargin - 2;
  static constexpr int kSizeStackEntries = 20;
  // The largest width or height of a picture or video area, in pixels.
  static constexpr int kLargestExtent = 32767;

  // A width or height from a tag or a file, kept within 0..kLargestExtent.
  static int ClampedExtent(long long extent);

  HypertextLayout(std::string_view side, Canvas& canvas, VideoPanel* panel,
                  const RenderEnvironment& environment, std::vector<LinkArea>& areas,
                  std::vector<ShownPiece>& shown);

  // Lays out and draws the whole side.
  void Run();

 private:
  // Bold, italic, underline and the font sizes: what a line start or a word boundary restores.
  struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::array<int, kSizeStackEntries> sizes{};
    int size = 0;
  };

  enum class PieceKind { kText, kTextLink, kPicture, kPictureLink, kVideo };

  struct Picture {
    int width = 0;
    int height = 0;
    int border = 1;
    bool stretched = false;
    bool bitmap = false;  // a ".bmp" file: white is transparent at its own size
    std::string name;     // for readers: PictureName of its tag
  };

  struct Piece {
    PieceKind kind = PieceKind::kText;
    std::string text;  // text and link text, substitutes already replaced
    long target = 0;
    Picture picture;              // pictures and picture links; width and height of a video area
    std::string file;             // the video file
    std::size_t tagPosition = 0;  // where the link or video tag starts in the side
    bool endsWord = false;
    int width = 0;
    int height = 0;
    int ascent = 0;
  };

  struct Boundary {
    std::size_t position = 0;
    int x = kLineStartX;
    Format format;
  };

  // Scanning.
  void ScanCharacter();
  void HandleTag(const std::string& lowerTag, std::size_t tagStart);
  void HandleLink(const std::string& lowerTag, std::size_t tagStart);
  void HandleSizeTag(int size);
  void HandleSizeEnd();
  bool NextStartsPicture() const;
  bool NextStartsLink() const;
  bool PlaceWord(bool endsWord);

  // The file a src value names; each name is looked up once per rendering, however often
  // its line is laid out.
  std::optional<std::string> FindFile(std::string_view source);

  // Pieces (measure and draw, in hypertext_pieces.cpp).
  bool LoadPicture(std::string_view lowerTag, Picture& picture);
  void Measure(Piece& piece);
  void GrowPaintBox(int width, int height);
  void Draw(const Piece& piece);
  void DrawPicture(const Piece& piece, int top);
  void DrawVideoArea(const Piece& piece, int top);
  // Records the area; its index, or -1 when the table is full.
  int RecordArea(const LinkArea& area, std::size_t tagPosition);
  void RecordShown(ShownPiece::Kind kind, const std::string& text, const Rect& area,
                   long target = 0, int linkArea = -1);
  Colour StateColour(long target, Colour known) const;
  void ApplyFont();
  CanvasFont BaseFont() const;

  // Line layout.
  // Places the measured piece; false when the scan was sent back to lay out text again.
  bool Place(Piece& piece);
  void BreakLine(int pieceHeight);
  void RestartAt(const Boundary& boundary);
  // Forgets the areas and shown pieces of what is laid out again from the text position on.
  void DropAreasFrom(std::size_t position);

  std::string text_;
  Piece wordPiece_;  // reused for every word, so that placing one allocates nothing
  Canvas& canvas_;
  VideoPanel* panel_;
  const RenderEnvironment& environment_;
  std::vector<LinkArea>& areas_;
  std::vector<std::size_t> areaTags_;  // the tag position of each recorded area
  std::vector<ShownPiece>& shown_;
  std::vector<std::size_t> shownEnds_;  // the text position after each shown piece
  std::vector<std::pair<std::string, std::optional<std::string>>> files_;

  CanvasFont startFont_;
  std::size_t position_ = 0;
  std::string word_;
  bool inTag_ = false;
  std::string tag_;
  std::size_t tagStart_ = 0;

  Format format_;
  Boundary lineStart_;
  Boundary lastBoundary_;
  int x_ = kLineStartX;
  int lineTop_ = kFirstLineTop;
  int lineAscent_ = 0;
  int tallest_ = 0;
  int breakCount_ = 0;

  bool videoPlaced_ = false;
  std::size_t videoTag_ = 0;
  Rect videoArea_;
  std::string videoFile_;
};

}  // namespace karteo
