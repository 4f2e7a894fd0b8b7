// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "program/command_names.h"

namespace karteo {

// The main window commands disabled while the overview table is open: what would open the
// card file anew, learn or change cards behind the table's back.
inline constexpr std::array<std::string_view, 12> kMainCommandsWhileOverviewOpen = {
    main_command::kLearn,
    main_command::kResultsMenu,
    main_command::kExchangeMenu,
    main_command::kCardFileMenu,
    main_command::kLearningSettings,
    main_command::kVirtualWeighting,
    main_command::kOverviewTable,
    main_command::kLearnButton,
    main_command::kEditorButton,
    main_command::kGeneralOptionsButton,
    main_command::kOpenButton,
    main_command::kProgressChartButton,
};

// The commands that closing the overview table enables again: all of them unless the learning
// window (which disabled them too) is on screen, the editor button only when the editor is
// closed as well; the overview item always.
std::vector<std::string_view> MainCommandsAfterOverview(bool learningVisible, bool editorVisible);

}  // namespace karteo
