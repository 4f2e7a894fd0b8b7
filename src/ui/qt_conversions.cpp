// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_conversions.h"

#include "platform/qt_cp1252.h"

namespace karteo {

// Turns the program's text, colour and font values into Qt's. The length goes along with the
// pointer, as a view need not end in a null byte.
QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Colour colour) {
  // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

QFont ToQFont(const FontSetting& setting) {
  QFont font(FromCp1252(setting.name));
  // Qt accepts only positive point sizes, so otherwise its default stays.
  if (setting.size > 0) font.setPointSize(setting.size);
  return font;
}

}  // namespace karteo
