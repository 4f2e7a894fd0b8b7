// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace karteo {

// What a display field of the learning window shows, by the field's name, as its tooltip and
// accessible name (UTF-8); empty for a name that is no display field.
std::string_view DisplayFieldHint(std::string_view fieldName);

}  // namespace karteo
