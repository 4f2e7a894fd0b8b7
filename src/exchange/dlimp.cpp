// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/dlimp.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "exchange/exchange_files.h"
#include "exchange/fr_foreign_import.h"
#include "exchange/imported_cards.h"
#include "exchange/qt_exchange_controls.h"
#include "exchange/qt_separator_pair.h"
#include "exchange/separator_codes.h"
#include "exchange/table_import.h"
#include "exchange/text_import.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

// Brings cards from a chosen text file into the open card file, either appended as text cards or
// as a table that replaces the present one. Choosing a file fills EditDatei and turns both import
// buttons on. An import click first checks its inputs, then turns the buttons off, reads the file
// and hands the text to the import function. The program is marked as changed only when cards
// really went in. The frame for other programs' files shares the program and the status bar with
// these two imports.
TF_dlimp::TF_dlimp(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlimp");
  setWindowTitle("Import Text / Tabelle");
  setModal(true);

  frontBack = new SeparatorPair(this, "EditVH", "EditVH10", "Trennzeichen Vorder-/Rückseite",
                                kDefaultFrontBackSeparator);
  cardSep = new SeparatorPair(this, "EditKK", "EditKK10", "Trennzeichen zwischen Karten",
                              kDefaultCardSeparator);
  quote = new SeparatorPair(this, "EditQuote", "EditQuote2", "Ersatz für Anführungszeichen",
                            kDefaultQuoteReplacement, kDefaultQuoteReplacementCode);
  EditDatei = new QLineEdit(this);
  EditDatei->setObjectName("EditDatei");
  EditDatei->setReadOnly(true);
  EditDatei->setAccessibleName("Importdatei");
  CheckBoxTausch = new QCheckBox("Vorder- und Rückseiten vertauscht importieren", this);
  CheckBoxTausch->setObjectName("CheckBoxTausch");
  // BitBtnVTrainClick still parses this text although the field is hidden, so the preset has to be
  // a valid number.
  EditThemaNr = new QLineEdit("0", this);
  EditThemaNr->setObjectName("EditThemaNr");
  EditThemaNr->setAccessibleName("Themennummer");
  LabelThemaNr = new QLabel("Die Karten unter folgender Themennummer registrieren", this);
  BitBtnDatei = MakeExchangeButton(this, "BitBtnDatei", "Importdatei suchen");
  BitBtnVTrain = MakeExchangeButton(this, "BitBtnVTrain", "Importieren Textkarten (VTrain-Typ)");
  BitBtnExcel = MakeExchangeButton(this, "BitBtnExcel", "Kartei aus Tabelle (Text CSV)");
  BitBtnHelp = MakeExchangeButton(this, "BitBtnHelp", "&Hilfe");
  BitBtnClose = MakeExchangeButton(this, "BitBtnClose", "S&chließen");
  StatusBarImport = MakeStatusLine(this, "StatusBarImport", "Status");

  QFormLayout* form = MakeForm(*this);
  AddSeparatorRows(*form, *frontBack, *cardSep, *quote);
  form->addRow("Importdatei", EditDatei);
  form->addRow(LabelThemaNr, EditThemaNr);
  // The topic number stays hidden with its label: the cards go under topic 0.
  LabelThemaNr->hide();
  EditThemaNr->hide();
  LayOutExchangeDialog(*this, form, {CheckBoxTausch, BitBtnDatei}, {BitBtnVTrain, BitBtnExcel},
                       BitBtnHelp, BitBtnClose, StatusBarImport, {frontBack, cardSep, quote});
  // Created after the status bar, which it takes by reference, and after the dialog has its
  // layout, into which it is inserted next.
  FrameAndere = new TFrameForeignImport(program_, *StatusBarImport, this);
  // Above the help and close buttons and the status bar, which serve both parts.
  auto* rows = static_cast<QBoxLayout*>(layout());
  // Counts from the end, whatever rows stand above: with 5 items the frame goes in at index 3, and
  // the last two move to 4 and 5. The cast before it holds only while LayOutExchangeDialog gives
  // the dialog a box layout; another number of rows below the frame needs another offset here.
  rows->insertWidget(rows->count() - 2, FrameAndere);
  connect(BitBtnDatei, &QPushButton::clicked, this, &TF_dlimp::BitBtnDateiClick);
  connect(BitBtnVTrain, &QPushButton::clicked, this, &TF_dlimp::BitBtnVTrainClick);
  connect(BitBtnExcel, &QPushButton::clicked, this, &TF_dlimp::BitBtnExcelClick);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpImport); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpImport); });
  // Called through the member at each click, so a replacement set after construction is used.
  chooseFile = [this] { return ChooseWithDialog(); };
}

// Clears the path together with the buttons, so that an import cannot start with a file left from
// an earlier showing. The frame is reset along with it, while separators, the swap box and the
// topic number are not touched here.
void TF_dlimp::showEvent(QShowEvent* event) {
  EditDatei->clear();
  StatusBarImport->clearMessage();
  SetImportEnabled(false);
  FrameAndere->Reset();
  KeepWhollyOnScreen(*this);
  QDialog::showEvent(event);
}

// Qt returns an empty name when the user cancels, which becomes an empty optional here.
std::optional<std::string> TF_dlimp::ChooseWithDialog() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, "Importdatei", QString(),
      "Textdateien (*.txt);;Texttabellen comma separated (*.csv);;Alle Dateien (*)");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

// Covers the two imports that read EditDatei; the frame's controls are not switched here.
void TF_dlimp::SetImportEnabled(bool enabled) {
  BitBtnVTrain->setEnabled(enabled);
  BitBtnExcel->setEnabled(enabled);
}

void TF_dlimp::Status(const std::string& text) {
  StatusBarImport->showMessage(QString::fromStdString(text));
}

void TF_dlimp::BitBtnDateiClick() {
  const std::optional<std::string> chosen = chooseFile();
  if (!chosen) return;
  // A chosen file is taken by its own name: it exists, and another name would miss it.
  EditDatei->setText(QString::fromStdString(*chosen));
  // The only place that turns the imports on, so each of them runs with a path in EditDatei.
  SetImportEnabled(true);
}

// Reports the failure itself, so callers just return. An empty file that was read is still a text
// and goes on to the import; only an empty optional counts as unreadable.
std::optional<std::string> TF_dlimp::ReadImportFile() {
  const std::string path = EditDatei->text().toStdString();
  std::optional<std::string> text = ReadTextFile(path);
  if (!text) Status("Importdatei " + path + " nicht lesbar");
  return text;
}

// Everything the user can correct is checked before the buttons go off and the file is read, so a
// wrong entry does not cost the chosen file.
void TF_dlimp::BitBtnVTrainClick() {
  TextImportOptions options;
  const std::optional<char> separator = RequiredSeparator(*frontBack, true, *StatusBarImport);
  if (!separator) return;
  const std::optional<char> card = RequiredSeparator(*cardSep, true, *StatusBarImport);
  if (!card) return;
  bool number = false;
  options.topic = EditThemaNr->text().trimmed().toInt(&number);
  // toInt gives 0 for text that is no number, which would pass as topic 0. The flag tells them
  // apart: "abc" becomes -1, outside the range 0 to 19, while "0" stays 0.
  if (!number) options.topic = -1;
  options.frontBackSeparator = *separator;
  options.cardSeparator = *card;
  options.swap = CheckBoxTausch->isChecked();
  if (const std::optional<std::string> fault = TextImportOptionsFault(options)) {
    Status(*fault);
    if (options.topic < 0 || options.topic > 19) EditThemaNr->setFocus();
    return;
  }
  // From here on another attempt needs the file chosen again, even if reading it fails.
  SetImportEnabled(false);
  const std::optional<std::string> text = ReadImportFile();
  if (!text) return;
  // The import works on the program's own card file, so its cards change in place. The three
  // services are dereferenced here and must be set.
  const TextImportOutcome outcome =
      ImportTextCards(program_.state.cardFile, *text, options, *program_.services.dialogs,
                      *program_.services.random, *program_.services.clock);
  // A file without a complete card is a failure, not an import of nothing.
  Status(outcome.imported && outcome.cardsImported == 0 ? NoCardFoundRefusal() : outcome.status);
  // Goes by the number of cards, not by the `imported` flag, since an import can succeed with no
  // card and then leaves nothing to save.
  if (outcome.cardsImported > 0) program_.MarkChanged();
}

// Asks first because this import replaces the card table instead of adding to it. A "no" leaves
// the chosen file and the buttons as they are.
void TF_dlimp::BitBtnExcelClick() {
  Dialogs& dialogs = *program_.services.dialogs;
  if (!dialogs.YesNo(TableImportQuestion())) return;
  const std::optional<char> separator = RequiredSeparator(*frontBack, true, *StatusBarImport);
  if (!separator) return;
  const std::optional<char> replacement = RequiredSeparator(*quote, true, *StatusBarImport);
  if (!replacement) return;
  // The two characters must differ: with ";" for both, a semicolon in the table could mean the end
  // of a field or a quotation mark.
  if (const std::optional<std::string> collision = SeparatorCollision(*separator, *replacement)) {
    Status(*collision);
    return;
  }
  SetImportEnabled(false);
  const std::optional<std::string> table = ReadImportFile();
  if (!table) return;
  // Needs no dialogs, random source or clock, unlike the text card import.
  const TableImportOutcome outcome =
      ImportCardTable(program_.state.cardFile, *table, *separator, *replacement);
  Status(outcome.status);
  // When nothing was written, the status alone tells why; the program is not marked and the note
  // is not shown.
  if (!outcome.written) return;
  program_.MarkChanged();
  // Shown after the change is marked, so the mark does not wait for the user to close the message.
  dialogs.Message(TableImportNote(), 90);
}

}  // namespace karteo
