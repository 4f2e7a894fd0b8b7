// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/dltrans.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

#include "exchange/exchange_files.h"
#include "exchange/qt_exchange_controls.h"
#include "exchange/qt_separator_pair.h"
#include "exchange/separator_codes.h"
#include "exchange/version1_transfer.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

// Runs the transfer of a version 1 export table into a new card file. BitBtnOpenClick puts the
// chosen path into EditUrsprung, and BitBtnOKClick reads it back from there together with the
// separator and the new name. The click checks the inputs, converts the table in memory, asks
// before replacing existing files and calls WriteTransfer last, so a refusal or a "no" ends the
// work before that call. The card file loaded in program_ is not used; the dialog takes just the
// message boxes and the help from there.
TF_dltrans::TF_dltrans(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dltrans");
  setWindowTitle("Übernahme von Karteien aus Version 1.0");
  setModal(true);

  frontBack =
      new SeparatorPair(this, "EditVH", "EditVH10", "Trennzeichen", kDefaultFrontBackSeparator);
  EditUrsprung = new QLineEdit(this);
  EditUrsprung->setObjectName("EditUrsprung");
  // Read-only, so the user fills this edit through the file choice and not by typing.
  EditUrsprung->setReadOnly(true);
  EditUrsprung->setAccessibleName("Exportdatei der Version 1.0");
  BitBtnOpen = MakeExchangeButton(this, "BitBtnOpen", "Durchsuchen");
  MaskEditZiel = new QLineEdit(this);
  MaskEditZiel->setObjectName("MaskEditZiel");
  MaskEditZiel->setAccessibleName("Name der neuen Kartei");
  // The length limit equals the upper bound in the validator's pattern. The pattern also accepts
  // an empty text and plain spaces, so BitBtnOKClick has to test for a missing name itself.
  MaskEditZiel->setMaxLength(34);
  // Letters only: the name stays a file name beside the source, never a path elsewhere.
  MaskEditZiel->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("^[\\p{L} ]{0,34}$")), MaskEditZiel));
  BitBtnOK = MakeExchangeButton(this, "BitBtnOK", "OK - Umformung starten");
  BitBtnOK->setDefault(true);
  BitBtnCancel = MakeExchangeButton(this, "BitBtnCancel", "S&chließen");
  BitBtnHelp = MakeExchangeButton(this, "BitBtnHelp", "&Hilfe");
  StatusBarTrans = MakeStatusLine(this, "StatusBarTrans", "Status");

  auto* source = new QHBoxLayout;
  source->addWidget(EditUrsprung, 1);
  source->addWidget(BitBtnOpen);
  QFormLayout* form = MakeForm(*this);
  form->addRow("Trennzeichen", SeparatorRow(*frontBack));
  form->addRow("Exportdatei der Version 1.0", source);
  form->addRow("Name der neuen Kartei", MaskEditZiel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MakeButtonBox(this, {{BitBtnOK, QDialogButtonBox::AcceptRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnCancel, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusBarTrans);
  resize(560, 220);

  // A message such as "Trennzeichen fehlt" no longer applies once the separator has been edited.
  connect(frontBack, &SeparatorPair::changed, StatusBarTrans, &QStatusBar::clearMessage);
  connect(BitBtnOpen, &QPushButton::clicked, this, &TF_dltrans::BitBtnOpenClick);
  connect(BitBtnOK, &QPushButton::clicked, this, &TF_dltrans::BitBtnOKClick);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTransfer); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTransfer); });
  chooseFile = [this] { return ChooseWithDialog(); };
}

// The file dialog returns an empty string when it is cancelled; that becomes nullopt here, so
// callers need not know about the empty path. The path is handed on as UTF-8.
std::optional<std::string> TF_dltrans::ChooseWithDialog() {
  const QString chosen = QFileDialog::getOpenFileName(this, "Exportdatei der Version 1.0",
                                                      QString(), "Export - Textdatei (*.txt)");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void TF_dltrans::Status(const std::string& text) {
  StatusBarTrans->showMessage(QString::fromStdString(text));
}

// A cancelled choice leaves the path chosen before in place.
void TF_dltrans::BitBtnOpenClick() {
  if (const std::optional<std::string> chosen = chooseFile()) {
    EditUrsprung->setText(QString::fromStdString(*chosen));
  }
}

// Every step that fails returns at once, so a later step can rely on the earlier ones: the
// separator is dereferenced only after its test, and the table is converted only when it could be
// read.
void TF_dltrans::BitBtnOKClick() {
  const std::optional<char> separator = frontBack->Value();
  if (!separator) {
    Status("Trennzeichen fehlt");
    frontBack->character->setFocus();
    return;
  }
  // Trimming comes before the test, so a name of spaces alone counts as missing and " Latein "
  // becomes "Latein".
  const QString name = MaskEditZiel->text().trimmed();
  if (name.isEmpty()) {
    MaskEditZiel->setFocus();
    program_.services.dialogs->ErrorBox("Eingabe Name neue Kartei fehlt");
    Status(TransferNameMissingStatus());
    return;
  }
  const std::string sourcePath = EditUrsprung->text().toStdString();
  const std::optional<std::string> table = ReadTextFile(sourcePath);
  if (!table) return;
  const Version1Transfer transfer = TransferVersion1(*table, *separator);
  // The conversion brings its own refusal text; it is shown as it stands and nothing is written.
  if (transfer.refusal) {
    Status(*transfer.refusal);
    return;
  }
  // Both target paths come from the source path and the trimmed name, and the same targets serve
  // the question, the writing and the messages.
  const TransferTargets targets = TransferTargetsOf(sourcePath, name.toStdString());
  // The && keeps the question away when no target exists yet. Without a yes the method ends and
  // leaves the existing files alone.
  if (TransferTargetExists(targets) &&
      !program_.services.dialogs->YesNo(TransferReplaceQuestion(targets), 20)) {
    return;
  }
  // The switch has no default, so a compiler can warn when TransferWrite gains a value that is not
  // handled here. Only kDone leaves the switch by break and reaches the final success status; the
  // other cases return after naming the file that was not written.
  switch (WriteTransfer(transfer, targets)) {
    case TransferWrite::kDone:
      break;
    case TransferWrite::kRefused:
    case TransferWrite::kCardTableNotWritten:
      Status("Kartei " + targets.cardTablePath + " nicht geschrieben");
      return;
    case TransferWrite::kTopicsNotWritten:
      program_.services.dialogs->Message(SettingsNotSavedText(targets.settingsPath, errno), 40);
      Status("Einstellungen " + targets.settingsPath + " nicht geschrieben");
      return;
  }
  Status(TransferDoneStatus());
}

}  // namespace karteo
