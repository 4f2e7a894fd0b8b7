// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt_cp1252.h"

#include "platform/cp1252.h"

namespace karteo {

QString FromCp1252(std::string_view bytes) {
  QString text;
  text.resize(static_cast<qsizetype>(bytes.size()));
  QChar* out = text.data();
  // Every Windows-1252 character lies in the basic plane: one QChar per byte.
  for (const char c : bytes) {
    *out++ = QChar(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
  }
  return text;
}

std::string ToCp1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A surrogate pair is one character outside the code page: one "?" for both halves.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    const int byte = c.isSurrogate() ? -1 : CodePointToCp1252(c.unicode());
    bytes += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return bytes;
}

}  // namespace karteo
