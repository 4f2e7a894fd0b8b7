// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace karteo {

// Exchange files are byte text in text mode: a line feed written becomes CR LF in the file,
// and CR LF read becomes one line feed.

// The bytes to write for a text with line feeds.
std::string ToTextMode(std::string_view text);
// The text of bytes read: every CR LF becomes one line feed (a lone CR stays).
std::string FromTextMode(std::string_view bytes);

// Reads a whole exchange file in text mode; nothing when it is no readable regular file.
std::optional<std::string> ReadTextFile(const std::string& path);
// Writes the text in text mode safely (a failure leaves the previous file whole); false on
// any error.
bool WriteTextFile(const std::string& path, std::string_view text);

// True when the bytes hold a NUL byte, which no text file does: the file is not text.
bool LooksBinary(std::string_view bytes);

// The name of an export or import file as the dialogs settle it: ".txt" is appended to a
// name that contains neither ".txt" nor ".TXT" (also to one ending in ".csv").
std::string WithTxtExtension(const std::string& name);

}  // namespace karteo
