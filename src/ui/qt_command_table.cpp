// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QWidget>

#include "ui/qt_hint.h"

namespace karteo {

namespace {

// Builds a window's menus and tool buttons from rows and shares keys out among them. AddMenus and
// AddButtons create one control per row, file it under its name, write its pointer into the
// window's member and register its keys through AddShortcuts. That appends to one list in build
// order, and AssignShortcuts walks it from the start whenever keys are added or changed, so
// earlier calls win shared keys. HandTo writes only if the target's pointer type matches the
// control, and does nothing for an empty target.
template <typename Control>
void HandTo(const CommandTarget& target, Control* control) {
  if (Control** const* member = std::get_if<Control**>(&target)) **member = control;
}

}  // namespace

CommandTable::CommandTable(QWidget& window) : window_(window) {}

void CommandTable::AddMenus(QMenuBar& bar, std::span<const CommandRow> rows) {
  for (const CommandRow& row : rows) {
    QMenu* holder = nullptr;
    // The lookup throws when the named menu has not been built yet, so a submenu's row must
    // precede the rows in it, in this call or an earlier one.
    if (row.in != nullptr) holder = menus_.at(row.in);
    if (row.separatorBefore && holder != nullptr) holder->addSeparator();
    const QString caption = QString::fromUtf8(row.caption);
    QAction* action = nullptr;
    if (row.submenu) {
      QMenu* menu = holder != nullptr ? holder->addMenu(caption) : bar.addMenu(caption);
      menu->setObjectName(row.name);
      menus_.emplace(row.name, menu);
      HandTo(row.target, menu);
      // From here on a submenu is treated as its menu action. A target of type QMenu** has already
      // received the menu, while one of type QAction** gets this action below.
      action = menu->menuAction();
    } else {
      action = holder != nullptr ? holder->addAction(caption) : bar.addAction(caption);
      if (row.slot) QObject::connect(action, &QAction::triggered, &window_, row.slot);
    }
    action->setObjectName(row.name);
    // Without a hint the action keeps the tooltip Qt makes from its text, which setting an empty
    // one would not express.
    if (*row.hint != '\0') action->setToolTip(QString::fromUtf8(row.hint));
    if (!row.icon.isNull()) action->setIcon(row.icon);
    action->setCheckable(row.checkable);
    actions_.emplace(row.name, action);
    HandTo(row.target, action);
    AddShortcuts(row, [this, action](const QList<QKeySequence>& keys) {
      action->setShortcuts(keys);
      action->setShortcutContext(Qt::WindowShortcut);
      // The keys work while the menu is closed.
      if (!keys.isEmpty()) window_.addAction(action);
    });
  }
}

std::vector<QToolButton*> CommandTable::AddButtons(QWidget& parent,
                                                   std::span<const CommandRow> rows, int iconSize) {
  std::vector<QToolButton*> built;
  for (const CommandRow& row : rows) {
    auto* button = new QToolButton(&parent);
    button->setObjectName(row.name);
    button->setText(QString::fromUtf8(row.caption));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(row.icon);
    button->setIconSize(QSize(iconSize, iconSize));
    button->setCheckable(row.checkable);
    button->setToolButtonStyle(row.captionShown ? Qt::ToolButtonTextBesideIcon
                                                : Qt::ToolButtonIconOnly);
    // Comes after the text and the style, because SetHint looks at both to decide whether the
    // caption or the hint names the button.
    SetHint(button, QString::fromUtf8(row.hint));
    if (row.slot) QObject::connect(button, &QToolButton::clicked, &window_, row.slot);
    buttons_.emplace(row.name, button);
    HandTo(row.target, button);
    AddShortcuts(row, [button](const QList<QKeySequence>& keys) {
      // A button holds a single key sequence, unlike an action, so further keys of the row are not
      // used here.
      button->setShortcut(keys.isEmpty() ? QKeySequence() : keys.first());
    });
    built.push_back(button);
  }
  return built;
}

void CommandTable::AddShortcuts(const CommandRow& row,
                                const std::function<void(const QList<QKeySequence>&)>& assign) {
  // Rows without keys are recorded too, so that SetShortcuts can give them some later and their
  // place in the order is kept.
  order_.push_back({row.name, row.shortcuts, assign});
  if (!row.shortcuts.isEmpty()) AssignShortcuts();
}

void CommandTable::SetShortcuts(std::string_view name, const QList<QKeySequence>& keys) {
  // Every entry of that name takes the request, and an unknown name changes nothing. The keys
  // reach the controls only through the new round below.
  for (Keyed& command : order_) {
    if (command.name == name) command.requested = keys;
  }
  AssignShortcuts();
}

void CommandTable::AssignShortcuts() {
  // From the asked keys every time, so that a key given up returns to the next asking for it.
  QList<QKeySequence> taken;
  // Each command's first key decides for its whole list. If one row asks for F5 and a later one
  // for F5 and F6, the first gets F5 and the later gets neither. Losers are assigned an empty
  // list, which also clears a key they held from an earlier round.
  for (const Keyed& command : order_) {
    const bool free = !command.requested.isEmpty() && !command.requested.first().isEmpty() &&
                      !taken.contains(command.requested.first());
    command.assign(free ? command.requested : QList<QKeySequence>());
    if (free) taken.append(command.requested.first());
  }
}

}  // namespace karteo
