// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolButton;
class QWidget;

namespace karteo {

// Where a built command is handed to its window: the window's member of the same name.
using CommandTarget = std::variant<std::monostate, QAction**, QMenu**, QToolButton**>;

// One command of a window: a menu, a menu item or a tool button. Windows list their commands
// as tables of rows, in menu order, so that a window of fifty controls stays readable.
struct CommandRow {
  const char* name;          // objectName
  const char* caption = "";  // UTF-8; "&" marks the mnemonic letter
  const char* hint = "";     // tooltip and accessible name; empty: none
  // Keys of the command; the first is its own, the others trigger it too (the keypad's
  // Enter). Only the first row in menu order that names a key gets it.
  QList<QKeySequence> shortcuts = {};
  std::function<void()> slot = {};  // run on a click; none for a menu
  QIcon icon = {};
  bool checkable = false;
  bool captionShown = false;     // a tool button shows its caption beside its icon
  bool submenu = false;          // the row opens a menu, the rows naming it in `in` fill it
  const char* in = nullptr;      // the name of the menu holding the row; none: the menu bar
  bool separatorBefore = false;  // a line above the row in its menu
  CommandTarget target = {};
};

// Turns command rows into menus, menu items and tool buttons, and keeps them by name. A key
// that two rows share would be dead in both (neither knows it is meant for it): the first
// row in menu order keeps it, a later one gets none.
class CommandTable {
 public:
  explicit CommandTable(QWidget& window);

  // Adds the rows to the menu bar in their order; a submenu's row comes before the rows in it.
  void AddMenus(QMenuBar& bar, std::span<const CommandRow> rows);
  // One flat tool button per row, in the rows' order, never taking the keyboard focus, so
  // that the window's keys reach its actions; the caller places them.
  std::vector<QToolButton*> AddButtons(QWidget& parent, std::span<const CommandRow> rows,
                                       int iconSize);

  // Asks other keys for a built command; the first command in menu order that asks for a key
  // gets it.
  void SetShortcuts(std::string_view name, const QList<QKeySequence>& keys);

  // The menu items and submenus (their menu actions) by name.
  const std::map<std::string, QAction*, std::less<>>& Actions() const { return actions_; }
  const std::map<std::string, QToolButton*, std::less<>>& Buttons() const { return buttons_; }

 private:
  struct Keyed {
    std::string name;
    QList<QKeySequence> requested;
    std::function<void(const QList<QKeySequence>&)> assign;
  };

  void AddShortcuts(const CommandRow& row,
                    const std::function<void(const QList<QKeySequence>&)>& assign);
  void AssignShortcuts();

  QWidget& window_;
  std::map<std::string, QAction*, std::less<>> actions_;
  std::map<std::string, QToolButton*, std::less<>> buttons_;
  std::map<std::string, QMenu*, std::less<>> menus_;
  std::vector<Keyed> order_;  // every command in menu order, for the shared-key rule
};

}  // namespace karteo
