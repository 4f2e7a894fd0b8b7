// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_topics.h"

#include "platform/files.h"

namespace karteo {

// Builds the page's path by plain concatenation, so helpDirectory must end in a separator;
// index.html is returned without an existence check.
std::string HelpPageFor(const std::string& helpDirectory, int topic) {
  if (topic != kHelpContents) {
    const std::string page = helpDirectory + std::to_string(topic) + ".html";
    if (FileExists(page)) return page;
  }
  return helpDirectory + "index.html";
}

}  // namespace karteo
