// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "browse/card_search.h"
#include "platform/clock.h"
#include "platform/paint_throttle.h"
#include "program/ports.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace karteo {

struct Program;

// The search window "Suchen": finds cards holding one or two strings on their front, back or
// both sides, and brings each card found into view in the editor and the overview table.
class TF_wnsuch : public QWidget, public CardSearchPort {
  Q_OBJECT

 public:
  explicit TF_wnsuch(Program& program, QWidget* parent = nullptr);

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }
  void SearchOnward() override;
  void ForgetLastFound() override { search_.ForgetLastFound(); }

  QLineEdit* EditString1;
  QLineEdit* EditString2;
  QRadioButton* RadioButtonOder;
  QRadioButton* RadioButtonUnd;
  QRadioButton* RadioButtonNicht;
  QRadioButton* RadioButtonVorne;
  QRadioButton* RadioButtonHinten;
  QRadioButton* RadioButtonBeide;
  QPushButton* BitBtnStart;
  QPushButton* BitBtnWeiter;
  QPushButton* BitBtn2;
  QPushButton* BitBtnHelp;
  QStatusBar* StatusBarSuche;

  // Places the window from the card file settings before it reaches the screen.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void FormShow();
  void EditChanged();
  void UseSideFont();
  void FocusFirstString();
  // "Starten" (from the first card) and " Weiter F3" (on from the last card found). A long
  // run goes on in slices between which the window draws and takes keys; Escape or closing
  // the window stops it.
  void Search(bool fromStart);
  void RunSlice();
  void ShowOutcome(const SearchOutcome& outcome);
  void StopSearch();
  SearchQuery Query() const;
  const Clock& SliceClock() const;

  Program& program_;
  CardSearch search_;
  SystemClock systemClock_;             // when the program gives no clock
  std::optional<SearchQuery> running_;  // the query of the run that goes on in slices
  PaintThrottle statusPaint_;
  std::string pendingStatus_;  // the count told last, not yet shown
};

}  // namespace karteo
