// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "program/ports.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;
class SeparatorPair;
class TFrameForeignImport;

// The import dialog "Import Text / Tabelle": appends the cards of a text card file to the
// open card file, or replaces its card table by a table text; below, the lists and packages
// of other programs.
class TF_dlimp : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dlimp(Program& program, QWidget* parent = nullptr);

  void Show() override { exec(); }
  bool Visible() const override { return isVisible(); }
  void Close() override { reject(); }

  void BitBtnDateiClick();
  void BitBtnVTrainClick();
  void BitBtnExcelClick();

  // Asks for the import file; the open dialog unless a test puts its answer here.
  std::function<std::optional<std::string>()> chooseFile;

  QLineEdit* EditDatei;
  QPushButton* BitBtnDatei;
  QPushButton* BitBtnVTrain;
  QPushButton* BitBtnExcel;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnClose;
  QCheckBox* CheckBoxTausch;
  QLabel* LabelThemaNr;
  QLineEdit* EditThemaNr;
  QStatusBar* StatusBarImport;
  SeparatorPair* frontBack;  // EditVH / EditVH10
  SeparatorPair* cardSep;    // EditKK / EditKK10
  SeparatorPair* quote;      // EditQuote / EditQuote2
  // The lists and packages of other programs.
  TFrameForeignImport* FrameAndere;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<std::string> ChooseWithDialog();
  void SetImportEnabled(bool enabled);
  // The import file's text, or nothing after a status saying it cannot be read.
  std::optional<std::string> ReadImportFile();
  void Status(const std::string& text);

  Program& program_;
};

}  // namespace karteo
