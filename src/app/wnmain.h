// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/command_states.h"
#include "app/example_card_files.h"
#include "program/ports.h"
#include "ui/qt_command_table.h"
#include "ui/qt_eliding_field.h"

class QAction;
class QMenu;
class QTextEdit;
class QToolButton;
class QWidget;

namespace karteo {

struct Program;
class TFrameBegin;
class TF_dlabout;
class TF_dlinfo1;
class TF_dlinfo2;
class TF_dlneu;
class TF_dlok;
class TF_dlquick;
class TF_dlyesno;
class TF_wnjoke;

// The file dialogs of the main window; each returns the chosen host path or nothing on cancel.
enum class FileChoice {
  OpenCardFile,  // "Karteikasten|*.tbo" in the program directory
  SaveBackup,    // `SaveDialogBackup`: a manual backup in the card file directory
  OpenRestore,   // `OpenDialogRestore`: a backup "*.tb~" to restore
};

// The windows that belong to the main window: it opens them from its menu and start frame.
// Null until the program's windows hand them over.
struct MainWindowDialogs {
  TF_dlok* message = nullptr;
  TF_dlyesno* question = nullptr;
  TF_dlabout* about = nullptr;
  TF_dlneu* newCardFile = nullptr;
  TF_dlquick* quickSelection = nullptr;
  TF_dlinfo1* backupNote = nullptr;
  TF_dlinfo2* restoreNote = nullptr;
  TF_wnjoke* slogan = nullptr;
};

// The main window: the menu and toolbar through which every other window is reached, the file
// box, the start frame, the owner of the open card file, and the program's start and end.
class TF_wnmain : public QMainWindow, public MainWindowPort {
  Q_OBJECT

 public:
  explicit TF_wnmain(Program& program, QWidget* parent = nullptr);

  void SetDialogs(const MainWindowDialogs& dialogs) { dialogs_ = dialogs; }
  const MainWindowDialogs& Dialogs() const { return dialogs_; }

  // --- MainWindowPort.
  void SetStartButtonsVisible(bool visible) override;
  void LayOutStartFrame() override;
  void SaveOpenCardFile() override { FileSaveExecute(); }

  // --- Commands of the menu and the toolbar.
  // Opens a card file: offers to save the open one, then takes the path asked for directly or
  // from the open dialog.
  void FileOpenExecute();
  // Saves the open card file.
  void FileSaveExecute();
  // Writes a manual backup of the card table under a chosen name.
  void FileSaveAsExecute();
  // Restores a card file from a backup.
  void MRestoreClick();
  // Rebuilds both index tables.
  void IndexAufbauExecute();
  // The new card file dialog.
  void MFileNewClick();
  // The quick selection window, modal.
  void MHistoryClick();
  // Starts learning when the card file holds at least 10 cards.
  void LernAuswahlExecute();
  // Toggles the small window.
  void MVerkleinernClick();
  // The contents of the help.
  void MHilfeClick();
  // The about window.
  void MAboutClick();

  // --- Services for the other windows.
  // Opens the card table without the open dialog (history, start frame, command line).
  void OpenCardFileDirectly(const std::string& cardTablePath);
  // Opens an example card file from the start frame, or only starts learning when it is the
  // open card file already.
  void OpenExample(const ExampleCardFile& example);
  // The start frame's quick selection: the quick selection window, then learning when a
  // card file is open.
  void QuickSelectionFromStartFrame();
  // Forgets unsaved changes that the learner chose not to save (disables `TbSave` and
  // `MFileSave`).
  void DropUnsavedChanges();
  // Moves to the changed state: enables `TbSave` and `MFileSave`.
  void MarkChanged() override;
  // The state after a new card file was created: the commands of an open card file, the file
  // box and the display holders.
  void AfterCardFileCreated(const std::string& fileBoxText);
  // Applies the enabled states of a transition; commands whose window does not exist yet
  // stay disabled.
  void ApplyCommandStates(std::span<const CommandState> states);
  // Enables or disables one command by its objectName (menu item, submenu or toolbar button);
  // the items of a disabled submenu are disabled with it and take their own state back with it.
  void SetCommandEnabled(std::string_view name, bool enabled) override;
  // Disables every command whose window does not exist, whatever state it is in.
  void DisableUnavailableCommands();
  // Whether a command was enabled itself (whatever the menu around it); false for an unknown
  // name.
  bool CommandEnabled(std::string_view name) const;
  // Puts the card file's fonts and page colours into the four hidden holders.
  void UpdateDisplayDefaultHolders();
  // The command line argument to open on first activation.
  void SetStartArgument(std::string argument) { startArgument_ = std::move(argument); }

  // Chooses a file for one of the file dialogs; replaceable so that tests script the choice.
  std::function<std::optional<std::string>(FileChoice)> chooseFile;

  // --- Controls, named as the other windows find them.
  QAction* MFileNew;
  QAction* MFileOpen;
  QAction* MHistory;
  QAction* MFileSave;
  QAction* MFileSaveAs;
  QAction* MRestore;
  QAction* MMakeIndex;
  QAction* MDelStat;
  QAction* MTransfer;
  QAction* MNummerieren;
  QAction* MProgEnde;
  QAction* MTabelle;
  QAction* MEditor;
  QAction* MLernauswahl;
  QAction* MEntwicklung;
  QAction* MDaten;
  QAction* MBehaltenszeiten;
  QAction* MLernvorgang;
  QAction* MLernkartei;
  QAction* MGrundeinstellungen;
  QAction* MExportieren;
  QAction* MImportieren;
  QAction* MVerkleinern;
  QAction* MHilfe;
  QAction* MAbout;
  QMenu* MDatabase;
  QMenu* MKarten;
  QMenu* MResults;
  QMenu* MOptions;
  QMenu* MExpImp;
  QMenu* MAnsicht;
  QMenu* Information;

  QWidget* Panel1;
  QToolButton* TbOpen;
  QToolButton* TbSave;
  QToolButton* TbEdit;
  QToolButton* TbLern;
  QToolButton* TbVert2;
  QToolButton* TbParam;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButtonEnde;
  ElidingLineEdit* EdBoxFile;

  QTextEdit* RichEditDefaultFontV;
  QTextEdit* RichEditDefaultFontH;
  QTextEdit* RichEditDefaultZusatzColorV;
  QTextEdit* RichEditDefaultZusatzColorH;

  TFrameBegin* FrameBegin1;

 signals:
  // The main window has closed: the program ends.
  void programClosed();

 public:
  // The first show places the window before its native window exists (see PlaceFrame).
  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu();
  void BuildToolbar();
  void BuildHolders();
  void FirstShow();
  void FirstActivation();
  // Shows the card file in the file box (or that none is loaded).
  void ShowInFileBox(const std::string& text);
  // Makes the save commands follow the card file's changed state.
  void ReflectChangedState();
  std::optional<std::string> ChooseWithDialog(FileChoice choice);

  Program& program_;
  MainWindowDialogs dialogs_;
  CommandTable commands_;
  std::string startArgument_;
  bool shownOnce_ = false;
};

}  // namespace karteo
