// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "program/ports.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// "Unbearbeitete Karten virtuell gewichten": unworked cards (on request all cards) get
// retention times rising in table order, so that new cards come in that order.
class TF_dlweight : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dlweight(Program& program, QWidget* parent = nullptr);

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  void BitBtnOKClick();

  QLineEdit* MaskEditStartwert = nullptr;
  QLineEdit* MaskEditAddition = nullptr;
  QCheckBox* CheckBoxAlle = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnHelp = nullptr;
  QPushButton* BitBtnAbort = nullptr;
  QStatusBar* StatusBarGewicht = nullptr;

 private:
  void ShowStatus(const QString& text, bool warning);

  Program& program_;
};

}  // namespace karteo
