// SPDX-License-Identifier: GPL-3.0-or-later
// Rich text attachments and the new card file explanation come from outside: the RTF reader
// must never crash or hang, must not grow a text (every control word, group and escape stands
// for at most as many bytes as it takes), and must hand back text that is not RTF unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cards/rich_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string plain = karteo::RtfToPlainText(input);
  if (plain.size() > input.size()) std::abort();
  if (input.rfind("{\\rtf", 0) != 0 && plain != input) std::abort();
  return 0;
}
