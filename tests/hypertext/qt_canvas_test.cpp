// SPDX-License-Identifier: GPL-3.0-or-later
// Real pictures and link colours drawn with QPainter into an image.
#include "hypertext/qt_canvas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCursor>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <map>

#include "hypertext/fr_html.h"
#include "hypertext/hypertext_renderer.h"
#include "hypertext/qt_jpeg.h"
#include "hypertext/qt_side_image.h"
#include "platform/qt_cp1252.h"
#include "support/non_regular_files.h"
#include "support/temp_dir.h"

namespace karteo {
namespace {

// Draws sides through QtCanvas into images in memory and compares pixels, colour counts and text
// widths with the expected ones or with Qt's own output. The fixture writes two small pictures to
// a temporary directory, supplies link states from a map and renders on a yellow page; the tests
// without it cover text drawing, the JPEG decoder, picture files and the frame widget that turns
// clicks into link targets. Link areas exist only once a side has been rendered, so tests paint
// first and look the areas up afterwards.
constexpr Colour kYellowPage = RgbColour(255, 255, 0);

QImage Filled(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

std::string JpegBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Even at quality 100 JPEG is lossy, so pixels decoded from these bytes are compared through
  // Near with a tolerance.
  EXPECT_TRUE(image.save(&buffer, "JPEG", 100));
  return bytes.toStdString();
}

bool Near(QRgb pixel, QColor wanted, int tolerance) {
  return std::abs(qRed(pixel) - wanted.red()) <= tolerance &&
         std::abs(qGreen(pixel) - wanted.green()) <= tolerance &&
         std::abs(qBlue(pixel) - wanted.blue()) <= tolerance;
}

// Counts the pixels of exactly that colour inside the area (edges inclusive).
int CountColour(const QImage& image, const LinkArea& area, QColor colour) {
  int count = 0;
  // Clamping to the image keeps pixel() within bounds when an area reaches past an edge.
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, image.height() - 1); ++y) {
    for (int x = std::max(area.left, 0); x <= std::min(area.right, image.width() - 1); ++x) {
      if (image.pixel(x, y) == colour.rgb()) ++count;
    }
  }
  return count;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  QtCanvasTest() {
    environment_.locations.cardFileDirectory = directory_.path().string() + "/";
    // The map is looked up at each call, so a test can fill it after construction; a card without
    // an entry has state 0.
    environment_.linkState = [this](long id) { return states_.count(id) ? states_[id] : 0; };
    // A red JPEG, and a BMP with a white ring around a blue middle.
    directory_.Write("rot.jpg", JpegBytes(Filled(20, 10, Qt::red)));
    // BMP keeps colours exactly, so the blue middle (columns and rows 2 to 7) and the white ring
    // can be checked without a tolerance.
    QImage bitmap = Filled(10, 10, Qt::white);
    for (int y = 2; y < 8; ++y) {
      for (int x = 2; x < 8; ++x) bitmap.setPixelColor(x, y, Qt::blue);
    }
    EXPECT_TRUE(bitmap.save(QString::fromStdString(directory_.File("blau.bmp")), "BMP"));
  }

  QImage Render(std::string_view side, int width = 300, int height = 200) {
    // A new QImage of this kind has undefined pixels, so the yellow seen outside the content must
    // have been painted during rendering.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas canvas(painter, "DejaVu Sans", kYellowPage, {width, height});
    CanvasFont font;
    font.size = 12;
    canvas.SetFont(font);
    EXPECT_EQ(renderer_.Render(side, canvas, nullptr, environment_), 1);
    return image;
  }

  testing::TempDir directory_;
  RenderEnvironment environment_;
  std::map<long, int> states_;
  HypertextRenderer renderer_;
};

TEST_F(QtCanvasTest, DrawsAJpegAndABitmapWithWhiteTransparent) {
  // The second name is in capitals although the file is blau.bmp: the picture is found in spite of
  // the different case.
  const QImage image =
      Render("<img src=\"rot.jpg\" border=\"0\"><img src=\"BLAU.BMP\" border=\"0\">");
  // Both pictures sit on the first line's baseline; the taller JPEG starts at the line top.
  EXPECT_TRUE(Near(image.pixel(9 + 10, 6 + 5), Qt::red, 40));
  EXPECT_TRUE(Near(image.pixel(0, 0), QColor(255, 255, 0), 0));  // the page
  // The bitmap starts after the left margin of 9, the JPEG's 20 columns and a gap of 2, at column
  // 31.
  const int bitmapLeft = 9 + 20 + 2;
  EXPECT_EQ(image.pixel(bitmapLeft + 5, 6 + 5), QColor(Qt::blue).rgb());
  EXPECT_EQ(image.pixel(bitmapLeft, 6), QColor(255, 255, 0).rgb());  // white shows the page
}

TEST_F(QtCanvasTest, StretchesAPictureToTheGivenWidth) {
  // Only the width is given and the height follows by the same factor of 3; row 25 would lie below
  // a picture still 10 high.
  const QImage image = Render("<img src=\"rot.jpg\" border=\"0\" width=\"60\">");
  // 20 x 10 drawn 60 x 30.
  EXPECT_TRUE(Near(image.pixel(9 + 55, 6 + 25), Qt::red, 40));
  EXPECT_TRUE(Near(image.pixel(9 + 62, 6 + 25), QColor(255, 255, 0), 0));
}

TEST_F(QtCanvasTest, ColoursLinksByTheirTargetsState) {
  states_ = {{1, 1}, {2, 2}, {3, 3}};
  // Card 4 is missing from the map, so its link has state 0 and is drawn blue like state 3.
  const QImage image = Render(
      "<a href=\"1\">Gruen</a> <a href=\"2\">Rot</a> <a href=\"3\">Blau</a> <a href=\"4\">Neu</a>");
  const auto& areas = renderer_.LinkAreas();
  ASSERT_EQ(areas.size(), 4u);
  const QColor green(0, 128, 0), red(255, 0, 0), blue(0, 0, 255);
  struct Case {
    int area;
    QColor colour;
  };
  for (const Case& c : {Case{0, green}, Case{1, red}, Case{2, blue}, Case{3, blue}}) {
    const LinkArea& area = areas[c.area];
    // Smoothed glyph edges blend with the page and are not counted; a few pixels of the pure
    // colour are enough.
    EXPECT_GT(CountColour(image, area, c.colour), 3) << c.area;
    for (const QColor& other : {green, red, blue}) {
      if (other != c.colour) {
        EXPECT_EQ(CountColour(image, area, other), 0) << c.area;
      }
    }
  }
}

TEST_F(QtCanvasTest, APictureLinkIsFramedInItsStateColour) {
  states_ = {{7, 2}};
  const QImage image = Render("<a href=\"7\"><img src=\"rot.jpg\" border=\"1\"></a>");
  ASSERT_EQ(renderer_.LinkAreas().size(), 1u);
  // The two-pixel frame in red covers the black one-pixel frame at the picture's edge.
  EXPECT_EQ(image.pixel(9, 6 + 2 + 5), QColor(255, 0, 0).rgb());
}

TEST_F(QtCanvasTest, ASideImageGrowsWithItsContentAndDrawsPlainTextAsText) {
  FontSetting font;
  font.name = "DejaVu Sans";
  const SideImage wide =
      RenderSideImage("<img src=\"rot.jpg\" border=\"0\" width=\"600\"><a href=\"3\">x</a>", font,
                      kYellowPage, {400, 300}, renderer_, environment_);
  EXPECT_TRUE(wide.hypertext);
  // The picture's 600 columns do not fit the 400 asked for, so the image grows instead of cutting
  // it off.
  EXPECT_EQ(wide.image.width(), 617);
  ASSERT_EQ(wide.areas.size(), 1u);
  EXPECT_EQ(wide.areas[0].target, 3);

  // Angle brackets and an &lt; do not make this text hypertext, so it has no links and keeps the
  // size asked for.
  const SideImage plain =
      RenderSideImage("a < b > c &lt;", font, kYellowPage, {400, 300}, renderer_, environment_);
  EXPECT_FALSE(plain.hypertext);
  EXPECT_TRUE(plain.areas.empty());
  EXPECT_EQ(plain.image.size(), QSize(400, 300));
  int inked = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 200; ++x) inked += plain.image.pixel(x, y) == QColor(0, 0, 0).rgb();
  }
  EXPECT_GT(inked, 10);
}

TEST(QtCanvasTextTest, MeasuresWindows1252TextAsQtDoes) {
  QImage image(200, 50, QImage::Format_RGB32);
  QPainter painter(&image);
  QtCanvas canvas(painter, "DejaVu Sans", colours::kWhite, {200, 50});
  CanvasFont font;
  font.size = 12;
  canvas.SetFont(font);
  QFont qfont("DejaVu Sans");
  qfont.setPointSize(12);
  const QFontMetrics metrics(qfont, &image);
  // "Größe ÄÖÜ €" goes through the glyph table.
  const std::string umlauts =
      "Gr\xF6\xDF"
      "e \xC4\xD6\xDC \x80";
  // Summed glyph widths may round differently from Qt's own measure, hence the 2 pixels of leeway.
  EXPECT_NEAR(canvas.TextWidth(umlauts), metrics.horizontalAdvance(FromCp1252(umlauts)), 2);
  // A character without a glyph sends the text through Qt's own text layout.
  EXPECT_GE(canvas.TextWidth("a\x01"
                             "b"),
            canvas.TextWidth("ab"));
  // The drawn pixels are not checked; the point is that such text can be drawn and flushed without
  // failing. The literal is split because \x01b would be read as a single escape.
  canvas.TextOut(0, 0,
                 "a\x01"
                 "b");
  canvas.Flush();
  EXPECT_EQ(canvas.TextWidth(""), 0);
}

// Underlined text and links drawn on a canvas whose painter is translated, as for a paint box
// that is not at its window's top left corner.
QImage RenderShifted(std::string_view side, QPoint shift, QSize size) {
  // The image is larger by the shift, so the moved drawing fits in whole.
  QImage image(size + QSize(shift.x(), shift.y()), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.translate(shift);
  QtCanvas canvas(painter, "DejaVu Sans", colours::kWhite, {size.width(), size.height()});
  CanvasFont font;
  font.size = 12;
  canvas.SetFont(font);
  HypertextRenderer renderer;
  EXPECT_EQ(renderer.Render(side, canvas, nullptr, {}), 1);
  return image;
}

TEST(QtCanvasTextTest, UnderlinesStayUnderTheirTextWhereverThePaintBoxSits) {
  const std::string side = "Ein <u>unterstrichenes</u> Wort und <a href=\"2\">ein Verweis</a>";
  const QSize size(320, 60);
  const QImage atCorner = RenderShifted(side, {0, 0}, size);
  // One shift is only downwards, one only sideways and one both, so a mistake in either direction
  // shows by itself.
  for (const QPoint shift : {QPoint(0, 95), QPoint(37, 0), QPoint(13, 95)}) {
    const QImage shifted = RenderShifted(side, shift, size);
    EXPECT_EQ(shifted.copy(QRect(shift, size)), atCorner) << shift.x() << "," << shift.y();
  }
}

TEST(QtCanvasTextTest, UnderlinesTextAsQtWritesUnderlinedText) {
  // Covered text goes through the glyph table; Qt's own text layout is the model.
  for (const int size : {8, 10, 12, 16, 24}) {
    QFont font("DejaVu Sans");
    font.setPointSize(size);
    font.setUnderline(true);
    QImage expected(240, 60, QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter qtPainter(&expected);
    qtPainter.setFont(font);
    qtPainter.setPen(Qt::black);
    qtPainter.drawText(5, 40, "Unterstrichen");
    qtPainter.end();

    QImage drawn(240, 60, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    QtCanvas canvas(painter, "DejaVu Sans", colours::kWhite, {240, 60});
    CanvasFont canvasFont;
    canvasFont.size = size;
    canvasFont.underline = true;
    canvas.SetFont(canvasFont);
    // drawText takes the baseline and TextOut the top of the text, so the ascent is subtracted to
    // put both on row 40.
    canvas.TextOut(5, 40 - canvas.FontAscent(), "Unterstrichen");
    // Flush has to come before end(): after that the painter can no longer draw.
    canvas.Flush();
    painter.end();
    EXPECT_EQ(drawn, expected) << size;
  }
}

TEST(JpegDecoderTest, DecodesColourAndGreyFilesAndRefusesDamagedOnes) {
  const std::string colour = JpegBytes(Filled(8, 4, QColor(0, 0, 255)));
  const QImage decoded = DecodeJpeg(colour);
  ASSERT_EQ(decoded.size(), QSize(8, 4));
  EXPECT_TRUE(Near(decoded.pixel(3, 2), QColor(0, 0, 255), 40));

  QImage grey(6, 6, QImage::Format_Grayscale8);
  grey.fill(128);
  const QImage greyDecoded = DecodeJpeg(JpegBytes(grey));
  ASSERT_EQ(greyDecoded.size(), QSize(6, 6));
  EXPECT_TRUE(Near(greyDecoded.pixel(1, 1), QColor(128, 128, 128), 8));

  // Twenty bytes are only the start of a file, and the next case has a JPEG's opening marker with
  // nothing usable behind it; both must give a null image, not a crash.
  EXPECT_TRUE(DecodeJpeg(colour.substr(0, 20)).isNull());
  EXPECT_TRUE(DecodeJpeg("\xFF\xD8\xFF garbage").isNull());
  EXPECT_TRUE(DecodeJpeg("").isNull());
  EXPECT_TRUE(LooksLikeJpeg(colour));
  EXPECT_FALSE(LooksLikeJpeg("BM...."));
}

// The 54 header bytes of an uncompressed 24-bit BMP of that size, without its pixels.
std::string BmpHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "BM";
  // Writes the given number of low bytes, lowest first, as BMP requires: 10000 is 0x2710 and
  // becomes 10 27 00 00.
  const auto add = [&bytes](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  add(54, 4);  // file size as the header claims it
  add(0, 4);
  add(54, 4);  // offset of the pixels
  add(40, 4);
  add(width, 4);
  add(height, 4);
  add(1, 2);   // planes
  add(24, 2);  // bits a pixel
  add(0, 4);   // no compression
  add(0, 4);
  add(2835, 4);
  add(2835, 4);
  add(0, 4);
  add(0, 4);
  return bytes;
}

TEST(PictureFileTest, RefusesPicturesBeyondTheLimitsBeforeDecodingThem) {
  testing::TempDir directory;
  QImage small = Filled(3, 2, Qt::green);
  ASSERT_TRUE(small.save(QString::fromStdString(directory.File("klein.bmp")), "BMP"));
  EXPECT_EQ(LoadPictureFile(directory.File("klein.bmp")).size(), QSize(3, 2));
  // 10000 x 10000 is beyond 64 million pixels: refused from its header alone.
  EXPECT_TRUE(LoadPictureFile(directory.Write("riesig.bmp", BmpHeader(10000, 10000))).isNull());
  // A file far larger than any picture of the largest size is not read at all (a sparse file
  // takes no disk space).
  const std::string huge = directory.Write("huge.bmp", BmpHeader(8, 8));
  // The header claims just 8 x 8 pixels, so only the file's length of 1 GiB can be the reason to
  // refuse it.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);
  EXPECT_TRUE(LoadPictureFile(huge).isNull());
  // Paths that are not regular files have to give a null image as well, whichever kind they are.
  for (const testing::NonRegular kind : testing::AllNonRegularKinds()) {
    const std::string path = directory.File(std::string("odd-") + testing::Describe(kind));
    testing::MakeNonRegular(path, kind);
    EXPECT_TRUE(LoadPictureFile(path).isNull()) << testing::Describe(kind);
  }
}

TEST(FrameHtmlTest, ShowsTheHandOverLinksAndEmitsTheClickedTarget) {
  // Declared before the frame so that it is destroyed after it; the frame is given just a pointer.
  HypertextRenderer renderer;
  TFrameHtml frame;
  frame.resize(300, 200);
  frame.SetRenderer(&renderer);
  FontSetting font;
  font.name = "DejaVu Sans";
  font.size = 12;
  frame.SetPageStyle(font, kYellowPage);
  frame.SetSide("Siehe <a href=\"000042\">Karte</a> dort");
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QWidget* box = frame.findChild<QWidget*>("PaintBox");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(frame.findChild<QWidget*>("PanelVideo"), nullptr);
  box->grab();  // paints, and so lays the side out
  ASSERT_EQ(renderer.LinkAreas().size(), 1u);
  const LinkArea area = renderer.LinkAreas()[0];
  const QPoint onLink((area.left + area.right) / 2, (area.top + area.bottom) / 2);

  QTest::mouseMove(box, onLink);
  EXPECT_EQ(box->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(box, QPoint(area.right + 30, onLink.y()));
  EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);

  QSignalSpy clicks(&frame, &TFrameHtml::LinkClicked);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(clicks.count(), 0);
  // The right button counts as a click on a link too; the click on the margin added nothing, so
  // this is the first signal.
  QTest::mouseClick(box, Qt::RightButton, {}, onLink);
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].toLongLong(), 42);
}

TEST(FrameHtmlTest, GrowsThePaintBoxForContentAndFitsTheLayoutWidthInTheLearningWindow) {
  HypertextRenderer renderer;
  TFrameHtml frame;
  frame.resize(300, 100);
  frame.SetRenderer(&renderer);
  frame.SetFitToFrame(true);
  std::string side;
  // Thirty lines are far more than a frame 100 pixels high can show, so the box must outgrow it
  // and a vertical bar is needed.
  for (int line = 0; line < 30; ++line) side += "Zeile<br>";
  frame.SetSide(side);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QWidget* box = frame.findChild<QWidget*>("PaintBox");
  // Each paint may ask for a larger box, which the next paint then fills.
  for (int paint = 0; paint < 5; ++paint) {
    box->grab();
    // Gives the event loop time to carry out a resize before the next paint.
    QTest::qWait(10);
  }
  EXPECT_GT(box->height(), 300);
  EXPECT_LT(box->width(), 300);  // the vertical bar's room came from the layout width
}

}  // namespace
}  // namespace karteo
