// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "exchange/renumbering_offer.h"
#include "program/ports.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct ExportOutcome;
struct Program;
class SeparatorPair;
class TF_dlnumm;

// The export dialog "Kartei Export nach Text / Tabelle": writes the cards of the open card
// file as text cards (VTrain type) or as a table text, after offering to renumber them, or as
// a tab-separated list in UTF-8 for other programs.
class TF_dlexp : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  TF_dlexp(Program& program, TF_dlnumm& renumbering, QWidget* parent = nullptr);

  void Show() override { exec(); }
  bool Visible() const override { return isVisible(); }
  void Close() override { reject(); }

  void BitBtnDateiClick();
  void BitBtnNormalClick();
  void BitBtnZeileClick();
  void BitBtnTabulatorClick();

  // Asks for the export file name; the save dialog unless a test puts its answer here.
  std::function<std::optional<std::string>()> chooseFile;
  // The free bytes where a file would go; the file system's unless a test puts its answer
  // here.
  std::function<std::optional<std::uint64_t>(const std::string&)> freeSpace;

  QLineEdit* EditDatei;
  QPushButton* BitBtnDatei;
  QPushButton* BitBtnNormal;
  QPushButton* BitBtnZeile;
  QPushButton* BitBtnTabulator;  // for other programs: tab-separated, UTF-8
  QCheckBox* CheckBoxOhneMarkup;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnClose;
  QStatusBar* StatusBarExport;
  SeparatorPair* frontBack;  // EditVH / EditVH10
  SeparatorPair* cardSep;    // EditKK / EditKK10
  SeparatorPair* quote;      // EditQuote / EditQuote2

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::optional<std::string> ChooseWithDialog();
  void SetExportEnabled(bool enabled);
  void Export(bool table, char first, char second);
  void Write(const ExportOutcome& outcome);

  Program& program_;
  TF_dlnumm& renumbering_;
  // Asked before an export once per card file, until its cards change.
  RenumberingOffer renumberingOffer_;
};

}  // namespace karteo
