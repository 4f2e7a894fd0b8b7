// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The main window's commands by the objectName of their menu item, submenu or toolbar button:
// the command states, the main window and the learning window name them alike.
namespace karteo::main_command {

// Menus.
inline constexpr std::string_view kCardFileMenu = "MDatabase";
inline constexpr std::string_view kCardsMenu = "MKarten";
// These texts are looked up as objectNames, so a changed letter here must be changed on the menu
// or button too.
inline constexpr std::string_view kResultsMenu = "MResults";
inline constexpr std::string_view kSettingsMenu = "MOptions";
inline constexpr std::string_view kExchangeMenu = "MExpImp";
inline constexpr std::string_view kViewMenu = "MAnsicht";
// Unlike the other menus and the menu items, this name has no leading "M", so a test on that
// prefix would miss it.
inline constexpr std::string_view kInformationMenu = "Information";

// Menu items.
inline constexpr std::string_view kNewCardFile = "MFileNew";
inline constexpr std::string_view kOpenCardFile = "MFileOpen";
inline constexpr std::string_view kQuickSelection = "MHistory";
// Menu item and toolbar button are separate names: a change to the card file has to enable both
// this and kSaveButton.
inline constexpr std::string_view kSave = "MFileSave";
inline constexpr std::string_view kSaveBackup = "MFileSaveAs";
inline constexpr std::string_view kRestore = "MRestore";
inline constexpr std::string_view kMakeIndex = "MMakeIndex";
inline constexpr std::string_view kStatisticsDeletion = "MDelStat";
inline constexpr std::string_view kTransfer = "MTransfer";
inline constexpr std::string_view kRenumbering = "MNummerieren";
inline constexpr std::string_view kEndProgram = "MProgEnde";
inline constexpr std::string_view kOverviewTable = "MTabelle";
inline constexpr std::string_view kEditor = "MEditor";
// Shares the start "MLern" with kLearningSettings and kVirtualWeighting, so compare the whole
// name, not its beginning.
inline constexpr std::string_view kLearn = "MLernauswahl";
inline constexpr std::string_view kProgressChart = "MEntwicklung";
inline constexpr std::string_view kCardStatistics = "MDaten";
inline constexpr std::string_view kRetentionSums = "MBehaltenszeiten";
inline constexpr std::string_view kLearningSettings = "MLernvorgang";
inline constexpr std::string_view kVirtualWeighting = "MLernkartei";
// The item for the general options; kSettingsMenu, "MOptions", is the menu and not this command.
inline constexpr std::string_view kGeneralOptions = "MGrundeinstellungen";
inline constexpr std::string_view kExport = "MExportieren";
inline constexpr std::string_view kImport = "MImportieren";
inline constexpr std::string_view kSmallWindow = "MVerkleinern";
inline constexpr std::string_view kHelp = "MHilfe";
inline constexpr std::string_view kAbout = "MAbout";

// Toolbar buttons.
inline constexpr std::string_view kOpenButton = "TbOpen";
// Enabled together with kSave when the card file is marked changed.
inline constexpr std::string_view kSaveButton = "TbSave";
inline constexpr std::string_view kEditorButton = "TbEdit";
inline constexpr std::string_view kLearnButton = "TbLern";
// The button's text differs from its menu item's "MEntwicklung", so neither name can be derived
// from the other.
inline constexpr std::string_view kProgressChartButton = "TbVert2";
inline constexpr std::string_view kGeneralOptionsButton = "TbParam";
// This and kEndButton lack the "Tb" that begins the other button names, so that prefix does not
// identify every toolbar button.
inline constexpr std::string_view kHelpButton = "SpeedButton6";
inline constexpr std::string_view kEndButton = "SpeedButtonEnde";

}  // namespace karteo::main_command
