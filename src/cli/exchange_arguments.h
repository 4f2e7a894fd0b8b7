#pragma once

#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "exchange/separator_codes.h"

namespace karteo::cli {

// The arguments of the exchange commands: the positional ones in order, the flags given, and
// the values of the options that take one. Flags and options may stand anywhere.
struct ExchangeArguments {
  std::vector<std::string> positional;
  std::set<std::string> flags;
  std::vector<std::pair<std::string, std::string>> values;

  std::optional<std::string> Value(const std::string& option) const {
    for (const auto& [name, value] : values) {
      if (name == option) return value;
    }
    return std::nullopt;
  }
};

// Nothing when an argument begins with "--" but is neither one of the flags nor one of the
// options, or an option lacks its value.
inline std::optional<ExchangeArguments> ParseExchangeArguments(
    const std::vector<std::string>& arguments, const std::set<std::string>& flags,
    const std::set<std::string>& options) {
  ExchangeArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!argument.starts_with("--")) {
      parsed.positional.push_back(argument);
    } else if (flags.contains(argument)) {
      parsed.flags.insert(argument);
    } else if (options.contains(argument) && i + 1 < arguments.size()) {
      parsed.values.emplace_back(argument, arguments[++i]);
    } else {
      return std::nullopt;
    }
  }
  return parsed;
}

// The separator byte of an option given as a decimal code (signed 8-bit accepted, as the
// dialogs' decimal edits take it), the default when the option is not given; nothing when
// the value is no code.
inline std::optional<char> SeparatorOption(const ExchangeArguments& arguments,
                                           const std::string& option, char fallback) {
  const std::optional<std::string> value = arguments.Value(option);
  if (!value) return fallback;
  return ParseSeparatorCode(*value);
}

// The two separators of an export or import: front/back, and by the format the card separator
// (text cards) or the quote replacement (table). Nothing when a code is no byte (exit code 2)
// or both are the same byte (exit code 1); the message is then on stderr.
struct ChosenSeparators {
  char separator;
  char second;
};
inline std::optional<ChosenSeparators> ChooseSeparators(const ExchangeArguments& arguments,
                                                        bool table, int& exitCode) {
  const std::optional<char> separator =
      SeparatorOption(arguments, "--separator", kDefaultFrontBackSeparator);
  const std::optional<char> second =
      table ? SeparatorOption(arguments, "--quote", kDefaultQuoteReplacement)
            : SeparatorOption(arguments, "--card-separator", kDefaultCardSeparator);
  if (!separator || !second) {
    std::cerr << "karteo-tool: a separator code is a number from -128 to 255\n";
    exitCode = 2;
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
