// SPDX-License-Identifier: GPL-3.0-or-later
// Following links in the editor: a link on a hypertext page, home, the visual overview and
// back, all through the link index, which is rebuilt first when cards were moved.
#include "cards/card_view.h"
#include "editor/editor_session.h"
#include "hypertext/link_index.h"
#include "storage/index_build.h"

namespace karteo {

namespace {

constexpr std::string_view kStaleLinkIndex = "\nLinkindex nicht mehr aktuell.\nJetzt neu aufbauen?";

}  // namespace

void EditorSession::RebuildIndexes() {
  // The stale flag stands for both indexes: rebuilding only the link index would clear it
  // while the position index may still hold an old retention time.
  BuildLinkIndex(File(), UserDialogs());
  BuildPositionIndex(File(), UserDialogs());
}

bool EditorSession::IndexesCurrentOrRebuilt() {
  if (!File().indexTablesStale) return true;
  if (!UserDialogs().YesNo(kStaleLinkIndex, 20)) return false;
  RebuildIndexes();
  return true;
}

ShownCard EditorSession::GoToCardWithId(long id) {
  int record = FindCardPosition(File(), id, UserDialogs());
  if (record < kFirstCardRecord.Value() || record >= File().cards.RecordCount()) {
    record = kFirstCardRecord.Value();
  }
  return ShowAt(record);
}

std::optional<ShownCard> EditorSession::FollowLink(long target, const EditedSides& edits) {
  backStack_.Push(static_cast<std::int32_t>(shownId_));
  SaveIfNeeded(edits);
  if (!IndexesCurrentOrRebuilt()) return std::nullopt;
  const int record = FindCardPosition(File(), target, UserDialogs());
  if (record < kFirstCardRecord.Value() || record >= File().cards.RecordCount()) {
    UserDialogs().Message("\nZielkarte nicht gefunden.\nNummer nicht (mehr) gültig");
    return std::nullopt;
  }
  return ShowAt(record);
}

ShownCard EditorSession::GoHome(const EditedSides& edits) {
  SaveIfNeeded(edits);
  return GoToCardWithId(program_.state.HomeCardId());
}

ShownCard EditorSession::GoVisualOverview(const EditedSides& edits) {
  SaveIfNeeded(edits);
  return GoToCardWithId(program_.state.VisualOverviewId());
}

std::optional<ShownCard> EditorSession::GoBack(const EditedSides& edits) {
  SaveIfNeeded(edits);
  if (!IndexesCurrentOrRebuilt()) return std::nullopt;
  const int slot = backStack_.TopSlot();
  const long id = slot >= 0 ? backStack_.At(slot) : 0;
  if (slot < 0) return ShowAt(kFirstCardRecord.Value());
  backStack_.ClearSlot(slot);
  return GoToCardWithId(id);
}

ShownCard EditorSession::RebuildLinkIndex(const EditedSides& edits) {
  SaveIfNeeded(edits);
  const int record = cursor_;
  RebuildIndexes();
  return ShowAt(record);
}

}  // namespace karteo
