// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "app/quick_selection.h"

class QPushButton;
class QTableWidget;

namespace karteo {

struct Program;
class TF_wnmain;

// The quick selection "Schnellauswahl Lernkartei": the ten card files used last; one is
// chosen and opened, entries are moved by their yellow handle or deleted, and every change is
// written back to karteo.ini at once.
class TF_dlquick : public QDialog {
  Q_OBJECT

 public:
  // A window of the main window, which it tells of what it did.
  TF_dlquick(Program& program, TF_wnmain& main);

  // Opens the card file of the selected row (after offering to save the open one); an empty
  // row does nothing. Ignored while the judgement lock is set.
  void SelectEntry();
  // Deletes the selected row: the rows below move up and the last row empties.
  void DeleteEntry();
  // Moves the entry of one row to another and writes back.
  void MoveEntry(int from, int to);
  // Stores rows 0..9 as the history entries 1..10.
  void WriteBack();

  QTableWidget* StringGridQuick;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnDelete;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnClose;
  QPushButton* BitBtnUpdate;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Shows the rows of the model in the grid.
  void FillGrid();
  int SelectedRow() const;

  Program& program_;
  TF_wnmain& main_;
  QuickSelectionRows rows_;
  // The row whose handle is being dragged, or -1.
  int dragRow_ = -1;
};

}  // namespace karteo
