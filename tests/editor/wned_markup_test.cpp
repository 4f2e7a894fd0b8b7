// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's panel "Hypertext" and the markup items of "Hypertext bearbeiten", as the
// learner uses them: the controls by name, the keys, the enabled states on the pages, and
// what each command writes into the side and the card file settings.
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <filesystem>
#include <set>

#include "editor/topic_list.h"
#include "editor/wned.h"
#include "editor_window_fixture.h"
#include "support/readable_controls.h"
#include "ui/qt_hint.h"

namespace karteo::testing {
namespace {

// Drives the editor's markup controls on a small card file and reads the results back from the
// side edits, the card table and the settings file. A test loads cards with a builder, opens the
// window, places the caret or a selection with Select and then clicks, types or triggers a menu
// item. Choose replaces the file dialogs: it queues the answers and keeps the requests for later
// checks, while the last test leaves that hook alone to reach the real dialog. Values that the
// window's lists show on opening have to be set between Load and Open.
class MarkupWindowTest : public EditorWindowTest {
 protected:
  // Opens the editor on the last of three cards, its front "ein Haus".
  void OpenOnHaus() {
    // The first card sits at record 2 of the table, so card 3 is read back with Field(4, ...),
    // while the settings name it by its ID, 000003. "ein Haus" has eight characters: position 4 is
    // just before the H and position 8 is the end.
    CardFileBuilder builder;
    builder.Add(TestCard(1, "F1", "B1"));
    builder.Add(TestCard(2, "F2", "B2"));
    builder.Add(TestCard(3, "ein Haus", "hinten"));
    Load(builder);
    Open();
  }
  // Opens the editor on one card "Text" with the topics "Athen" and "Rom" stored.
  void OpenWithTopics() {
    CardFileBuilder builder;
    builder.Add(TestCard(1, "Text", "B1"));
    Load(builder);
    IniFile settings(program.state.cardFile.settingsPath);
    WriteTopicList(settings, {"Athen", "Rom"});
    Open();
  }
  QPlainTextEdit* Front() const { return window->RichEditKarteVorne; }
  QPlainTextEdit* Back() const { return window->RichEditKarteHinten; }
  QComboBox* Topics() const { return Find<QComboBox>("ComboBoxHtmlMark"); }
  // Puts the caret (and the selection from `from`) into a side edit.
  static void Select(QPlainTextEdit* edit, int from, int to) {
    // textCursor() returns a copy, so nothing happens in the edit until setTextCursor hands it
    // back. The first setPosition moves caret and anchor together, the second leaves the anchor
    // behind. With from equal to to, the result is a plain caret.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
  }
  // The file dialogs answer with these paths, in order; each request is kept.
  void Choose(std::vector<std::string> paths) {
    // A further call replaces the answers still waiting but leaves the requests collected so far.
    // The hook is a member of the window, so the window must exist before this is called.
    chosen = std::move(paths);
    window->chooseMarkupFile = [this](const MarkupFileRequest& request) {
      requests.push_back(request);
      // An empty queue answers like a cancelled dialog, so Choose({}) cancels each dialog that
      // follows.
      if (chosen.empty()) return std::optional<std::string>();
      std::optional<std::string> path = chosen.front();
      chosen.erase(chosen.begin());
      return path;
    };
  }
  // Writes a real 4 by 4 picture below the test folder, making parent folders as needed, and
  // returns its full path. The pixels must be decodable because the editor refuses a picture file
  // with broken content.
  std::string Picture(const std::string& relative) const {
    const std::filesystem::path path = dir.path() / relative;
    std::filesystem::create_directories(path.parent_path());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Anything that does not end in .bmp or .BMP is written as JPG. A name such as "rom.Jpg"
    // therefore holds a valid picture, and a test that sees it ignored knows that the name was the
    // reason.
    const char* format = relative.ends_with(".bmp") || relative.ends_with(".BMP") ? "BMP" : "JPG";
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot stand in
    // a function that returns a string.
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), format));
    return path.string();
  }
  // Opens the settings by path on each call instead of keeping an IniFile, so a value is looked up
  // after the command that wrote it. A missing key reads as "", which the tests use to show that
  // nothing was stored.
  std::string Setting(const char* section, const char* key) const {
    return IniFile(program.state.cardFile.settingsPath).ReadString(section, key, "");
  }

  // Answers not yet handed out, the next one in front.
  std::vector<std::string> chosen;
  // Requests in the order the dialogs were asked for, cancelled ones included.
  std::vector<MarkupFileRequest> requests;
};

TEST_F(MarkupWindowTest, ThePanelHasEveryControlWithItsHintAndAccessibleName) {
  OpenOnHaus();
  const QGroupBox* panel = Find<QGroupBox>("PanelHypertext");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->title(), "Hypertext");
  // Button name and expected hint. The texts are compared character by character, so a changed
  // hint in the window has to be changed here too.
  const std::pair<const char*, const char*> hints[] = {
      {"HtmlBr", "Neue Zeile <br>"},
      {"HtmlTransfer", "Die sichtbaren Umbrüche der Textzeilen mit HTML-Umruchzeichen versehen"},
      {"HtmlImage", "Grafikverweis einfügen"},
      {"HtmlMedia", "Sound und Video, Verweis einfügen"},
      {"HtmlInfo", "Wichtige Information zur Hypertextformatierung"},
      {"HtmlLink", "Link auf andere Karteikarte"},
      {"HtmlNoLearn", "Karte als Navigationskarte (nicht lernbar) definieren"},
      {"HtmlHome", "Karte als Hypertext-Indexkarte (Home) markieren"},
      {"HtmlAuto", "Karte als Index der automatischen Übersicht definieren"},
      {"FontSize", "Angezeigte Schriftgröße übernehmen"},
      {"HtmlBold", "Fette Schrift"},
      {"HtmlItalic", "Kursivschrift"},
      {"HtmlUnderline", "Unterstreichung"},
      {"HtmlErsatzKleiner", "Ersatzzeichen für \"<\" eingeben"},
      {"HtmlErsatzGroesser", "Ersatzzeichen für \">\" eingeben"},
      {"HtmlThema", "Die ausgewählte Themenbezeichnung in die Karte einfügen"},
      {"TbRichText", "Textbeilage als Zusatztext zur Karteikarte"},
      {"BtGrafikAnlage", "Grafik als Anlage beifügen"},
      {"TbAvi", "Einfügen einer Video-Anlage"},
  };
  for (const auto& [name, hint] : hints) {
    const QToolButton* button = Find(name);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint)) << name;
    EXPECT_EQ(HintOf(button), QString::fromUtf8(hint)) << name;
    EXPECT_TRUE(panel->isAncestorOf(button)) << name;
  }
  const std::pair<const char*, const char*> captions[] = {
      {"HtmlErsatzKleiner", "<"}, {"HtmlErsatzGroesser", ">"}, {"TbRichText", "txt+"},
      {"BtGrafikAnlage", "pic+"}, {"TbAvi", "avi+"},
  };
  for (const auto& [name, caption] : captions) EXPECT_EQ(Find(name)->text(), caption) << name;
  EXPECT_EQ(Find<QComboBox>("HtmlFontSize")->toolTip(), QString::fromUtf8("Schriftgröße ändern"));
  EXPECT_EQ(Topics()->accessibleName(),
            QString::fromUtf8("Liste der bisher verwendeten Themenbezeichnungen"));
  // Covers the whole window and not just the panel, so a nameless button added elsewhere in the
  // editor fails here as well.
  EXPECT_TRUE(UnnamedButtons(window.get()).empty());
}

TEST_F(MarkupWindowTest, TheListsShowTheFrontFontSizeAndTheStoredTopicsSorted) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "F1", "B1"));
  Load(builder);
  // Set before Open, because the size list takes its first selection from the front font.
  program.state.cardFile.display.frontFont.size = 11;
  IniFile settings(program.state.cardFile.settingsPath);
  WriteTopicList(settings, {"Sparta", "Athen", "Rom"});
  Open();
  const QComboBox* sizes = Find<QComboBox>("HtmlFontSize");
  // The sizes run from 6 to 32 without a gap, 32 - 6 + 1 = 27 entries, so the entry at index i is
  // size i + 6. The keyboard test for size 14 relies on this.
  ASSERT_EQ(sizes->count(), 27);
  EXPECT_EQ(sizes->itemText(0), "6");
  EXPECT_EQ(sizes->itemText(26), "32");
  EXPECT_EQ(sizes->currentText(), "11");
  // Stored as Sparta, Athen, Rom, the topics come out as Athen, Rom, Sparta. The count is a fatal
  // check because the items are then read by index.
  ASSERT_EQ(Topics()->count(), 3);
  EXPECT_EQ(Topics()->itemText(0), "Athen");
  EXPECT_EQ(Topics()->itemText(2), "Sparta");
  // No topic is preselected. A text appearing in this box writes a topic mark into the card, so
  // filling the list has to leave both the box and the side untouched.
  EXPECT_TRUE(Topics()->currentText().isEmpty());
  EXPECT_EQ(Topics()->lineEdit()->maxLength(), 100);
  EXPECT_EQ(Front()->toPlainText(), "F1") << "filling the list writes no topic mark";
}

TEST_F(MarkupWindowTest, TheMenuHoldsItsItemsInOrderAndTheirKeysCollideWithNoOther) {
  OpenOnHaus();
  const QMenu* menu = window->menuBar()->findChild<QMenu*>("MHypertextBearbeiten");
  ASSERT_NE(menu, nullptr);
  QStringList items;
  for (const QAction* action : menu->actions()) {
    // Separators are actions too, with an empty text, and would otherwise show up as blank entries
    // in the comparison.
    if (!action->isSeparator()) items << action->text();
  }
  EXPECT_EQ(items,
            (QStringList{
                QString::fromUtf8("Information zu den Hypertextformaten"),
                "Karte als HTML-Startkarte definieren", "Karte als Navigationskarte markieren",
                QString::fromUtf8("Karte als Startkarte der automatischen Übersicht "
                                  "markieren"),
                "Hyperlink auf andere Karte setzen", "Zeilenumbruchmarke <br>",
                "Alle Zeilenumbruchmarken setzen", QString::fromUtf8("Tabulatorzeichen einfügen"),
                "Fettschrift", "Kursivschrift", "Unterstreichung",
                QString::fromUtf8("Grafiken einfügen"), "Video / Sound einfügen",
                QString::fromUtf8("Auswahlübersichten nach Themen u. Reihenfolge"),
                "Karteikarten automatisch anhand Bildarchiv erstellen"}));
  const std::pair<const char*, QKeySequence> keys[] = {
      {"MHtmlBr", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {"MHtmlBold", QKeySequence(Qt::CTRL | Qt::Key_B)},
      {"MHtmlItalic", QKeySequence(Qt::CTRL | Qt::Key_I)},
      {"MHtmlUnderline", QKeySequence(Qt::CTRL | Qt::Key_U)},
  };
  for (const auto& [name, key] : keys) EXPECT_EQ(Item(name)->shortcut(), key) << name;
  // Gathers the shortcuts of the actions below the window, at whatever depth they sit. insert
  // reports false in its second member when the key is already present, so a key used twice fails
  // on its second appearance. An action without a shortcut has an empty list and adds nothing.
  std::set<QString> taken;
  for (const QAction* action : window->findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      EXPECT_TRUE(taken.insert(key.toString()).second) << key.toString().toStdString();
    }
  }
}

TEST_F(MarkupWindowTest, TheKeysWriteTheirTagsIntoTheSideBeingEdited) {
  const std::pair<QKeyCombination, const char*> cases[] = {
      {QKeyCombination(Qt::CTRL, Qt::Key_B), "ein <b></b>Haus"},
      {QKeyCombination(Qt::CTRL, Qt::Key_I), "ein <i></i>Haus"},
      {QKeyCombination(Qt::CTRL, Qt::Key_U), "ein <u></u>Haus"},
      {QKeyCombination(Qt::CTRL, Qt::Key_R), "ein <br>Haus"},
  };
  for (const auto& [key, written] : cases) {
    // The window of the previous round goes before the cards are loaded again. Each round thus
    // starts from "ein Haus" without the tags written by the round before.
    window.reset();
    OpenOnHaus();
    Select(Front(), 4, 4);
    Press(key);
    EXPECT_EQ(Front()->toPlainText(), written);
    // The written tag counts as an edit like typed text, so the card can be saved.
    EXPECT_TRUE(Find("CardSave")->isEnabled()) << written;
  }
}

TEST_F(MarkupWindowTest, BoldWithNothingSelectedIsUndoneInOneStep) {
  OpenOnHaus();
  Select(Front(), 4, 4);
  // With nothing selected the caret ends up between the two tags, which is why the x typed next
  // lands inside them.
  Find("HtmlBold")->click();
  Type("x");
  EXPECT_EQ(Front()->toPlainText(), "ein <b>x</b>Haus");
  // The first undo takes back the typed x, the second both tags at once. If the opening and
  // closing tag were separate edits, the second undo would leave one of them behind.
  Front()->undo();
  Front()->undo();
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
}

TEST_F(MarkupWindowTest, ChoosingSize14WithHausSelectedPutsHausBetweenTheFontTags) {
  OpenOnHaus();
  Select(Front(), 4, 8);
  QComboBox* sizes = Find<QComboBox>("HtmlFontSize");
  // Index 7 is size 13, one step below the wanted 14. Setting it from code writes no tag, as the
  // text afterwards holds just the tag for 14; the key press below is what counts as the user's
  // choice.
  sizes->setCurrentIndex(7);
  sizes->setFocus();
  QTest::keyClick(sizes, Qt::Key_Down);
  EXPECT_EQ(sizes->currentText(), "14");
  EXPECT_EQ(Front()->toPlainText(), "ein <font size=\"14\">Haus</font>");
  Select(Front(), 0, 3);
  // The button applies the size already shown in the list. It is needed because choosing the same
  // entry again would be no change of the list.
  Find("FontSize")->click();
  EXPECT_EQ(Front()->toPlainText(), "<font size=\"14\">ein</font> <font size=\"14\">Haus</font>");
}

TEST_F(MarkupWindowTest, SubstitutesNavigationMarkAndAllLineBreaks) {
  OpenOnHaus();
  Select(Front(), 3, 3);
  // The caret moves behind the inserted substitute, so the second one follows the first: "ein"
  // becomes "ein&lt;" and then "ein&lt;&gt;".
  Find("HtmlErsatzKleiner")->click();
  Find("HtmlErsatzGroesser")->click();
  EXPECT_EQ(Front()->toPlainText(), "ein&lt;&gt; Haus");
  // The navigation mark goes to the start of the side although the caret stands in the middle of
  // the text.
  Find("HtmlNoLearn")->click();
  EXPECT_EQ(Front()->toPlainText(), "<navigation>ein&lt;&gt; Haus");
  EXPECT_GT(mainWindow.changes, 0);
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  // Three lines for three cases: the first already ends in a break mark and gets no second one,
  // the middle one gets its mark, and the last has no line break after it and stays as it is.
  Back()->setPlainText("eins<br>\nzwei\ndrei");
  Find("HtmlTransfer")->click();
  EXPECT_EQ(Back()->toPlainText(), "eins<br>\nzwei<br>\ndrei");
}

TEST_F(MarkupWindowTest, OffTheSidePagesOnlyTheCardWideCommandsStayAndMediaGoesIntoTheBack) {
  OpenOnHaus();
  window->PageControlEdit->setCurrentIndex(TF_wned::kHtmlPageV);
  // These commands work on the caret or the text of the side being edited, and a hypertext page
  // offers neither.
  for (const char* name :
       {"HtmlBr", "HtmlTransfer", "HtmlImage", "HtmlNoLearn", "FontSize", "HtmlBold", "HtmlItalic",
        "HtmlUnderline", "HtmlErsatzKleiner", "HtmlErsatzGroesser", "HtmlThema", "HtmlLink"}) {
    EXPECT_FALSE(Find(name)->isEnabled()) << name;
  }
  EXPECT_FALSE(Find<QComboBox>("HtmlFontSize")->isEnabled());
  EXPECT_FALSE(Topics()->isEnabled());
  for (const char* name : {"MHtmlBr", "MHtmlBold", "MHtmlItalic", "MHtmlUnderline", "MHtmlTransfer",
                           "MHtmlImage", "MHtmlNavigation"}) {
    EXPECT_FALSE(Item(name)->isEnabled()) << name;
  }
  for (const char* name :
       {"HtmlMedia", "HtmlHome", "HtmlAuto", "HtmlInfo", "TbRichText", "BtGrafikAnlage", "TbAvi"}) {
    EXPECT_TRUE(Find(name)->isEnabled()) << name;
  }
  Choose({dir.Write("ton.wav", "RIFF")});
  // The back edit keeps its own caret while another page is shown. Position 6 is the end of
  // "hinten", and the media tag is inserted there.
  Select(Back(), 6, 6);
  Find("HtmlMedia")->click();
  // The file lies beside the card file and is therefore named without a folder.
  EXPECT_EQ(Back()->toPlainText(), "hinten<embed src=\"ton.wav\" width=\"353\" height=\"289\">");
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
  window->PageControlEdit->setCurrentIndex(TF_wned::kFrontPage);
  EXPECT_TRUE(Find("HtmlBold")->isEnabled());
  EXPECT_TRUE(Topics()->isEnabled());
}

TEST_F(MarkupWindowTest, TheLinkButtonTriggersTheHyperlinkItemWhenThatIsEnabled) {
  OpenOnHaus();
  QSignalSpy triggered(window->MHyperlink, &QAction::triggered);
  // The button takes its enabled state from the menu action, in both directions and without a page
  // change in between. Code that enables the link command has just the action to set.
  window->MHyperlink->setEnabled(false);
  EXPECT_FALSE(Find("HtmlLink")->isEnabled());
  window->MHyperlink->setEnabled(true);
  ASSERT_TRUE(Find("HtmlLink")->isEnabled());
  Find("HtmlLink")->click();
  EXPECT_EQ(triggered.count(), 1);
}

TEST_F(MarkupWindowTest, TypingATopicWritesAMarkForEveryTextAndChoosingAnItemWritesOne) {
  OpenWithTopics();
  Select(Front(), 4, 4);
  QTest::keyClicks(Topics()->lineEdit(), "Kos");
  // The box reacts to each change of its text, so three key strokes leave three marks, one for
  // each stage of the word.
  EXPECT_EQ(Front()->toPlainText(), "Text<topic=\"K\"><topic=\"Ko\"><topic=\"Kos\">");

  // Clears the marks written by the typing above. The box still holds "Kos", so choosing "Rom" at
  // index 1 is a single change of text and writes a single mark, placed at the start of the former
  // selection.
  window->RichEditKarteVorne->setPlainText("Text");
  Select(Front(), 0, 4);
  Topics()->setCurrentIndex(1);
  EXPECT_EQ(Front()->toPlainText(), "<topic=\"Rom\">Text") << "the selection is collapsed first";
}

TEST_F(MarkupWindowTest, ANewTopicIsAddedSortedAndStoredAndItsMarkWritten) {
  OpenWithTopics();
  Topics()->lineEdit()->setText("Kos");
  // Has to follow setText, which already writes a mark by changing the box. Resetting the side
  // afterwards makes the mark found below the work of the button alone.
  window->RichEditKarteVorne->setPlainText("Text");
  Select(Front(), 4, 4);
  Find("HtmlThema")->click();
  EXPECT_EQ(Front()->toPlainText(), "Text<topic=\"Kos\">");
  EXPECT_EQ(Topics()->itemText(1), "Kos");
  // The whole list is stored again, numbered from 1 in sorted order. "Kos" stands at index 1 in
  // the box, between Athen and Rom, and so gets key 2.
  EXPECT_EQ(Setting("Topic3", "count"), "3");
  EXPECT_EQ(Setting("Topic3", "2"), "Kos");
  EXPECT_EQ(Front()->toPlainText(), "Text<topic=\"Kos\">") << "adding it writes no more marks";
  // The topic is now in the list, and a second click adds no duplicate.
  Find("HtmlThema")->click();
  EXPECT_EQ(Topics()->count(), 3);
}

TEST_F(MarkupWindowTest, ATopicNameTheMarkupCannotHoldIsRefusedWithAMessage) {
  OpenOnHaus();
  // A topic mark puts the name between double quotes, so a quote inside the name would end it too
  // early. The change of text is refused here with a first message, the click below with a second.
  Topics()->lineEdit()->setText("\"Rom\"");
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
  Find("HtmlThema")->click();
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
  EXPECT_EQ(Topics()->count(), 0);
  // The refusal comes before storing: the settings have no count at all, not a count of 0.
  EXPECT_EQ(Setting("Topic3", "count"), "");
  ASSERT_EQ(dialogs.Messages().size(), 2u);
  EXPECT_TRUE(dialogs.Messages()[1].starts_with("\nDiese Themenbezeichnung kann nicht"));
}

TEST_F(MarkupWindowTest, TheHomeCardAsksFromTheButtonAndIsWrittenAgainFromTheMenu) {
  OpenOnHaus();
  // Declining must leave both the card and the settings as they were.
  dialogs.Answer(false);
  Find("HtmlHome")->click();
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
  EXPECT_EQ(Setting("HOME", "ID"), "");
  dialogs.Answer(true);
  // The click comes from the back page, yet the mark is expected in the front: the home mark
  // belongs to the card, not to the side being shown.
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  Find("HtmlHome")->click();
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::YesNo).back(),
            "\nKarte wirklich als neue Indexkarte definieren?");
  EXPECT_EQ(Front()->toPlainText(), "<navigation><home><br>ein Haus");
  EXPECT_EQ(Setting("HOME", "ID"), "000003");
  EXPECT_EQ(program.state.HomeCardId(), 3);
  // The menu item asks no question, so the number of questions stays at 2, one declined and one
  // accepted. It also does not look for a mark already present, and the front ends up with the
  // mark twice.
  Item("MHtmlStart")->trigger();
  EXPECT_EQ(Front()->toPlainText(), "<navigation><home><br><navigation><home><br>ein Haus");
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::YesNo).size(), 2u);
}

TEST_F(MarkupWindowTest, TheVisualOverviewStartCardIsStoredWithoutChangingTheCard) {
  OpenOnHaus();
  int told = 0;
  // Counts the notices that the navigation cards changed. One stored start card must give exactly
  // one.
  program.navigationCardsChanged.Add([&told] { ++told; });
  dialogs.Answer(true);
  Item("MHtmlAutoStart")->trigger();
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::YesNo).back(),
            "\nKarte wirklich als neue Startkarte\nder Auswahl nach Reihenfolge definieren?");
  EXPECT_EQ(Setting("Vis", "ID"), "000003");
  EXPECT_EQ(program.state.VisualOverviewId(), 3);
  // Unlike the home card, this start card is recorded in the settings alone and leaves no mark in
  // the text.
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
  EXPECT_EQ(told, 1);
}

TEST_F(MarkupWindowTest, WithTheOverviewGeneratorOpenTheStartCardIsStoredWithoutAQuestion) {
  OpenOnHaus();
  RecordingWindow<WindowPort> generator;
  // The question depends on whether this window is visible, and no answer is queued because none
  // may be asked for.
  generator.visible = true;
  program.ports.overviewMaps = &generator;
  Item("MHtmlAutoStart")->trigger();
  EXPECT_TRUE(dialogs.Texts(DialogEvent::Kind::YesNo).empty());
  EXPECT_EQ(Setting("Vis", "ID"), "000003");
  // The generator is a local object and is gone when the test body ends, before the fixture is
  // torn down. The port must not keep pointing at it.
  program.ports.overviewMaps = nullptr;
}

TEST_F(MarkupWindowTest, APictureIsNamedRelativeToTheCardFileAndTheDialogFollowsTheLastChoice) {
  OpenOnHaus();
  const std::string inside = Picture("Picture/rom.jpg");
  TempDir elsewhere;
  const std::string outside = elsewhere.File("athen.bmp");
  // A real picture again, since a file that cannot be read as one would be refused and no tag
  // written.
  QImage(2, 2, QImage::Format_RGB32).save(QString::fromStdString(outside), "BMP");
  Choose({inside, outside});
  Select(Front(), 8, 8);
  Find("HtmlImage")->click();
  Item("MHtmlImage")->trigger();
  // The picture below the card file's folder is named relative to it, with a backslash between
  // folder and file; the one from another folder keeps its full path. The second tag follows the
  // first because the caret moves on behind each insertion.
  EXPECT_EQ(Front()->toPlainText(),
            "ein Haus<img src=\"Picture\\rom.jpg\" border=\"0\"><img src=\"" +
                QString::fromStdString(outside) + "\" border=\"0\">");
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].dialogName, "OpenPictureDialogHtml");
  EXPECT_EQ(requests[0].startFolder, QString::fromStdString(dir.path().string()));
  // The first choice came from the subfolder, so the second dialog opens there, although it was
  // asked for through the menu and not the button.
  EXPECT_EQ(requests[1].startFolder, QString::fromStdString((dir.path() / "Picture").string()));
  EXPECT_TRUE(requests[0].nameFilters.first().contains("*.jpg"));
  EXPECT_TRUE(requests[0].nameFilters.first().contains("*.JPG"));
  EXPECT_GT(mainWindow.changes, 0);
}

TEST_F(MarkupWindowTest, ACancelledDialogWritesNothing) {
  OpenOnHaus();
  Choose({});
  for (const char* name : {"HtmlImage", "HtmlMedia", "TbRichText", "BtGrafikAnlage", "TbAvi"}) {
    Find(name)->click();
  }
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
  EXPECT_EQ(mainWindow.changes, 0);
  // A cancelled dialog is still recorded as a request, which shows that the five buttons did reach
  // their dialogs.
  ASSERT_EQ(requests.size(), 5u);
  // In the order of the clicks above. The text and video buttons use the same dialog name and
  // differ in their filters.
  const QString names[] = {"OpenPictureDialogHtml", "OpenHtmlMedia", "OpenDialogAnlage",
                           "OpenPictureDialogAnlage", "OpenDialogAnlage"};
  for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(requests[i].dialogName, names[i]);
}

TEST_F(MarkupWindowTest, APictureAttachmentIsStoredAndItsPageShown) {
  OpenOnHaus();
  Choose({Picture("bild.bmp")});
  Select(Front(), 8, 8);
  Find("BtGrafikAnlage")->click();
  const std::string stored =
      "ein Haus<#SHOW:bild.bmp+ (Pluszeichen l\xF6schen = Grafik zuerst anzeigen)>";
  EXPECT_EQ(Field(4, "Question"), stored);
  EXPECT_EQ(ToCp1252(Front()->toPlainText()), stored);
  EXPECT_TRUE(window->PageControlEdit->isTabVisible(TF_wned::kPicturePageV));
  // An attachment is written to the card table at once. The card therefore has nothing left to
  // save, while the card file as a whole does.
  EXPECT_FALSE(Find("CardSave")->isEnabled());
  EXPECT_TRUE(Item("MSaveAll")->isEnabled());
}

TEST_F(MarkupWindowTest, TextAndVideoAttachmentsShareOneDialogWithTheirOwnFilters) {
  OpenOnHaus();
  std::filesystem::create_directory(dir.path() / "texte");
  const std::string text = dir.Write("texte/notiz.txt", "Notiz");
  Choose({text, dir.Write("film.mpg", "MPEG")});
  window->PageControlEdit->setCurrentIndex(TF_wned::kBackPage);
  Select(Back(), 6, 6);
  Find("TbRichText")->click();
  // Puts the caret behind the text mark, so that the video mark is appended and does not split it.
  Back()->moveCursor(QTextCursor::End);
  Find("TbAvi")->click();
  EXPECT_EQ(Field(4, "Answer"),
            "hinten<#TEXT:texte\\notiz.txt (.rtf! Ausrufezeichen anf\xFCgen = Text zuerst "
            "anzeigen)><#PLAY:film.mpg+ (Pluszeichen l\xF6schen = Video zuerst anzeigen)>");
  ASSERT_EQ(requests.size(), 2u);
  // The video dialog opens where the text was chosen, so the remembered folder is shared between
  // the two kinds of attachment.
  EXPECT_EQ(requests[1].startFolder, QString::fromStdString((dir.path() / "texte").string()));
  EXPECT_EQ(requests[0].nameFilters, QStringList{"Windows Texte (*.TXT *.txt *.RTF *.rtf)"});
  EXPECT_EQ(requests[1].nameFilters,
            QStringList{"Videos (mpg, avi) (*.AVI *.avi *.MPG *.mpg *.MPEG *.mpeg)"});
}

TEST_F(MarkupWindowTest, AWrongFileIsRefusedOrIgnoredAndNothingChanges) {
  OpenOnHaus();
  const struct {
    const char* button;
    std::string path;
    // Whether the refusal is announced. The mixed-case ending .Jpg is passed over in silence;
    // broken pictures, missing files and a name with a double quote, which cannot stand inside
    // src="...", bring a message.
    bool message;
  } cases[] = {
      {"BtGrafikAnlage", Picture("rom.Jpg"), false},
      {"BtGrafikAnlage", dir.Write("kaputt.jpg", "kein Bild"), true},
      {"HtmlImage", dir.Write("kaputt.bmp", "kein Bild"), true},
      {"HtmlMedia", dir.File("fehlt.wav"), true},
      {"TbRichText", dir.File("fehlt.txt"), true},
      {"HtmlMedia", dir.Write("a\"b.wav", "RIFF"), true},
  };
  for (const auto& c : cases) {
    // Messages pile up over the rounds, so each round compares with the count it started from.
    const std::size_t before = dialogs.Messages().size();
    Choose({c.path});
    Find(c.button)->click();
    EXPECT_EQ(Front()->toPlainText(), "ein Haus") << c.path;
    EXPECT_EQ(dialogs.Messages().size(), before + (c.message ? 1 : 0)) << c.path;
  }
  // Attachments are written straight to the table, so the text in the window alone would not show
  // that nothing was stored.
  EXPECT_EQ(Field(4, "Question"), "ein Haus");
  EXPECT_EQ(mainWindow.changes, 0);
}

TEST_F(MarkupWindowTest, TheRealPictureDialogStartsBesideTheSettingsAndShowsBothLetterCases) {
  OpenOnHaus();
  for (const char* name : {"klein.jpg", "GROSS.JPG", "gemischt.Jpg", "notiz.txt"}) {
    dir.Write(name, "x");
  }
  QStringList shown;
  QString dialogName;
  QString folder;
  // Queued before the click, because the click does not return while the modal dialog is open. The
  // dialog's own event loop then runs this check.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // Inside the lambda a fatal check leaves just the lambda. The test goes on and compares the
    // variables above in whatever state they were left.
    ASSERT_NE(dialog, nullptr);
    // Closed on every way out, so that a failed check does not leave the test waiting.
    const auto closing = qScopeGuard([dialog] { dialog->reject(); });
    dialogName = dialog->objectName();
    folder = dialog->directory().absolutePath();
    auto* files = dialog->findChild<QListView*>("listView");
    ASSERT_NE(files, nullptr);
    // The folder is read in the background.
    QTRY_VERIFY_WITH_TIMEOUT(files->model()->rowCount(files->rootIndex()) >= 2, 5000);
    // Two rows are enough to end the wait above, but three are expected. This pause gives the last
    // one time to arrive.
    QTest::qWait(100);
    for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
      shown << files->model()->index(row, 0, files->rootIndex()).data().toString();
    }
  });
  Find("HtmlImage")->click();
  EXPECT_EQ(dialogName, "OpenPictureDialogHtml");
  EXPECT_EQ(folder, QString::fromStdString(dir.path().string()));
  // The dialog's row order does not matter. Plain sorting goes by character code, which puts
  // "GROSS.JPG" before the names in small letters.
  shown.sort();
  // Qt's own dialog matches without letter case; a desktop's dialog may not, and the filter
  // names both forms for it.
  EXPECT_EQ(shown, (QStringList{"GROSS.JPG", "gemischt.Jpg", "klein.jpg"}));
  EXPECT_EQ(Front()->toPlainText(), "ein Haus");
}

}  // namespace
}  // namespace karteo::testing
