// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlneu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <filesystem>

#include "app/wnmain.h"
#include "editor/wned.h"
#include "shell_fixture.h"

namespace karteo {
namespace {

using testing::WhenModalShows;

// Works the dialog for a new card file through the main window's menu command and checks the files
// made in a temporary directory, the messages and the state of the commands. The constructor
// registers the learning window before the windows are created and shown. WithDialog takes the
// steps to run inside the modal dialog, triggers the command and makes sure the dialog is closed
// again. Checks on the result follow after it returns; checks on the open dialog belong inside the
// action.
class NewCardFileDialogTest : public testing::ShellTest {
 protected:
  NewCardFileDialogTest() {
    RegisterLearningWindow();
    CreateWindows();
    ShowMain();
  }

  // Shows the dialog, runs the action and closes it when the action left it open.
  void WithDialog(const std::function<void(TF_dlneu&)>& action) {
    TF_dlneu& dialog = windows->NewCardFile();
    // Has to be set up before the trigger, which does not return while the modal dialog is open.
    WhenModalShows([&dialog, action](QWidget*) {
      action(dialog);
      // An accepted OK has already hidden the dialog. After a refused OK or mere typing it is
      // still open, and without the cancel the test would wait forever.
      if (dialog.isVisible()) dialog.BitBtnCancel->click();
    });
    main->MFileNew->trigger();
  }

  // Types key by key because setText would bypass a validator. The clear is needed since the edits
  // start with default names.
  static void Type(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
  }
};

TEST_F(NewCardFileDialogTest, ANameWithBlanksAroundNamesTheCardFileWithoutThem) {
  WithDialog([](TF_dlneu& dialog) {
    Type(dialog.EditBoxName, "  Vokabeln  ");
    Type(dialog.EditBoxVerzeichnis, "Englisch");
    dialog.BitBtnOK->click();
  });
  EXPECT_TRUE(std::filesystem::exists(home.path() / "Englisch" / "Vokabeln.tbo"));
  EXPECT_EQ(windows->NewCardFile().EditBoxName->text(), "Vokabeln");
  EXPECT_EQ(main->EdBoxFile->text().toStdString(), ProgramFile("Englisch/Vokabeln"));
  EXPECT_TRUE(program.state.cardFile.open);
  EXPECT_TRUE(main->CommandEnabled("MFileSaveAs"));
  // The editor opened on the new card file and holds learning back until it closes.
  ASSERT_TRUE(windows->Editor().isVisible());
  EXPECT_EQ(windows->Editor().EditID->text(), "000001");
  EXPECT_FALSE(main->CommandEnabled("TbLern"));
  windows->Editor().close();
  EXPECT_TRUE(main->CommandEnabled("TbLern"));
}

TEST_F(NewCardFileDialogTest, SaysWhereTheCardFileWillBeMadeAsTheNamesAreTyped) {
  WithDialog([this](TF_dlneu& dialog) {
    // Nothing has been typed yet, so this path is built from the two default names.
    EXPECT_EQ(
        dialog.LabelZielpfad->text().toStdString(),
        "Die neue Kartei entsteht als " + ProgramFile("Verzeichnis neue Kartei/Neue Kartei.tbo"));
    Type(dialog.EditBoxName, " Vokabeln ");
    Type(dialog.EditBoxVerzeichnis, "Englisch");
    EXPECT_EQ(dialog.LabelZielpfad->text().toStdString(),
              "Die neue Kartei entsteht als " + ProgramFile("Englisch/Vokabeln.tbo"));
  });
}

// The message after creating leads into the editor only where there is an editor.
TEST_F(NewCardFileDialogTest, WithoutAnEditorTheLearnerIsToldWhatToDoInstead) {
  // Taken away after the fixture has made its windows, whose editor the command would otherwise
  // open.
  program.ports.editor = nullptr;
  WithDialog([](TF_dlneu& dialog) { dialog.BitBtnOK->click(); });
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{
                "Kartei wurde angelegt.\nDer Karteneditor ist in dieser\nVersion noch nicht "
                "verfügbar.\nBis dahin können Sie mit den\nBeispielkarteien lernen."}));
}

TEST_F(NewCardFileDialogTest, WithAnEditorTheLearnerIsLedIntoIt) {
  testing::RecordingEditor editor;
  program.ports.editor = &editor;
  WithDialog([](TF_dlneu& dialog) { dialog.BitBtnOK->click(); });
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{
                "Kartei wurde angelegt.\nSie kommen jetzt in den\nEditor und können dort die "
                "erste Karte \n(Inhaltsverzeichnis) beschriften."}));
  EXPECT_EQ(editor.shows, 1);
}

TEST_F(NewCardFileDialogTest, AnExistingDirectoryIsRefusedAndTheDialogStaysOpen) {
  // This is the default directory name, so pressing OK without typing runs into the existing
  // directory.
  std::filesystem::create_directory(home.path() / "Verzeichnis neue Kartei");
  bool stillShown = false;
  WithDialog([&](TF_dlneu& dialog) {
    dialog.BitBtnOK->click();
    // Noted inside the action, because WithDialog closes the dialog before it returns.
    stillShown = dialog.isVisible();
  });
  EXPECT_TRUE(stillShown);
  EXPECT_EQ(dialogs.Texts(testing::DialogEvent::Kind::InfoBox),
            (std::vector<std::string>{"Verzeichnis konnte nicht angelegt werden"}));
  EXPECT_FALSE(program.state.cardFile.open);
  EXPECT_FALSE(main->CommandEnabled("TbLern"));
}

TEST_F(NewCardFileDialogTest, TheEditsTakeOnlyLettersDigitsAndBlanks) {
  WithDialog([](TF_dlneu& dialog) {
    // Dots and slashes are dropped as they are typed, which leaves "etcx".
    Type(dialog.EditBoxVerzeichnis, "../../etc/x");
    EXPECT_EQ(dialog.EditBoxVerzeichnis->text(), "etcx");
    Type(dialog.EditPicture, "Bilder\\C:");
    EXPECT_EQ(dialog.EditPicture->text(), "BilderC");
    // Of the 40 letters typed, the edit keeps 32.
    Type(dialog.EditBoxName, QString(40, 'a'));
    EXPECT_EQ(dialog.EditBoxName->text().size(), 32);
  });
  EXPECT_FALSE(IsAcceptedNewCardFileName(".."));
  EXPECT_FALSE(IsAcceptedNewCardFileName("a/b"));
  EXPECT_TRUE(IsAcceptedNewCardFileName("Neue Kartei"));
  EXPECT_TRUE(IsAcceptedNewCardFileName("Klänge 2"));
}

TEST_F(NewCardFileDialogTest, ShowsTheExplanationFromTheProgramDirectoryEachTime) {
  // \'e4 is the RTF escape for the letter ä, and the bold group adds no text of its own, so the
  // plain text reads "Erste Erklärung".
  home.Write("neuanl.rtf", "{\\rtf1 Erste {\\b Erkl\\'e4rung}}");
  WithDialog(
      [](TF_dlneu& dialog) { EXPECT_EQ(dialog.RichEditNeu->toPlainText(), "Erste Erklärung"); });
  home.Write("neuanl.rtf", "{\\rtf1 Zweite}");
  WithDialog([](TF_dlneu& dialog) { EXPECT_EQ(dialog.RichEditNeu->toPlainText(), "Zweite"); });
}

TEST_F(NewCardFileDialogTest, UnsavedChangesAreOfferedForSavingInTheStandardBox) {
  // Marks a card file as open and changed without loading one, which is enough to bring up the
  // question about saving.
  program.state.cardFile.open = true;
  program.MarkChanged();
  // The answer is queued beforehand because the question comes while the dialog is running.
  // Declining skips the saving but not the creation of the new card file.
  dialogs.Answer(false);
  WithDialog([](TF_dlneu& dialog) {
    Type(dialog.EditBoxVerzeichnis, "Neu");
    dialog.BitBtnOK->click();
  });
  ASSERT_FALSE(dialogs.events.empty());
  EXPECT_EQ(dialogs.events[0].kind, testing::DialogEvent::Kind::Confirm);
  EXPECT_EQ(dialogs.events[0].text, "Aktuelle Kartei zuerst speichern?");
  EXPECT_TRUE(std::filesystem::exists(home.path() / "Neu" / "Neue Kartei.tbo"));
}

}  // namespace
}  // namespace karteo
