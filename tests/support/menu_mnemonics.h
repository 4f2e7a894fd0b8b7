// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Checks a window's keyboard hints in its menus: every item of the menu bar and of every
// menu has one mnemonic letter, unique within its menu, and reads as its caption without the
// marker. Header only: the window tests alone include it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace karteo::testing {

// The letter after the single "&" of a caption, lower case; none when there is no marker or
// more than one.
inline QString MnemonicLetter(const QString& caption) {
  const qsizetype marker = caption.indexOf('&');
  if (marker < 0 || marker + 1 >= caption.size() || caption.indexOf('&', marker + 1) >= 0) {
    return QString();
  }
  return caption.mid(marker + 1, 1).toLower();
}

// The items of the bar or a menu in order, without separators.
inline void ExpectMnemonicsUnique(const QString& menuName, const QList<QAction*>& items) {
  std::map<QString, QString> holders;
  for (const QAction* item : items) {
    if (item->isSeparator()) continue;
    const QString letter = MnemonicLetter(item->text());
    EXPECT_FALSE(letter.isEmpty()) << item->objectName().toStdString() << " has no mnemonic";
    if (letter.isEmpty()) continue;
    const auto [holder, added] = holders.emplace(letter, item->objectName());
    EXPECT_TRUE(added) << menuName.toStdString() << ": " << item->objectName().toStdString()
                       << " and " << holder->second.toStdString() << " share \""
                       << letter.toStdString() << "\"";
  }
}

// Every menu of the bar, and the bar itself.
inline void ExpectMnemonicsUniqueInEveryMenu(const QMenuBar& bar) {
  ExpectMnemonicsUnique(bar.objectName(), bar.actions());
  std::vector<const QMenu*> menus;
  for (const QAction* item : bar.actions()) {
    if (item->menu() != nullptr) menus.push_back(item->menu());
  }
  for (std::size_t i = 0; i < menus.size(); ++i) {
    ExpectMnemonicsUnique(menus[i]->objectName(), menus[i]->actions());
    for (const QAction* item : menus[i]->actions()) {
      if (item->menu() != nullptr) menus.push_back(item->menu());
    }
  }
}

// The captions the items of the bar's menus show, the mnemonic markers taken out.
inline void ExpectVisibleCaptions(
    const QMenuBar& bar, const std::vector<std::pair<const char*, const char*>>& captions) {
  for (const auto& [name, caption] : captions) {
    const auto* item = bar.findChild<QAction*>(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(QString(item->text()).remove('&'), QString::fromUtf8(caption)) << name;
  }
}

}  // namespace karteo::testing
