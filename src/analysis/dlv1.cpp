// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dlv1.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "analysis/statistics_maintenance.h"
#include "program/program.h"
#include "ui/qt_conversions.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Shows a modal dialog that has the retention times of the card file summed up and displays total,
// card count and average in three read-only fields. Show empties the fields and the status bar and
// then blocks in exec. Nothing is computed until the "Berechnen" button calls BitBtnSumStartClick,
// which reads the cards from the shared program state, reports progress in the status bar and
// fills the fields at the end.
constexpr int kHelpTopic = 20068;

// The parent owns the field, so nobody has to delete it. The accessible name repeats the text of
// the label next to it, because the grid labels are not tied to their fields as buddies.
QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& label) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setAccessibleName(label);
  field->setAlignment(Qt::AlignRight);
  return field;
}

}  // namespace

TF_dlv1::TF_dlv1(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlv1");
  setWindowTitle(FromUtf8("Auswertung nach Behaltenszeiten - wird noch ausgebaut ..."));
  setModal(true);

  const QString total = FromUtf8("Gesamtsumme der Behaltenszeit");
  const QString count = FromUtf8("Anzahl der Karten");
  const QString average = FromUtf8("Mittlere Behaltenszeit (Durchschnitt)");
  EditStunden = ReadOnlyField(this, "EditStunden", total);
  EditGesamtZahl = ReadOnlyField(this, "EditGesamtZahl", count);
  EditMittelwert = ReadOnlyField(this, "EditMittelwert", average);

  BitBtnSumStart = new QPushButton(FromUtf8("Berechnen"), this);
  BitBtnSumStart->setObjectName("BitBtnSumStart");
  // Enter starts the computation as long as no other button has the focus.
  BitBtnSumStart->setDefault(true);
  BitBtnKontext = new QPushButton(FromUtf8("&Hilfe"), this);
  BitBtnKontext->setObjectName("BitBtnKontext");
  BitBtnClose = new QPushButton(FromUtf8("S&chließen"), this);
  BitBtnClose->setObjectName("BitBtnClose");
  connect(BitBtnSumStart, &QPushButton::clicked, this, &TF_dlv1::BitBtnSumStartClick);
  connect(BitBtnKontext, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTopic); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTopic); });
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::close);

  StatusBarVert1 = new QStatusBar(this);
  StatusBarVert1->setObjectName("StatusBarVert1");
  StatusBarVert1->setSizeGripEnabled(false);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kLeastLabelGap);
  grid->addWidget(new QLabel(total, this), 0, 0);
  grid->addWidget(EditStunden, 0, 1);
  grid->addWidget(new QLabel(FromUtf8("Tage"), this), 0, 2);
  grid->addWidget(new QLabel(count, this), 1, 0);
  grid->addWidget(EditGesamtZahl, 1, 1);
  grid->addWidget(new QLabel(average, this), 2, 0);
  grid->addWidget(EditMittelwert, 2, 1);
  grid->addWidget(new QLabel(FromUtf8("Tage"), this), 2, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(MakeButtonBox(this, {{BitBtnSumStart, QDialogButtonBox::AcceptRole},
                                         {BitBtnKontext, QDialogButtonBox::HelpRole},
                                         {BitBtnClose, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusBarVert1);
  KeepWhollyOnScreen(*this);
}

void TF_dlv1::Show() {
  // Figures of an earlier run would otherwise still stand here on the next opening, although the
  // cards may have changed since.
  for (QLineEdit* field : {EditStunden, EditGesamtZahl, EditMittelwert}) field->clear();
  StatusBarVert1->clearMessage();
  exec();
}

void TF_dlv1::BitBtnSumStartClick() {
  const std::optional<RetentionSums> sums =
      SumRetentionTimes(program_.state.cardFile.cards, [this](int n) {
        StatusBarVert1->showMessage(QString::number(n));
        // The summing runs inside the click handler, so the event loop paints nothing meanwhile.
        // repaint() draws the number at once, where a mere update would wait until the end.
        StatusBarVert1->repaint();
      });
  // Without a result the three fields keep what they held before the click.
  if (!sums) return;
  StatusBarVert1->showMessage(QString::number(sums->count));
  EditGesamtZahl->setText(QString::number(sums->count));
  // Both day figures arrive as finished text, so no number format is chosen here.
  EditStunden->setText(FromUtf8(sums->totalDays));
  EditMittelwert->setText(FromUtf8(sums->averageDays));
}

}  // namespace karteo
