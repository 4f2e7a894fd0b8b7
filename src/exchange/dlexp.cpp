// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/dlexp.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "exchange/card_export.h"
#include "exchange/dlnumm.h"
#include "exchange/exchange_files.h"
#include "exchange/export_space.h"
#include "exchange/qt_exchange_controls.h"
#include "exchange/qt_separator_pair.h"
#include "exchange/separator_codes.h"
#include "platform/files.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {
namespace {

// Writes the open card file's cards to a file the user picks, in one of three text formats. Each
// showing starts with no file and the export buttons off; choosing a file puts its path into
// EditDatei and turns them on. An export click gathers its separators, builds the whole output in
// memory and passes it to Write, which reads the path back from EditDatei. An export that gets
// past its checks turns the buttons off again, so the next one needs a newly chosen file.
constexpr const char* kCaption = "Kartei Export nach Text / Tabelle";

}  // namespace

// The program and the renumbering dialog are held by reference and must outlive this dialog. The
// widgets get the dialog as parent, so Qt deletes them with it.
TF_dlexp::TF_dlexp(Program& program, TF_dlnumm& renumbering, QWidget* parent)
    : QDialog(parent), program_(program), renumbering_(renumbering) {
  setObjectName("F_dlexp");
  setWindowTitle(kCaption);
  setModal(true);

  frontBack = new SeparatorPair(this, "EditVH", "EditVH10", "Trennzeichen Vorder-/Rückseite",
                                kDefaultFrontBackSeparator);
  cardSep = new SeparatorPair(this, "EditKK", "EditKK10", "Trennzeichen zwischen Karten",
                              kDefaultCardSeparator);
  quote = new SeparatorPair(this, "EditQuote", "EditQuote2", "Ersatz für Anführungszeichen",
                            kDefaultQuoteReplacement, kDefaultQuoteReplacementCode);
  EditDatei = new QLineEdit(this);
  EditDatei->setObjectName("EditDatei");
  // Read-only, so that a path gets in only through BitBtnDateiClick, which completes the name and
  // checks the space first.
  EditDatei->setReadOnly(true);
  EditDatei->setAccessibleName("Exportdatei");
  BitBtnDatei = MakeExchangeButton(this, "BitBtnDatei", "Exportdatei suchen bzw. neu eingeben");
  BitBtnNormal = MakeExchangeButton(this, "BitBtnNormal", "Textkarten exportieren (VTrain-Typ)");
  BitBtnZeile = MakeExchangeButton(this, "BitBtnZeile", "Kartei nach Tabelle (Text CSV)");
  BitBtnTabulator = MakeExchangeButton(this, "BitBtnTabulator", "Tabulator-getrennt (UTF-8)");
  BitBtnTabulator->setToolTip(
      "Vorderseite Tab Rückseite je Zeile, für Anki und Tabellenkalkulationen");
  CheckBoxOhneMarkup =
      new QCheckBox("Tabulator-getrennt ohne Formatierung (nur Zeilenumbrüche bleiben)", this);
  CheckBoxOhneMarkup->setObjectName("CheckBoxOhneMarkup");
  BitBtnHelp = MakeExchangeButton(this, "BitBtnHelp", "&Hilfe");
  BitBtnClose = MakeExchangeButton(this, "BitBtnClose", "S&chließen");
  StatusBarExport = MakeStatusLine(this, "StatusBarExport", "Status");

  QFormLayout* form = MakeForm(*this);
  AddSeparatorRows(*form, *frontBack, *cardSep, *quote);
  form->addRow("Exportdatei", EditDatei);
  LayOutExchangeDialog(*this, form, {BitBtnDatei, CheckBoxOhneMarkup},
                       {BitBtnNormal, BitBtnZeile, BitBtnTabulator}, BitBtnHelp, BitBtnClose,
                       StatusBarExport, {frontBack, cardSep, quote});
  connect(BitBtnDatei, &QPushButton::clicked, this, &TF_dlexp::BitBtnDateiClick);
  connect(BitBtnNormal, &QPushButton::clicked, this, &TF_dlexp::BitBtnNormalClick);
  connect(BitBtnZeile, &QPushButton::clicked, this, &TF_dlexp::BitBtnZeileClick);
  connect(BitBtnTabulator, &QPushButton::clicked, this, &TF_dlexp::BitBtnTabulatorClick);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpExport); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpExport); });
  // Both hooks are looked up at each click, so one replaced after construction takes effect at
  // once.
  chooseFile = [this] { return ChooseWithDialog(); };
  freeSpace = FreeSpace;
}

// The same dialog object can be shown again, so the previous run's traces go first. The caption is
// among them because BitBtnDateiClick may have swapped it for the low-space warning. Separators
// and the markup check box are not reset here.
void TF_dlexp::showEvent(QShowEvent* event) {
  setWindowTitle(kCaption);
  EditDatei->clear();
  StatusBarExport->clearMessage();
  SetExportEnabled(false);
  KeepWhollyOnScreen(*this);
  QDialog::showEvent(event);
}

// Cancelling gives nothing. A name typed without a suffix gets the default one, so "liste" comes
// back as "liste.txt".
std::optional<std::string> TF_dlexp::ChooseWithDialog() {
  QFileDialog dialog(this, "Exportdatei");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("txt");
  dialog.selectFile("export1.txt");
  dialog.setNameFilters({"Textdateien (f. Export geeignet) (*.txt)",
                         "Texttabellen comma separated (*.csv)", "Alle Dateien (*)"});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

void TF_dlexp::SetExportEnabled(bool enabled) {
  BitBtnNormal->setEnabled(enabled);
  BitBtnZeile->setEnabled(enabled);
  BitBtnTabulator->setEnabled(enabled);
}

void TF_dlexp::BitBtnDateiClick() {
  const std::optional<std::string> chosen = chooseFile();
  // A cancelled choice keeps the earlier path and the buttons as they were.
  if (!chosen) return;
  // The name is completed before it is shown, so the field, the space estimate and the later write
  // all use the same path.
  const std::string path = WithTxtExtension(*chosen);
  EditDatei->setText(QString::fromStdString(path));
  const CardFile& cardFile = program_.state.cardFile;
  const ExportSpace space =
      ExportSpaceFor(path, cardFile.cards.RecordCount(), cardFile.averageCardSize, freeSpace(path));
  // Low space is only a warning: the export buttons are turned on below all the same.
  if (space.low) setWindowTitle(kLowSpaceCaption);
  StatusBarExport->showMessage(QString::fromStdString(space.status));
  SetExportEnabled(true);
}

// A missing separator ends the click while the buttons are still on, so the user can fill it in
// and click again without choosing the file anew.
void TF_dlexp::BitBtnNormalClick() {
  const std::optional<char> separator = RequiredSeparator(*frontBack, false, *StatusBarExport);
  if (!separator) return;
  const std::optional<char> card = RequiredSeparator(*cardSep, false, *StatusBarExport);
  if (!card) return;
  Export(false, *separator, *card);
}

// The front/back separator serves here as the field separator. The card separator is not asked
// for, since each table line ends with CR LF.
void TF_dlexp::BitBtnZeileClick() {
  const std::optional<char> separator = RequiredSeparator(*frontBack, false, *StatusBarExport);
  if (!separator) return;
  const std::optional<char> replacement = RequiredSeparator(*quote, false, *StatusBarExport);
  if (!replacement) return;
  Export(true, *separator, *replacement);
}

// The meaning of `second` depends on `table`: the quote replacement for a table, the card
// separator for text cards. Either way it must not collide with `first`.
void TF_dlexp::Export(bool table, char first, char second) {
  if (const std::optional<std::string> collision = SeparatorCollision(first, second)) {
    StatusBarExport->showMessage(QString::fromStdString(*collision));
    return;
  }
  // Comes after the collision check, so a clash can be corrected and the export clicked again.
  SetExportEnabled(false);
  const CardFile& cardFile = program_.state.cardFile;
  // The offer precedes the building of the text, so the export takes the cards as the renumbering
  // left them. It is recorded only afterwards; recorded earlier, the renumbering's own changes
  // could make it due again.
  if (renumberingOffer_.Due(cardFile)) {
    renumbering_.ShowModal("Vor Export Karten neu nummmerieren");
    renumberingOffer_.Made(cardFile);
  }
  const TTbo2& cards = cardFile.cards;
  Write(table ? ExportCardTable(cards, first, second) : ExportTextCards(cards, first, second));
}

void TF_dlexp::BitBtnTabulatorClick() {
  // The list carries no card numbers, so renumbering is not offered.
  SetExportEnabled(false);
  // No separator is read or checked, because a tab inside a side becomes a blank and cannot split
  // a field.
  Write(ExportTabSeparated(program_.state.cardFile.cards, CheckBoxOhneMarkup->isChecked()));
}

// An outcome that stopped early is written too: if the third card holds a separator, the file gets
// the first two cards and the status tells of the stop. When writing fails, the message with the
// path takes the place of the export's own status.
void TF_dlexp::Write(const ExportOutcome& outcome) {
  const std::string path = EditDatei->text().toStdString();
  if (!WriteFileSafely(path, outcome.fileBytes)) {
    StatusBarExport->showMessage(QString::fromStdString("Datei " + path + " nicht geschrieben"));
    return;
  }
  StatusBarExport->showMessage(QString::fromStdString(outcome.status));
}

}  // namespace karteo
