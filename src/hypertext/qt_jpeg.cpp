// SPDX-License-Identifier: GPL-3.0-or-later
#include "hypertext/qt_jpeg.h"

// jpeglib.h needs FILE and size_t declared first.
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

namespace karteo {

namespace {

// A larger picture would not fit a card's paint box in any useful way; refusing it keeps a
// damaged or hostile file from taking all memory.

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void LeaveOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

// Adobe files store CMYK inverted; others store it plainly.
QRgb FromCmyk(const JSAMPLE* pixel, bool inverted) {
  int c = pixel[0], m = pixel[1], y = pixel[2], k = pixel[3];
  if (!inverted) {
    c = 255 - c;
    m = 255 - m;
    y = 255 - y;
    k = 255 - k;
  }
  return qRgb(c * k / 255, m * k / 255, y * k / 255);
}

// Runs the decoder; kept apart from any object with a destructor because an error returns
// here through longjmp.
bool DecodeInto(jpeg_decompress_struct& info, ErrorManager& error, std::string_view bytes,
                QImage& image) {
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = LeaveOnError;
  error.base.output_message = IgnoreMessage;
  if (setjmp(error.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  if (cmyk) {
    info.out_color_space = JCS_CMYK;
  } else {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX;  // the byte order of QImage::Format_RGB32
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
  }
  jpeg_calc_output_dimensions(&info);
  const unsigned long long pixels =
      static_cast<unsigned long long>(info.output_width) * info.output_height;
  if (pixels == 0 || pixels > kLargestPicturePixels) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB32);
  if (image.isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_start_decompress(&info);
  if (cmyk) {
    const bool inverted = info.saw_Adobe_marker;
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * 4, 1);
    while (info.output_scanline < info.output_height) {
      const int y = static_cast<int>(info.output_scanline);
      jpeg_read_scanlines(&info, row, 1);
      auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (JDIMENSION x = 0; x < info.output_width; ++x)
        out[x] = FromCmyk(row[0] + 4 * x, inverted);
    }
  } else {
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
      jpeg_read_scanlines(&info, &row, 1);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool LooksLikeJpeg(std::string_view bytes) {
  return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[2]) == 0xFF;
}

QImage DecodeJpeg(std::string_view bytes) {
  QImage image;
  jpeg_decompress_struct info{};
  ErrorManager error{};
  if (!DecodeInto(info, error, bytes, image)) return QImage();
  return image;
}

}  // namespace karteo
