// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/listeners.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karteo {
namespace {

// Checks that Listeners hands each Notify to the added callbacks in the order of adding, with the
// arguments given.
TEST(Listeners, ASecondListenerIsToldBesideTheFirstInTheOrderAdded) {
  Listeners<void()> saved;
  std::vector<std::string> told;
  saved.Add([&told] { told.push_back("editor"); });
  saved.Add([&told] { told.push_back("overview"); });
  saved.Notify();
  EXPECT_EQ(told, (std::vector<std::string>{"editor", "overview"}));
  // Callbacks stay registered after a call, so two more entries make four.
  saved.Notify();
  EXPECT_EQ(told.size(), 4u);
}

TEST(Listeners, EveryListenerGetsTheArguments) {
  Listeners<void(int, bool)> changed;
  std::vector<int> first;
  std::vector<bool> second;
  changed.Add([&first](int value, bool) { first.push_back(value); });
  changed.Add([&second](int, bool flag) { second.push_back(flag); });
  changed.Notify(7, true);
  EXPECT_EQ(first, (std::vector<int>{7}));
  EXPECT_EQ(second, (std::vector<bool>{true}));
}

TEST(Listeners, NotifyingWithoutListenersDoesNothing) {
  // Being const, the object also shows that Notify can be called through a const reference. The
  // test passes if the call returns.
  const Listeners<void()> nobody;
  nobody.Notify();
}

}  // namespace
}  // namespace karteo
