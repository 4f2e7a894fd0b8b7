// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "program/ports.h"

class QLineEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// "Auswertung nach Behaltenszeiten - wird noch ausgebaut ...": the sum and the average of the
// retention times of all worked cards.
class TF_dlv1 : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dlv1(Program& program, QWidget* parent = nullptr);

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  void BitBtnSumStartClick();

  QLineEdit* EditStunden = nullptr;
  QLineEdit* EditGesamtZahl = nullptr;
  QLineEdit* EditMittelwert = nullptr;
  QPushButton* BitBtnSumStart = nullptr;
  QPushButton* BitBtnKontext = nullptr;
  QPushButton* BitBtnClose = nullptr;
  QStatusBar* StatusBarVert1 = nullptr;

 private:
  Program& program_;
};

}  // namespace karteo
