// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands: opening, saving, backup, restore, index rebuild, the new
// card file dialog, the quick selection and the start of learning.
#include <QFileDialog>
#include <QLineEdit>

#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlquick.h"
#include "app/program_lifecycle.h"
#include "app/wnmain.h"
#include "program/command_names.h"
#include "program/program.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "ui/qt_busy_cursor.h"

namespace karteo {

// Carries out the file commands on the one card file in program_.state: choose a path, do the
// storage work under a busy cursor, then bring commands and file box in line with the outcome.
// Direct openings take the same route as the menu, since OpenCardFileDirectly leaves a path for
// FileOpenExecute to pick up. The changed flag decides the save commands through
// ReflectChangedState. The modal windows in dialogs_ may still be null, so they are checked before
// use.
std::optional<std::string> TF_wnmain::ChooseWithDialog(FileChoice choice) {
  QFileDialog dialog(this);
  switch (choice) {
    case FileChoice::OpenCardFile:
      dialog.setObjectName("OpenDialog");
      dialog.setWindowTitle("Kartei öffnen");
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter("Karteikasten (*.tbo)");
      dialog.setDirectory(QString::fromStdString(program_.state.programDirectory));
      break;
    case FileChoice::SaveBackup:
      dialog.setObjectName("SaveDialogBackup");
      dialog.setWindowTitle("Speichern unter ...");
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setNameFilters({"Lernkartei (*.tbo)", "Lernkartei Backup (*.tb~)"});
      // Qt appends this to a name entered without a suffix, so the proposed Backup1 becomes
      // Backup1.tb~.
      dialog.setDefaultSuffix("tb~");
      dialog.setDirectory(QString::fromStdString(program_.state.cardFile.directory));
      dialog.selectFile("Backup1");
      break;
    case FileChoice::OpenRestore:
      dialog.setObjectName("OpenDialogRestore");
      dialog.setWindowTitle("Restore");
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter("Backup (*.tb~)");
      dialog.setDefaultSuffix("tbo~");
      // Without a card file directory the dialog keeps its default starting place.
      if (!program_.state.cardFile.directory.empty()) {
        dialog.setDirectory(QString::fromStdString(program_.state.cardFile.directory));
      }
      break;
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void TF_wnmain::FileOpenExecute() {
  // Saving goes through FileSaveExecute so that the save commands and the cardFileSaved listeners
  // follow too.
  OfferToSaveFirst(program_.state.cardFile, *program_.services.dialogs,
                   [this] { FileSaveExecute(); });
  std::optional<std::string> path = TakeDirectOpenPath(program_.state.cardFile);
  // A path left by OpenCardFileDirectly skips the dialog and leaves lastChosenFileName unchanged.
  if (!path) {
    path = chooseFile(FileChoice::OpenCardFile);
    if (!path) return;
    program_.state.lastChosenFileName = *path;
  }
  OpenOutcome outcome;
  {
    BusyCursor busy;
    outcome = OpenCardFile(program_.state.cardFile, *path, *program_.services.dialogs,
                           *program_.services.random, *program_.services.clock);
  }
  // After a failed opening the command states, the file box and the holders stay as they were.
  if (!outcome.opened) return;
  ApplyCommandStates(CommandsAfterOpening());
  // This runs after the general states, so the changed flag has the last word on the save
  // commands.
  ReflectChangedState();
  ShowInFileBox(outcome.fileBoxText);
  UpdateDisplayDefaultHolders();
}

void TF_wnmain::OpenCardFileDirectly(const std::string& cardTablePath) {
  // The request has to be stored before the call, because FileOpenExecute takes no argument.
  RequestDirectOpen(program_.state.cardFile, cardTablePath);
  FileOpenExecute();
}

void TF_wnmain::FileSaveExecute() {
  if (!program_.state.cardFile.open) return;
  // repaint draws at once; an ordinary update would wait until the save returns to the event loop.
  repaint();
  {
    BusyCursor busy;
    SaveCardFile(program_.state.cardFile, *program_.services.dialogs);
  }
  // closeEvent reads the changed flag after this method: if it is still set, the save failed and
  // the window stays open.
  ReflectChangedState();
  program_.cardFileSaved.Notify();
}

void TF_wnmain::FileSaveAsExecute() {
  if (!program_.state.cardFile.open) return;
  if (dialogs_.backupNote != nullptr) dialogs_.backupNote->exec();
  const std::optional<std::string> name = chooseFile(FileChoice::SaveBackup);
  if (!name) return;
  program_.state.lastChosenFileName = *name;
  repaint();
  BackupOutcome outcome;
  {
    BusyCursor busy;
    outcome = SaveCardFileBackup(program_.state.cardFile, *name, *program_.services.dialogs);
  }
  // A backup touches only the file box; the save commands keep their state.
  if (outcome.attempted) ShowInFileBox(outcome.fileBoxText);
}

void TF_wnmain::MRestoreClick() {
  if (dialogs_.restoreNote != nullptr) dialogs_.restoreNote->exec();
  const std::optional<std::string> chosen = chooseFile(FileChoice::OpenRestore);
  if (!chosen) return;
  RestoreOutcome outcome;
  {
    BusyCursor busy;
    outcome = RestoreCardFile(program_.state.cardFile, *chosen, *program_.services.dialogs,
                              *program_.services.random, *program_.services.clock);
  }
  // The question before restoring may have saved the open card file.
  ReflectChangedState();
  // Without a restored file only the save commands have been refreshed.
  if (!outcome.restored) return;
  ApplyCommandStates(CommandsAfterRestore());
  ReflectChangedState();
  ShowInFileBox(outcome.fileBoxText);
}

void TF_wnmain::IndexAufbauExecute() {
  {
    BusyCursor busy;
    RebuildIndexes(program_.state.cardFile, *program_.services.dialogs);
  }
  ReflectChangedState();
}

void TF_wnmain::MFileNewClick() {
  if (dialogs_.newCardFile != nullptr) dialogs_.newCardFile->exec();
}

void TF_wnmain::AfterCardFileCreated(const std::string& fileBoxText) {
  ApplyCommandStates(CommandsAfterCreating());
  ReflectChangedState();
  ShowInFileBox(fileBoxText);
}

void TF_wnmain::MHistoryClick() {
  if (dialogs_.quickSelection != nullptr) dialogs_.quickSelection->exec();
}

void TF_wnmain::LernAuswahlExecute() {
  if (!EnoughCardsToLearn(program_.state.cardFile.cards.RecordCount())) {
    program_.services.dialogs->Message(kTooFewCardsMessage);
    return;
  }
  ShowWindow(program_.ports.learning);
}

void TF_wnmain::QuickSelectionFromStartFrame() {
  // Both windows close before another card file can replace the one they show.
  CloseIfVisible(program_.ports.editor);
  CloseIfVisible(program_.ports.overviewTable);
  MHistoryClick();
  // exec has returned by now, so this sees the result of the selection. If a card file was already
  // open and the selection was cancelled, learning starts with that one.
  if (program_.state.cardFile.open) LernAuswahlExecute();
}

void TF_wnmain::OpenExample(const ExampleCardFile& example) {
  CloseIfVisible(program_.ports.editor);
  CloseIfVisible(program_.ports.overviewTable);
  const std::string cardTable = ExampleCardTablePath(program_.state.programDirectory, example);
  // The paths are compared as plain text, so the same file under another spelling counts as a
  // different one.
  if (program_.state.cardFile.open && program_.state.cardFile.cardTablePath == cardTable) {
    if (!IsVisible(program_.ports.learning)) LernAuswahlExecute();
    return;
  }
  OfferToSaveFirst(program_.state.cardFile, *program_.services.dialogs,
                   [this] { FileSaveExecute(); });
  // The learner has answered the offer above. Clearing the flag keeps FileOpenExecute, which makes
  // the same offer, from seeing those changes again.
  DropUnsavedChanges();
  OpenCardFileDirectly(cardTable);
  if (program_.state.cardFile.open) LernAuswahlExecute();
}

void TF_wnmain::DropUnsavedChanges() {
  // Only the flag is cleared; the records in memory stay as they are.
  program_.state.cardFile.changed = false;
  ReflectChangedState();
}

void TF_wnmain::MarkChanged() {
  program_.state.cardFile.changed = true;
  ReflectChangedState();
}

// Call this after each change of the flag: closeEvent takes the enabled state of TbSave as the
// sign of unsaved changes.
void TF_wnmain::ReflectChangedState() {
  ApplyCommandStates(SaveCommandsFor(program_.state.cardFile.changed));
}

void TF_wnmain::MHilfeClick() { program_.ShowHelp(0); }

void TF_wnmain::MAboutClick() {
  if (dialogs_.about != nullptr) dialogs_.about->exec();
}

}  // namespace karteo
