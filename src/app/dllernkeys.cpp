/*
 * Edits the keys of the learning actions, with the learning window as the holder of the keys in
 * effect. Showing the dialog passes the stored keys to that window and into the edits; OK and the
 * button for the built-in keys pass new ones to it. On closing, done() reads the keys back from
 * the learning window, not from the edits, and writes them to the settings file. The edits, the
 * edit table and the built-in keys share one index per action.
 */
#include "app/dllernkeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ini_file.h"

namespace karteo {

namespace {

struct EditSpec {
  const char* objectName;
  const char* label;
};

// The order has to follow the numeric values of LearningAction, since ActionAt() and Edit() cast
// between value and index. A swapped entry would put a caption beside another action's key.
constexpr EditSpec kEdits[kLearningActionCount] = {
    {"HotKeyDrehen", "Karte drehen"}, {"HotKeyWeiss", "Weiß ich"},
    {"HotKeyLerne", "Lerne ich"},     {"HotKeyBack", "Zurück"},
    {"HotKeyHome", "Zur Startseite"},
};

// Valid for 0 to kLearningActionCount - 1, the range the loops below run through.
LearningAction ActionAt(int index) { return static_cast<LearningAction>(index); }

}  // namespace

TF_dllernkeys::TF_dllernkeys(LearningShortcutHost& learningWindow, std::string programSettingsPath,
                             QWidget* parent)
    : QDialog(parent),
      learningWindow_(learningWindow),
      programSettingsPath_(std::move(programSettingsPath)) {
  setObjectName("F_dllernkeys");
  setWindowTitle(QString::fromUtf8("Shortcuts definieren"));
  setModal(true);

  auto* grid = new QGridLayout;
  for (int i = 0; i < kLearningActionCount; ++i) {
    auto* label = new QLabel(QString::fromUtf8(kEdits[i].label), this);
    auto* edit = new QKeySequenceEdit(this);
    edit->setObjectName(kEdits[i].objectName);
    label->setBuddy(edit);
    // A hot key is one key combination; the edit would otherwise collect up to four.
    connect(edit, &QKeySequenceEdit::keySequenceChanged, edit,
            [edit](const QKeySequence& sequence) {
              // Shortening the sequence emits the signal a second time, now with a count of 1, so
              // the recursion ends there. Ctrl+K followed by B is cut back to Ctrl+K.
              if (sequence.count() > 1) edit->setKeySequence(QKeySequence(sequence[0]));
            });
    grid->addWidget(label, i, 0);
    grid->addWidget(edit, i, 1);
    edits_[i] = edit;
  }

  auto* ok = new QPushButton(QString::fromUtf8("OK"), this);
  ok->setObjectName("BitBtnOK");
  // With auto-default off on both buttons the dialog has no default button that Enter could press
  // from within an edit.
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

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaults);
  buttons->addStretch();
  buttons->addWidget(ok);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
}

QKeySequenceEdit* TF_dllernkeys::Edit(LearningAction action) const {
  return edits_[static_cast<int>(action)];
}

void TF_dllernkeys::ShowCode(LearningAction action, int code) {
  Edit(action)->setKeySequence(ShortcutToKeySequence(code));
}

// Runs at each showing, so the edits start again from the stored keys and drop what was typed but
// not confirmed before.
void TF_dllernkeys::showEvent(QShowEvent* event) {
  const LearningShortcuts stored = ReadStoredLearningShortcuts(IniFile(programSettingsPath_));
  for (int i = 0; i < kLearningActionCount; ++i) {
    const LearningAction action = ActionAt(i);
    // A stored code below 1 counts as not set; the action then keeps the key it has in the
    // learning window.
    const int code = stored[i] >= 1 ? stored[i] : learningWindow_.CurrentShortcut(action);
    // Setting every action, also to its current key, hands turning, knowing and learning on
    // to the query window.
    learningWindow_.SetShortcut(action, code);
    ShowCode(action, code);
  }
  QDialog::showEvent(event);
}

void TF_dllernkeys::BitBtnOKClick() {
  for (int i = 0; i < kLearningActionCount; ++i) {
    int code = KeySequenceToShortcut(edits_[i]->keySequence());
    if (code == 0) code = kBuiltInLearningShortcuts[i];
    learningWindow_.SetShortcut(ActionAt(i), code);
  }
  // Comes after the loop, because accept() leads to done(), which stores the keys that the
  // learning window holds by then.
  accept();
}

// Takes effect at once, without OK: the learning window has the built-in keys as soon as this
// returns, and closing the dialog in any way stores them.
void TF_dllernkeys::BitBtnDefaultClick() {
  for (int i = 0; i < kLearningActionCount; ++i) {
    learningWindow_.SetShortcut(ActionAt(i), kBuiltInLearningShortcuts[i]);
    ShowCode(ActionAt(i), kBuiltInLearningShortcuts[i]);
  }
}

// OK, Escape and the window's close button all end here. Keys typed without a following OK never
// reached the learning window and are therefore not written. Writing comes before QDialog::done(),
// so the file is up to date when the dialog reports that it has finished.
void TF_dllernkeys::done(int result) {
  LearningShortcuts current{};
  for (int i = 0; i < kLearningActionCount; ++i) {
    current[i] = learningWindow_.CurrentShortcut(ActionAt(i));
  }
  IniFile settings(programSettingsPath_);
  WriteLearningShortcuts(settings, current);
  QDialog::done(result);
}

}  // namespace karteo
