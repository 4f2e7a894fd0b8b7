// SPDX-License-Identifier: GPL-3.0-or-later
// A learner makes the overview of a card file from the editor's menu, saves, and opens the card
// file again: the overview cards, the visual overview start card and the home card's link are
// there, and the indexes find the new cards.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include "editor/wnautolink.h"
#include "editor/wned.h"
#include "hypertext/link_index.h"
#include "shell_fixture.h"
#include "storage/card_file_open.h"
#include "support/card_file_builder.h"

namespace karteo {
namespace {

using testing::FieldOf;
using testing::TestCard;

class OverviewMapsEndToEndTest : public testing::ShellTest {
 protected:
  OverviewMapsEndToEndTest() {
    CreateWindows();
    ShowMain();
  }
};

TEST_F(OverviewMapsEndToEndTest, TheOverviewMadeFromTheEditorIsOnDiskAfterSaving) {
  std::filesystem::create_directories(home.path() / "k");
  testing::CardFileBuilder builder;
  builder.Add(TestCard(1, "<navigation><home><br>Start", "-"));
  builder.AddCards(30);
  const std::string cardTable = builder.Write(home.File("k"), "k");
  main->OpenCardFileDirectly(cardTable);
  TF_wned& editor = windows->Editor();
  editor.Show();
  editor.findChild<QAction*>("MAutoLink")->trigger();
  ASSERT_FALSE(editor.isVisible());
  TF_autolink& generator = windows->OverviewMaps();
  ASSERT_TRUE(generator.isVisible());
  generator.BitBtnSymbols->click();
  generator.BitBtnVisualMap->click();
  generator.BitBtnClose->click();
  ASSERT_FALSE(generator.isVisible());
  // The menu item agrees with the button: Ctrl+S saves.
  ASSERT_TRUE(main->TbSave->isEnabled());
  ASSERT_TRUE(main->MFileSave->isEnabled());
  main->MFileSave->trigger();
  ASSERT_FALSE(program.state.cardFile.changed);

  CardFile file;
  file.programSettingsPath = program.state.programSettingsPath;
  testing::RecordingDialogs quiet;
  ASSERT_TRUE(OpenCardFile(file, cardTable, quiet, random, clock).opened);
  EXPECT_EQ(file.cards.RecordCount(), 2 + 31 + 2);
  EXPECT_EQ(file.options.visualOverviewId, 33);
  const int index = FindCardPosition(file, 33, quiet);
  ASSERT_GT(index, 0);
  EXPECT_NE(
      FieldOf(file.cards, index, "Question").find("<a href=\"000032\"><img src=\"cards.bmp\""),
      std::string::npos);
  EXPECT_TRUE(FieldOf(file.cards, 2, "Question")
                  .ends_with("<a href=\"000033\">Reihenfolge\xFC"
                             "bersicht</a>"));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "k" / "card.bmp"));
  EXPECT_TRUE(quiet.events.empty());
}

}  // namespace
}  // namespace karteo
