// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_topics.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace karteo {
namespace {

// Checks which page file HelpPageFor picks for a topic number. The first test writes two pages to
// a temporary directory and covers both a topic's own page and the fall back to index.html. The
// second goes through the named topics in the help directory of the source tree.
TEST(HelpPage, IsTheTopicPageOrTheContents) {
  testing::TempDir help;
  help.Write("index.html", "<html></html>");
  help.Write("20054.html", "<html></html>");
  const std::string directory = help.path().string() + "/";
  EXPECT_EQ(HelpPageFor(directory, kHelpQuickSelection), directory + "20054.html");
  // No 20099.html was written, so the contents page is expected instead.
  EXPECT_EQ(HelpPageFor(directory, 20099), directory + "index.html");
  EXPECT_EQ(HelpPageFor(directory, kHelpContents), directory + "index.html");
}

TEST(HelpTopics, EveryTopicTheWindowsNameHasItsShippedPage) {
  const std::string directory = std::string(KARTEO_SOURCE_DIR) + "/help/";
  for (const int topic :
       {kHelpLearningWindow, kHelpEditor, kHelpHypertextFormats, kHelpNewCardFile,
        kHelpManualBackup, kHelpRestore, kHelpQuickSelection, kHelpComparisonInput,
        kHelpMultipleChoice, kHelpTypingTraining, kHelpMessageWindow, kHelpQuestionWindow,
        kHelpOverviewTable, kHelpCardSearch, kHelpGeneralOptions, kHelpLinkDialog}) {
    // A topic whose page is missing would give index.html, as in the test above, and so fail this
    // comparison.
    EXPECT_EQ(HelpPageFor(directory, topic), directory + std::to_string(topic) + ".html");
  }
}

}  // namespace
}  // namespace karteo
