// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace karteo {

// Every command that a button or tool button shows as a picture. A command keeps its icon
// wherever it appears (the editor button of the main window and of the learning window are one
// command); two commands never share one.
enum class Command {
  QuickSelection,
  Save,
  EditCards,
  Learn,
  ProgressStatistics,
  Settings,
  HelpContents,
  Exit,
  ExampleHypertext,
  ExampleManual,
  ExampleTyping,
  TurnCard,
  Known,
  NotKnown,
  Back,
  Forward,
  Home,
  Overview,
  InputLine,
  SelectionBar,
  UndoJudgement,
  SwapSides,
  TimeLock,
  CardStatistics,
  Play,
  Pause,
  Stop,
  ToEnd,
  ToStart,
  StepForward,
  StepBack,
  // The card editor's own commands: cards, text of a side, marks.
  CardFirst,
  CardLast,
  NewCard,
  CopyCard,
  CutCard,
  PasteCard,
  DeleteCard,
  StoreCard,
  DeleteCardStatistics,
  SearchCard,
  OverviewTable,
  SpecialCharacter,
  ClearSide,
  CutText,
  CopyText,
  PasteText,
  UndoText,
  RevertSide,
  GoToMark,
  CloseWindow,
};
inline constexpr int kCommandCount = static_cast<int>(Command::CloseWindow) + 1;

// The desktop icon theme's icon where the theme has one for the command, otherwise the
// program's own, with dark or light lines to suit the desktop's colours; both are vector
// pictures, sharp at any scale.
QIcon CommandIcon(Command command);

// The program's own picture for the command with light lines, for buttons on a dark ground
// such as the start frame; theme icons are drawn for the desktop's own ground, so none is used.
QIcon CommandIconOnDark(Command command);

// The program's own icon, for every window's title bar and the about window.
QIcon ApplicationIcon();

}  // namespace karteo
