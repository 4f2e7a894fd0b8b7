// SPDX-License-Identifier: GPL-3.0-or-later
// Card sides are arbitrary bytes: the plain text operations must never crash, never grow a
// text, and leave no line break and (in hypertext) no angle bracket behind.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cards/plain_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string side(reinterpret_cast<const char*>(data), size);
  const bool markup = karteo::HasMarkup(side);
  std::string plain = side;
  karteo::StripMarkup(plain);
  if (plain.size() > side.size()) std::abort();
  if (plain.find_first_of("\r\n") != std::string::npos) std::abort();
  if (markup && plain.find_first_of("<>") != std::string::npos) std::abort();
  if (!markup) {
    std::string expected = side;
    for (char& c : expected) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    if (plain != expected) std::abort();
  }
  return 0;
}
