// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/overview_commands.h"

namespace karteo {

// Chooses what to enable again once the overview table closes: just the overview item while
// learning is visible, otherwise the whole list, minus the editor button if the editor is open.
std::vector<std::string_view> MainCommandsAfterOverview(bool learningVisible, bool editorVisible) {
  if (learningVisible) return {main_command::kOverviewTable};
  std::vector<std::string_view> commands;
  for (const std::string_view name : kMainCommandsWhileOverviewOpen) {
    if (name == main_command::kEditorButton && editorVisible) continue;
    commands.push_back(name);
  }
  return commands;
}

}  // namespace karteo
