// SPDX-License-Identifier: GPL-3.0-or-later
// The learning window's keyboard hints: mnemonics in its menus, the learning keys in the
// hints of the three card buttons, F1 on the help.
#include <QCoreApplication>
#include <QTranslator>

#include "learning_window_fixture.h"
#include "platform/qt_shortcuts.h"
#include "support/accessibility_tree.h"
#include "support/menu_mnemonics.h"
#include "ui/qt_translations.h"

namespace karteo::testing {
namespace {

TEST_F(LearningWindowTest, EveryMenuItemHasAMnemonicOfItsOwnAndShowsItsCaption) {
  window = std::make_unique<TF_wnlern>(program);
  ExpectMnemonicsUniqueInEveryMenu(*window->menuBar());
  ExpectVisibleCaptions(*window->menuBar(),
                        {{"MDrehen", "Drehen"},
                         {"MBack", "Back"},
                         {"MWeiss", "Weiß ich"},
                         {"MLerne", "Lerne ich"},
                         {"AktionDrehen", "Karte drehen"},
                         {"AktionWeiss", "Weiß ich"},
                         {"AktionLerne", "Lerne ich"},
                         {"AktionBack", "Link zurückgehen (Back)"},
                         {"AktionHome", "Zur Startseite"},
                         {"MShortCutsDef", "Shortcuts definieren ..."},
                         {"MAutoStandard", "Automatische Standardlernmethode"},
                         {"MAutoReihe", "Automatisches Reihenfolgelernen"},
                         {"MNoNewCards", "Bei Standardlernmethode wenig neue Karten vorlegen"},
                         {"MReiheAnfang", "Bei Reihenfolge zum Anfang gehen"},
                         {"MZeitsperre", "Zeitsperre (ein=empfohlen!)"},
                         {"MAnsichtOben", "Steuerleiste oben anzeigen"},
                         {"MAnsichtUnten", "Steuerleiste unten anzeigen"},
                         {"MHelp", "Hilfe"},
                         {"MClose", "Ende"}});
  for (const char* menu : {"MAktion", "MOption", "MAnsicht"}) {
    ASSERT_NE(window->findChild<QMenu*>(menu), nullptr) << menu;
  }
  EXPECT_EQ(window->findChild<QMenu*>("MAktion")->title().remove('&'), "ShortCuts");
  EXPECT_EQ(window->findChild<QMenu*>("MOption")->title().remove('&'), "Optionen");
  EXPECT_EQ(window->findChild<QMenu*>("MAnsicht")->title().remove('&'), "Ansicht");
  EXPECT_EQ(window->MHelp->shortcut(), QKeySequence(Qt::Key_F1));
}

// Qt's German key names for one test; the other window tests keep Qt's own language.
class LearningKeyHintsTest : public LearningWindowTest {
 protected:
  LearningKeyHintsTest() : translator(InstallQtGermanTranslations(*QCoreApplication::instance())) {}
  ~LearningKeyHintsTest() override {
    if (translator != nullptr) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  QTranslator* translator;
};

TEST_F(LearningKeyHintsTest, TheCardButtonsHintsNameTheirCurrentKeys) {
  ASSERT_NE(translator, nullptr);
  window = std::make_unique<TF_wnlern>(program);
  EXPECT_EQ(window->BtHand->toolTip(),
            QString::fromUtf8("Karte umdrehen, Lösung anschauen (Rücktaste)"));
  // The Enter key under Qt's German name, the one the shortcut dialog shows as well.
  EXPECT_EQ(window->BtWeissIch->toolTip(), "Karte gewusst (Return)");
  EXPECT_EQ(window->BtLerneIch->toolTip(), "Karte ist noch zu lernen (nicht gewusst) (Entf)");
  // Named as shown, so that "klicke Weiß ich" finds it; the hint describes it.
  EXPECT_EQ(testing::AccessibleName(window->BtWeissIch), QString::fromUtf8("Weiß ich"));
  EXPECT_EQ(testing::AccessibleDescription(window->BtWeissIch), "Karte gewusst");

  // What the shortcut dialog does when the learner chooses other keys.
  const int ctrlK = shortcut_flags::kCtrl | 'K';
  window->SetShortcut(LearningAction::Know, ctrlK);
  window->SetShortcut(LearningAction::Learn, 13);
  EXPECT_EQ(window->BtWeissIch->toolTip(), "Karte gewusst (Strg+K)");
  EXPECT_EQ(window->BtLerneIch->toolTip(), "Karte ist noch zu lernen (nicht gewusst) (Return)");

  // Turning comes first in the menu: it takes the key, and knowing is left without one.
  window->SetShortcut(LearningAction::Turn, ctrlK);
  EXPECT_EQ(window->BtHand->toolTip(),
            QString::fromUtf8("Karte umdrehen, Lösung anschauen (Strg+K)"));
  EXPECT_EQ(window->BtWeissIch->toolTip(), "Karte gewusst");
  EXPECT_EQ(window->CurrentShortcut(LearningAction::Know), 0);
}

}  // namespace
}  // namespace karteo::testing
