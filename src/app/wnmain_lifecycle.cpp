// The main window's start and end: the first show, the command line argument, the keys, the
// small window and the closing questions.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "app/app.h"
#include "app/dlok.h"
#include "app/dlyesno.h"
#include "app/fr_begin.h"
#include "app/program_lifecycle.h"
#include "app/quick_selection.h"
#include "app/wnmain.h"
#include "app/wnplay.h"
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
    PlaceFrame(*this, ReadMainWindowPlacement(IniFile(app_.programSettingsPath), true),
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
    app_.dialogs->Message(kStartFailedMessage);
  }
  // The argument is opened once the window is on screen, so that its progress and messages
  // appear over it.
  QTimer::singleShot(0, this, &TF_wnmain::FirstActivation);
}

void TF_wnmain::FirstShow() {
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  ShowInFileBox(std::string(kNoCardFileText));
  if (app_.F_dlok != nullptr) app_.F_dlok->baseHeight = kBaseDialogHeight;
  if (app_.F_dlyesno != nullptr) app_.F_dlyesno->baseHeight = kBaseDialogHeight;
  IniFile settings(app_.programSettingsPath);
  ResetHistoryIfRequested(settings, app_.programDirectory);
  // Windows created after this one have registered their hooks by now.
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
  app_.hooks.learning.CloseIfVisible();
  const bool editorUnsaved = app_.hooks.editorHasUnsavedCard && app_.hooks.editorHasUnsavedCard();
  if (const auto question = ClosingQuestionFor(TbSave->isEnabled(), editorUnsaved,
                                               app_.cardFile.cards.RecordCount())) {
    if (app_.dialogs->YesNo(question->text, question->extraHeight)) {
      FileSaveExecute();
      // The save failed and has said why: ending now would lose everything since the last
      // save, so the program stays open for the learner to make room and save again (or to
      // close once more and answer "Nein").
      if (app_.cardFile.changed) {
        event->ignore();
        return;
      }
    }
  }
  IniFile settings(app_.programSettingsPath);
  WriteMainWindowPlacement(settings, StoredPlacement(*this), StateCode(windowState()));
  if (app_.F_wnplay != nullptr) app_.F_wnplay->CloseBoth();
  event->accept();
  emit programClosed();
}

}  // namespace karteo
