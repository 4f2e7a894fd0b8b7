// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <functional>
#include <optional>
#include <string>

#include "exchange/list_import.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// The part of the import dialog for other programs' files: tab-separated lists, CSV from
// spreadsheets and Anki packages. The kind follows the chosen file's name and can be changed
// before the import; the report below says what the import did.
class TFrameForeignImport : public QGroupBox {
  Q_OBJECT

 public:
  TFrameForeignImport(Program& program, QStatusBar& status, QWidget* parent = nullptr);

  // Empties the file and the report, as each showing of the dialog does.
  void Reset();

  void BitBtnDateiAndereClick();
  void BitBtnImportAndereClick();

  // The kind chosen in ComboBoxArt.
  ImportKind ChosenKind() const;

  // Asks for the import file; the open dialog unless a test puts its answer here.
  std::function<std::optional<std::string>()> chooseFile;

  QLineEdit* EditDateiAndere;
  QPushButton* BitBtnDateiAndere;
  QComboBox* ComboBoxArt;
  QComboBox* ComboBoxTrennzeichen;
  QCheckBox* CheckBoxKopfzeile;
  QPushButton* BitBtnImportAndere;
  QPlainTextEdit* MemoBericht;

 private:
  std::optional<std::string> ChooseWithDialog();
  void KindChanged();
  void Report(const std::string& status, const std::string& summary);

  Program& program_;
  QStatusBar& status_;
};

}  // namespace karteo
