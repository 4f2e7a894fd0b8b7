// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/dlfrage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "learning/learning_shortcuts.h"
#include "learning/link_navigation.h"
#include "platform/ini_file.h"
#include "platform/qt_shortcuts.h"
#include "ui/placement_settings.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"
#include "ui/qt_window_frame.h"
#include "ui/window_placement.h"

namespace karteo {

namespace {

// The query window keeps its size and stores its corner in the card file settings: xQ, yQ.
constexpr char kPlacementLetter = 'Q';

// Builds one answer button, owned by its parent. The object name is fixed text independent of the
// caption, so the caption can change without affecting a lookup by name.
QToolButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint,
                        Command command) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(QString::fromUtf8(caption));
  button->setIcon(CommandIcon(command));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  SetHint(button, QString::fromUtf8(hint));
  // A click leaves the keyboard focus where it was, and Tab skips the button; the keyboard reaches
  // the answers through the menu and the key items.
  button->setFocusPolicy(Qt::NoFocus);
  button->setMinimumWidth(90);
  return button;
}

}  // namespace

// Offers each of the three answers by three routes: an entry in the menu bar, an entry under Keys
// that carries the shortcut, and a button. All of them end in Answer(). The answer starts as
// kShow, so a window closed without a choice counts as a wish to see the card.
TF_frage::TF_frage(QWidget* parent) : QDialog(parent, Qt::Tool), result_(QueryAnswer::kShow) {
  setObjectName("F_frage");
  setWindowTitle(QString::fromUtf8("Kartenabfrage nach Link"));
  setModal(true);

  auto* menu = new QMenuBar(this);
  menu->setObjectName("MenuFrage");
  QAction* weiss = menu->addAction(QString::fromUtf8("Weiß ich"));
  weiss->setObjectName("MMWeiss");
  QAction* lern = menu->addAction(QString::fromUtf8("Lerne ich"));
  lern->setObjectName("MMLern");
  QAction* cancel = menu->addAction(QString::fromUtf8("Zeigen"));
  cancel->setObjectName("MMCancel");
  QMenu* keys = menu->addMenu(QString::fromUtf8("Keys"));
  keys->setObjectName("MKeys");
  // Only the three entries under Keys are kept as members, because SetShortcuts() gives them new
  // keys later.
  MWeiss = keys->addAction(QString::fromUtf8("Weiss ich"));
  MWeiss->setObjectName("MWeiss");
  MLern = keys->addAction(QString::fromUtf8("Lerne ich"));
  MLern->setObjectName("MLern");
  MCancel = keys->addAction(QString::fromUtf8("Nochmal anschauen (zurück)"));
  MCancel->setObjectName("MCancel");
  // The key items must answer while the menu is closed.
  addAction(MWeiss);
  addAction(MLern);
  addAction(MCancel);
  // The built-in keys apply until SetShortcuts() is called again. Indexes 0, 1 and 2 are turning,
  // known and not known, matching the parameter order.
  SetShortcuts(kBuiltInLearningShortcuts[0], kBuiltInLearningShortcuts[1],
               kBuiltInLearningShortcuts[2]);

  QToolButton* known = MakeButton(this, "BtWeissIch", "Weiß ich", "Karte gewusst", Command::Known);
  QToolButton* notKnown = MakeButton(this, "BtLerneIch", "Lerne ich",
                                     "Karte ist noch zu lernen (nicht gewusst)", Command::NotKnown);
  QToolButton* turn =
      MakeButton(this, "BtHand", "Zeigen", "Karte umdrehen, Lösung anschauen", Command::TurnCard);

  // The menu bar entry and the key entry of one answer share a handler, so both give the same
  // result.
  for (QAction* action : {weiss, MWeiss}) {
    connect(action, &QAction::triggered, this, [this] { Answer(QueryAnswer::kKnown); });
  }
  for (QAction* action : {lern, MLern}) {
    connect(action, &QAction::triggered, this, [this] { Answer(QueryAnswer::kNotKnown); });
  }
  for (QAction* action : {cancel, MCancel}) {
    connect(action, &QAction::triggered, this, [this] { Answer(QueryAnswer::kShow); });
  }
  connect(known, &QToolButton::clicked, this, [this] { Answer(QueryAnswer::kKnown); });
  connect(notKnown, &QToolButton::clicked, this, [this] { Answer(QueryAnswer::kNotKnown); });
  connect(turn, &QToolButton::clicked, this, [this] { Answer(QueryAnswer::kShow); });

  GiveEqualWidths({known, notKnown, turn});
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(known);
  buttons->addWidget(notKnown);
  buttons->addWidget(turn);
  auto* layout = new QVBoxLayout(this);
  // A QDialog has no menu bar area of its own; the layout reserves the room above the buttons for
  // it.
  layout->setMenuBar(menu);
  layout->addLayout(buttons);
}

// Each call replaces the whole key list of an action, so the earlier keys stop working. The
// turning key goes to MCancel, whose answer is kShow.
void TF_frage::SetShortcuts(int turn, int know, int learn) {
  MCancel->setShortcuts(ShortcutToKeySequences(turn));
  MWeiss->setShortcuts(ShortcutToKeySequences(know));
  MLern->setShortcuts(ShortcutToKeySequences(learn));
}

// The return value of exec() is ignored, since it only tells accepted from rejected; the answer
// itself is in result_, set by Answer() or left at kShow by showEvent().
QueryAnswer TF_frage::Ask() {
  exec();
  return result_;
}

// The result must be stored before accept(), which ends the exec() that Ask() is waiting in. All
// three answers accept, including kShow.
void TF_frage::Answer(QueryAnswer result) {
  result_ = result;
  accept();
}

// Places the window only on the change from hidden to visible, so a repeated call does not move a
// window that the learner has dragged elsewhere.
void TF_frage::setVisible(bool visible) {
  if (visible && !isVisible()) {
    const IniFile settings(settingsPath_);
    // Sizing comes first, because the width and height passed on below must be those of the
    // finished layout.
    adjustSize();
    PlaceFrame(*this, ReadPosition(settings, kPlacementLetter, {100, 200, width(), height()}),
               KeepOnScreen);
  }
  QDialog::setVisible(visible);
}

// Clears the answer of the previous query. Without this, a window answered with kKnown once and
// then closed with Escape the next time would report kKnown again.
void TF_frage::showEvent(QShowEvent* event) {
  result_ = QueryAnswer::kShow;
  QDialog::showEvent(event);
}

// Buttons, Escape and the close box all pass through here, so the corner is stored however the
// window is closed. It is read before QDialog::done() hides the window.
void TF_frage::done(int result) {
  // Without a path nothing is written and saveSettings_ is not called, so it may be unset then.
  // With a path it must be set; SetSettingsPath() sets both together.
  if (!settingsPath_.empty()) {
    IniFile settings(settingsPath_);
    settings.HoldWrites();
    const Placement placement = StoredPlacement(*this);
    WritePosition(settings, kPlacementLetter, placement.left, placement.top);
    // The result of saving is not looked at here: the window closes and the answer stands even
    // when saving fails.
    saveSettings_(settings);
  }
  QDialog::done(result);
}

}  // namespace karteo
