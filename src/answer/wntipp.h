// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "answer/typing_exercise.h"
#include "learning/learning_companion.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace karteo {

struct Program;
class TF_wnlern;

// "Tastaturtraining Eingabefenster": copy-typing. The learning window shows the front side in
// its text display; the learner copies it here, every key is checked at once, and the
// complete text is judged by its error percentage and speed. Closing it ends the learning
// session. Created once; closing only hides it.
class TF_wntipp : public QWidget, public LearningCompanion {
  Q_OBJECT

 public:
  TF_wntipp(Program& program, TF_wnlern& learning, QWidget* parent = nullptr);
  ~TF_wntipp() override;

  // Places the window from the card file settings before it is shown.
  void setVisible(bool visible) override;

  void RichEditTippChange();
  // Puts the current card's text to copy into the learning window's text display.
  void PrepareTypingCard();

  // --- LearningCompanion.
  bool Is(CompanionWindow window) const override { return window == CompanionWindow::kTyping; }
  bool IsOpen() const override { return isVisible(); }
  void ShowWindow() override;
  void CloseWindow() override { close(); }
  void SessionClosed() override;
  void CardShown(bool navigation) override;
  void NavigationStarted() override;
  void TypingTemplateShown() override;
  bool TakeFocus() override;
  void Tick() override;

  // Controls, by their names.
  QPlainTextEdit* RichEditTipp = nullptr;
  QLineEdit* EditKommentar = nullptr;
  QLineEdit* EditSec = nullptr;
  QPushButton* BitBtnHelp = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The input in the back side's font and page colour.
  void StyleInput();
  void ShowFeedback(const TypingFeedback& feedback);
  void Judge(bool known);
  void SetLearnerText(const QString& text);
  // The copy cursor in the learning window's text display: the next character to type.
  void MoveCopyCursor(int position);
  void PlayErrorSound();
  bool CardPresented() const;

  Program& program_;
  TF_wnlern& learning_;
  TypingExercise exercise_;
  TypingSettings settings_;
  bool focusRequested_ = false;
  bool closingWithSession_ = false;
};

}  // namespace karteo
