// SPDX-License-Identifier: GPL-3.0-or-later
#include "selection_fixture.h"

namespace karteo::testing {

TestCard FailedCard(long id) {
  return TestCard(id).Known(kNow - 3 * kDay).NotKnown(kNow - kDay).Score(0);
}

TestCard UnworkedCard(long id, long long score) { return TestCard(id).Score(score); }

TestCard KnownCard(long id, long long retention, std::uint32_t ago) {
  // The times are unsigned, so ago + 1000 must not exceed kNow. The Score is set directly, not
  // computed from the 1000-second interval.
  return TestCard(id).Known(kNow - ago - 1000).Known(kNow - ago).Score(retention);
}

TestCard DueCard(long id, long long retention) {
  // The retention ran out 100 seconds before kNow: retention 100 means presented 200 seconds ago.
  return KnownCard(id, retention, static_cast<std::uint32_t>(retention) + 100);
}

TestCard RestingCard(long id, long long retention) { return KnownCard(id, retention, 10); }

void SelectionTest::Start(const CardFileBuilder& builder) { Start(builder, settings); }

void SelectionTest::Start(const CardFileBuilder& builder, const SelectionSettings& chosen) {
  file = builder.Build();
  selection = std::make_unique<CardSelection>(file, random, dialogs);
  selection->display.repaintNow = [this] { repainted.push_back(selection->display.status); };
  selection->StartSession(chosen, kNow);
}

std::string SelectionTest::Next() {
  // The time stays at kNow for every call, so no card becomes due merely because others were
  // presented.
  last = selection->ChooseNextCard(kNow);
  const std::string id = IdAt(last.record);
  selection->CardPresented(id);
  return id;
}

}  // namespace karteo::testing
