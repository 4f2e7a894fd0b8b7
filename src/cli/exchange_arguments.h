// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iostream>
#include <optional>
#include <string>

#include "cli/command_registry.h"
#include "exchange/separator_codes.h"

namespace karteo::cli {

inline constexpr const char* kSeparatorCodeFault =
    "Ein Trennzeichen wird als Zahl von -128 bis 255 angegeben.";

// The separator byte of an option given as a decimal code (signed 8-bit accepted, as the
// dialogs' decimal edits take it), the default when the option is not given; nothing when
// the value is no code.
inline std::optional<char> SeparatorOption(const CommandLine& arguments, const std::string& option,
                                           char fallback) {
  const std::optional<std::string> value = arguments.Value(option);
  if (!value) return fallback;
  return ParseSeparatorCode(*value);
}

// The two separators of an export or import: front/back, and by the format the card separator
// (text cards) or the quote replacement (table). Nothing when a code is no byte (a wrong call)
// or both are the same byte (exit code 1); the message is then on stderr.
struct ChosenSeparators {
  char separator;
  char second;
};
inline std::optional<ChosenSeparators> ChooseSeparators(const CommandLine& arguments, bool table,
                                                        int& exitCode) {
  const std::optional<char> separator =
      SeparatorOption(arguments, "--separator", kDefaultFrontBackSeparator);
  const std::optional<char> second =
      table ? SeparatorOption(arguments, "--quote", kDefaultQuoteReplacement)
            : SeparatorOption(arguments, "--card-separator", kDefaultCardSeparator);
  if (!separator || !second) {
    exitCode = WrongCall(kSeparatorCodeFault);
    return std::nullopt;
  }
  if (const std::optional<std::string> collision = SeparatorCollision(*separator, *second)) {
    std::cerr << *collision << "\n";
    exitCode = 1;
    return std::nullopt;
  }
  return ChosenSeparators{*separator, *second};
}

}  // namespace karteo::cli
