// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/geometry.h"
#include "storage/card_file.h"

namespace karteo {

// The program's own texts (captions, messages) are UTF-8 in the source; card data goes through
// FromCp1252 instead.
QString FromUtf8(std::string_view text);

// Qt colour of a Windows colour value (0x00BBGGRR).
QColor ToQColor(Colour colour);

// A settings font as Qt sees it: its family and point size (the size decides over the height;
// the colour is the caller's to apply).
QFont ToQFont(const FontSetting& setting);

}  // namespace karteo
