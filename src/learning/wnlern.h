// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QMainWindow>
#include <array>
#include <string>

#include "cards/card_view.h"
#include "hypertext/hypertext_renderer.h"
#include "hypertext/qt_canvas.h"
#include "learning/card_selection.h"
#include "learning/card_side_display.h"
#include "learning/learning_shortcuts.h"
#include "learning/learning_step.h"
#include "learning/link_navigation.h"
#include "platform/media.h"
#include "platform/qt_shortcuts.h"
#include "program/ports.h"
#include "ui/qt_command_table.h"

class QAction;
class QLabel;
class QLineEdit;
class QScrollArea;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace karteo {

struct Program;
class HypertextRenderer;

class TF_frage;
class TFrameHtml;

// "Lernsteuerung": the learning window. Presents the current card on five display pages,
// records the learner's judgements through the learning session, shows the card's learning
// state in a row of small yellow fields, and follows links between cards. Created once;
// closing only hides it.
class TF_wnlern : public QMainWindow, public LearningShortcutHost, public LearningPort {
  Q_OBJECT

 public:
  explicit TF_wnlern(Program& program, QWidget* parent = nullptr);

  // Places the window before it is shown, so that its frame lands at the stored corner (see
  // PlaceFrame).
  void setVisible(bool visible) override;

  // --- The learning step and the display of a side.
  void LearningStep(LearningState state);
  // Shows the front or back of the current card, swapped in inverse mode.
  void ShowCardSide(CardSide side);
  // Gives the side shown the fonts and page colours the program holds now.
  void ApplyDisplayDefaults();
  void MakeCardCurrent() override;

  // --- Handlers of the buttons, menus and actions.
  void Weiss_ichExecute();
  void Lerne_ichExecute();
  void BtHandClick();
  void SpeedButtonTauschClick();
  void SpeedButtonUndoClick();
  void SpeedButtonBackClick();
  void SpeedButtonHomeClick();
  void SpeedButtonVisClick();
  void SpeedButtonInputClick();
  void SpeedButtonWahlClick();
  void SpeedButtonSperreClick();
  void TbCalcClick();
  void TbEditClick();
  void MAutoStandardClick();
  void MAutoReiheClick();
  void MNoNewCardsClick();
  void MReiheAnfangClick();
  void MAnsichtObenClick();
  void MAnsichtUntenClick();
  void MShortCutsDefClick();
  void MHelpClick();
  void PageControlAnzChange(int page);
  void TimerLernTimer();
  // A mouse button went down on a link of the hypertext page.
  void LinkClicked(long target);

  // --- LearningPort: shows the window in front, or closes (hides) it.
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  // --- LearningShortcutHost: the five learning actions' keys.
  int CurrentShortcut(LearningAction action) const override;
  void SetShortcut(LearningAction action, int code) override;

  // The shortcut dialog that MShortCutsDefClick opens (the program start creates it).
  void SetShortcutDialog(QDialog* dialog) { shortcutDialog_ = dialog; }
  // The player that shows videos in PanelVideoFrame; unset: the program's media player.
  void SetVideoMedia(Media* media) { videoMedia_ = media; }
  // The player that shows a hypertext side's video in the hypertext frame's PanelVideo and
  // plays its sounds; unset: the program's media player.
  void SetHypertextMedia(Media* media) { hypertextMedia_ = media; }

  LearningSession& Session() { return session_; }
  CardSelection& Selection() { return selection_; }
  LearningLinkNavigation& Navigation() { return navigation_; }
  TF_frage& QueryWindow() { return *query_; }
  TFrameHtml& HtmlFrame() { return *frameHtml_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void BuildPages();
  // A display field wide enough for its widest text.
  QLineEdit* MakeDisplay(const char* name, const QString& text, const char* widest);

  void FormShow();
  void FormClose();
  void PlaceWindow();
  void ApplyStoredShortcuts();
  // Gives the action its key through the command table, which leaves a shared key with the
  // first action in menu order.
  void AssignShortcut(LearningAction action, int code);
  // The keys of turning, knowing and learning in the hints of their buttons.
  void ShowKeysInHints();
  void SetMainWindowCommands(bool enabled);
  // The buttons that open a window of another part of the program are enabled only while
  // that window exists, so that none looks usable and does nothing.
  void EnableButtonsOfPresentWindows();
  void DockControlBar(bool top);
  void ShowTimeLock();
  void ShowMethod();
  void RefreshFields();
  // "Weiß ich" or "Lerne ich", unless the judgement lock holds.
  void Judge(bool known);
  void AfterStep(const StepOutcome& outcome);
  void AfterNavigation(const NavigationOutcome& outcome);

  // Display of the pages (wnlern_display.cpp).
  void ShowPicture(const std::string& path, CardSide side, Colour page);
  // Places the picture panel in the picture frame as it is now (centred with Show/Align).
  void PlacePicture();
  void ShowTextAttachment(const std::string& path, Colour page);
  void ResetHtmlFrame();
  // The display of a side of the card, without showing it.
  SideDisplayPlan PlanCurrentSide(CardSide side, const CardView& card) const;
  void RedisplayAfterResize();
  RenderEnvironment MakeRenderEnvironment();

  Program& program_;
  Dialogs& dialogs_;
  const Clock& clock_;
  CardSelection selection_;
  LearningSession session_;
  LearningLinkNavigation navigation_;
  CommandTable commands_;
  TF_frage* query_ = nullptr;
  QDialog* shortcutDialog_ = nullptr;
  Media* videoMedia_ = nullptr;
  Media* hypertextMedia_ = nullptr;
  std::array<QAction*, kLearningActionCount> shortcutActions_{};

 public:
  // Controls, by their names.
  QWidget* PanelSteuerung = nullptr;
  QToolButton* BtHand = nullptr;
  QToolButton* BtWeissIch = nullptr;
  QToolButton* BtLerneIch = nullptr;
  QToolButton* SpeedButtonBack = nullptr;
  QToolButton* SpeedButtonHome = nullptr;
  QToolButton* SpeedButtonVis = nullptr;
  QToolButton* SpeedButtonInput = nullptr;
  QToolButton* SpeedButtonWahl = nullptr;
  QToolButton* SpeedButtonUndo = nullptr;
  QToolButton* SpeedButtonTausch = nullptr;
  QToolButton* SpeedButtonSperre = nullptr;
  QToolButton* TbCalc = nullptr;
  QToolButton* TbEdit = nullptr;
  QLineEdit* DisplayUebungszeit = nullptr;
  QLineEdit* DisplayJetztGeuebt = nullptr;
  QLineEdit* DisplayZufallswahl = nullptr;
  QLineEdit* DisplayFachErweiterung = nullptr;
  QLineEdit* DisplayKarteifach = nullptr;
  QLineEdit* LabelPos = nullptr;
  QLineEdit* DisplayCheckAnzahl = nullptr;
  QLineEdit* DisplayBeh = nullptr;
  QLineEdit* DisplayZuletzt = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* DisplayAnzGewNull = nullptr;
  QLineEdit* DisplayStatus = nullptr;
  QLineEdit* EditZeitsperre = nullptr;
  QTabWidget* PageControlAnz = nullptr;
  QTextEdit* RichEditTextKarte = nullptr;
  QScrollArea* GrafikFrame = nullptr;
  QWidget* PanelBMP = nullptr;
  QLabel* ImageAnz = nullptr;
  QTextEdit* RichEditText = nullptr;
  QWidget* PanelVideoAnz = nullptr;
  QWidget* PanelVideoFrame = nullptr;
  TFrameHtml* frameHtml_ = nullptr;
  QLabel* StatusBarLern = nullptr;
  QTimer* TimerLern = nullptr;

  QAction* MDrehen = nullptr;
  QAction* MBack = nullptr;
  QAction* MWeiss = nullptr;
  QAction* MLerne = nullptr;
  QAction* AktionDrehen = nullptr;
  QAction* AktionWeiss = nullptr;
  QAction* AktionLerne = nullptr;
  QAction* AktionBack = nullptr;
  QAction* AktionHome = nullptr;
  QAction* MShortCutsDef = nullptr;
  QAction* MAutoStandard = nullptr;
  QAction* MAutoReihe = nullptr;
  QAction* MNoNewCards = nullptr;
  QAction* MReiheAnfang = nullptr;
  QAction* MZeitsperre = nullptr;
  QAction* MAnsichtOben = nullptr;
  QAction* MAnsichtUnten = nullptr;
  QAction* MHelp = nullptr;
  QAction* MClose = nullptr;

 private:
  QVBoxLayout* centralLayout_ = nullptr;
  QWidget* pages_ = nullptr;
  QTimer* resizeTimer_ = nullptr;
  QWidget* pictureCanvas_ = nullptr;  // the picture page's scrolled area, holding PanelBMP
  CardSide pictureSide_ = CardSide::kFront;
  // Set while a side is put on the pages, so that the page changes it makes are not taken
  // for the learner's.
  bool displaying_ = false;
};

}  // namespace karteo
