// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator_window_fixture.h"
#include "support/readable_controls.h"

namespace karteo::testing {
namespace {

using Kind = DialogEvent::Kind;

// Runs the picture card generator the way a user reaches it: the editor shows a card, its menu
// item closes the editor, and that card becomes the template for one new card per chosen picture.
// Each test that creates cards replaces chooseFiles, so no file dialog opens, and then clicks the
// button. Results are read from the card table, the status line and the recorded dialogs.
class PictureCardsWindowTest : public GeneratorWindowTest {
 protected:
  // "Start" stands at record 2 and the card with the sample picture at record 3. The table has two
  // records more than cards, hence 4 before a run.
  void SetUp() override {
    CardFileBuilder builder;
    builder.Add(TestCard(1, "Start", "-"));
    builder.Add(TestCard(2, "Welches Tier? <img src=\"muster.bmp\">", "Ein Tier"));
    Load(builder);
  }
  // Opens the window from the editor on the card with this record.
  void OpenFromEditorOn(int record) {
    Open();
    // The card has to be shown before the menu item is triggered, because the generator takes its
    // template from the editor.
    window->ShowRecord(record);
    Item("MAutoBild")->trigger();
    QApplication::processEvents();
  }
  QPushButton* Button(const char* name) { return In(*pictureCards, name); }
};

TEST_F(PictureCardsWindowTest, ShowsItsControlsWithTheirCaptionsAndNames) {
  OpenFromEditorOn(3);
  EXPECT_FALSE(window->isVisible());
  ASSERT_TRUE(pictureCards->isVisible());
  EXPECT_EQ(pictureCards->windowTitle(), "Bildkarteikarten automatisch");
  EXPECT_EQ(Button("BitBtnFiles")->text(), QString::fromUtf8("öffnen"));
  const QList<QLabel*> labels = pictureCards->findChildren<QLabel*>();
  QStringList texts;
  for (const QLabel* label : labels) texts << label->text();
  EXPECT_TRUE(texts.contains("Bitte unbedingt vorher die Hilfeinformation lesen!"));
  EXPECT_TRUE(texts.contains(QString::fromUtf8(
      "Mit Button \"Öffnen\" im Dateiwahldialog wird die Verarbeitung sofort gestartet.")));
  EXPECT_TRUE(UnnamedButtons(pictureCards.get()).empty());
  EXPECT_EQ(CutTexts(pictureCards.get()), std::vector<std::string>{});
  Button("BitBtnHelp")->click();
  EXPECT_EQ(help.topics, std::vector<int>{20070});
}

TEST_F(PictureCardsWindowTest, ThreeChosenPicturesBecomeThreeCardsFromTheEditorsCard) {
  OpenFromEditorOn(3);
  // The full paths with slashes must come out relative to the card file's folder and with
  // backslashes, as "Picture\c.bmp".
  const std::string folder = dir.File("Picture") + "/";
  pictureCards->chooseFiles = [&] {
    return std::vector<std::string>{folder + "a.bmp", folder + "b.bmp", folder + "c.bmp"};
  };
  Button("BitBtnFiles")->click();
  EXPECT_EQ(Status(*pictureCards), "3 Karten erstellt");
  ASSERT_EQ(program.state.cardFile.cards.RecordCount(), 7);
  // New cards follow the template at record 3 with the last chosen picture first: c at 4, b at 5,
  // a at 6.
  EXPECT_EQ(Field(4, "Question"), "Welches Tier? <img src=\"Picture\\c.bmp\">");
  EXPECT_EQ(Field(6, "Question"), "Welches Tier? <img src=\"Picture\\a.bmp\">");
  EXPECT_EQ(Field(6, "Answer"), "Ein Tier");
  // One change is announced for the whole run, not one per card.
  EXPECT_EQ(mainWindow.changes, 1);
  EXPECT_EQ(program.state.cardFile.linkIndex.RecordCount(), 2 + 5);
}

TEST_F(PictureCardsWindowTest, TheTemplateIsTheEditorsCardAlsoWhenTheCloseRemovedMarkedCards) {
  Open();
  window->ShowRecord(2);
  // Card 1 is only marked here and keeps record 2 until the editor closes, so the template is
  // still opened as record 3.
  Find("CardDelete")->click();
  OpenFromEditorOn(3);
  // Closing the editor removed the marked first card: the template now stands at record 2.
  ASSERT_EQ(Field(2, "ID"), "000002");
  pictureCards->chooseFiles = [&] { return std::vector<std::string>{dir.File("a.bmp")}; };
  Button("BitBtnFiles")->click();
  // A generator that kept the record number 3 would miss the template, which has moved to 2. The
  // new card follows it at 3.
  EXPECT_EQ(Field(3, "Question"), "Welches Tier? <img src=\"a.bmp\">");
  EXPECT_EQ(Field(3, "ID"), "000003");
}

TEST_F(PictureCardsWindowTest, AFileNameATagCannotHoldIsNamedAndSkipped) {
  OpenFromEditorOn(3);
  pictureCards->chooseFiles = [&] {
    // The quotes would end the src attribute of the picture tag early. The message names the file
    // without its folder, and the other picture still gets its card.
    return std::vector<std::string>{dir.File("gut.bmp"), dir.File("\"schlecht\".bmp")};
  };
  Button("BitBtnFiles")->click();
  EXPECT_EQ(Status(*pictureCards), "1 Karten erstellt");
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_TRUE(dialogs.Messages()[0].ends_with("\n\"schlecht\".bmp"));
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 5);
}

TEST_F(PictureCardsWindowTest, ACancelledChoiceDoesNothingAndATemplateWithoutPictureIsRefused) {
  OpenFromEditorOn(2);
  // An empty choice stands for a cancelled dialog. Record 2 has no picture, yet nothing is
  // reported: the template is complained about only once files are chosen.
  pictureCards->chooseFiles = [] { return std::vector<std::string>{}; };
  Button("BitBtnFiles")->click();
  EXPECT_TRUE(dialogs.events.empty());
  pictureCards->chooseFiles = [&] { return std::vector<std::string>{dir.File("a.bmp")}; };
  Button("BitBtnFiles")->click();
  EXPECT_EQ(
      dialogs.Texts(Kind::ErrorBox),
      std::vector<std::string>{"Vorlagekarte ohne Musterbild,\nbitte auf Vollständigkeit prüfen!"});
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 4);
  EXPECT_EQ(mainWindow.changes, 0);
}

}  // namespace
}  // namespace karteo::testing
