// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/fr_foreign_import.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "exchange/anki_package.h"
#include "exchange/qt_exchange_controls.h"
#include "platform/files.h"
#include "program/program.h"

namespace karteo {
namespace {

// The kinds in the order of ComboBoxArt.
constexpr ImportKind kKinds[] = {ImportKind::kTabSeparated, ImportKind::kCsv, ImportKind::kAnki};
// The delimiters in the order of ComboBoxTrennzeichen; 0 detects it.
constexpr char kDelimiters[] = {0, ',', ';'};

}  // namespace

// Takes cards from other programs' lists and packages into the loaded card file.
// BitBtnDateiAndereClick stores the path, presets the kind from the file name and enables the
// import button; BitBtnImportAndereClick disables it again and branches on the kind. An Anki
// package is passed on by its path, a list as bytes already read. Both ways end in Report, which
// fills the status bar handed in by the owner and MemoBericht, and mark the program as changed if
// cards were imported.
TFrameForeignImport::TFrameForeignImport(Program& program, QStatusBar& status, QWidget* parent)
    : QGroupBox("Listen und Pakete anderer Programme (UTF-8 oder Windows-1252)", parent),
      program_(program),
      status_(status) {
  setObjectName("GroupBoxAndere");
  EditDateiAndere = new QLineEdit(this);
  EditDateiAndere->setObjectName("EditDateiAndere");
  EditDateiAndere->setReadOnly(true);
  EditDateiAndere->setAccessibleName("Datei eines anderen Programms");
  BitBtnDateiAndere = MakeExchangeButton(this, "BitBtnDateiAndere", "Datei suchen");
  ComboBoxArt = new QComboBox(this);
  ComboBoxArt->setObjectName("ComboBoxArt");
  // The rows must keep the order of kKinds, because ChosenKind uses the row as an index: row 1 is
  // the CSV entry and gives ImportKind::kCsv. A new row needs an entry at the same place in the
  // array.
  ComboBoxArt->addItems({"Tabulator-getrennt: Vorderseite, Rückseite, Thema",
                         "CSV aus einer Tabellenkalkulation", "Anki-Paket (.apkg, .colpkg)"});
  ComboBoxTrennzeichen = new QComboBox(this);
  ComboBoxTrennzeichen->setObjectName("ComboBoxTrennzeichen");
  // These rows index kDelimiters in the same way: row 0 gives 0 for detection, row 2 gives the
  // semicolon.
  ComboBoxTrennzeichen->addItems({"erkennen", "Komma", "Semikolon"});
  CheckBoxKopfzeile = new QCheckBox("Erste Zeile ist eine Kopfzeile (überspringen)", this);
  CheckBoxKopfzeile->setObjectName("CheckBoxKopfzeile");
  BitBtnImportAndere = MakeExchangeButton(this, "BitBtnImportAndere", "Karten importieren");
  MemoBericht = new QPlainTextEdit(this);
  MemoBericht->setObjectName("MemoBericht");
  MemoBericht->setReadOnly(true);
  MemoBericht->setAccessibleName("Bericht des Imports");
  // Caps the report at 1000 lines, so a list with very many skipped lines cannot swell the widget.
  MemoBericht->setMaximumBlockCount(1000);
  MemoBericht->setFixedHeight(MemoBericht->fontMetrics().lineSpacing() * 5 + 12);

  auto* file = new QHBoxLayout;
  file->addWidget(EditDateiAndere, 1);
  file->addWidget(BitBtnDateiAndere);
  auto* form = new QFormLayout;
  form->addRow("Datei", file);
  form->addRow("Art der Datei", ComboBoxArt);
  form->addRow("Trennzeichen (CSV)", ComboBoxTrennzeichen);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(CheckBoxKopfzeile);
  layout->addWidget(BitBtnImportAndere);
  layout->addWidget(MemoBericht);

  connect(BitBtnDateiAndere, &QPushButton::clicked, this,
          &TFrameForeignImport::BitBtnDateiAndereClick);
  connect(BitBtnImportAndere, &QPushButton::clicked, this,
          &TFrameForeignImport::BitBtnImportAndereClick);
  // Connected after the rows were added, since filling an empty combo box already changes its
  // index and KindChanged needs widgets that are created later. The call of Reset at the end sets
  // the first state instead.
  connect(ComboBoxArt, &QComboBox::currentIndexChanged, this, &TFrameForeignImport::KindChanged);
  chooseFile = [this] { return ChooseWithDialog(); };
  Reset();
}

// The kind, the delimiter and the header box stay as the user left them. The import button stays
// off until a file is chosen.
void TFrameForeignImport::Reset() {
  EditDateiAndere->clear();
  MemoBericht->clear();
  BitBtnImportAndere->setEnabled(false);
  KindChanged();
}

ImportKind TFrameForeignImport::ChosenKind() const {
  // currentIndex is -1 when no row is selected; max turns that into row 0, so the array is not
  // read before its start.
  return kKinds[std::max(0, ComboBoxArt->currentIndex())];
}

// A delimiter can be chosen for CSV alone, and a header line can be skipped in both list kinds but
// not in an Anki package.
void TFrameForeignImport::KindChanged() {
  const ImportKind kind = ChosenKind();
  ComboBoxTrennzeichen->setEnabled(kind == ImportKind::kCsv);
  CheckBoxKopfzeile->setEnabled(kind != ImportKind::kAnki);
}

std::optional<std::string> TFrameForeignImport::ChooseWithDialog() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, "Datei eines anderen Programms", QString(),
      "Listen und Pakete (*.tsv *.tab *.txt *.csv *.apkg *.colpkg);;Tabulator-getrennt (*.tsv "
      "*.tab *.txt);;CSV (*.csv);;Anki-Pakete (*.apkg *.colpkg);;Alle Dateien (*)");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void TFrameForeignImport::BitBtnDateiAndereClick() {
  const std::optional<std::string> chosen = chooseFile();
  // A cancelled choice returns before anything is changed, so the former file, its report and the
  // state of the import button remain.
  if (!chosen) return;
  EditDateiAndere->setText(QString::fromStdString(*chosen));
  // A name that tells no kind of its own (a .txt file) is taken as a tab-separated list.
  const ImportKind kind = ImportKindOfName(*chosen);
  for (int i = 0; i < static_cast<int>(std::size(kKinds)); ++i) {
    if (kKinds[i] == kind) ComboBoxArt->setCurrentIndex(i);
  }
  // kTextCards does not occur in kKinds, so the loop above finds no row for it and would leave the
  // kind of the previous file selected.
  if (kind == ImportKind::kTextCards) ComboBoxArt->setCurrentIndex(0);
  MemoBericht->clear();
  status_.clearMessage();
  BitBtnImportAndere->setEnabled(true);
}

void TFrameForeignImport::Report(const std::string& status, const std::string& summary) {
  status_.showMessage(QString::fromStdString(status));
  MemoBericht->setPlainText(QString::fromStdString(summary));
}

// The button goes off before the work starts, so a failed or refused import uses up the choice as
// well. Choosing a file again, even the same one, turns it back on.
void TFrameForeignImport::BitBtnImportAndereClick() {
  const std::string path = EditDateiAndere->text().toStdString();
  const ImportKind kind = ChosenKind();
  Services& services = program_.services;
  CardFile& cardFile = program_.state.cardFile;
  // One import per choice of the file, as the dialog's own imports do.
  BitBtnImportAndere->setEnabled(false);
  if (kind == ImportKind::kAnki) {
    const AnkiImportOutcome outcome =
        ImportAnkiPackage(cardFile, path, *services.dialogs, *services.random, *services.clock);
    // Without an import the memo repeats the status, so it shows no counts for cards that were not
    // taken.
    Report(outcome.status, outcome.imported ? outcome.report.Summary() : outcome.status);
    if (outcome.imported) program_.MarkChanged();
    return;
  }
  // These are the raw bytes, without the CR LF conversion of ReadTextFile; ImportListFile gets the
  // encoding and the line ends as they are in the file.
  const std::optional<std::string> bytes = ReadWholeFile(path, LargestFileToHold());
  if (!bytes) {
    Report("Importdatei " + path + " nicht lesbar", "Importdatei " + path + " nicht lesbar");
    return;
  }
  ListImportOptions options;
  options.delimiter = kDelimiters[std::max(0, ComboBoxTrennzeichen->currentIndex())];
  options.header = CheckBoxKopfzeile->isChecked();
  const ListImportOutcome outcome = ImportListFile(
      cardFile, *bytes, kind, options, *services.dialogs, *services.random, *services.clock);
  Report(outcome.status, outcome.imported ? outcome.report.Summary() : outcome.status);
  if (outcome.imported) program_.MarkChanged();
}

}  // namespace karteo
