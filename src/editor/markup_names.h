// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// Names the commands write between the quotes of a tag or after a media directive. A double
// quote would end the quoted value, "<" and ">" the tag, a control character does not survive
// the side's storage, and the card file holds Windows-1252 only. An attachment's name also
// ends at a blank.

// The Windows-1252 form of a UTF-8 name, or nothing when the markup cannot hold it.
std::optional<std::string> MarkupFileNameText(std::string_view utf8Name, bool attachment);
std::optional<std::string> TopicNameText(std::string_view utf8Name);

// The message window's texts for a refused name.
std::string FileNameRefusal(std::string_view utf8Name);
std::string TopicNameRefusal(std::string_view utf8Name);

}  // namespace karteo
