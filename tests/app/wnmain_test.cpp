// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnmain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>

#include "app/dlquick.h"
#include "app/fr_begin.h"
#include "app/program_files.h"
#include "platform/ini_file.h"
#include "shell_fixture.h"
#include "storage/card_schema.h"
#include "support/card_file_builder.h"
#include "ui/qt_screen.h"

namespace karteo {
namespace {

using testing::CardFileBuilder;
using testing::WhenModalShows;

// Drives the main window through clicks, key presses and close calls, then checks the enabled
// commands, the open card file, the recorded dialogs and the settings file. Cases write card files
// below a temporary home that serves as the program directory, then call CreateWindows and
// ShowMain in that order. A learning window is registered before CreateWindows, and stored
// settings and start arguments are in place before ShowMain, since showing the window acts on
// them. A modal dialog holds up the click or key press that opens it, so its handler is armed with
// WhenModalShows beforehand, and answers to questions are likewise given before the action that
// asks.
class MainWindowTest : public testing::ShellTest {
 protected:
  // A card file of `cards` unworked cards with valid indexes, at programDirectory/<directory>/.
  std::string WriteCardFile(const std::string& directory, const std::string& name, int cards) {
    // Makes missing parents too and accepts a directory that exists already, so several card files
    // can share one folder.
    std::filesystem::create_directories(home.path() / directory);
    return CardFileBuilder().AddCards(cards).Write(home.File(directory), name);
  }

  bool Enabled(const char* name) const { return main->CommandEnabled(name); }

  // Opens the settings by path on each call. Cases use it both to seed values ahead of ShowMain
  // and to read back what the window wrote.
  IniFile ProgramSettings() const { return IniFile(program.state.programSettingsPath); }
};

TEST_F(MainWindowTest, AtStartOnlyTheCommandsWithoutACardFileAreEnabled) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  for (const char* name : {"MFileNew", "MFileOpen", "MHistory", "MRestore", "MProgEnde", "TbOpen",
                           "SpeedButton6", "SpeedButtonEnde", "MHilfe", "MAbout", "MTransfer"}) {
    // The streamed name tells which command of the loop failed.
    EXPECT_TRUE(Enabled(name)) << name;
  }
  for (const char* name : {"TbLern", "TbSave", "TbEdit", "TbParam", "TbVert2", "MFileSave",
                           "MFileSaveAs", "MMakeIndex", "MKarten", "MResults", "MOptions"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
  // A command that no transition names keeps the state its window gives it, inside its closed
  // menu; the transfer makes a new card file, so it is there while none is open.
  EXPECT_TRUE(Enabled("MDaten"));
  EXPECT_TRUE(Enabled("MTransfer"));
  EXPECT_EQ(main->EdBoxFile->text(), "keine Kartei geladen");
}

// Opening a file is not a change: the card commands come on, while both save commands stay off
// until something is marked as changed.
TEST_F(MainWindowTest, OpeningEnablesTheCardCommandsWhoseWindowsExistAndLeavesSavingDisabled) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  const std::string path = WriteCardFile("vokabeln", "vokabeln", 12);

  // Takes the path as given, so no file dialog appears and no modal handler is needed.
  main->OpenCardFileDirectly(path);

  EXPECT_TRUE(program.state.cardFile.open);
  // The box shows the path without its four-character ending: ".../vokabeln/vokabeln.tbo" becomes
  // ".../vokabeln/vokabeln".
  EXPECT_EQ(main->EdBoxFile->text().toStdString(), path.substr(0, path.size() - 4));
  for (const char* name : {"TbLern", "MLernauswahl", "MKarten", "MFileSaveAs", "MMakeIndex",
                           "MExportieren", "MImportieren", "MNummerieren", "MTabelle",
                           "MGrundeinstellungen", "TbParam", "TbEdit", "MEditor"}) {
    EXPECT_TRUE(Enabled(name)) << name;
  }
  // Nothing is changed yet, and the transfer waits for no card file to be open.
  for (const char* name : {"TbSave", "MFileSave", "MTransfer"}) {
    EXPECT_FALSE(Enabled(name)) << name;
  }
}

// Follows the changed flag round once: MarkChanged raises it and enables both save commands, and a
// save clears it and disables them.
TEST_F(MainWindowTest, AChangeEnablesSavingAndSavingDisablesItAgain) {
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(WriteCardFile("vokabeln", "vokabeln", 12));

  program.MarkChanged();
  EXPECT_TRUE(Enabled("TbSave"));
  EXPECT_TRUE(Enabled("MFileSave"));

  // Qt ignores click() on a disabled button, so this saves only because the change has enabled the
  // button.
  main->TbSave->click();
  EXPECT_FALSE(program.state.cardFile.changed);
  EXPECT_FALSE(Enabled("TbSave"));
  EXPECT_FALSE(Enabled("MFileSave"));
  // Saving leaves this "tb~" file beside the card table. Other cases look for it to tell whether a
  // save took place.
  EXPECT_TRUE(std::filesystem::exists(home.path() / "vokabeln" / "vokabeln.tb~"));
}

TEST_F(MainWindowTest, EnterOnAFreshStartChoosesFromTheQuickSelectionAndStartsLearning) {
  RegisterLearningWindow();
  CreateWindows();
  const std::string path = WriteCardFile("vokabeln", "vokabeln", 12);
  // Key "1" of LIST fills the first row of the quick selection. The history keeps paths without
  // the ".tbo" ending, hence the four characters cut off.
  ProgramSettings().WriteString("LIST", "1", path.substr(0, path.size() - 4));
  ShowMain();

  bool sawQuickSelection = false;
  // Enter blocks inside the dialog until it is closed, so the handler must be armed before the key
  // press. It also has to close the dialog, or the key press would not return.
  WhenModalShows([&](QWidget* modal) {
    sawQuickSelection = modal == &windows->QuickSelection();
    windows->QuickSelection().StringGridQuick->selectRow(0);
    windows->QuickSelection().BitBtnOK->click();
  });
  QTest::keyClick(main, Qt::Key_Return);

  EXPECT_TRUE(sawQuickSelection);
  EXPECT_TRUE(program.state.cardFile.open);
  EXPECT_EQ(program.state.cardFile.cardTablePath, path);
  EXPECT_EQ(learning.shows, 1);
}

// Nine cards are the largest number that is still refused, since learning starts at ten.
TEST_F(MainWindowTest, EnterWithFewerThanTenCardsTellsWhyLearningDoesNotStart) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(WriteCardFile("klein", "klein", 9));
  // Drops whatever opening the file recorded, so that the comparison below sees just the messages
  // caused by Enter.
  dialogs.events.clear();

  QTest::keyClick(main, Qt::Key_Return);

  EXPECT_EQ(learning.shows, 0);
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"\nLernen ist erst ab\n10 Karten möglich."}));
}

// OK on a row without an entry must leave the dialog up and open nothing, without any message.
TEST_F(MainWindowTest, ChoosingAnEmptyRowOfTheQuickSelectionDoesNothing) {
  CreateWindows();
  ShowMain();
  bool stillShown = false;
  WhenModalShows([&](QWidget*) {
    windows->QuickSelection().StringGridQuick->selectRow(4);
    windows->QuickSelection().BitBtnOK->click();
    // Read while the dialog is still running. Afterwards it is closed in either case and would
    // tell nothing.
    stillShown = windows->QuickSelection().isVisible();
    windows->QuickSelection().BitBtnClose->click();
  });
  main->TbOpen->click();

  EXPECT_TRUE(stillShown);
  EXPECT_FALSE(program.state.cardFile.open);
  EXPECT_TRUE(dialogs.events.empty());
}

// Builds an open card file in memory that has its columns and its two sentinel records but no
// cards. Closing then asks the special question instead of the usual one about saving.
TEST_F(MainWindowTest, ClosingWithUnsavedChangesInACardTableWithoutCardsWarnsBeforeSaving) {
  CreateWindows();
  ShowMain();
  TTbo2& cards = program.state.cardFile.cards;
  cards.Clear();
  AddCardTableColumns(cards);
  // The sentinels enclose the cards, so the start record is appended before the end record. With
  // nothing between them the table counts as having no cards.
  AppendSentinelRecord(cards, kStartSentinelId);
  AppendSentinelRecord(cards, kEndSentinelId);
  program.state.cardFile.open = true;
  program.MarkChanged();
  // Answers No in advance, because the question is asked inside close(). Nothing is written, so
  // the missing file path does not matter.
  dialogs.Answer(false);

  main->close();

  // Stops here if no event was recorded, as the checks below index the first one.
  ASSERT_EQ(dialogs.events.size(), 1u);
  EXPECT_EQ(dialogs.events[0].kind, testing::DialogEvent::Kind::YesNo);
  EXPECT_EQ(dialogs.events[0].text,
            "\nKartei wirklich speichern?.\nSie enthält keine Karten\noder ist defekt.");
  EXPECT_EQ(dialogs.events[0].extraHeight, 40);
}

// Changes that could not be written must not be lost by closing: the window stays, the failure is
// reported and saving remains possible.
TEST_F(MainWindowTest, AFailedSaveOnClosingKeepsTheProgramOpen) {
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(WriteCardFile("vokabeln", "vokabeln", 12));
  program.MarkChanged();
  // Takes the folder away beneath the open card file, so the save that the Yes below asks for has
  // nowhere to write.
  std::filesystem::remove_all(home.path() / "vokabeln");
  dialogs.Answer(true);

  // QWidget::close() returns false when the window refuses the close event.
  EXPECT_FALSE(main->close());

  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(dialogs.Messages().empty()) << "the failed save is reported";
  EXPECT_TRUE(main->CommandEnabled("TbSave"));

  // With No the same close goes through, which leaves the learner a way out when saving is
  // impossible.
  dialogs.Answer(false);
  EXPECT_TRUE(main->close());
}

TEST_F(MainWindowTest, ClosingClosesLearningAndWritesThePlacement) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  // Set by hand, as if learning were on screen, so that closing the main window has something to
  // close.
  learning.visible = true;
  main->move(30, 40);
  main->resize(700, 500);

  main->close();

  EXPECT_FALSE(learning.visible);
  EXPECT_TRUE(dialogs.events.empty());
  const IniFile settings = ProgramSettings();
  EXPECT_EQ(settings.ReadInteger("POS", "cxM", 0), 700);
  EXPECT_EQ(settings.ReadInteger("POS", "cyM", 0), 500);
  // The default of -1 differs from the expected 0, so a key that was not written fails the check.
  EXPECT_EQ(settings.ReadInteger("POS", "stM", -1), 0);
}

// Repeats the start three times because an error in placement adds up. If the position were saved
// without the window frame but restored with it, the window would move by the frame's width on
// each round.
TEST_F(MainWindowTest, AStoredPlacementComesBackUnchangedOnTheNextStart) {
  IniFile settings = ProgramSettings();
  settings.WriteInteger("POS", "xM", 30);
  settings.WriteInteger("POS", "yM", 50);
  settings.WriteInteger("POS", "cxM", 640);
  settings.WriteInteger("POS", "cyM", 400);
  for (int start = 0; start < 3; ++start) {
    CreateWindows();
    ShowMain();
    // The stored position is that of the outer frame, while the stored size is that of the
    // contents without the frame.
    EXPECT_EQ(main->frameGeometry().topLeft(), QPoint(30, 50)) << "start " << start;
    EXPECT_EQ(main->size(), QSize(640, 400)) << "start " << start;
    main->close();
    // Destroys the windows, so the pointer to the main window is cleared as well until the next
    // round creates them anew.
    windows.reset();
    main = nullptr;
  }
  EXPECT_EQ(settings.ReadInteger("POS", "xM", -1), 30);
  EXPECT_EQ(settings.ReadInteger("POS", "yM", -1), 50);
  EXPECT_EQ(settings.ReadInteger("POS", "cxM", -1), 640);
  EXPECT_EQ(settings.ReadInteger("POS", "cyM", -1), 400);
}

TEST_F(MainWindowTest, AStoredLeftEdgeBeyondTheScreenIsMovedToEndAtTheRightEdge) {
  IniFile settings = ProgramSettings();
  settings.WriteInteger("POS", "xM", 5000);
  settings.WriteInteger("POS", "cxM", 640);
  settings.WriteInteger("POS", "cyM", 400);
  CreateWindows();
  ShowMain();
  // The window is shifted left until its right edge meets that of the usable area: on an area
  // ending at 1920, the stored 5000 becomes 1920 - 640 = 1280. The width is kept.
  EXPECT_EQ(main->x(), AvailableScreenArea(*main).right - 640);
  EXPECT_EQ(main->width(), 640);
}

// A marker of 1 under key F has the start replace the history. It is set to 0 in the process, so
// that the next start leaves the history alone.
TEST_F(MainWindowTest, TheHistoryMarkerReplacesTheHistoryByTheExamplesAtStart) {
  IniFile settings = ProgramSettings();
  settings.WriteString("LIST", "F", "1");
  settings.WriteString("LIST", "4", "/alt/kartei");
  CreateWindows();
  ShowMain();
  EXPECT_EQ(settings.ReadInteger("LIST", "F", -1), 0);
  EXPECT_EQ(settings.ReadString("LIST", "1", ""), ProgramFile("beispiel/beispiel"));
  EXPECT_EQ(settings.ReadString("LIST", "3", ""), ProgramFile("tipp/rapid"));
  // The default "?" tells an emptied entry from a missing one: the old fourth path must have been
  // overwritten with nothing.
  EXPECT_EQ(settings.ReadString("LIST", "4", "?"), "");
}

TEST_F(MainWindowTest, AnExampleButtonOnTheOpenExampleOnlyStartsLearning) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  WriteCardFile("beispiel", "beispiel", 12);
  main->FrameBegin1->BtBeispiele->click();
  ASSERT_TRUE(program.state.cardFile.open);
  ASSERT_EQ(learning.shows, 1);
  // Opening a card file shows the progress display, so an unchanged count after the second click
  // proves that the file was not read again.
  const int shownProgress = dialogs.progress.showCount;

  // Stands for the learner closing the learning window, after which the button has to show it
  // again.
  learning.visible = false;
  main->FrameBegin1->BtBeispiele->click();

  EXPECT_EQ(learning.shows, 2);
  EXPECT_EQ(dialogs.progress.showCount, shownProgress) << "the card file was opened again";

  main->FrameBegin1->BtBeispiele->click();
  EXPECT_EQ(learning.shows, 2) << "learning is on screen already";
}

TEST_F(MainWindowTest, TheShippedExamplesAreCopiedInAndOpenUnchanged) {
  RegisterLearningWindow();
  // Puts the shipped files into the program directory first, as the buttons open the examples from
  // there.
  InstallMissingProgramFiles(FindShippedFiles(home.File("bin"), {KARTEO_BUILD_DATA_DIR}),
                             program.state.programDirectory);
  CreateWindows();
  ShowMain();
  for (QToolButton* button : {main->FrameBegin1->BtBeispiele, main->FrameBegin1->BtBedienung,
                              main->FrameBegin1->BtTippen}) {
    button->click();
    EXPECT_TRUE(program.state.cardFile.open) << button->objectName().toStdString();
    // Opening must not count as a change, or the next button would ask whether to save the
    // example.
    EXPECT_FALSE(main->CommandEnabled("TbSave")) << button->objectName().toStdString();
  }
  // Each button opens a different card file, so learning starts again each time although nobody
  // closed it between the clicks.
  EXPECT_EQ(learning.shows, 3);
  EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(MainWindowTest, TheFirstStartInAnEmptyProgramDirectoryOffersTheThreeExamples) {
  ASSERT_TRUE(std::filesystem::is_empty(home.path()));
  InstallMissingProgramFiles(FindShippedFiles(home.File("bin"), {KARTEO_BUILD_DATA_DIR}),
                             program.state.programDirectory);
  CreateWindows();
  ShowMain();

  std::vector<std::string> rows;
  WhenModalShows([&](QWidget*) {
    // Reads one row more than there are examples, to show that the fourth is blank. Column 1 holds
    // the path.
    for (int row = 0; row < 4; ++row) {
      rows.push_back(windows->QuickSelection().StringGridQuick->item(row, 1)->text().toStdString());
    }
    windows->QuickSelection().BitBtnClose->click();
  });
  main->TbOpen->click();
  EXPECT_EQ(rows, (std::vector<std::string>{ProgramFile("beispiel/beispiel"),
                                            ProgramFile("Lernen/lernen"), ProgramFile("tipp/rapid"),
                                            ""}));
  EXPECT_EQ(ProgramSettings().ReadInteger("LIST", "F", -1), 0);
}

TEST_F(MainWindowTest, TheQuickButtonClosesTheEditorChoosesAndStartsLearning) {
  RegisterLearningWindow();
  testing::RecordingEditor editor;
  editor.visible = true;
  CreateWindows();
  // Set after CreateWindows, so that this recorder is the editor in place when the button is
  // clicked.
  program.ports.editor = &editor;
  const std::string path = WriteCardFile("vokabeln", "vokabeln", 12);
  ProgramSettings().WriteString("LIST", "1", path.substr(0, path.size() - 4));
  ShowMain();

  bool editorClosedFirst = false;
  WhenModalShows([&](QWidget*) {
    // Sampled while the dialog is up, since the order matters here: the editor has to be gone
    // before a card file is chosen.
    editorClosedFirst = !editor.visible;
    windows->QuickSelection().StringGridQuick->selectRow(0);
    windows->QuickSelection().BitBtnOK->click();
  });
  main->FrameBegin1->BtQuick->click();

  EXPECT_TRUE(editorClosedFirst);
  EXPECT_TRUE(program.state.cardFile.open);
  EXPECT_EQ(learning.shows, 1);
}

// No example was written to the program directory, so the button finds no file. The failure is
// told once and learning stays away.
TEST_F(MainWindowTest, AnExampleThatCannotBeOpenedStartsNoLearning) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  main->FrameBegin1->BtTippen->click();
  EXPECT_FALSE(program.state.cardFile.open);
  EXPECT_EQ(learning.shows, 0);
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>{"\nDatei kann nicht\ngeöffnet werden"}));
}

TEST_F(MainWindowTest, AnExampleButtonOffersToSaveUnsavedChangesFirst) {
  RegisterLearningWindow();
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(WriteCardFile("vokabeln", "vokabeln", 12));
  // Lies where the button looks for its example, "Lernen/lernen" below the program directory.
  WriteCardFile("Lernen", "lernen", 12);
  program.MarkChanged();
  dialogs.Answer(false);

  main->FrameBegin1->BtBedienung->click();

  EXPECT_EQ(dialogs.Texts(testing::DialogEvent::Kind::YesNo),
            (std::vector<std::string>{"\nAktuelle Kartei\nzuerst speichern?"}));
  EXPECT_EQ(program.state.cardFile.cardTablePath, ProgramFile("Lernen/lernen.tbo"));
  // No "tb~" file means that answering No really skipped the save.
  EXPECT_FALSE(std::filesystem::exists(home.path() / "vokabeln" / "vokabeln.tb~"));
  EXPECT_EQ(learning.shows, 1);
}

TEST_F(MainWindowTest, OpeningAnotherCardFileSavesTheChangedOneFirstOnJa) {
  CreateWindows();
  ShowMain();
  main->OpenCardFileDirectly(WriteCardFile("vokabeln", "vokabeln", 12));
  const std::string other = WriteCardFile("staedte", "staedte", 12);
  program.MarkChanged();
  // The question appears only for a changed card file, so the case is pointless unless the change
  // has registered.
  ASSERT_TRUE(main->TbSave->isEnabled());
  dialogs.Answer(true);

  main->OpenCardFileDirectly(other);

  EXPECT_EQ(dialogs.Texts(testing::DialogEvent::Kind::YesNo),
            (std::vector<std::string>{"\nAktuelle Kartei\nzuerst speichern?"}));
  EXPECT_TRUE(std::filesystem::exists(home.path() / "vokabeln" / "vokabeln.tb~"));
  EXPECT_EQ(program.state.cardFile.cardTablePath, other);
  EXPECT_FALSE(main->TbSave->isEnabled());
}

TEST_F(MainWindowTest, TheCommandLineArgumentIsOpenedOnceTheWindowIsUp) {
  CreateWindows();
  const std::string path = WriteCardFile("vokabeln", "vokabeln", 12);
  // Only stores the path. The file is opened when the window shows, so this has to come before
  // ShowMain.
  main->SetStartArgument(path);
  ShowMain();
  EXPECT_TRUE(program.state.cardFile.open);
  EXPECT_EQ(program.state.cardFile.cardTablePath, path);
}

// Unlike an example button, which reports a file it cannot open, a start argument that names no
// file is passed over without a message.
TEST_F(MainWindowTest, ACommandLineArgumentNamingNoFileIsIgnoredSilently) {
  CreateWindows();
  main->SetStartArgument(ProgramFile("fehlt/fehlt.tbo"));
  ShowMain();
  EXPECT_FALSE(program.state.cardFile.open);
  EXPECT_TRUE(dialogs.events.empty());
}

TEST_F(MainWindowTest, TheSmallWindowIsAStripAtTheTopAndTogglesBack) {
  CreateWindows();
  ShowMain();
  main->MVerkleinern->trigger();
  EXPECT_TRUE(main->MVerkleinern->isChecked());
  EXPECT_EQ(main->size(), QSize(800, 140));
  main->MVerkleinern->trigger();
  EXPECT_FALSE(main->MVerkleinern->isChecked());
  // Toggling back maximizes the window; it does not return to an earlier size.
  EXPECT_TRUE(main->isMaximized());
}

TEST_F(MainWindowTest, F1AndTheHelpButtonShowTheContents) {
  CreateWindows();
  testing::RecordingHelp help;
  // Replaces the help port with a recorder. Both ways to ask for help must request topic 0, the
  // contents.
  program.ports.help = &help;
  ShowMain();
  QTest::keyClick(main, Qt::Key_F1);
  main->SpeedButton6->click();
  EXPECT_EQ(help.topics, (std::vector<int>{0, 0}));
}

TEST_F(MainWindowTest, CtrlOOpensACardFileAndCtrlQEndsTheProgram) {
  CreateWindows();
  ShowMain();
  QString shown;
  WhenModalShows([&shown](QWidget* dialog) {
    shown = dialog->objectName();
    // The handler gets a plain QWidget, while reject() belongs to QDialog. Rejecting ends the
    // dialog without a choice, so no card file is opened.
    qobject_cast<QDialog*>(dialog)->reject();
  });
  QTest::keyClick(main, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(shown, "OpenDialog");

  // Qt matches shortcuts against the active window, and that may not be the main window again
  // right after a dialog has closed.
  QApplication::setActiveWindow(main);
  QTest::keyClick(main, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, TheDisplayHoldersShowTheCardFileFontsAndPageColours) {
  CreateWindows();
  program.state.cardFile.display.frontFont.size = 20;
  program.state.cardFile.display.backPage = RgbColour(10, 20, 30);
  // The holders take over the display settings on this call, so it follows the changes to them. V
  // gets the front font and H the back page colour.
  main->UpdateDisplayDefaultHolders();
  EXPECT_EQ(main->RichEditDefaultFontV->font().pointSize(), 20);
  EXPECT_EQ(main->RichEditDefaultFontH->palette().color(QPalette::Base), QColor(10, 20, 30));
  EXPECT_FALSE(main->RichEditDefaultFontV->isVisible());
}

}  // namespace
}  // namespace karteo
