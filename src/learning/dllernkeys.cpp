// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/dllernkeys.h"

#include <QFormLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <string>

#include "platform/ini_file.h"
#include "platform/qt_shortcuts.h"
#include "platform/settings_report.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Object name and caption of one key edit. The caption labels the edit and also names the action
// in the message that refuses a key.
struct EditSpec {
  const char* objectName;
  const char* label;
};

// The order must follow the values of LearningAction, because ActionAt() turns an index into an
// action by a cast. The same index is used for edits_, shown_, lastKeys_ and the built-in keys.
constexpr EditSpec kEdits[kLearningActionCount] = {
    {"HotKeyDrehen", "Karte drehen"}, {"HotKeyWeiss", "Weiß ich"},
    {"HotKeyLerne", "Lerne ich"},     {"HotKeyBack", "Zurück"},
    {"HotKeyHome", "Zur Startseite"},
};

// Valid for 0 to kLearningActionCount - 1; the cast checks nothing.
LearningAction ActionAt(int index) { return static_cast<LearningAction>(index); }

}  // namespace

// Builds the edits empty; showEvent() fills them. The learning window and the dialogs are held by
// reference, so they must outlive this dialog.
TF_dllernkeys::TF_dllernkeys(LearningShortcutHost& learningWindow, std::string programSettingsPath,
                             Dialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      learningWindow_(learningWindow),
      programSettingsPath_(std::move(programSettingsPath)),
      dialogs_(dialogs) {
  setObjectName("F_dllernkeys");
  setWindowTitle(QString::fromUtf8("Shortcuts definieren"));
  setModal(true);

  QFormLayout* form = MakeForm(*this);
  for (int i = 0; i < kLearningActionCount; ++i) {
    auto* label = new QLabel(QString::fromUtf8(kEdits[i].label), this);
    auto* edit = new QKeySequenceEdit(this);
    edit->setObjectName(kEdits[i].objectName);
    label->setBuddy(edit);
    // The index is captured by value, so each edit keeps reporting its own action after the loop
    // has moved on.
    connect(edit, &QKeySequenceEdit::keySequenceChanged, this,
            [this, i](const QKeySequence& sequence) { KeyEntered(ActionAt(i), sequence); });
    form->addRow(label, edit);
    edits_[i] = edit;
  }

  auto* ok = new QPushButton(QString::fromUtf8("OK"), this);
  ok->setObjectName("BitBtnOK");
  // An auto-default button would be pressed by Enter from elsewhere in the dialog.
  ok->setAutoDefault(false);
  auto* defaults = new QPushButton(QString::fromUtf8("Einstellungen rückgängig"), this);
  defaults->setObjectName("BitBtnDefault");
  defaults->setAutoDefault(false);
  // The style's own margin leaves the long caption touching the button's edges.
  constexpr int kCaptionPadding = 12;
  defaults->setMinimumWidth(defaults->fontMetrics().horizontalAdvance(defaults->text()) +
                            2 * kCaptionPadding);
  connect(ok, &QPushButton::clicked, this, &TF_dllernkeys::BitBtnOKClick);
  connect(defaults, &QPushButton::clicked, this, &TF_dllernkeys::BitBtnDefaultClick);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MakeButtonBox(
      this, {{defaults, QDialogButtonBox::ResetRole}, {ok, QDialogButtonBox::AcceptRole}}));
  KeepWhollyOnScreen(*this);
}

QKeySequenceEdit* TF_dllernkeys::Edit(LearningAction action) const {
  return edits_[static_cast<int>(action)];
}

// The blocker lasts to the end of the method, so setting the sequence does not come back through
// KeyEntered() as if it had been typed. Code 0 empties the edit but leaves lastKeys_ alone, which
// keeps the key that a refused entry falls back on.
void TF_dllernkeys::ShowCode(LearningAction action, int code) {
  const QSignalBlocker programmatic(Edit(action));
  Edit(action)->setKeySequence(ShortcutToKeySequence(code));
  shown_[static_cast<int>(action)] = code;
  if (code != 0) lastKeys_[static_cast<int>(action)] = code;
}

void TF_dllernkeys::KeyEntered(LearningAction action, const QKeySequence& sequence) {
  // A hot key is one key combination; the edit would otherwise collect up to four.
  if (sequence.count() > 1) {
    // Setting the shortened sequence emits the change signal again, and that nested call checks
    // and takes the single key. This call must therefore stop here.
    Edit(action)->setKeySequence(QKeySequence(sequence[0]));
    return;
  }
  const int i = static_cast<int>(action);
  const int code = KeySequenceToShortcut(sequence);
  // shown_ still holds the state before this entry. Say turning has key A and knowing has B:
  // typing A into the knowing edit first empties it, so shown_ becomes 0 while lastKeys_ stays B.
  // Then A arrives, is found with turning, and the edit returns to B.
  if (const auto holder = ActionWithShortcut(shown_, code, action)) {
    // Back to the key the edit had before typing began emptied it, unless that one has
    // been given to another action meanwhile.
    const bool lastKeyTaken = ActionWithShortcut(shown_, lastKeys_[i], action).has_value();
    // With 0 the edit stays empty, and BitBtnOKClick() later tries the built-in key for it.
    ShowCode(action, lastKeyTaken ? 0 : lastKeys_[i]);
    RefuseKeyOf(*holder);
    return;
  }
  shown_[i] = code;
  if (code != 0) lastKeys_[i] = code;
}

void TF_dllernkeys::RefuseKeyOf(LearningAction holder) {
  dialogs_.Message(std::string("\nDiese Taste ist schon für „") +
                   kEdits[static_cast<int>(holder)].label + "“ vergeben.");
}

// Loads the keys on each showing, so typing that was abandoned last time is gone. The keys are
// handed to the learning window before the dialog appears, not only on OK.
void TF_dllernkeys::showEvent(QShowEvent* event) {
  const LearningShortcuts codes =
      EffectiveLearningShortcuts(ReadStoredLearningShortcuts(IniFile(programSettingsPath_)),
                                 CurrentLearningShortcuts(learningWindow_));
  for (int i = 0; i < kLearningActionCount; ++i) {
    // Setting every action, also to its current key, hands turning, knowing and learning on
    // to the query window.
    learningWindow_.SetShortcut(ActionAt(i), codes[i]);
    ShowCode(ActionAt(i), codes[i]);
  }
  QDialog::showEvent(event);
}

// Works on a copy, so that shown_ still tells which edits are empty. Filling, checking and
// applying are separate passes: the learning window gets no key until every one has passed.
void TF_dllernkeys::BitBtnOKClick() {
  LearningShortcuts codes = shown_;
  for (int i = 0; i < kLearningActionCount; ++i) {
    if (codes[i] == 0) codes[i] = kBuiltInLearningShortcuts[i];
  }
  // Entered keys are never shared; a built-in key that stands in for an empty edit may be.
  for (int i = 0; i < kLearningActionCount; ++i) {
    // Example: the turning edit is empty and its built-in key was entered for going back. The copy
    // then holds that key twice, the turning edit gets the focus, the message names going back,
    // and the dialog stays open.
    const auto holder = ActionWithShortcut(codes, codes[i], ActionAt(i));
    if (shown_[i] == 0 && holder) {
      edits_[i]->setFocus();
      RefuseKeyOf(*holder);
      return;
    }
  }
  // The keys must reach the learning window before accept(), because done() writes what that
  // window holds.
  for (int i = 0; i < kLearningActionCount; ++i) learningWindow_.SetShortcut(ActionAt(i), codes[i]);
  accept();
}

// Takes effect in the learning window at once, without OK, so closing with Escape afterwards keeps
// the built-in keys. ShowCode() bypasses the check for taken keys, which would otherwise refuse a
// key still shown by an edit further down the loop.
void TF_dllernkeys::BitBtnDefaultClick() {
  for (int i = 0; i < kLearningActionCount; ++i) {
    learningWindow_.SetShortcut(ActionAt(i), kBuiltInLearningShortcuts[i]);
    ShowCode(ActionAt(i), kBuiltInLearningShortcuts[i]);
  }
}

// Writes the keys held by the learning window, not those in the edits. Keys typed but not
// confirmed with OK are thus dropped on Escape, and the previous ones are written again.
void TF_dllernkeys::done(int result) {
  IniFile settings(programSettingsPath_);
  settings.HoldWrites();
  WriteLearningShortcuts(settings, CurrentLearningShortcuts(learningWindow_));
  SaveSettings(settings, dialogs_);
  QDialog::done(result);
}

}  // namespace karteo
