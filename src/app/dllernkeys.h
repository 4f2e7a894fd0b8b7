#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "platform/qt_shortcuts.h"

class QKeySequenceEdit;
class QPushButton;

namespace karteo {

// "Shortcuts definieren": lets the learner choose the keys of the five learning actions and
// keeps them in karteo.ini (LShortCuts). Every way of closing it writes the keys in effect.
class TF_dllernkeys : public QDialog {
  Q_OBJECT

 public:
  TF_dllernkeys(LearningShortcutHost& learningWindow, std::string programSettingsPath,
                QWidget* parent = nullptr);

  // The edit of one action (HotKeyDrehen, HotKeyWeiss, HotKeyLerne, HotKeyBack, HotKeyHome).
  QKeySequenceEdit* Edit(LearningAction action) const;

  // OK: the learning actions take the edited keys; an emptied edit takes the built-in key.
  void BitBtnOKClick();
  // "Einstellungen rückgängig": every action and edit back to its built-in key.
  void BitBtnDefaultClick();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowCode(LearningAction action, int code);

  LearningShortcutHost& learningWindow_;
  std::string programSettingsPath_;
  std::array<QKeySequenceEdit*, kLearningActionCount> edits_{};
};

}  // namespace karteo
