// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace karteo {

// The picture reference as the editor writes it: <img src="name" border="0">.
std::string PictureReference(std::string_view name);
// The sound or video reference as the editor writes it, with the video size also for sounds:
// <embed src="name" width="353" height="289">.
std::string MediaReference(std::string_view name);

}  // namespace karteo
