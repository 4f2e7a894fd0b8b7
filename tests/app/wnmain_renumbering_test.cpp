// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's "Karten neu nummerieren" on an open card file, through the program's windows.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "app/wnmain.h"
#include "exchange/dlnumm.h"
#include "shell_fixture.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::FieldOf;
using testing::WhenModalShows;

// Runs the command from the menu item through its modal dialog to the card table in memory; the
// renumbered file is not saved or read back.
class RenumberingCommandTest : public testing::ShellTest {
 protected:
  RenumberingCommandTest() {
    CreateWindows();
    ShowMain();
    std::filesystem::create_directories(home.path() / "vokabeln");
    // The numbers are out of order and have gaps, so a correct run has to change all three.
    cardTable = CardFileBuilder().AddIds({4L, 9L, 2L}).Write(home.File("vokabeln"), "vokabeln");
  }
  std::string cardTable;
};

TEST_F(RenumberingCommandTest, TheMenuItemRenumbersTheOpenCardFileAndEnablesSaving) {
  EXPECT_FALSE(main->CommandEnabled("MNummerieren"));
  main->OpenCardFileDirectly(cardTable);
  ASSERT_TRUE(main->CommandEnabled("MNummerieren"));
  ASSERT_FALSE(main->CommandEnabled("TbSave"));
  QString caption;
  // Set up before the trigger, which blocks while the dialog is open. Abort is clicked after OK,
  // and the new numbers must stand all the same.
  WhenModalShows([&caption](QWidget* modal) {
    auto& dialog = *qobject_cast<TF_dlnumm*>(modal);
    caption = dialog.windowTitle();
    dialog.EditStartNummer->setText("10");
    dialog.BitBtnOK->click();
    dialog.BitBtnAbort->click();
  });
  main->MNummerieren->trigger();
  EXPECT_EQ(caption, "Karten neu nummmerieren");
  // The cards occupy records 2 to 4, so a start of 10 gives them 10, 11 and 12, stored with zeros
  // to six digits.
  EXPECT_EQ(FieldOf(program.state.cardFile.cards, 2, "ID"), "000010");
  EXPECT_EQ(FieldOf(program.state.cardFile.cards, 4, "ID"), "000012");
  // The highest number must follow the renumbering: 10 + 3 - 1 = 12, no longer the 9 from before.
  EXPECT_EQ(program.state.cardFile.highestCardId, 12);
  EXPECT_TRUE(main->CommandEnabled("TbSave"));
  EXPECT_TRUE(main->CommandEnabled("MFileSave")) << "the menu item agrees with the button";
}

}  // namespace
}  // namespace karteo
