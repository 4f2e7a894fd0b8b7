// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "program/ports.h"

class QLineEdit;
class QPushButton;
class QStatusBar;
class QTextEdit;

namespace karteo {

struct Program;

// The renumbering dialog "Karten neu durchnummerieren": gives the cards consecutive numbers
// from a start number on, keeping every link. Shown modally from the main menu and before
// each export, with the caption of the occasion.
class TF_dlnumm : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dlnumm(Program& program, QWidget* parent = nullptr);

  // Shows the dialog modally with this caption until the learner closes it.
  void ShowModal(const QString& caption);

  // The main menu's "Karten neu nummerieren".
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { reject(); }

  // Renumbers from the start number; an empty edit gets the focus and nothing happens.
  void BitBtnOKClick();

  QTextEdit* RichEdit1;
  QLineEdit* EditStartNummer;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnAbort;
  QPushButton* BitBtnHelp;
  QStatusBar* StatusBarNummer;

 private:
  Program& program_;
};

}  // namespace karteo
