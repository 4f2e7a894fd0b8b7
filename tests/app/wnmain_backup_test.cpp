// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/dlinfo.h"
#include "app/wnmain.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::WhenModalShows;

// The file commands of the main window with their dialogs scripted.
class FileCommandsTest : public testing::ShellTest {
 protected:
  // Writes a card table of 12 cards to disk but does not open it, so each test begins with no card
  // file open and opens or restores one itself. CreateWindows comes first because the chooser is
  // replaced on the main window.
  FileCommandsTest() {
    CreateWindows();
    ShowMain();
    std::filesystem::create_directories(home.path() / "vokabeln");
    cardTable = CardFileBuilder().AddCards(12).Write(home.File("vokabeln"), "vokabeln");
    main->chooseFile = [this](FileChoice choice) {
      choices.push_back(choice);
      return chosen;
    };
  }

  // Confirms the information window that the backup commands show first.
  void ConfirmInformation() {
    // Call this before triggering the command: a modal window holds up the trigger until it is
    // closed. A modal of another type fails the cast and is left unclicked.
    WhenModalShows([](QWidget* modal) {
      if (auto* info = qobject_cast<InfoWindow*>(modal)) info->BitBtnOk->click();
    });
  }

  std::string cardTable;
  // Left empty, it plays the user cancelling the file dialog.
  std::optional<std::string> chosen;
  // One entry for each time a file dialog was asked for, in order, so comparing the whole vector
  // also catches a second dialog.
  std::vector<FileChoice> choices;
};

TEST_F(FileCommandsTest, OpeningThroughTheDialogTakesTheChosenCardTable) {
  chosen = cardTable;
  main->MFileOpen->trigger();
  EXPECT_EQ(choices, (std::vector<FileChoice>{FileChoice::OpenCardFile}));
  EXPECT_TRUE(program.state.cardFile.open);
  EXPECT_EQ(program.state.lastChosenFileName, cardTable);
}

// chosen stays empty here. No event may be recorded either, so cancelling passes without a
// message.
TEST_F(FileCommandsTest, CancellingTheOpenDialogChangesNothing) {
  main->MFileOpen->trigger();
  EXPECT_FALSE(program.state.cardFile.open);
  EXPECT_EQ(main->EdBoxFile->text(), "keine Kartei geladen");
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(FileCommandsTest, AManualBackupIsWrittenUnderTheChosenNameAndLeavesTheStateAlone) {
  main->OpenCardFileDirectly(cardTable);
  // Marks the file changed beforehand, so that a backup that wrongly cleared the mark as a save
  // does would show below.
  program.MarkChanged();
  // Given without an extension; the command adds it, so kopie becomes kopie.tb~ on disk and in the
  // message.
  chosen = home.File("vokabeln/kopie");
  ConfirmInformation();

  main->MFileSaveAs->trigger();

  EXPECT_EQ(choices, (std::vector<FileChoice>{FileChoice::SaveBackup}));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "vokabeln" / "kopie.tb~"));
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"Backup nach Datei\n" + home.File("vokabeln/kopie.tb~") +
                                      "\nerfolgreich."}));
  EXPECT_TRUE(main->CommandEnabled("TbSave")) << "the card file is still changed";
  // The box still names the card file that was opened, without its extension, and not the copy.
  EXPECT_EQ(main->EdBoxFile->text().toStdString(), home.File("vokabeln/vokabeln"));
}

TEST_F(FileCommandsTest, ARestoredCardFileCountsAsChanged) {
  const std::string backup = home.File("vokabeln/vokabeln.tb~");
  // A plain copy of the card table serves as the backup. The table itself stays in place, so the
  // restore runs with a card file of that name already there.
  std::filesystem::copy_file(cardTable, backup);
  chosen = backup;
  ConfirmInformation();

  main->MRestore->trigger();

  EXPECT_EQ(choices, (std::vector<FileChoice>{FileChoice::OpenRestore}));
  EXPECT_TRUE(program.state.cardFile.open);
  EXPECT_TRUE(main->CommandEnabled("TbSave"));
  EXPECT_TRUE(main->CommandEnabled("MFileSave"));
  EXPECT_TRUE(main->CommandEnabled("MFileSaveAs"));
  EXPECT_EQ(main->EdBoxFile->text().toStdString(), home.File("vokabeln/vokabeln"));

  // Saving has to clear the changed state for the button and the menu item together.
  main->FileSaveExecute();
  EXPECT_FALSE(main->CommandEnabled("TbSave"));
  EXPECT_FALSE(main->CommandEnabled("MFileSave"));
}

TEST_F(FileCommandsTest, RestoringACardTableInsteadOfABackupIsRefused) {
  chosen = cardTable;
  ConfirmInformation();
  main->MRestore->trigger();
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"\nDateityp ist falsch."}));
  EXPECT_FALSE(program.state.cardFile.open);
  EXPECT_FALSE(main->CommandEnabled("TbSave"));
}

// The check before the rebuild shows that opening alone leaves saving disabled, so the enabled
// button afterwards comes from the rebuild.
TEST_F(FileCommandsTest, TheIndexRebuildLeavesTheCardFileChanged) {
  main->OpenCardFileDirectly(cardTable);
  ASSERT_FALSE(main->CommandEnabled("TbSave"));
  main->MMakeIndex->trigger();
  EXPECT_TRUE(main->CommandEnabled("TbSave"));
}

}  // namespace
}  // namespace karteo
