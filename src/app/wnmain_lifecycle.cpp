// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start and end: the first show, the command line argument, the keys, the
// small window and the closing questions.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "app/dlok.h"
#include "app/dlyesno.h"
#include "app/fr_begin.h"
#include "app/program_lifecycle.h"
#include "app/quick_selection.h"
#include "app/wnmain.h"
#include "program/program.h"
#include "storage/card_file_open.h"
#include "ui/placement_settings.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

constexpr int kBaseDialogHeight = 175;

int StateCode(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return 1;
  if (state & Qt::WindowMaximized) return 2;
  return 0;
}

}  // namespace

void TF_wnmain::setVisible(bool visible) {
  if (visible && !shownOnce_ && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
    PlaceFrame(*this, ReadMainWindowPlacement(IniFile(program_.state.programSettingsPath), true),
               FitMainWindow);
  }
  QMainWindow::setVisible(visible);
}

void TF_wnmain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  try {
    FirstShow();
  } catch (const std::exception&) {
    program_.services.dialogs->Message(kStartFailedMessage);
  }
  // The argument is opened once the window is on screen, so that its progress and messages
  // appear over it.
  QTimer::singleShot(0, this, &TF_wnmain::FirstActivation);
}

void TF_wnmain::FirstShow() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  ShowInFileBox(std::string(kNoCardFileText));
  if (dialogs_.message != nullptr) dialogs_.message->baseHeight = kBaseDialogHeight;
  if (dialogs_.question != nullptr) dialogs_.question->baseHeight = kBaseDialogHeight;
  IniFile settings(program_.state.programSettingsPath);
  settings.HoldWrites();
  ResetHistoryIfRequested(settings, program_.state.programDirectory);
  program_.SaveSettings(settings);
  // Windows created after this one have set their ports by now.
  ApplyCommandStates(CommandsAtStart());
  DisableUnavailableCommands();
}

void TF_wnmain::FirstActivation() {
  if (!IsUsableStartArgument(startArgument_)) return;
  OpenCardFileDirectly(startArgument_);
}

void TF_wnmain::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter on a fresh start selects a card file and starts learning at once.
      if (!TbLern->isEnabled()) TbOpen->click();
      if (TbLern->isEnabled()) TbLern->click();
      return;
    default:
      QMainWindow::keyPressEvent(event);
  }
}

void TF_wnmain::MVerkleinernClick() {
  if (MVerkleinern->isChecked()) {
    showMaximized();
    MVerkleinern->setChecked(false);
    return;
  }
  showNormal();
  move(kSmallWindowPlacement.left, kSmallWindowPlacement.top);
  resize(kSmallWindowPlacement.width, kSmallWindowPlacement.height);
  MVerkleinern->setChecked(true);
}

void TF_wnmain::closeEvent(QCloseEvent* event) {
  CloseIfVisible(program_.ports.learning);
  // Closing the editor stores its card into the card table, so the question below covers
  // it and saving writes what was typed.
  CloseIfVisible(program_.ports.editor);
  const bool editorUnsaved =
      program_.ports.editor != nullptr && program_.ports.editor->HasUnsavedCard();
  if (const auto question = ClosingQuestionFor(TbSave->isEnabled(), editorUnsaved,
                                               program_.state.cardFile.cards.RecordCount())) {
    if (program_.services.dialogs->YesNo(question->text, question->extraHeight)) {
      FileSaveExecute();
      // The save failed and has said why: ending now would lose everything since the last
      // save, so the program stays open for the learner to make room and save again (or to
      // close once more and answer "Nein").
      if (program_.state.cardFile.changed) {
        event->ignore();
        return;
      }
    }
  }
  IniFile settings(program_.state.programSettingsPath);
  settings.HoldWrites();
  WriteMainWindowPlacement(settings, StoredPlacement(*this), StateCode(windowState()));
  program_.SaveSettings(settings);
  if (program_.ports.mediaPlayer != nullptr) program_.ports.mediaPlayer->CloseBoth();
  event->accept();
  emit programClosed();
}

}  // namespace karteo
