// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_command_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

namespace karteo {
namespace {

// Checks that a command table turns rows into menus, actions and tool buttons, and settles which
// of them holds a key that several ask for. The fixture shares a window, the table built on it and
// pointers that are filled through the target of a row. A test therefore adds its rows first and
// reads the pointers afterwards; later SetShortcuts calls are checked by the shortcuts the actions
// then carry.
class CommandTableTest : public ::testing::Test {
 protected:
  // Must stay above table, which is constructed from it: members are built in this order and
  // destroyed in reverse.
  QMainWindow window;
  CommandTable table{window};
  QAction* open = nullptr;
  QAction* save = nullptr;
  QAction* small = nullptr;
  QMenu* file = nullptr;
  QToolButton* saveButton = nullptr;
  int opened = 0;
  int saved = 0;
};

TEST_F(CommandTableTest, RowsBecomeMenusItemsAndButtonsWithTheirNamesTextsAndSlots) {
  const CommandRow menus[] = {
      {.name = "MFile", .caption = "&Datei", .submenu = true, .target = &file},
      {.name = "MOpen",
       .caption = "Ö&ffnen",
       .slot = [this] { ++opened; },
       .in = "MFile",
       .target = &open},
      {.name = "MSave",
       .caption = "&Speichern",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_S)},
       .slot = [this] { ++saved; },
       .in = "MFile",
       .separatorBefore = true,
       .target = &save},
      {.name = "MSmall", .caption = "&Klein", .checkable = true, .in = "MFile", .target = &small},
  };
  table.AddMenus(*window.menuBar(), menus);
  const CommandRow buttons[] = {
      {.name = "TbSave",
       .caption = "Speichern",
       .hint = "Aktuelle Datei speichern",
       .slot = [this] { ++saved; },
       .target = &saveButton},
  };
  const std::vector<QToolButton*> built = table.AddButtons(window, buttons, 24);

  // An ASSERT, as the lines below dereference file and a null pointer would crash the test
  // program.
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->objectName(), "MFile");
  EXPECT_EQ(file->title(), "&Datei");
  EXPECT_EQ(window.menuBar()->actions(), QList<QAction*>{file->menuAction()});
  ASSERT_EQ(file->actions().size(), 4);  // with the line above "Speichern"
  // The line belongs to MSave: MOpen is at 0, the separator at 1, MSave at 2 and MSmall at 3.
  EXPECT_TRUE(file->actions()[1]->isSeparator());
  EXPECT_EQ(open->objectName(), "MOpen");
  EXPECT_EQ(open->text(), QString::fromUtf8("Ö&ffnen"));
  EXPECT_TRUE(small->isCheckable());
  EXPECT_FALSE(open->isCheckable());
  // A submenu row is listed by the action that opens its menu, since a QMenu is itself no QAction.
  EXPECT_EQ(table.Actions().at("MFile"), file->menuAction());
  EXPECT_EQ(table.Actions().at("MSave"), save);

  ASSERT_EQ(built, std::vector<QToolButton*>{saveButton});
  EXPECT_EQ(table.Buttons().at("TbSave"), saveButton);
  // The hint, not the shorter caption "Speichern", is expected both as tool tip and as accessible
  // name, which matters for a button that shows only its icon.
  EXPECT_EQ(saveButton->toolTip(), "Aktuelle Datei speichern");
  EXPECT_EQ(saveButton->accessibleName(), "Aktuelle Datei speichern");
  EXPECT_EQ(saveButton->iconSize(), QSize(24, 24));
  EXPECT_EQ(saveButton->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(saveButton->toolButtonStyle(), Qt::ToolButtonIconOnly);

  open->trigger();
  // The button has its own slot on the same counter, so saved reaches 1 without the MSave item
  // being triggered.
  saveButton->click();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(saved, 1);
  window.show();
  window.activateWindow();
  // Qt matches such a shortcut only in the active window, so the key must not be sent before
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The key works while the menu is closed.
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(saved, 2);
}

TEST_F(CommandTableTest, OnlyTheFirstRowInMenuOrderThatNamesAKeyGetsIt) {
  const QKeySequence ctrlL(Qt::CTRL | Qt::Key_L);
  const CommandRow rows[] = {
      {.name = "MEdit", .caption = "&Bearbeiten", .submenu = true},
      {.name = "MLink", .caption = "&Link", .shortcuts = {ctrlL}, .in = "MEdit", .target = &open},
      {.name = "MList", .caption = "L&iste", .shortcuts = {ctrlL}, .in = "MEdit", .target = &save},
      {.name = "MLeer", .caption = "L&eer", .in = "MEdit", .target = &small},
  };
  table.AddMenus(*window.menuBar(), rows);
  const CommandRow buttons[] = {
      {.name = "TbLink", .hint = "Link", .shortcuts = {ctrlL}, .target = &saveButton},
  };
  table.AddButtons(window, buttons, 16);

  // MLink stands first and keeps Ctrl+L; MList and the button get no key. Were two of them to hold
  // it, Qt would report the key as ambiguous and trigger neither.
  EXPECT_EQ(open->shortcut(), ctrlL);
  EXPECT_TRUE(save->shortcut().isEmpty());
  EXPECT_TRUE(saveButton->shortcut().isEmpty());
  EXPECT_TRUE(small->shortcut().isEmpty());
}

TEST_F(CommandTableTest, AKeyAskedForLaterGoesToTheFirstInMenuOrderAndReturnsWhenLetGo) {
  const QKeySequence enter(Qt::Key_Return);
  // For Qt, Return on the main keyboard and Enter on the keypad are two keys, so a row that wants
  // both names both.
  const QKeySequence keypadEnter(Qt::Key_Enter);
  const QKeySequence f1(Qt::Key_F1);
  const CommandRow rows[] = {
      {.name = "MTurn",
       .caption = "&Drehen",
       .shortcuts = {QKeySequence(Qt::Key_Backspace)},
       .target = &open},
      {.name = "MKnow", .caption = "&Weiß ich", .shortcuts = {enter, keypadEnter}, .target = &save},
      {.name = "MHelp", .caption = "&Hilfe", .shortcuts = {f1}, .target = &small},
  };
  table.AddMenus(*window.menuBar(), rows);
  EXPECT_EQ(save->shortcuts(), (QList<QKeySequence>{enter, keypadEnter}));

  // Asked by a later row: the earlier keeps it.
  table.SetShortcuts("MHelp", {enter});
  EXPECT_EQ(save->shortcuts(), (QList<QKeySequence>{enter, keypadEnter}));
  // The request replaced the one for F1, so MHelp is left with no key rather than its former one.
  EXPECT_TRUE(small->shortcut().isEmpty());

  // Asked by an earlier row: the later one lets go of it.
  table.SetShortcuts("MHelp", {f1});
  table.SetShortcuts("MTurn", {f1});
  EXPECT_EQ(open->shortcut(), f1);
  EXPECT_TRUE(small->shortcut().isEmpty());

  // Given up again, the key returns to the row that still asks for it.
  table.SetShortcuts("MTurn", {QKeySequence(Qt::Key_Backspace)});
  // MHelp has asked for F1 since the call before MTurn took it. That request stayed in force, so
  // the key comes back without another call for MHelp.
  EXPECT_EQ(small->shortcut(), f1);
  // An empty list withdraws both of the row's keys.
  table.SetShortcuts("MKnow", {});
  EXPECT_TRUE(save->shortcut().isEmpty());
}

}  // namespace
}  // namespace karteo
