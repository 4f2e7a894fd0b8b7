// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace karteo {

// The text of a rich text (RTF) document as Windows-1252 bytes: paragraphs and line breaks
// become "\n", tabs "\t"; font, colour and style tables, pictures and other embedded data are
// left out. Text that is not RTF at all comes back unchanged.
std::string RtfToPlainText(std::string_view rtf);

}  // namespace karteo
