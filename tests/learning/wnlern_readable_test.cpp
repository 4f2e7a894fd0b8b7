// SPDX-License-Identifier: GPL-3.0-or-later
// The learning window at its default size: every text of its fields can be read whole, at
// least as large as the menus', every picture button and every field has a name.
#include "learning_window_fixture.h"
#include "support/readable_controls.h"

namespace karteo::testing {
namespace {

using Names = std::vector<std::string>;

// The field is given by its object name; one field may appear in several entries.
struct FieldText {
  const char* field;
  const char* text;
};

// The longest texts each field takes.
constexpr FieldText kLongestTexts[] = {
    {"DisplayStatus", "Wiederholung nach Fehler"},
    {"DisplayStatus", "Wiederholung Maximalzeit"},
    {"DisplayStatus", "Unbearbeitete Karte"},
    {"DisplayStatus", "Behaltenszeit Update"},
    {"DisplayStatus", "Beh.Zeit abgelaufen"},
    {"DisplayStatus", "Navigationskarte"},
    {"EditZeitsperre", "Zeitsperre ein"},
    {"EditZeitsperre", "Zeitsperre aus"},
    {"Edit1", "zuletzt falsch:"},
    {"LabelPos", "Check Pos."},
    {"DisplayBeh", "364:23:59:59"},
    {"DisplayZuletzt", "364:23:59:59"},
    {"DisplayUebungszeit", "999:59"},
    {"DisplayJetztGeuebt", "99999"},
    {"DisplayCheckAnzahl", "99999"},
    {"DisplayKarteifach", "9999"},
    {"DisplayZufallswahl", "9999"},
    {"DisplayAnzGewNull", "9999"},
};

TEST_F(LearningWindowTest, AtItsDefaultSizeEveryFieldShowsItsLongestTextWhole) {
  Open(Unworked(12));
  // The check only means something at the default size, so a different size ends the test before
  // any text is measured.
  ASSERT_EQ(window->size(), QSize(640, 480));
  EXPECT_EQ(CutTexts(window.get()), Names{}) << "as opened";
  // Texts are put in one at a time and taken out again, so a cut text reported here belongs to the
  // entry named in the message. The whole window is examined each time, not just the field that
  // was changed.
  for (const FieldText& entry : kLongestTexts) {
    QLineEdit* field = Find<QLineEdit>(entry.field);
    const QString before = field->text();
    field->setText(QString::fromUtf8(entry.text));
    EXPECT_EQ(CutTexts(window.get()), Names{}) << entry.field << " " << entry.text;
    field->setText(before);
  }
}

TEST_F(LearningWindowTest, EveryButtonHasANameForScreenReaders) {
  Open(Unworked(12));
  // The helper returns the names of the offenders, so comparing with an empty list makes a failure
  // say which buttons they are.
  EXPECT_EQ(UnnamedButtons(window.get()), Names{});
  EXPECT_EQ(Find<QToolButton>("SpeedButtonInput")->accessibleName(),
            "Eingabekontrollzeile ein / aus");
  // The name describes what a click would do next, so it has to change along with the swap.
  Click("SpeedButtonTausch");
  EXPECT_EQ(Find<QToolButton>("SpeedButtonTausch")->accessibleName(),
            "Karten statt invers normal anzeigen");
}

TEST_F(LearningWindowTest, NoTextIsSmallerThanTheMenus) {
  Open(Unworked(12));
  EXPECT_EQ(TextsSmallerThanMenus(window.get()), Names{});
}

TEST_F(LearningWindowTest, EveryDisplayFieldSaysWhatItShows) {
  Open(Unworked(12));
  // Failing fields are collected instead of stopping at the first, so one run names them all.
  Names silent;
  const QList<QLineEdit*> fields = window->PanelSteuerung->findChildren<QLineEdit*>();
  // Without the exact count, a panel in which no fields were found would pass the loop unnoticed.
  // A field added to the panel has to be counted here too.
  ASSERT_EQ(fields.size(), 13);
  for (const QLineEdit* field : fields) {
    // A field counts as silent if it has no hint, or if screen readers are told something other
    // than the hint.
    if (field->toolTip().isEmpty() || field->accessibleName() != field->toolTip()) {
      silent.push_back(field->objectName().toStdString());
    }
  }
  EXPECT_EQ(silent, Names{});
  EXPECT_EQ(Find<QLineEdit>("DisplayKarteifach")->toolTip().toStdString(),
            "Auswahlbereich: 50 = Auswahl aus den 50 am schlechtesten beherrschten Karten");
}

}  // namespace
}  // namespace karteo::testing
