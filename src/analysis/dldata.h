// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "analysis/card_statistics.h"
#include "learning/learning_companion.h"
#include "program/ports.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;
class QToolButton;

namespace karteo {

class LearningSession;
struct Program;

// "Statistik und Behaltenszeitprognose - Einzelkarte": one card's history and every value of
// its retention prediction. Opened from the main window it walks the cards in the order of
// the position index; beside the learning window it follows each judgement.
class TF_dldata : public QDialog, public WindowPort, public LearningCompanion {
  Q_OBJECT

 public:
  explicit TF_dldata(Program& program, QWidget* parent = nullptr);
  ~TF_dldata() override;

  // Registers with the learning session, which then opens, fills and closes the view; beside
  // the learning window (when there is one) the view keeps clear of it at its default place.
  void FollowSession(LearningSession& session, const QWidget* learningWindow = nullptr);

  // --- WindowPort: the main window's "&Statistik einzelne Karte".
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  // --- LearningCompanion.
  bool Is(CompanionWindow window) const override { return window == CompanionWindow::kStatistics; }
  bool IsOpen() const override { return open_; }
  void ShowWindow() override;
  void CloseWindow() override { close(); }
  void SessionClosed() override { close(); }
  void StepStarted() override;
  void Judged(const JudgementResult& result) override;
  void KnownConfirmed() override { ButtonHiddenClick(); }

  void ScrollBarCalcChange(int position);
  void BitBtnAllClick();
  void TabelleDataClick(int row, int column);
  void ButtonHiddenClick();
  void SpeedButtonLernenClick();

  QTableWidget* TabelleData = nullptr;
  QLineEdit* Edit_y1 = nullptr;
  QLineEdit* EditPredict1 = nullptr;
  QLineEdit* Edit_y2 = nullptr;
  QLineEdit* EditPredict2 = nullptr;
  QLineEdit* EditGewicht = nullptr;
  QLineEdit* EditPosition = nullptr;
  QScrollBar* ScrollBarCalc = nullptr;
  QPushButton* BitBtnAll = nullptr;
  QToolButton* SpeedButtonLernen = nullptr;
  QPushButton* BitBtnHelp = nullptr;
  QPushButton* BitBtnClose = nullptr;
  QPushButton* ButtonHidden = nullptr;

 protected:
  void setVisible(bool visible) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildControls();
  // False (after the message) when the card file has too few cards to show.
  bool FormShow();
  void FormClose();
  void ShowCard(int record, StatisticsForm form, bool evaluate);
  void Fill(const CardStatisticsView& view);
  void Clear();
  void SetBrowsingEnabled(bool enabled);

  Program& program_;
  LearningSession* session_ = nullptr;
  const QWidget* learningWindow_ = nullptr;
  bool open_ = false;
};

}  // namespace karteo
