// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/media_directives.h"

namespace karteo {

// True when a stored file reference names an absolute path (drive letter or leading "/").
bool IsAbsoluteReference(std::string_view reference);

// The host path of a picture, sound or video that a tag's src value names: lower-cased, then
// looked for in the card file's directory and, for a relative name, in the media directory;
// nothing unless a non-empty file is found.
std::optional<std::string> FindMarkupFile(std::string_view reference,
                                          const MediaLocations& locations);

// The host path of an attachment that a media directive names, as written (not
// lower-cased): the file in the card file's directory, else in the media directory; empty when
// neither holds it and a media directory is set, otherwise the card file directory's path even
// when the file is missing.
std::string ResolveAttachment(std::string_view name, const MediaLocations& locations);

// The name a command writes into a card for a file chosen in a file dialog (a host path in
// Windows-1252, of which at most 260 bytes count): below the card file's directory the part
// after it, else below the media directory the part after it, both with backslashes as card
// files made elsewhere have them; otherwise the full host path, which keeps its slashes so
// that it still reads as absolute.
std::string MarkupFileName(std::string_view hostPath, const MediaLocations& locations);

}  // namespace karteo
