// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QSignalSpy>
#include <filesystem>

#include "editor/topic_list.h"
#include "generator_window_fixture.h"
#include "platform/cp1252.h"
#include "support/readable_controls.h"

namespace karteo::testing {
namespace {

using Kind = DialogEvent::Kind;

// A home card, `learnable` cards and two cards with topic marks.
CardFileBuilder Cards(int learnable) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "<navigation><home><br>Start", "-"));
  // The numbers run on from 2, so a test that adds its own cards after Cards(1) continues with 3.
  // With the home card the file holds learnable + 1 cards.
  builder.AddMany(learnable, 2, [](TestCard card, int) { return card; });
  return builder;
}

// Works the overview generator through its own controls, found by name, and reads the outcome from
// the cards, the settings file, the status line and the recorded dialogs. Cards and settings are
// prepared before ShowOverviewMaps, since the window fills its topic boxes from them on showing.
class OverviewMapsWindowTest : public GeneratorWindowTest {
 protected:
  // Both overview buttons refuse to run while a symbol is missing, so this comes after the showing
  // and before the click. Plain letters serve as well as picture files: the "o" turns up as the
  // text of a link to a single card.
  void UseSymbols() {
    Autolink<QLineEdit>("EditEinzel")->setText("o");
    Autolink<QLineEdit>("EditGruppe")->setText("O");
  }
};

TEST_F(OverviewMapsWindowTest, ShowsItsControlsWithTheirCaptionsAndNames) {
  Load(Cards(3));
  ShowOverviewMaps();
  EXPECT_EQ(overviewMaps->windowTitle(), QString::fromUtf8("Auswahlübersichten erstellen"));
  const std::pair<const char*, const char*> captions[] = {
      {"BitBtnGruppe", "Symbol"},
      {"BitBtnEinzel", "Symbol"},
      {"BitBtnSymbols", "<- Standardsymbole verwenden"},
      {"BitBtnVisualMap", "(1)  Auswahlübersicht für alle Karten in Reihenfolge erstellen"},
      {"BitBtnTransfer", "Alte Themen (Version 2) transferieren  "},
      {"BitBtnTopicListe", "Themenliste neu erstellen"},
      {"BitBtnAutoThema",
       "(2) Auswahlübersicht für die Karten von Thema 1 oder 1 AND 2 (logisches UND) erstellen"},
  };
  for (const auto& [name, caption] : captions) {
    EXPECT_EQ(Autolink(name)->text(), QString::fromUtf8(caption)) << name;
  }
  // A combo box has no caption of its own, so only the accessible name tells the two topic boxes
  // apart for a screen reader.
  EXPECT_EQ(Autolink<QComboBox>("ComboBoxHtmlMark")->accessibleName(),
            QString::fromUtf8("Themenliste Auswahlbox Thema 1"));
  EXPECT_EQ(Autolink<QComboBox>("ComboBoxHtmlMark2")->accessibleName(),
            QString::fromUtf8("Themenliste Auswahlbox Thema 2"));
  // The same length at which TopicMarkNames cuts a name.
  EXPECT_EQ(Autolink<QComboBox>("ComboBoxHtmlMark")->lineEdit()->maxLength(), 100);
  EXPECT_EQ(Autolink<QLabel>("cards")->pixmap().size(), QSize(24, 35));
  EXPECT_EQ(Autolink<QLabel>("card")->pixmap().size(), QSize(14, 21));
  for (const char* name : {"EditGruppe", "EditEinzel"}) {
    EXPECT_FALSE(Autolink<QLineEdit>(name)->accessibleName().isEmpty()) << name;
  }
  EXPECT_FALSE(Autolink<QLabel>("cards")->accessibleName().isEmpty());
  EXPECT_TRUE(UnnamedButtons(overviewMaps.get()).empty());
  EXPECT_EQ(CutTexts(overviewMaps.get()), std::vector<std::string>{});
}

TEST_F(OverviewMapsWindowTest, TheStandardSymbolsAreSavedBesideTheCardFileUnlessThere) {
  Load(Cards(3));
  // Not a picture at all, so any writing over it would show in the comparison below. The missing
  // cards.bmp is created, and both fields get their file names either way.
  const std::string mine = dir.Write("card.bmp", "mein eigenes Symbol");
  ShowOverviewMaps();
  Autolink("BitBtnSymbols")->click();
  EXPECT_EQ(QImage(QString::fromStdString(dir.File("cards.bmp"))).size(), QSize(24, 35));
  EXPECT_EQ(TempDir::Read(mine), "mein eigenes Symbol");
  EXPECT_EQ(Autolink<QLineEdit>("EditGruppe")->text(), "cards.bmp");
  EXPECT_EQ(Autolink<QLineEdit>("EditEinzel")->text(), "card.bmp");
}

TEST_F(OverviewMapsWindowTest, TheSequenceOverviewRunsOncePerShowingAndTheCloseRebuildsTheIndexes) {
  Load(Cards(250));
  ShowOverviewMaps();
  UseSymbols();
  Autolink("BitBtnVisualMap")->click();
  EXPECT_EQ(Status(*overviewMaps), "254 Karten bearbeitet");
  // 251 cards and two further records make 253, and the run adds four cards.
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 2 + 251 + 4);
  // A second click in the same showing must not add the four cards again.
  Autolink("BitBtnVisualMap")->click();
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 2 + 251 + 4);
  // The run leaves the index tables behind the cards. They are brought up to date only when the
  // window closes, so nothing may rely on them in between.
  EXPECT_TRUE(program.state.cardFile.indexTablesStale);

  Autolink("BitBtnClose")->click();
  EXPECT_FALSE(overviewMaps->isVisible());
  EXPECT_FALSE(program.state.cardFile.indexTablesStale);
  // The link index has caught up with the card table: 257 records in both.
  EXPECT_EQ(program.state.cardFile.linkIndex.RecordCount(), 2 + 255);
  EXPECT_GE(mainWindow.changes, 1);

  ShowOverviewMaps();
  UseSymbols();
  Autolink("BitBtnVisualMap")->click();
  // The first run took the numbers 252 to 255. The run in the new showing removes those cards and
  // numbers its own 256 to 259.
  EXPECT_EQ(FrontOf(252), "<no card 252>");
  // The home card links to the last of the four new cards, 259. Card text is held in Windows-1252,
  // so the expected umlaut has to be converted before the comparison.
  EXPECT_TRUE(
      FrontOf(1).ends_with("<a href=\"000259\">" + Utf8ToCp1252("Reihenfolgeübersicht") + "</a>"));
}

TEST_F(OverviewMapsWindowTest, AMissingSymbolIsToldAndTheFocusGoesToItsField) {
  Load(Cards(3));
  ShowOverviewMaps();
  Autolink<QLineEdit>("EditGruppe")->setText("O");
  Autolink("BitBtnVisualMap")->click();
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"\nAuswahlsymbol fehlt."});
  EXPECT_EQ(QApplication::focusWidget(), Autolink<QLineEdit>("EditEinzel"));
  Autolink<QLineEdit>("EditEinzel")->setText("o");
  // Now the other field is the empty one, so the focus has to follow the missing symbol and not go
  // to a fixed field.
  Autolink<QLineEdit>("EditGruppe")->clear();
  Autolink("BitBtnVisualMap")->click();
  EXPECT_EQ(QApplication::focusWidget(), Autolink<QLineEdit>("EditGruppe"));
  Autolink<QLineEdit>("EditEinzel")->clear();
  // With both symbols missing, the topic button has its own wording. None of the three refused
  // clicks adds a card.
  Autolink("BitBtnAutoThema")->click();
  EXPECT_EQ(dialogs.Messages().back(), "\nSymbol für Auswahlübersicht fehlt.");
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 2 + 4);
}

TEST_F(OverviewMapsWindowTest, TheTopicListsComeFromTheSettingsAndATopicGivesItsOverview) {
  CardFileBuilder builder = Cards(1);
  builder.Add(TestCard(3, "<topic=\"Rom\">Kolosseum", "-"));
  // The word alone is no topic mark, so this card must not appear in the overview.
  builder.Add(TestCard(4, "Rom ohne Anführung", "-"));
  Load(builder);
  IniFile settings(program.state.cardFile.settingsPath);
  // Written before the window is shown, as the boxes are filled then.
  WriteTopicList(settings, {"Athen", "Rom"});
  ShowOverviewMaps();
  auto* topic1 = Autolink<QComboBox>("ComboBoxHtmlMark");
  ASSERT_EQ(topic1->count(), 2);
  EXPECT_EQ(Autolink<QComboBox>("ComboBoxHtmlMark2")->count(), 2);
  UseSymbols();
  // Filling the boxes chooses no topic. The click therefore creates nothing and sends the focus to
  // the first box.
  Autolink("BitBtnAutoThema")->click();
  EXPECT_TRUE(topic1->hasFocus());
  EXPECT_EQ(program.state.cardFile.cards.RecordCount(), 2 + 4);
  // Index 0 is "Athen", index 1 "Rom".
  topic1->setCurrentIndex(1);
  Autolink("BitBtnAutoThema")->click();
  // The overview becomes card 5, titled with the topic. Its one link leads to card 3, the only one
  // with the mark.
  EXPECT_EQ(FrontOf(5), "<navigation><autotopic><font size=\"14\">Rom <br><br>" +
                            std::string(13, ' ') + "<a href=\"000003\">o</a>    ");
  EXPECT_EQ(Status(*overviewMaps), "5 Karten bearbeitet");
}

TEST_F(OverviewMapsWindowTest, TheTopicListIsRebuiltFromTheCardsAndOldTopicsAreTransferred) {
  CardFileBuilder builder;
  builder.Add(TestCard(1, "<topic=\"Rom\">", "-"));
  builder.Add(TestCard(2, "a", "b").Topic("2"));
  Load(builder);
  IniFile settings(program.state.cardFile.settingsPath);
  settings.WriteString("TOPIC", "2", "Athen");
  WriteTopicList(settings, {"Alt"});
  ShowOverviewMaps();
  // The transfer has to come before the rebuild: "Athen" is only a numbered old topic until it
  // stands as a mark on card 2, and the rebuild collects marks.
  Autolink("BitBtnTransfer")->click();
  EXPECT_EQ(Field(3, "Answer"), "<topic=\"Athen\">b");
  EXPECT_EQ(Status(*overviewMaps), "2 bearbeitet");
  EXPECT_EQ(mainWindow.changes, 1);
  Autolink("BitBtnTopicListe")->click();
  auto* topic2 = Autolink<QComboBox>("ComboBoxHtmlMark2");
  // The open window shows the new list at once, without "Alt", which no card carries.
  ASSERT_EQ(topic2->count(), 2);
  EXPECT_EQ(topic2->itemText(0), "Athen");
  EXPECT_EQ(ReadTopicList(IniFile(program.state.cardFile.settingsPath)),
            (std::vector<std::string>{"Athen", "Rom"}));
}

TEST_F(OverviewMapsWindowTest, AChosenSymbolIsWrittenAsTheCardsNameForItOrRefused) {
  Load(Cards(1));
  ShowOverviewMaps();
  std::string answer = dir.File("Picture") + "/stern.bmp";
  // The chooser holds answer by reference, so the later assignment changes what it returns.
  overviewMaps->chooseSymbol = [&] { return std::optional<std::string>(answer); };
  Autolink("BitBtnEinzel")->click();
  EXPECT_EQ(Autolink<QLineEdit>("EditEinzel")->text(), "Picture\\stern.bmp");
  // A quote can't stand inside a quoted tag attribute, so the name is refused with a message and
  // the field stays empty.
  answer = dir.File("x\"y.bmp");
  Autolink("BitBtnGruppe")->click();
  EXPECT_TRUE(Autolink<QLineEdit>("EditGruppe")->text().isEmpty());
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  // No value stands for a cancelled dialog, which keeps the symbol chosen before.
  overviewMaps->chooseSymbol = [] { return std::optional<std::string>(); };
  Autolink("BitBtnEinzel")->click();
  EXPECT_EQ(Autolink<QLineEdit>("EditEinzel")->text(), "Picture\\stern.bmp");
}

TEST_F(OverviewMapsWindowTest, HelpShowsTheButtonsTopicAndF1TheWindowsTopic) {
  Load(Cards(1));
  ShowOverviewMaps();
  Autolink("BitBtnHelp")->click();
  QTest::keyClick(overviewMaps.get(), Qt::Key_F1);
  EXPECT_EQ(help.topics, (std::vector<int>{20074, 20071}));
}

TEST_F(OverviewMapsWindowTest, TheEditorsMenuClosesTheEditorAndOpensTheGenerator) {
  Load(Cards(3));
  Open();
  ASSERT_TRUE(Item("MAutoLink")->isEnabled());
  EXPECT_EQ(Item("MAutoLink")->text(),
            QString::fromUtf8("Auswahlübersichten nach Themen u. Reihenfolge"));
  // Typed but not stored: closing the editor has to save it before the generator works on the
  // cards. Record 5 is the last of the four cards.
  Type("neu ");
  Item("MAutoLink")->trigger();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(overviewMaps->isVisible());
  EXPECT_EQ(Field(5, "Question"), "neu Frage");
}

}  // namespace
}  // namespace karteo::testing
