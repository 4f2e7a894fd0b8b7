// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "program/ports.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// "Lernentwicklung": four curves over the time slots of a period (cards existing, worked,
// learned, and presentations). "Berechnen" evaluates every card and stores the slots in the
// card file settings; the chart is drawn from what is stored there.
class TF_dlvert2 : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dlvert2(Program& program, QWidget* parent = nullptr);

  // --- WindowPort: the main window's "Lernentwicklung" and its button open it modally.
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  void BitBtnBerechnenClick();

  QWidget* PaintBox1 = nullptr;
  QComboBox* ComboBoxZeitraum = nullptr;
  QComboBox* ComboBoxRichtig = nullptr;
  QPushButton* BitBtnBerechnen = nullptr;
  QPushButton* BitBtnKontext = nullptr;
  QPushButton* BitBtnClose = nullptr;
  QStatusBar* StatusBar104 = nullptr;

 private:
  void BuildControls();
  void FormShow();
  // The message of a card file too small to chart; the chart then stays empty.
  void WarnWhenTooFewCards();

  Program& program_;
};

}  // namespace karteo
