// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <array>

#include "answer/choice_check.h"
#include "learning/learning_companion.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace karteo {

struct Program;
class TF_wnlern;

// "Multiple Choice": the choice window. The front side lists numbered or lettered answers;
// one click on a label (single choice) or the ticked boxes and the check button (multiple
// choice) are judged against the back side. A right answer is passed on as known at once; a
// wrong one turns the card and waits for "weiter", which passes not known. Created once;
// closing only hides it.
class TF_wnwahl : public QWidget, public LearningCompanion {
  Q_OBJECT

 public:
  TF_wnwahl(Program& program, TF_wnlern& learning, QWidget* parent = nullptr);
  ~TF_wnwahl() override;

  // Places the window from the card file settings before it is shown.
  void setVisible(bool visible) override;

  // A label button of the page (0 to 18).
  void SpeedButtonClick(ChoicePage page, int index);
  void CheckBoxClick();
  void BitBtnMehrfachClick();
  void BitBtnLerneIchClick();
  // Unticks all 19 boxes.
  void ClearChecks();

  // --- LearningCompanion.
  bool Is(CompanionWindow window) const override { return window == CompanionWindow::kChoice; }
  bool IsOpen() const override { return isVisible(); }
  void ShowWindow() override;
  void CloseWindow() override { close(); }
  void SessionClosed() override { close(); }
  void CardShown(bool navigation) override;

  // Controls, by their names.
  QTabWidget* PageControlSelect = nullptr;
  QWidget* TabSheetZiffern = nullptr;
  QWidget* TabSheetBuchstaben = nullptr;
  std::array<QToolButton*, kChoiceCount> digitButtons{};   // SpeedButton0 ... SpeedButton18
  std::array<QToolButton*, kChoiceCount> letterButtons{};  // SpeedButtonA ... SpeedButtonS
  QWidget* PanelCheck = nullptr;
  std::array<QCheckBox*, kChoiceCount> checkBoxes{};  // CheckBox0 ... CheckBox18
  QWidget* PanelLerneIch = nullptr;
  QPushButton* BitBtnMehrfach = nullptr;
  QPushButton* BitBtnLerneIch = nullptr;
  QToolButton* SpeedButtonHelp = nullptr;
  QToolButton* SpeedButtonClose = nullptr;
  QLineEdit* StatusBarSelect = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildPage(ChoicePage page, std::array<QToolButton*, kChoiceCount>& buttons);
  ChoicePage ActivePage() const;
  // Passes a right answer on as known.
  void AnswerRight();
  // Turns the card to show the right answer and waits for "weiter".
  void AnswerWrong();
  // Red panel, yellow status line, and "weiter" enabled with the focus.
  void ShowPendingError();
  // The window's colours back to normal: no red, status line plain and empty.
  void ClearErrorColours();
  void PaintStatus(const QColor& background, const QString& text);
  // The side that holds the right answers, as stored: the back, the front in inverse mode.
  std::string AnswerSide() const;

  Program& program_;
  TF_wnlern& learning_;
};

}  // namespace karteo
