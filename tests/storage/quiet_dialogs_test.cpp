// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/quiet_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace karteo {
namespace {

using ::testing::ElementsAre;

// Checks a dialogs object that keeps told texts in one list and also hands them to an optional
// listener. Questions are answered no and appear in neither list.
TEST(QuietDialogs, KeepsEveryToldTextInOrderAndAnswersEveryQuestionNo) {
  std::vector<std::string> told;
  QuietDialogs dialogs([&](std::string_view text) { told.emplace_back(text); });
  dialogs.Message("eins", 20);
  EXPECT_FALSE(dialogs.YesNo("Frage?"));
  dialogs.ErrorBox("zwei");
  EXPECT_FALSE(dialogs.Confirm("Sicher?"));
  dialogs.InfoBox("drei");
  // Moving the bar adds no text, so three entries remain.
  dialogs.ProgressWindow().SetPosition(5);
  EXPECT_THAT(dialogs.messages, ElementsAre("eins", "zwei", "drei"));
  EXPECT_EQ(told, dialogs.messages);
}

// The listener may be left out at construction.
TEST(QuietDialogs, WithoutAListenerStillKeepsTheMessages) {
  QuietDialogs dialogs;
  dialogs.ErrorBox("Fehler");
  EXPECT_THAT(dialogs.messages, ElementsAre("Fehler"));
}

}  // namespace
}  // namespace karteo
