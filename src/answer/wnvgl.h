// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "answer/comparison_check.h"
#include "learning/learning_companion.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace karteo {

struct Program;
class TF_wnlern;

// "Vergleichseingabe": the comparison input. The learner types the answer while the learning
// window shows the question; every change checks the word at the caret against the side that
// answers it and colours the status line. The window never judges: its buttons press the
// learning window's. Created once; closing only hides it.
class TF_wnvgl : public QWidget, public LearningCompanion {
  Q_OBJECT

 public:
  TF_wnvgl(Program& program, TF_wnlern& learning, QWidget* parent = nullptr);
  ~TF_wnvgl() override;

  // Places the window from the card file settings before it is shown.
  void setVisible(bool visible) override;

  void RichEditVglChange();
  void BitBtnHandClick();
  void BitBtnWeissIchClick();
  void BitBtnLerneIchClick();
  void BitBtnTestClick();
  void BitBtnSignClick();
  void BitBtnHelpClick();
  void BitBtnCloseClick();

  // --- LearningCompanion.
  bool Is(CompanionWindow window) const override { return window == CompanionWindow::kComparison; }
  bool IsOpen() const override { return isVisible(); }
  void ShowWindow() override;
  void CloseWindow() override { close(); }
  void SessionClosed() override { close(); }
  void JudgementStarted() override { EmptyInput(); }
  void CardShown(bool navigation) override;
  void SideChanged() override;
  void SideStyle(const FontSetting& font, Colour page) override;
  bool TakeFocus() override;

  // Controls, by their names.
  QPlainTextEdit* RichEditVgl = nullptr;
  QWidget* Panel1 = nullptr;
  QPushButton* BitBtnHand = nullptr;
  QPushButton* BitBtnWeissIch = nullptr;
  QPushButton* BitBtnLerneIch = nullptr;
  QPushButton* BitBtnTest = nullptr;
  QPushButton* BitBtnSign = nullptr;
  QPushButton* BitBtnHelp = nullptr;
  QPushButton* BitBtnClose = nullptr;
  QLineEdit* StatusBarVgl = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void EmptyInput();
  void ResetStatus();
  // The status line's colours; a null colour keeps the one it has.
  void PaintStatus(const QColor& background, const QColor& text);
  // The side the learner answers, as stored: the back, the front in inverse mode.
  std::string AnswerSide() const;

  Program& program_;
  TF_wnlern& learning_;
  ComparisonCheck check_;
  QColor statusBackground_;
  QColor statusText_;
  // Shown with the learning window: the input takes the keys once both are on screen.
  bool focusRequested_ = false;
};

}  // namespace karteo
