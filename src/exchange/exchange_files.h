// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace karteo {

// Exchange files are byte text in text mode: a line feed written becomes CR LF in the file,
// and CR LF read becomes one line feed.

// The bytes to write for a text with line feeds.
std::string ToTextMode(std::string_view text);
// The text of bytes read: every CR LF becomes one line feed (a lone CR stays).
std::string FromTextMode(std::string_view bytes);

// Reads a whole exchange file in text mode; nothing when it is no readable regular file.
std::optional<std::string> ReadTextFile(const std::string& path);

// Writes the text of a card table file in text mode safely, after keeping the card table it
// replaces as the backup N.tb~. The failure, for the status line (UTF-8), or nothing.
std::optional<std::string> ReplaceCardTableFile(const std::string& path, std::string_view text,
                                                const ReplaceFaults& faults = {});

// The name of an export or import file as the dialogs settle it: ".txt" is appended to a
// name that contains neither ".txt" nor ".TXT" (also to one ending in ".csv").
std::string WithTxtExtension(const std::string& name);

}  // namespace karteo
