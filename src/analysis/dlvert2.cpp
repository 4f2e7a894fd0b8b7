// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dlvert2.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "analysis/card_statistics.h"
#include "analysis/chart_plan.h"
#include "analysis/progress_chart.h"
#include "analysis/qt_chart_painter.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/settings_report.h"
#include "program/program.h"
#include "ui/qt_busy_cursor.h"
#include "ui/qt_conversions.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Shows the learning progress of a card file as a chart in a modal dialog, with lists for the
// period and the learned criterion. The chart is fed through the card file settings: a click on
// "Berechnen" evaluates the cards, stores the slots there and asks for a repaint, and ChartBox
// reads them back whenever it paints. The dialog therefore passes no figures to the chart
// directly. Opening the window restores both lists from the same settings, without computing
// anything.
constexpr int kHelpTopic = 20045;

// The chart: drawn from the stored timeSlots of the period chosen in the list, at its own size.
class ChartBox final : public QWidget {
 public:
  // Program and list are kept as references, so both must stay alive for as long as the box can be
  // painted.
  ChartBox(Program& program, const QComboBox& period, QWidget* parent)
      : QWidget(parent), program_(program), period_(period) {
    setObjectName("PaintBox1");
    setAccessibleName(FromUtf8("Lernentwicklung"));
    setMinimumSize(480, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const CardFile& file = program_.state.cardFile;
    // A list without a selection has index -1; it is drawn as the first period.
    const int period = std::max(0, period_.currentIndex());
    // The settings are opened anew for each paint, so the chart follows a fresh computation or
    // another card file without being told what changed.
    const IniFile settings(file.settingsPath);
    const std::vector<TimeSlot> timeSlots = StoredSlots(settings, PeriodAt(period).slotCount + 1);
    QPainter painter(this);
    PaintChart(painter, PlanChart(file.cards.RecordCount(), period, timeSlots, width(), height()));
  }

 private:
  Program& program_;
  const QComboBox& period_;
};

// Builds one coloured caption, which serves as the key to the curve of the same colour.
QLabel* Legend(QWidget* parent, const char* text, Colour colour) {
  auto* label = new QLabel(FromUtf8(text), parent);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(colour));
  // Black on the pure blue would be hard to read.
  palette.setColor(QPalette::WindowText, colour == kChartBlue ? Qt::white : Qt::black);
  label->setPalette(palette);
  // A label leaves its background to the parent by default; without this the Window colour set
  // above would not show.
  label->setAutoFillBackground(true);
  label->setMargin(3);
  return label;
}

}  // namespace

TF_dlvert2::TF_dlvert2(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlvert2");
  setWindowTitle(FromUtf8("Lernentwicklung"));
  setModal(true);
  BuildControls();
  // In the centre of the main window, whole on the screen.
  KeepWhollyOnScreen(*this);
}

void TF_dlvert2::BuildControls() {
  ComboBoxZeitraum = new QComboBox(this);
  ComboBoxZeitraum->setObjectName("ComboBoxZeitraum");
  for (int period = 0; period < kPeriodCount; ++period)
    ComboBoxZeitraum->addItem(FromUtf8(PeriodAt(period).listText));
  ComboBoxRichtig = new QComboBox(this);
  ComboBoxRichtig->setObjectName("ComboBoxRichtig");
  // The entries are the values of k themselves, so index and k differ by kFewestKnownInARow: index
  // 0 is k = 2, index 4 is k = 6. FormShow subtracts that offset and BitBtnBerechnenClick adds it;
  // both must change together with this loop.
  for (int k = kFewestKnownInARow; k <= kMostKnownInARow; ++k)
    ComboBoxRichtig->addItem(QString::number(k));
  const QString criterionHint =
      FromUtf8("Gelernt-Kriterium. 2=Karte 2-mal nacheinander gewusst, 3=3-mal nacheinander usw.");
  auto* periodLabel = new QLabel(FromUtf8("Zeitraum"), this);
  periodLabel->setBuddy(ComboBoxZeitraum);
  ComboBoxZeitraum->setAccessibleName(periodLabel->text());
  auto* criterionLabel = new QLabel(FromUtf8("Richtig-Folge"), this);
  criterionLabel->setBuddy(ComboBoxRichtig);
  criterionLabel->setToolTip(criterionHint);
  ComboBoxRichtig->setToolTip(criterionHint);
  ComboBoxRichtig->setAccessibleName(criterionLabel->text());

  // The list must exist before this line, because the box binds a reference to it.
  PaintBox1 = new ChartBox(program_, *ComboBoxZeitraum, this);
  // A different period draws other timeSlots at once; the computation waits for "Berechnen".
  connect(ComboBoxZeitraum, &QComboBox::currentIndexChanged, PaintBox1,
          [this] { PaintBox1->update(); });

  BitBtnBerechnen = new QPushButton(FromUtf8("Berechnen"), this);
  BitBtnBerechnen->setObjectName("BitBtnBerechnen");
  BitBtnBerechnen->setDefault(true);
  connect(BitBtnBerechnen, &QPushButton::clicked, this, &TF_dlvert2::BitBtnBerechnenClick);
  BitBtnKontext = new QPushButton(FromUtf8("&Hilfe"), this);
  BitBtnKontext->setObjectName("BitBtnKontext");
  // Push buttons in a dialog are auto-default and take over Enter when focused. With this off,
  // Enter stays with "Berechnen".
  BitBtnKontext->setAutoDefault(false);
  connect(BitBtnKontext, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTopic); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTopic); });
  BitBtnClose = new QPushButton(FromUtf8("S&chließen"), this);
  BitBtnClose->setObjectName("BitBtnClose");
  BitBtnClose->setAutoDefault(false);
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::close);

  StatusBar104 = new QStatusBar(this);
  StatusBar104->setObjectName("StatusBar104");
  StatusBar104->setSizeGripEnabled(true);

  auto* legend = new QHBoxLayout;
  legend->addWidget(Legend(this, "vorhandene Karten", kChartBlue));
  legend->addWidget(Legend(this, "bereits bearbeitete Karten", kChartLime));
  legend->addWidget(Legend(this, "gelernte Karten", kChartRed));
  legend->addWidget(Legend(this, "aktuell vorgelegte Karten", kChartYellow));
  legend->addStretch(1);

  auto* controls = new QHBoxLayout;
  controls->addWidget(periodLabel);
  controls->addWidget(ComboBoxZeitraum);
  controls->addSpacing(12);
  controls->addWidget(criterionLabel);
  controls->addWidget(ComboBoxRichtig);
  controls->addStretch(1);
  controls->addWidget(BitBtnBerechnen);
  controls->addWidget(BitBtnKontext);
  controls->addWidget(BitBtnClose);

  auto* layout = new QVBoxLayout(this);
  // The stretch factor gives the chart all spare height when the window grows; the rows below keep
  // theirs.
  layout->addWidget(PaintBox1, 1);
  layout->addLayout(legend);
  layout->addLayout(controls);
  layout->addWidget(StatusBar104);
  resize(760, 520);
}

// The lists are set before exec, which returns only when the window is closed.
void TF_dlvert2::Show() {
  FormShow();
  exec();
}

// Runs on every opening, so a choice that was never computed is dropped in favour of the stored
// one. A stored criterion of 5, for example, selects index 3.
void TF_dlvert2::FormShow() {
  StatusBar104->clearMessage();
  const IniFile settings(program_.state.cardFile.settingsPath);
  ComboBoxZeitraum->setCurrentIndex(StoredPeriod(settings));
  ComboBoxRichtig->setCurrentIndex(StoredKnownInARow(settings) - kFewestKnownInARow);
  WarnWhenTooFewCards();
}

// This only informs: the caller carries on, and "Berechnen" remains usable.
void TF_dlvert2::WarnWhenTooFewCards() {
  if (!EnoughCardsForAnalysis(program_.state.cardFile.cards.RecordCount()))
    program_.services.dialogs->InfoBox(kTooFewCardsForAnalysis);
}

void TF_dlvert2::BitBtnBerechnenClick() {
  {
    // The inner block ends the life of the busy cursor before the notice about too few cards can
    // appear.
    BusyCursor busy;
    const Clock& clock = *program_.services.clock;
    // The moment is read once and passed in, so all cards are judged against the same now, however
    // long the pass takes.
    const std::uint32_t now = clock.Now();
    const LocalTime local = clock.LocalNow();
    const ProgressResult result = ComputeProgress(
        program_.state.cardFile.cards, ComboBoxZeitraum->currentIndex(),
        ComboBoxRichtig->currentIndex() + kFewestKnownInARow, now, local, [this](long long cards) {
          StatusBar104->showMessage(QString::number(cards));
          // The computation holds up the event loop, so the count has to be painted immediately.
          StatusBar104->repaint();
        });
    IniFile settings(program_.state.cardFile.settingsPath);
    // A failed save is reported but does not end the handler: the status line still gives the
    // figures just computed, since it is built from the result and not from the settings.
    if (!StoreProgress(settings, result, local)) {
      program_.services.dialogs->Message(SettingsNotSavedText(settings.Path(), errno), 40);
    }
    StatusBar104->showMessage(FromUtf8(ProgressStatusLine(result)));
  }
  // The selection has not changed, so the signal that normally redraws the chart does not come.
  // The request must follow StoreProgress, as painting reads the stored slots.
  PaintBox1->update();
  WarnWhenTooFewCards();
}

}  // namespace karteo
