// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dlweight.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

#include "analysis/statistics_maintenance.h"
#include "platform/dialogs.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "ui/qt_busy_cursor.h"
#include "ui/qt_conversions.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Asks for a start value and a step in seconds and gives cards rising retention times from them.
// BitBtnOKClick has the two texts checked first; a fault is shown in yellow in the status bar and
// leaves the cards untouched. Otherwise it weights the cards, rebuilds the indexes, marks the
// program state as changed and closes the dialog, in that order. ShowStatus serves both the
// warnings and the progress count.
constexpr int kHelpTopic = 20007;

// Nine digits at most keep the value at or below 999,999,999, which fits in 32 bits. The pattern
// also accepts an empty field, so the text still has to go through CheckWeighting. The validator
// is a child of the field and is deleted with it.
QLineEdit* DigitField(QWidget* parent, const char* name, const char* text) {
  auto* field = new QLineEdit(FromUtf8(text), parent);
  field->setObjectName(name);
  field->setMaxLength(9);
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), field));
  return field;
}

}  // namespace

TF_dlweight::TF_dlweight(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlweight");
  setWindowTitle(FromUtf8("Unbearbeitete Karten virtuell gewichten"));
  setModal(true);

  // These defaults are set only here. Show does not restore them, so typed numbers last as long as
  // the dialog object.
  MaskEditStartwert = DigitField(this, "MaskEditStartwert", "0");
  MaskEditAddition = DigitField(this, "MaskEditAddition", "60");
  CheckBoxAlle = new QCheckBox(FromUtf8("auch bearbeitete Karten gewichten"), this);
  CheckBoxAlle->setObjectName("CheckBoxAlle");

  BitBtnOK = new QPushButton(FromUtf8("Starten"), this);
  BitBtnOK->setObjectName("BitBtnOK");
  BitBtnOK->setDefault(true);
  BitBtnHelp = new QPushButton(FromUtf8("&Hilfe"), this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  BitBtnAbort = new QPushButton(FromUtf8("S&chließen"), this);
  BitBtnAbort->setObjectName("BitBtnAbort");
  connect(BitBtnOK, &QPushButton::clicked, this, &TF_dlweight::BitBtnOKClick);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTopic); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTopic); });
  connect(BitBtnAbort, &QPushButton::clicked, this, &QDialog::close);

  StatusBarGewicht = new QStatusBar(this);
  StatusBarGewicht->setObjectName("StatusBarGewicht");
  StatusBarGewicht->setSizeGripEnabled(false);
  // Lets the status bar paint its own Window colour, which ShowStatus switches to yellow for
  // warnings.
  StatusBarGewicht->setAutoFillBackground(true);

  QFormLayout* form = MakeForm(*this);
  form->addRow(FromUtf8("Startwert für 1. unbearbeitete Karte in Sekunden"), MaskEditStartwert);
  form->addRow(FromUtf8("Je unbearbeitet Karte Sekunden hinzuaddieren"), MaskEditAddition);
  form->addRow(CheckBoxAlle);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MakeButtonBox(this, {{BitBtnOK, QDialogButtonBox::AcceptRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnAbort, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusBarGewicht);
  KeepWhollyOnScreen(*this);
}

void TF_dlweight::Show() {
  // The wider choice, which also changes worked cards, has to be made afresh on each opening.
  CheckBoxAlle->setChecked(false);
  ShowStatus(QString(), false);
  exec();
}

// The normal colours come from the dialog's palette, not from the status bar's own: that one may
// still be yellow from the last warning, and a plain message must undo it.
void TF_dlweight::ShowStatus(const QString& text, bool warning) {
  QPalette palette = StatusBarGewicht->palette();
  palette.setColor(QPalette::Window,
                   warning ? QColor(Qt::yellow) : this->palette().window().color());
  palette.setColor(QPalette::WindowText,
                   warning ? QColor(Qt::black) : this->palette().windowText().color());
  StatusBarGewicht->setPalette(palette);
  StatusBarGewicht->showMessage(text);
}

void TF_dlweight::BitBtnOKClick() {
  // The texts are checked together before any card is changed, so a bad step cannot leave the
  // table half weighted.
  const WeightingInput input = CheckWeighting(MaskEditStartwert->text().toStdString(),
                                              MaskEditAddition->text().toStdString());
  if (input.fault != WeightingInput::Fault::kNone) {
    // The dialog stays open with the focus in a field to correct: the start field for kStart, the
    // step field for every other fault.
    ShowStatus(FromUtf8(input.message), true);
    (input.fault == WeightingInput::Fault::kStart ? MaskEditStartwert : MaskEditAddition)
        ->setFocus(Qt::OtherFocusReason);
    return;
  }
  CardFile& file = program_.state.cardFile;
  {
    BusyCursor busy;
    WeightCards(file.cards, input.start, input.step, CheckBoxAlle->isChecked(), [this](int n) {
      ShowStatus(QString::number(n) + FromUtf8(" Karten bearbeitet"), false);
      // Drawn every hundred cards: a repaint for each would slow a large card file down.
      if (n % 100 == 0) StatusBarGewicht->repaint();
    });
    // Comes after the weighting is complete, so that the indexes are built from the new card
    // values.
    RebuildIndexes(file, *program_.services.dialogs);
  }
  // Reached only when the cards were weighted; a rejected input has returned before this.
  program_.MarkChanged();
  accept();
}

}  // namespace karteo
