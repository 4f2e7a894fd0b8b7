// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace karteo {

// The choice window's two pages: the labels 0 to 18 or A to S.
enum class ChoicePage { kDigits = 0, kLetters = 1 };

inline constexpr int kChoiceCount = 19;
using ChoiceTicks = std::array<bool, kChoiceCount>;

// The label of choice `index` (0 to 18) on the page: "0" ... "18" or "A" ... "S".
std::string ChoiceLabel(ChoicePage page, int index);

// Single choice: the stored side (markup left in) names the label anywhere in it; a letter
// also in small type.
bool SingleChoiceRight(std::string_view side, ChoicePage page, int index);

// The tokens of the side for the page: one or two letters (capitals) or digits at a time,
// at most 18, from the plain text of the side.
std::vector<std::string> ChoiceTokens(std::string_view side, ChoicePage page);

// Multiple choice: every token names a ticked box, and there are at least as many tokens as
// ticked boxes (a repeated token counts each time).
bool MultipleChoiceRight(std::string_view side, ChoicePage page, const ChoiceTicks& ticked);

}  // namespace karteo
