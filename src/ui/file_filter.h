// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace karteo {

// A file dialog's file types as the card programs of Windows write them, pairs of description
// and patterns ("Bitmaps|*.BMP|JPG |*.JPG; *.JPEG"), as name filters of the host's file
// dialog ("Bitmaps (*.BMP *.bmp)", "JPG (*.JPG *.jpg *.JPEG *.jpeg)"). Windows matches the
// patterns without letter case; here every pattern is offered in capitals and in small
// letters, so that "Rom.JPG" and "rom.jpg" both show.
std::vector<std::string> HostNameFilters(std::string_view windowsFileTypes);

}  // namespace karteo
