// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "program/ports.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QTableWidget;

namespace karteo {

struct Program;

// The overview table "Karteikarten Übersicht": the cards of the open card file, one per line,
// with the plain text of both sides; a separate scroll bar pages through the card table.
class TF_wntab : public QWidget, public OverviewTablePort {
  Q_OBJECT

 public:
  explicit TF_wntab(Program& program, QWidget* parent = nullptr);

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }
  void ShowRecordAtTop(int record) override;
  int SelectedRecord() const override;

  // The card table record in the first line, and the selected line (1 = the first).
  int Position() const;
  int SelectedRow() const;
  // The number of lines the grid fills.
  int VisibleCards() const { return visibleCards_; }

  QTableWidget* StringGridTab;
  QScrollBar* ScrollBarTab;
  QStatusBar* StatusBarTab;
  QLabel* StatusPos;
  QLabel* StatusCount;
  QPushButton* BitBtnStart;
  QPushButton* BitBtnEditor;
  QPushButton* BitBtnFontV;
  QPushButton* BitBtnFontH;
  QPushButton* BitBtnHellp;
  QPushButton* BitBtnClose;

  // Places the window from the card file settings before it reaches the screen.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void FormShow();
  void FormActivate();
  void FormDeactivate();
  void FormClose();
  // Sets the scroll range from the card table and the position to the record, within it.
  void SetScrollRange();
  void SetPosition(int record);
  void FillTable();
  void ResizeLines();
  void ShowSelectedPosition();
  void UseSideFont(bool front);
  void OpenSelectedInEditor();
  bool HandleKey(int key);

  Program& program_;
  int visibleCards_ = 1;
};

}  // namespace karteo
