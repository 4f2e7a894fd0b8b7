// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/dlparam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <tuple>

#include "learning/card_selection.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "support/accessibility_tree.h"
#include "support/fake_random.h"
#include "support/recording_dialogs.h"
#include "support/recording_ports.h"
#include "support/temp_dir.h"
#include "support/when_modal_shows.h"

namespace karteo::testing {
namespace {

// Runs the learning settings dialog on a Program with recorded dialogs and help and a settings
// file in a temporary folder. Because the dialog is modal, checks on its fields run inside
// WhileShown, while the file and the card selection can also be compared after it has closed. The
// assistant only fills fields, saving checks them and writes the file, and closing loads the
// engine's values from the file again.
class LearningSettingsDialog : public ::testing::Test {
 protected:
  // The members are all built before this body runs, so the dialog and the selection exist before
  // the services and the settings path are set, and the tests count on them seeing the later
  // values.
  LearningSettingsDialog() {
    program.services.dialogs = &dialogs;
    program.ports.help = &help;
    program.state.cardFile.settingsPath = dir.path().string() + "/kartei.ini";
  }
  IniFile Settings() const { return IniFile(program.state.cardFile.settingsPath); }
  void WhileShown(const std::function<void()>& checks) {
    WhenModalShows([&](QWidget*) {
      checks();
      // A check that saves successfully has closed the dialog already; in the other cases Cancel
      // is needed for Show() to return.
      if (dialog.isVisible()) dialog.BtCancel->click();
    });
    dialog.Show();
  }
  QString Status() const { return dialog.StatusBarParam->currentMessage(); }
  int Page() const { return dialog.PageControlParam->currentIndex(); }

  TempDir dir;
  Program program;
  RecordingDialogs dialogs;
  RecordingHelp help;
  FakeRandom random;
  CardSelection selection{program.state.cardFile, random, dialogs};
  TF_dlparam dialog{program, &selection};
};

TEST_F(LearningSettingsDialog, OpensOnTheBoxPageWithTheDefaults) {
  WhileShown([&] {
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(dialog.PageControlParam->tabText(0), "Assistent");
    EXPECT_EQ(dialog.PageControlParam->tabText(3), "Tastaturtraining");
    EXPECT_EQ(dialog.EdCheck_w->text(), "500");
    EXPECT_EQ(dialog.EdCheckZeitFaktor->text(), "1.2");
    EXPECT_EQ(dialog.MaskEditProz->text(), "1.50");
    EXPECT_EQ(Status(), "");
  });
}

TEST_F(LearningSettingsDialog, TheAssistantFirstShowsItsPageThenFillsTheFields) {
  WhileShown([&] {
    dialog.BitBtnAssistent->click();
    // From another page the first click only switches to the assistant, so the field below still
    // has its default of 2.
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(dialog.EdMinBreite->text(), "2");
    dialog.CheckBoxKurzzeit->setChecked(true);
    dialog.CheckBoxLangzeit->setChecked(true);
    dialog.RadioButtonEinfach->setChecked(true);
    dialog.RadioButtonAuffrischung->setChecked(true);
    // Now the assistant page is in front and both radio groups are answered, so this click fills
    // the fields and goes back to page 1.
    dialog.BitBtnAssistent->click();
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(dialog.EdMinBreite->text(), "8");
    EXPECT_EQ(dialog.EdMaxBreite->text(), "150");
    EXPECT_EQ(dialog.EdAnzKartWechsel->text(), "19");
    EXPECT_EQ(dialog.EdCheck_n->text(), "15");
    EXPECT_EQ(dialog.EdCheckZeitFaktor->text(), "1.60");
  });
  // The fallback "none" comes back because the key is missing: the assistant's values stayed in
  // the fields and Cancel dropped them.
  EXPECT_EQ(Settings().ReadString("RNG", "min", "none"), "none");
}

TEST_F(LearningSettingsDialog, AnOpenRadioGroupIsToldAndChangesNothing) {
  WhileShown([&] {
    dialog.PageControlParam->setCurrentIndex(0);
    // Answers just one of the two radio groups, which is not enough for the assistant to fill
    // anything.
    dialog.RadioButtonSchwierig->setChecked(true);
    dialog.BitBtnAssistent->click();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(dialog.EdMaxBreite->text(), "50");
  });
  EXPECT_EQ(dialogs.Texts(DialogEvent::Kind::InfoBox),
            std::vector<std::string>{"Eingaben im Assistenten fehlen"});
}

TEST_F(LearningSettingsDialog, AMinimumOfOneIsRefusedOnItsPageWithTheFocus) {
  WhileShown([&] {
    // Starting on page 3 proves that the refusal itself brings the page of the faulty field to the
    // front.
    dialog.PageControlParam->setCurrentIndex(3);
    dialog.EdMinBreite->setText("1");
    dialog.BitBtnSpeichern->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Status(), "<< Minimale Breite mindestens 2 ! >>");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog.EdMinBreite);
  });
  EXPECT_EQ(Settings().ReadString("RNG", "min", "none"), "none");
}

TEST_F(LearningSettingsDialog, AWeightZeroCountOf51IsRefused) {
  WhileShown([&] {
    // The first value above the permitted range of 2 to 50.
    dialog.EdAnzKartWechsel->setText("51");
    dialog.BitBtnSpeichern->click();
    EXPECT_EQ(Status(), "<< Zahl von 2 bis 50 erforderlich >>");
    EXPECT_TRUE(dialog.EdAnzKartWechsel->toolTip().contains("2 - 50"));
  });
}

TEST_F(LearningSettingsDialog, SavingWritesTheTimeFactorWithTwoDecimalsAndCloses) {
  WhileShown([&] {
    dialog.BitBtnVorgabe->click();
    EXPECT_EQ(Status(), "Vorgabewerte gesetzt");
    dialog.EdCheckImmer->setText("90");
    dialog.BitBtnSpeichern->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  // The field shows the default as 1.2, but the file gets two decimals.
  EXPECT_EQ(Settings().ReadString("CHK", "nt", ""), "1.20");
  EXPECT_EQ(Settings().ReadString("CHK", "max", ""), "90");
  // The field counts days and the engine seconds: 90 days are 7,776,000 seconds.
  EXPECT_EQ(selection.settings.maximumInterval, 90u * 86'400u);
  EXPECT_DOUBLE_EQ(selection.settings.timeFactor, 1.2);
}

TEST_F(LearningSettingsDialog, ClosingReloadsTheEnginesValuesFromTheFile) {
  // Written after the selection was built, so the 40 seen below must have been loaded when the
  // dialog was shown.
  IniFile settings = Settings();
  settings.WriteInteger("CHK", "rpos", 40);
  settings.WriteInteger("CHK", "n", 7);
  WhileShown([&] {
    EXPECT_EQ(selection.state.checkPosition, 40);
    selection.state.checkPosition = 77;
    dialog.EdCheck_n->setText("3");
    // With an interval of 1 the save does not reach the file, although the 3 typed above has
    // already reached the engine.
    dialog.EdCheckImmer->setText("1");
    dialog.BitBtnSpeichern->click();
    EXPECT_EQ(selection.settings.checkEvery, 3);
  });
  // Both changes made in memory, 77 and 3, give way to the 40 and 7 still in the file.
  EXPECT_EQ(selection.state.checkPosition, 40);
  EXPECT_EQ(selection.settings.checkEvery, 7);
}

TEST_F(LearningSettingsDialog, EveryControlIsNamedAndTheHelpHasItsTopic) {
  WhileShown([&] {
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
      if (qobject_cast<QAbstractButton*>(control) == nullptr &&
          qobject_cast<QLineEdit*>(control) == nullptr)
        continue;
      // Names starting with qt_ belong to child widgets that Qt creates internally.
      if (control->objectName().startsWith("qt_")) continue;
      const auto* button = qobject_cast<QAbstractButton*>(control);
      // A button may be named by its own text, but a line edit has to carry an accessible name.
      const bool named =
          !control->accessibleName().isEmpty() || (button != nullptr && !button->text().isEmpty());
      EXPECT_TRUE(named) << control->objectName().toStdString();
    }
    dialog.BitBtnHelp->click();
  });
  EXPECT_EQ(help.topics, std::vector<int>{20006});
}

TEST_F(LearningSettingsDialog, NumberFieldsAreNamedByTheirLabelsAndDescribedByTheirHints) {
  const std::tuple<QLineEdit*, const char*, const char*> fields[] = {
      {dialog.EdMinBreite, "Minimale Breite des Karteifachs", "Zulässige Werte ab 2 (empfohlen 2)"},
      {dialog.EdMaxBreite, "Maximale Breite des Karteifachs",
       "Mindestens die minimale Breite (empfohlen 50)"},
      {dialog.EdAnzKartWechsel, "Nicht gewusste Karten, ab denen das Fach schmal wird",
       "Zulässige Werte 2 - 50 (empfohlen 5)"},
      {dialog.EdCheckAnzahl, "Laufende Checkposition (1 = auf Anfang)",
       "Wo der nächste Checking-Durchlauf im Karteikasten beginnt"},
  };
  for (const auto& [field, label, hint] : fields) {
    EXPECT_EQ(AccessibleName(field), QString::fromUtf8(label));
    EXPECT_EQ(AccessibleDescription(field), QString::fromUtf8(hint));
    // One hint serves as both tooltip and accessible description, so the two texts cannot differ.
    EXPECT_EQ(field->toolTip(), QString::fromUtf8(hint));
  }
}

TEST_F(LearningSettingsDialog, F1ShowsItsTopic) {
  // The key goes to whichever widget has the focus, as it would from a keyboard, so the dialog
  // must be showing.
  WhileShown([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); });
  EXPECT_EQ(help.topics, std::vector<int>{20006});
}

}  // namespace
}  // namespace karteo::testing
