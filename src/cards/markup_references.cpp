// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/markup_references.h"

namespace karteo {

// Both functions paste the name between two fixed pieces of text, byte for byte, and return the
// result as a new string.
std::string PictureReference(std::string_view name) {
  std::string tag = "<img src=\"";
  tag += name;
  tag += "\" border=\"0\">";
  return tag;
}

std::string MediaReference(std::string_view name) {
  std::string tag = "<embed src=\"";
  tag += name;
  tag += "\" width=\"353\" height=\"289\">";
  return tag;
}

}  // namespace karteo
