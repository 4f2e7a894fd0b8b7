// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "learning/learning_shortcuts.h"
#include "platform/dialogs.h"

class QKeySequenceEdit;
class QPushButton;

namespace karteo {

// "Shortcuts definieren": lets the learner choose the keys of the five learning actions and
// keeps them in karteo.ini (LShortCuts). Every way of closing it writes the keys in effect.
// A key that another action already has is refused: two actions on one key would both be
// dead.
class TF_dllernkeys : public QDialog {
  Q_OBJECT

 public:
  TF_dllernkeys(LearningShortcutHost& learningWindow, std::string programSettingsPath,
                Dialogs& dialogs, QWidget* parent = nullptr);

  // The edit of one action (HotKeyDrehen, HotKeyWeiss, HotKeyLerne, HotKeyBack, HotKeyHome).
  QKeySequenceEdit* Edit(LearningAction action) const;

  // OK: the learning actions take the edited keys; an emptied edit takes the built-in key,
  // unless another action has that key (then the dialog stays open).
  void BitBtnOKClick();
  // "Einstellungen rückgängig": every action and edit back to its built-in key.
  void BitBtnDefaultClick();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the code without taking it as the learner's entry.
  void ShowCode(LearningAction action, int code);
  // The learner entered a key: taken unless another action has it.
  void KeyEntered(LearningAction action, const QKeySequence& sequence);
  // "Diese Taste ist schon für „…“ vergeben." naming the holder by its caption.
  void RefuseKeyOf(LearningAction holder);

  LearningShortcutHost& learningWindow_;
  std::string programSettingsPath_;
  Dialogs& dialogs_;
  std::array<QKeySequenceEdit*, kLearningActionCount> edits_{};
  LearningShortcuts shown_{};  // the code each edit shows; 0 when it is empty
  // The last key each edit showed: typing empties an edit before the new key arrives.
  LearningShortcuts lastKeys_{};
};

}  // namespace karteo
