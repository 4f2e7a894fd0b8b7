// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace karteo {

// Windows-1252 bytes of card data and settings as a Qt string for display and editing.
QString FromCp1252(std::string_view bytes);

// A Qt string back to Windows-1252 bytes; a character without a Windows-1252 byte becomes "?".
std::string ToCp1252(const QString& text);

}  // namespace karteo
