// SPDX-License-Identifier: GPL-3.0-or-later
// The learning window's opening and closing, its learning step and the handlers of its
// buttons, menus and timer.
#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "learning/dlfrage.h"
#include "learning/dllernkeys.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/command_names.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_busy_cursor.h"
#include "ui/qt_conversions.h"
#include "ui/qt_display_field.h"
#include "ui/qt_hint.h"
#include "ui/qt_window_frame.h"
#include "ui/window_placement.h"

namespace karteo {

namespace {

// The commands of the main window that stay disabled while the learner learns.
constexpr std::string_view kMainCommandsWhileLearning[] = {
    main_command::kOpenButton,          main_command::kEditorButton, main_command::kLearnButton,
    main_command::kProgressChartButton, main_command::kCardFileMenu, main_command::kExchangeMenu,
    main_command::kCardsMenu,           main_command::kLearn,        main_command::kProgressChart,
    main_command::kOverviewTable,       main_command::kEditor,       main_command::kResultsMenu,
    main_command::kVirtualWeighting,
};

// The learning window's placement keys in the card file settings: xL, yL, cxL, cyL.
constexpr char kPlacementLetter = 'L';

constexpr QColor kYellow(255, 255, 0);
constexpr QColor kRed(255, 0, 0);

}  // namespace

// The stored placement is applied just before a hidden window appears; showing a window that is
// already visible does not move it.
void TF_wnlern::setVisible(bool visible) {
  if (visible && !isVisible()) PlaceWindow();
  QMainWindow::setVisible(visible);
}

void TF_wnlern::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. They must not open the session a second time.
  if (!event->spontaneous()) FormShow();
}

void TF_wnlern::closeEvent(QCloseEvent* event) {
  // Settings are stored while the window still has its placement on screen, before the base class
  // handles the event.
  FormClose();
  QMainWindow::closeEvent(event);
}

// Opens a learning session. The stored settings and a possible handover go to the session first,
// then the widgets get their styles and the main window loses its commands, and only then does the
// first learning step bring up a card.
void TF_wnlern::FormShow() {
  CardFile& file = program_.state.cardFile;
  const IniFile settings(file.settingsPath);
  // Judge returns at once while judgements are locked, so a lock left from earlier must not carry
  // over into the new session.
  program_.state.judgementLock.Release();
  ApplyStoredShortcuts();
  navigation_.Clear();

  // A handover names the card to open with. The flag is cleared as it is read, so the next opening
  // does not use the same card again.
  std::optional<long> handover;
  if (program_.state.handoverFlag) {
    handover = program_.state.handoverCardId;
    program_.state.handoverFlag = false;
  }
  session_.Open(settings, program_.state.HomeCardId(), program_.state.VisualOverviewId(), handover);
  ShowMethod();
  // Without a stored value the default of 1 docks the control bar at the top.
  DockControlBar(settings.ReadInteger("Panel", "Top", 1) != 0);

  const DisplayDefaults& display = file.display;
  const QColor frontPage = ToQColor(display.frontPage);
  for (QWidget* widget : {static_cast<QWidget*>(RichEditTextKarte), PanelVideoAnz,
                          static_cast<QWidget*>(RichEditText)}) {
    QPalette palette = widget->palette();
    // Base and Window are both set because text fields paint their background with the first and
    // plain panels with the second.
    palette.setColor(QPalette::Base, frontPage);
    palette.setColor(QPalette::Window, frontPage);
    widget->setPalette(palette);
  }
  RichEditTextKarte->setFont(ToQFont(display.frontFont));
  QPalette richPalette = RichEditText->palette();
  richPalette.setColor(QPalette::Text, ToQColor(display.frontFont.colour));
  RichEditText->setPalette(richPalette);

  program_.state.learningWindowOpen = true;
  SpeedButtonTausch->setChecked(false);
  SetHint(SpeedButtonTausch, QString::fromUtf8("Vorder- und Rückseiten vertauscht vorlegen"));
  ShowTimeLock();
  // The timer calls for five ticks a second, which drive the elapsed time, the companions and the
  // automatic end of the session.
  TimerLern->start(200);
  SetMainWindowCommands(false);
  EnableButtonsOfPresentWindows();

  // Undo is not offered when the session opens with the typing window.
  SpeedButtonUndo->setEnabled(!session_.Show().typing);
  SpeedButtonHome->setEnabled(true);
  SpeedButtonVis->setEnabled(true);

  // The choice window is opened before the first card is chosen; the other companions follow once
  // that step has run.
  if (session_.Show().select) session_.ShowCompanion(CompanionWindow::kChoice);
  LearningStep(LearningState::kChoose);
  if (session_.Show().statistics) session_.ShowCompanion(CompanionWindow::kStatistics);
  if (session_.Show().input) session_.ShowCompanion(CompanionWindow::kComparison);
  if (session_.Show().typing) session_.ShowCompanion(CompanionWindow::kTyping);
  program_.SetStartButtonsVisible(false);
}

// Disables the buttons whose window does not exist in this program, so a click cannot ask for it.
void TF_wnlern::EnableButtonsOfPresentWindows() {
  const std::pair<QToolButton*, bool> buttons[] = {
      {TbEdit, program_.ports.editor != nullptr},
      {SpeedButtonInput, session_.HasCompanion(CompanionWindow::kComparison)},
      {SpeedButtonWahl, session_.HasCompanion(CompanionWindow::kChoice)},
      {TbCalc, session_.HasCompanion(CompanionWindow::kStatistics)},
  };
  for (const auto& [button, present] : buttons) button->setEnabled(present);
}

// Undoes what FormShow set up: playback ends, the start buttons and main window commands come
// back, the session closes and the timer stops.
void TF_wnlern::FormClose() {
  if (program_.services.media != nullptr) program_.services.media->Stop();
  if (program_.ports.mediaPlayer != nullptr) program_.ports.mediaPlayer->Close();
  program_.SetStartButtonsVisible(true);

  IniFile settings(program_.state.cardFile.settingsPath);
  // The placement and whatever the session stores on closing are gathered in this one settings
  // object, which is saved after both have written to it.
  settings.HoldWrites();
  const Placement placement = StoredPlacement(*this);
  WritePlacement(settings, kPlacementLetter, placement);

  program_.state.learningWindowOpen = false;
  SetMainWindowCommands(true);
  session_.Close(settings);
  program_.SaveSettings(settings);
  TimerLern->stop();
}

void TF_wnlern::PlaceWindow() {
  const IniFile settings(program_.state.cardFile.settingsPath);
  // The four numbers are left, top, width and height for a card file that has no stored placement
  // yet.
  Placement placement = ReadPlacement(settings, kPlacementLetter, {2, 80, 640, 480});
  // A stored height of 120 opens as 200; greater heights are kept.
  placement.height = std::max(placement.height, 200);
  PlaceFrame(*this, placement, FitMainWindow);
}

void TF_wnlern::ApplyStoredShortcuts() {
  // Every action is set: one that loses a shared key must let go of it.
  const LearningShortcuts codes = EffectiveLearningShortcuts(
      ReadStoredLearningShortcuts(IniFile(program_.state.programSettingsPath)),
      CurrentLearningShortcuts(*this));
  for (int i = 0; i < kLearningActionCount; ++i) {
    AssignShortcut(static_cast<LearningAction>(i), codes[i]);
  }
  // The query window gets the shortcuts as they stand after the loop, so it follows the same keys
  // as this window.
  query_->SetShortcuts(CurrentShortcut(LearningAction::Turn), CurrentShortcut(LearningAction::Know),
                       CurrentShortcut(LearningAction::Learn));
}

void TF_wnlern::SetMainWindowCommands(bool enabled) {
  for (const std::string_view name : kMainCommandsWhileLearning)
    program_.SetMainCommandEnabled(name, enabled);
}

// The bar is taken out of the layout first, so the index counts only what remains: 0 puts it above
// the card pages and 1 below them. Both menu marks follow from the same value and cannot disagree.
void TF_wnlern::DockControlBar(bool top) {
  centralLayout_->removeWidget(PanelSteuerung);
  centralLayout_->insertWidget(top ? 0 : 1, PanelSteuerung);
  MAnsichtOben->setChecked(top);
  MAnsichtUnten->setChecked(!top);
}

void TF_wnlern::ShowTimeLock() {
  const bool on = selection_.state.timeLock;
  MZeitsperre->setChecked(on);
  EditZeitsperre->setText(QString::fromUtf8(on ? "Zeitsperre ein" : "Zeitsperre aus"));
  PaintDisplayField(EditZeitsperre, on ? kYellow : kRed, Qt::black, false);
}

// The two method entries are derived from one flag, so exactly one is checked, whatever a click
// did to the marks before.
void TF_wnlern::ShowMethod() {
  MAutoStandard->setChecked(!selection_.state.sequenceMethod);
  MAutoReihe->setChecked(selection_.state.sequenceMethod);
  MNoNewCards->setChecked(selection_.state.fewNewCards);
}

// Copies the texts prepared by the session and the selection into the fields. It computes nothing
// itself, so it has to run after the step that changed them.
void TF_wnlern::RefreshFields() {
  const LearningDisplay& display = session_.Display();
  const SelectionDisplay& texts = selection_.display;
  setWindowTitle(QString::fromUtf8(texts.caption));
  DisplayJetztGeuebt->setText(QString::fromStdString(display.presented));
  DisplayZufallswahl->setText(QString::fromUtf8(texts.randomDraw));
  DisplayFachErweiterung->setText(QString::fromUtf8(texts.boxWidened));
  DisplayKarteifach->setText(QString::fromUtf8(texts.boxWidth));
  LabelPos->setText(QString::fromUtf8(display.labelPos));
  DisplayCheckAnzahl->setText(QString::fromUtf8(display.checkCount));
  DisplayBeh->setText(QString::fromUtf8(texts.retention));
  DisplayZuletzt->setText(QString::fromUtf8(texts.sinceLast));
  DisplayAnzGewNull->setText(QString::fromStdString(display.weightZero));
  // Both cases repaint the field, so the alarm colours go away as soon as the alarm is over.
  if (display.weightZeroAlarm) {
    PaintDisplayField(DisplayAnzGewNull, kRed, kYellow, true);
  } else {
    PaintDisplayField(DisplayAnzGewNull, kYellow, Qt::black, false);
  }
  DisplayStatus->setText(QString::fromUtf8(texts.status));
  PaintDisplayField(DisplayStatus, display.statusAlarm ? kRed : kYellow, Qt::black, false);
  DisplayUebungszeit->setText(QString::fromStdString(display.elapsed));
}

void TF_wnlern::LearningStep(LearningState state) { AfterStep(session_.Step(state)); }

// The common end of learning, judging, undoing and navigating. Closing comes last because it runs
// FormClose, which closes the session the earlier lines still work with.
void TF_wnlern::AfterStep(const StepOutcome& outcome) {
  RefreshFields();
  if (outcome.judged) program_.MarkChanged();
  // The front is requested in inverse mode too; PlanCurrentSide passes the inverse flag along, so
  // the swap is left to the plan.
  if (outcome.displayed) ShowCardSide(CardSide::kFront);
  if (outcome.sessionEnded && isVisible()) close();
}

void TF_wnlern::AfterNavigation(const NavigationOutcome& outcome) {
  if (outcome.turn) {
    // "Zeigen": the learner sees the answer of the card before leaving it.
    const CardSide questionSide =
        session_.Inverse() && !session_.NavigationDisplay() ? CardSide::kBack : CardSide::kFront;
    // The card is turned only if its question is still showing. In inverse mode, outside
    // navigation, the question is the back, so a shown front means the answer has been seen and no
    // turn follows.
    if (session_.ShownSide() == questionSide) BtHandClick();
  }
  if (outcome.step) AfterStep(*outcome.step);
}

void TF_wnlern::Weiss_ichExecute() { Judge(true); }

void TF_wnlern::Lerne_ichExecute() { Judge(false); }

// Ignores the key or click while a judgement is locked. The lock is set when a judgement really
// ran, and before AfterStep puts up the next card, so a repeated key press does not judge that
// card unseen.
void TF_wnlern::Judge(bool known) {
  if (program_.JudgementLocked()) return;
  BusyCursor busy;
  const StepOutcome outcome = session_.Judge(known);
  if (outcome.judgementRan) program_.LockJudgement();
  AfterStep(outcome);
}

void TF_wnlern::BtHandClick() {
  const std::optional<CardSide> side = session_.TurnRequest();
  // The session may refuse to turn; then the display stays and no side change is announced.
  if (!side) return;
  ShowCardSide(*side);
  // Announced after the display, so that whoever listens finds the new side already shown.
  session_.AnnounceSideChange();
}

void TF_wnlern::SpeedButtonTauschClick() {
  // The check mark says which mode the learner wants; opening the window sets it back without
  // a swap.
  if (SpeedButtonTausch->isChecked() == session_.Inverse()) return;
  const std::optional<CardSide> side = session_.SwapSides();
  // Read after SwapSides, because the hint and the styles below belong to the new mode.
  const bool inverse = session_.Inverse();
  SetHint(SpeedButtonTausch, QString::fromUtf8(inverse ? "Karten statt invers normal anzeigen"
                                                       : "Karten invers anzeigen mit Mausklick"));
  const DisplayDefaults& display = program_.state.cardFile.display;
  // The comparison takes the style of the answer side: the front when inverse, otherwise the back.
  // It is announced even if there is no side to show now.
  session_.AnnounceSideStyle(inverse ? display.frontFont : display.backFont,
                             inverse ? display.frontPage : display.backPage);
  if (!side || !session_.Ready()) return;
  ShowCardSide(*side);
  session_.AnnounceSideChange();
}

void TF_wnlern::SpeedButtonUndoClick() { AfterStep(session_.Undo()); }

void TF_wnlern::SpeedButtonBackClick() {
  setCursor(Qt::ArrowCursor);
  AfterNavigation(navigation_.Back());
}

void TF_wnlern::SpeedButtonHomeClick() { AfterNavigation(navigation_.Home()); }

void TF_wnlern::SpeedButtonVisClick() { AfterNavigation(navigation_.VisualOverview()); }

void TF_wnlern::LinkClicked(long target) {
  setCursor(Qt::ArrowCursor);
  AfterNavigation(navigation_.LinkClick(target));
}

void TF_wnlern::SpeedButtonInputClick() {
  // In typing mode the button only closes the comparison window and never opens it.
  if (session_.ComparisonOpen() || session_.TypingMode()) {
    session_.CloseCompanion(CompanionWindow::kComparison);
    return;
  }
  session_.ShowCompanion(CompanionWindow::kComparison);
}

void TF_wnlern::SpeedButtonWahlClick() {
  // The choice window follows the same rule: in typing mode a click closes it.
  if (session_.ChoiceOpen() || session_.TypingMode()) {
    session_.CloseCompanion(CompanionWindow::kChoice);
    return;
  }
  session_.ShowCompanion(CompanionWindow::kChoice);
}

void TF_wnlern::SpeedButtonSperreClick() {
  // The new value goes through the session; the two calls after it then read the changed state
  // back into the menu mark and the fields.
  session_.SetTimeLock(!selection_.state.timeLock);
  ShowTimeLock();
  RefreshFields();
}

void TF_wnlern::TbCalcClick() { session_.ShowCompanion(CompanionWindow::kStatistics); }

void TF_wnlern::TbEditClick() {
  if (program_.ports.editor == nullptr) return;
  program_.state.learningWindowOpen = false;
  // The card must be read before close, since closing the window also closes the session that
  // knows the current record.
  program_.state.handoverCardId =
      ParseDecimal(CardView(program_.state.cardFile.cards, session_.CurrentRecord()).Id());
  // The editor opens on this card and offers the way back to learning.
  program_.state.handoverFlag = true;
  // Closing comes before the editor is shown, so FormClose has already saved the settings and
  // enabled the main window again.
  close();
  program_.ports.editor->Show();
}

// Flips the method instead of setting a fixed one, which is why the entry for the sequence can
// share it. ShowMethod then corrects both marks from the resulting state.
void TF_wnlern::MAutoStandardClick() {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  session_.SetSequenceMethod(!selection_.state.sequenceMethod, settings);
  program_.SaveSettings(settings);
  ShowMethod();
}

void TF_wnlern::MAutoReiheClick() { MAutoStandardClick(); }

void TF_wnlern::MNoNewCardsClick() {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  session_.SetFewNewCards(!selection_.state.fewNewCards, settings);
  program_.SaveSettings(settings);
  ShowMethod();
}

void TF_wnlern::MReiheAnfangClick() { session_.RestartSequence(); }

void TF_wnlern::MAnsichtObenClick() {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  // FormShow reads this value back at the next opening, where anything but 0 means the top.
  settings.WriteString("Panel", "Top", "1");
  program_.SaveSettings(settings);
  DockControlBar(true);
}

void TF_wnlern::MAnsichtUntenClick() {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  settings.WriteString("Panel", "Top", "0");
  program_.SaveSettings(settings);
  DockControlBar(false);
}

void TF_wnlern::MShortCutsDefClick() {
  if (shortcutDialog_ == nullptr) {
    // The dialog is built on first use and then kept; as a child of this window it is deleted
    // along with it.
    shortcutDialog_ = new TF_dllernkeys(*this, program_.state.programSettingsPath, dialogs_, this);
  }
  shortcutDialog_->exec();
}

void TF_wnlern::MHelpClick() { program_.ShowHelp(kHelpLearningWindow); }

void TF_wnlern::PageControlAnzChange(int page) {
  // Page changes made by ShowCardSide itself are skipped here; only those from outside a display
  // count.
  if (!session_.Ready() || displaying_) return;
  if (page == kPageVideo) {
    // The choice has to be set before the side is shown, because the plan reads it and
    // ShowCardSide clears it at its end.
    session_.ChooseVideoPage(true);
    ShowCardSide(session_.RequestedSide());
  } else {
    session_.ChooseVideoPage(false);
  }
}

void TF_wnlern::resizeEvent(QResizeEvent* event) {
  // Starting a running timer again restarts its wait, so a burst of resize events leads to one
  // redisplay after the last of them.
  QMainWindow::resizeEvent(event);
  // Resizing comes in bursts; the side is laid out again once the size has settled.
  if (session_.Ready() && isVisible()) resizeTimer_->start();
}

void TF_wnlern::RedisplayAfterResize() {
  // Checked again because the window may have been closed while the timer was waiting.
  if (!session_.Ready() || !isVisible()) return;
  ShowCardSide(session_.RequestedSide());
  const std::string_view question =
      CardView(program_.state.cardFile.cards, session_.CurrentRecord()).Question();
  // The typing template is announced again for the new layout, except for questions that carry the
  // lower case navigation mark.
  if (session_.TypingMode() && !HasLowerCaseNavigationMark(question)) {
    session_.AnnounceTypingTemplate();
  }
}

bool TF_wnlern::eventFilter(QObject* watched, QEvent* event) {
  if (watched == GrafikFrame && event->type() == QEvent::Resize) {
    // The picture position depends on the frame size, so it is worked out anew and the view
    // returns to the top left corner.
    PlacePicture();
    GrafikFrame->horizontalScrollBar()->setValue(0);
    GrafikFrame->verticalScrollBar()->setValue(0);
  }
  // The event is passed on, so the frame still handles its own resize.
  return QMainWindow::eventFilter(watched, event);
}

void TF_wnlern::TimerLernTimer() {
  const bool close = session_.Tick();
  if (close && isVisible()) {
    // The local flag hides the method of the same name, hence the explicit this. Returning
    // afterwards keeps the companions from being ticked for a closed session.
    this->close();
    return;
  }
  // When a companion took the focus, this tick updates neither the time field nor the companions.
  if (session_.CompanionTookFocus()) return;
  DisplayUebungszeit->setText(QString::fromStdString(session_.Display().elapsed));
  session_.TickCompanions();
}

}  // namespace karteo
