// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/dlnumm.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include "exchange/renumbering.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_message_window.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

// Lets the user renumber the cards of the loaded card file from a modal dialog. The widgets are
// children of the dialog, so Qt deletes them with it, while program_ is a reference and has to
// outlive it. Show goes through ShowModal, which clears the last status but keeps the start number
// typed before. A click on BitBtnOK passes that number to RenumberCards and shows the outcome in
// StatusBarNummer; the handler does not close the dialog, so the status can be read.
TF_dlnumm::TF_dlnumm(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlnumm");
  setWindowTitle("Karten neu durchnummerieren");
  setModal(true);

  RichEdit1 = MakeYellowText(this, "RichEdit1");
  RichEdit1->setAccessibleName("Erklärung");
  RichEdit1->setPlainText(
      "Die Identnummern der Karten werden \nvon 1  (Default) oder einer höheren\nStartnummer "
      "(Eingabefeld) bis n \nfortlaufend neu durchnummeriert. \nVerbessert die "
      "Zugriffsgeschwindigkeit.");
  EditStartNummer = new QLineEdit("1", this);
  EditStartNummer->setObjectName("EditStartNummer");
  EditStartNummer->setAccessibleName("Startnummer");
  BitBtnOK = new QPushButton("Starten", this);
  BitBtnOK->setObjectName("BitBtnOK");
  BitBtnOK->setDefault(true);
  BitBtnAbort = new QPushButton("S&chließen", this);
  BitBtnAbort->setObjectName("BitBtnAbort");
  // Push buttons in a QDialog are auto-default unless told otherwise and would take over the Enter
  // key when focused. Switching this off here and for BitBtnHelp leaves Enter with BitBtnOK.
  BitBtnAbort->setAutoDefault(false);
  BitBtnHelp = new QPushButton("&Hilfe", this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  BitBtnHelp->setAutoDefault(false);
  StatusBarNummer = MakeStatusLine(this, "StatusBarNummer", "Status");

  QFormLayout* form = MakeForm(*this);
  form->addRow("Startnummer", EditStartNummer);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RichEdit1, 1);
  layout->addLayout(form);
  layout->addWidget(MakeButtonBox(this, {{BitBtnOK, QDialogButtonBox::AcceptRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnAbort, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusBarNummer);
  resize(420, 300);

  connect(BitBtnOK, &QPushButton::clicked, this, &TF_dlnumm::BitBtnOKClick);
  connect(BitBtnAbort, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpRenumbering); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpRenumbering); });
}

void TF_dlnumm::ShowModal(const QString& caption) {
  setWindowTitle(caption);
  StatusBarNummer->clearMessage();
  // The window has to be placed before exec, which returns after the dialog has been closed.
  KeepWhollyOnScreen(*this);
  exec();
}

void TF_dlnumm::Show() { ShowModal("Karten neu nummmerieren"); }

void TF_dlnumm::BitBtnOKClick() {
  if (EditStartNummer->text().isEmpty()) {
    EditStartNummer->setFocus();
    return;
  }
  const RenumberOutcome outcome =
      RenumberCards(program_.state.cardFile, StartNumberOf(EditStartNummer->text().toStdString()),
                    *program_.services.dialogs);
  StatusBarNummer->showMessage(QString::fromStdString(outcome.status));
  // The status is shown for every outcome, but the program is marked as changed just when numbers
  // were really given anew.
  if (outcome.renumbered) program_.MarkChanged();
}

}  // namespace karteo
