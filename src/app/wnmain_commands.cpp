// The main window's file commands: opening, saving, backup, restore, index rebuild, the new
// card file dialog, the quick selection and the start of learning.
#include <QFileDialog>
#include <QLineEdit>

#include "app/app.h"
#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlquick.h"
#include "app/program_lifecycle.h"
#include "app/wnmain.h"
#include "storage/card_file_open.h"
#include "storage/card_file_save.h"
#include "storage/index_build.h"
#include "ui/qt_busy_cursor.h"

namespace karteo {

std::optional<std::string> TF_wnmain::ChooseWithDialog(FileChoice choice) {
  QFileDialog dialog(this);
  switch (choice) {
    case FileChoice::OpenCardFile:
      dialog.setObjectName("OpenDialog");
      dialog.setWindowTitle("Kartei öffnen");
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter("Karteikasten (*.tbo)");
      dialog.setDirectory(QString::fromStdString(app_.programDirectory));
      break;
    case FileChoice::SaveBackup:
      dialog.setObjectName("SaveDialogBackup");
      dialog.setWindowTitle("Speichern unter ...");
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setNameFilters({"Lernkartei (*.tbo)", "Lernkartei Backup (*.tb~)"});
      dialog.setDefaultSuffix("tb~");
      dialog.setDirectory(QString::fromStdString(app_.cardFile.directory));
      dialog.selectFile("Backup1");
      break;
    case FileChoice::OpenRestore:
      dialog.setObjectName("OpenDialogRestore");
      dialog.setWindowTitle("Restore");
      dialog.setFileMode(QFileDialog::ExistingFile);
      dialog.setNameFilter("Backup (*.tb~)");
      dialog.setDefaultSuffix("tbo~");
      if (!app_.cardFile.directory.empty()) {
        dialog.setDirectory(QString::fromStdString(app_.cardFile.directory));
      }
      break;
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void TF_wnmain::FileOpenExecute() {
  OfferToSaveFirst(app_.cardFile, *app_.dialogs, [this] { FileSaveExecute(); });
  std::optional<std::string> path = TakeDirectOpenPath(app_.cardFile);
  if (!path) {
    path = chooseFile(FileChoice::OpenCardFile);
    if (!path) return;
    app_.lastChosenFileName = *path;
  }
  OpenOutcome outcome;
  {
    BusyCursor busy;
    outcome = OpenCardFile(app_.cardFile, *path, *app_.dialogs, *app_.random, *app_.clock);
  }
  if (!outcome.opened) return;
  ApplyCommandStates(CommandsAfterOpening());
  ReflectChangedState();
  ShowInFileBox(outcome.fileBoxText);
  UpdateDisplayDefaultHolders();
}

void TF_wnmain::OpenCardFileDirectly(const std::string& cardTablePath) {
  RequestDirectOpen(app_.cardFile, cardTablePath);
  FileOpenExecute();
}

void TF_wnmain::FileSaveExecute() {
  if (!app_.cardFile.open) return;
  repaint();
  {
    BusyCursor busy;
    SaveCardFile(app_.cardFile, *app_.dialogs);
  }
  ReflectChangedState();
  if (app_.hooks.cardFileSaved) app_.hooks.cardFileSaved();
}

void TF_wnmain::FileSaveAsExecute() {
  if (!app_.cardFile.open) return;
  if (app_.F_dlinfo1 != nullptr) app_.F_dlinfo1->exec();
  const std::optional<std::string> name = chooseFile(FileChoice::SaveBackup);
  if (!name) return;
  app_.lastChosenFileName = *name;
  repaint();
  BackupOutcome outcome;
  {
    BusyCursor busy;
    outcome = SaveCardFileBackup(app_.cardFile, *name, *app_.dialogs);
  }
  if (outcome.attempted) ShowInFileBox(outcome.fileBoxText);
}

void TF_wnmain::MRestoreClick() {
  if (app_.F_dlinfo2 != nullptr) app_.F_dlinfo2->exec();
  const std::optional<std::string> chosen = chooseFile(FileChoice::OpenRestore);
  if (!chosen) return;
  RestoreOutcome outcome;
  {
    BusyCursor busy;
    outcome = RestoreCardFile(app_.cardFile, *chosen, *app_.dialogs, *app_.random, *app_.clock);
  }
  // The question before restoring may have saved the open card file.
  ReflectChangedState();
  if (!outcome.restored) return;
  ApplyCommandStates(CommandsAfterRestore());
  ReflectChangedState();
  ShowInFileBox(outcome.fileBoxText);
}

void TF_wnmain::IndexAufbauExecute() {
  {
    BusyCursor busy;
    IndexAufbau(app_.cardFile, *app_.dialogs);
  }
  ReflectChangedState();
}

void TF_wnmain::MFileNewClick() {
  if (app_.F_dlneu != nullptr) app_.F_dlneu->exec();
}

void TF_wnmain::AfterCardFileCreated(const std::string& fileBoxText) {
  ApplyCommandStates(CommandsAfterCreating());
  ReflectChangedState();
  ShowInFileBox(fileBoxText);
}

void TF_wnmain::MHistoryClick() {
  if (app_.F_dlquick != nullptr) app_.F_dlquick->exec();
}

void TF_wnmain::LernAuswahlExecute() {
  if (!EnoughCardsToLearn(app_.cardFile.cards.RecordCount())) {
    app_.dialogs->Message(kTooFewCardsMessage);
    return;
  }
  app_.hooks.learning.Show();
}

void TF_wnmain::QuickSelectionFromStartFrame() {
  app_.hooks.editor.CloseIfVisible();
  app_.hooks.overviewTable.CloseIfVisible();
  MHistoryClick();
  if (app_.cardFile.open) LernAuswahlExecute();
}

void TF_wnmain::OpenExample(const ExampleCardFile& example) {
  app_.hooks.editor.CloseIfVisible();
  app_.hooks.overviewTable.CloseIfVisible();
  const std::string cardTable = ExampleCardTablePath(app_.programDirectory, example);
  if (app_.cardFile.open && app_.cardFile.cardTablePath == cardTable) {
    if (!app_.hooks.learning.Visible()) LernAuswahlExecute();
    return;
  }
  OfferToSaveFirst(app_.cardFile, *app_.dialogs, [this] { FileSaveExecute(); });
  DropUnsavedChanges();
  OpenCardFileDirectly(cardTable);
  if (app_.cardFile.open) LernAuswahlExecute();
}

void TF_wnmain::DropUnsavedChanges() {
  app_.cardFile.changed = false;
  SetCommandEnabled("TbSave", false);
}

void TF_wnmain::MarkChanged(bool alsoMenu) {
  app_.cardFile.changed = true;
  SetCommandEnabled("TbSave", true);
  if (alsoMenu) SetCommandEnabled("MFileSave", true);
}

void TF_wnmain::ReflectChangedState() {
  if (app_.cardFile.changed) {
    SetCommandEnabled("TbSave", true);
  } else {
    ApplyCommandStates(CommandsAfterSaving());
  }
}

void TF_wnmain::MHilfeClick() { app_.ShowHelp(0); }

void TF_wnmain::MAboutClick() {
  if (app_.F_dlabout != nullptr) app_.F_dlabout->exec();
}

}  // namespace karteo
