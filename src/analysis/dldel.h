// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "program/ports.h"

class QComboBox;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// "Statistik ganz oder teilweise löschen / bereinigen": clears the statistics of all cards,
// or of the cards whose newest answers are not k known ones in a row.
class TF_dldel : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dldel(Program& program, QWidget* parent = nullptr);

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  void BitBtnDelAllClick();
  void BitBtnDelPartClick();

  QPushButton* BitBtnDelAll = nullptr;
  QPushButton* BitBtnDelPart = nullptr;
  QComboBox* ComboBoxLen = nullptr;
  QPushButton* BitBtnHelp = nullptr;
  QPushButton* BitBtnClose = nullptr;
  QStatusBar* StatusBarDelStat = nullptr;

 private:
  void Report(const char* format, int count, bool repaint);

  Program& program_;
};

}  // namespace karteo
