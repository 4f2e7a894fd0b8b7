// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace karteo {

// Keeps from every text field and text edit of the program what must never reach them:
// - a paste while the clipboard (Ctrl+V, Shift+Insert) or the primary selection (middle click)
//   holds nothing: the text edits of Qt 6.4 crash on it, and with nothing to paste there is
//   nothing to do;
// - a letter typed with Alt (without Ctrl, so AltGr characters still type): Alt with a letter
//   is always a command key, and one whose command is disabled would otherwise write its letter
//   into the text.
// One guard for the whole application, so that no window can miss it.
class TextEntryGuard final : public QObject {
 public:
  // Installs itself on the application; removed again when destroyed.
  TextEntryGuard();
  ~TextEntryGuard() override;
  TextEntryGuard(const TextEntryGuard&) = delete;
  TextEntryGuard& operator=(const TextEntryGuard&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace karteo
