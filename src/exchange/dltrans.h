// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "program/ports.h"

class QLineEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;
class SeparatorPair;

// The transfer dialog "Übernahme von Karteien aus Version 1.0": builds a new card file beside
// an export table of version 1.
class TF_dltrans : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dltrans(Program& program, QWidget* parent = nullptr);

  void Show() override { exec(); }
  bool Visible() const override { return isVisible(); }
  void Close() override { reject(); }

  void BitBtnOpenClick();
  void BitBtnOKClick();

  // Asks for the source file; the open dialog unless a test puts its answer here.
  std::function<std::optional<std::string>()> chooseFile;

  QLineEdit* EditUrsprung;
  QPushButton* BitBtnOpen;
  QLineEdit* MaskEditZiel;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnCancel;
  QPushButton* BitBtnHelp;
  QStatusBar* StatusBarTrans;
  SeparatorPair* frontBack;  // EditVH / EditVH10

 private:
  std::optional<std::string> ChooseWithDialog();
  void Status(const std::string& text);

  Program& program_;
};

}  // namespace karteo
