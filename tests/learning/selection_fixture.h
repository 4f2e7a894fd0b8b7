// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "learning/card_selection.h"
#include "support/card_file_builder.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"

namespace karteo::testing {

inline constexpr std::uint32_t kNow = 1'700'000'000;
inline constexpr std::uint32_t kDay = 86400;

// Card kinds for selection tests, all judged relative to kNow.
TestCard FailedCard(long id);                     // last judgement not known, Score 0
TestCard UnworkedCard(long id, long long score);  // never presented
// Known, last presented `ago` seconds before kNow, retention time `retention`.
TestCard KnownCard(long id, long long retention, std::uint32_t ago);
// Known and due: its retention time ran out a while ago.
TestCard DueCard(long id, long long retention);
// Known and not due for a long time.
TestCard RestingCard(long id, long long retention);

// A card file with a card selection on it, a scripted random source and recorded dialogs.
class SelectionTest : public ::testing::Test {
 protected:
  // Builds the card file and starts a learning session with the settings.
  void Start(const CardFileBuilder& builder);
  void Start(const CardFileBuilder& builder, const SelectionSettings& chosen);
  void Draws(std::vector<int> values) { random = FakeRandom(std::move(values)); }
  // Chooses and presents the next card, as a learning step does; returns its card ID.
  std::string Next();
  std::string IdAt(int record) const { return FieldOf(file.cards, record, "ID"); }
  std::string IdOf(long id) const { return TestCard(id).Id(); }
  // Every status text that was repainted during the searches so far.
  std::vector<std::string> repainted;

  CardFile file;
  FakeRandom random;
  RecordingDialogs dialogs;
  SelectionSettings settings;
  std::unique_ptr<CardSelection> selection;
  ChoiceResult last;
};

}  // namespace karteo::testing
