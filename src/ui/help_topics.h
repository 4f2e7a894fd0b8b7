// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace karteo {

// Help topic numbers that the windows name; each is one page of the help directory
// (help/<number>.html).
inline constexpr int kHelpContents = 0;
inline constexpr int kHelpLearningWindow = 20001;
inline constexpr int kHelpEditor = 20017;
inline constexpr int kHelpHypertextFormats = 20071;
inline constexpr int kHelpCharacterTable = 20051;
inline constexpr int kHelpLinkDialog = 20069;
inline constexpr int kHelpExport = 20010;
inline constexpr int kHelpNewCardFile = 20048;
inline constexpr int kHelpTransfer = 20049;
inline constexpr int kHelpManualBackup = 20052;
inline constexpr int kHelpRestore = 20053;
inline constexpr int kHelpQuickSelection = 20054;
inline constexpr int kHelpImport = 20055;
inline constexpr int kHelpComparisonInput = 20057;
inline constexpr int kHelpMultipleChoice = 20059;
inline constexpr int kHelpTypingTraining = 20060;
inline constexpr int kHelpMessageWindow = 20058;
inline constexpr int kHelpQuestionWindow = 20061;
inline constexpr int kHelpRenumbering = 20063;
inline constexpr int kHelpOverviewTable = 20047;
inline constexpr int kHelpCardSearch = 20062;
inline constexpr int kHelpGeneralOptions = 20056;
// The overview generator's help button; its window's own topic is the hypertext formats.
inline constexpr int kHelpOverviewMapsGuide = 20074;
inline constexpr int kHelpPictureCards = 20070;

// The help page of a topic number: <topic>.html in the help directory, or the contents
// (index.html) for topic 0 and for a topic without a page.
std::string HelpPageFor(const std::string& helpDirectory, int topic);

}  // namespace karteo
