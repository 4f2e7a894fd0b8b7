// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/wnwahl.h"
#include "answer/qt_answer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "answer/answering_side.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_display_field.h"
#include "ui/qt_first_press.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"
#include "ui/qt_window_frame.h"
#include "ui/window_placement.h"

namespace karteo {

namespace {

// The choice window keeps its placement in the card file settings: xW, yW, cxW, cyW.
constexpr char kPlacementLetter = 'W';
// Width 580 and height 154 also size the window in the constructor, before a stored placement is
// looked up.
constexpr Placement kDefaultPlacement{76, 572, 580, 154};
// A label button and the box under it share one column of this width.
constexpr int kColumnWidth = 28;

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor WindowText() { return QApplication::palette().color(QPalette::WindowText); }

// Sets both roles, so the colour works whether the control draws its text as button text or as
// window text.
void SetTextColour(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::ButtonText, colour);
  palette.setColor(QPalette::WindowText, colour);
  control->setPalette(palette);
}

// The Window role shows only on a widget that fills its own background. The constructor switches
// that on for PanelLerneIch.
void SetBackground(QWidget* panel, const QColor& colour) {
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, colour);
  panel->setPalette(palette);
}

}  // namespace

// Lays out two pages of label buttons above one shared row of tick boxes. A label button answers
// at once, while ticks are judged together by BitBtnMehrfach. The references to program and
// learning must outlive the window, whose destructor still calls the session.
TF_wnwahl::TF_wnwahl(Program& program, TF_wnlern& learning, QWidget* parent)
    : QWidget(parent, kAnswerWindowFlags), program_(program), learning_(learning) {
  setObjectName("F_wnwahl");
  setWindowTitle(QString::fromUtf8("Multiple Choice"));
  resize(kDefaultPlacement.width, kDefaultPlacement.height);

  PageControlSelect = new QTabWidget(this);
  PageControlSelect->setObjectName("PageControlSelect");
  SetHint(PageControlSelect, QString::fromUtf8("Einfachauswahl mit Zahlen: auf Zahl klicken"));
  // BuildPage also fills the array it is given. Both arrays must be complete before
  // ClearErrorColours runs, as that walks through every button in them.
  TabSheetZiffern = BuildPage(ChoicePage::kDigits, digitButtons);
  TabSheetZiffern->setObjectName("TabSheetZiffern");
  TabSheetBuchstaben = BuildPage(ChoicePage::kLetters, letterButtons);
  TabSheetBuchstaben->setObjectName("TabSheetBuchstaben");
  SetHint(TabSheetBuchstaben,
          QString::fromUtf8("Einfachauswahl mit Buchstaben - auf Buchstaben klicken"));
  // The order is fixed: digits are tab 0 and letters tab 1. ActivePage and the page number kept in
  // the settings both rely on it.
  PageControlSelect->addTab(TabSheetZiffern, QString::fromUtf8("Ziffern"));
  PageControlSelect->addTab(TabSheetBuchstaben, QString::fromUtf8("Buchstaben"));

  PanelCheck = new QWidget(this);
  PanelCheck->setObjectName("PanelCheck");
  SetHint(PanelCheck, QString::fromUtf8("Mehrfachauswahl durch Ankreuzen mit Mausklick"));
  auto* checks = new QHBoxLayout(PanelCheck);
  checks->setContentsMargins(0, 0, 0, 0);
  checks->setSpacing(0);
  // The index is the column: box 2 stands under the third label of either page, and the same index
  // goes into the ticks that are judged.
  for (int index = 0; index < kChoiceCount; ++index) {
    auto* box = new QCheckBox(PanelCheck);
    box->setObjectName(QString("CheckBox%1").arg(index));
    box->setFixedWidth(kColumnWidth);
    // The tick however it comes (a click, Space, an accessible toggle) enables the check.
    connect(box, &QCheckBox::toggled, this, [this] { CheckBoxClick(); });
    checks->addWidget(box);
    checkBoxes[index] = box;
  }
  checks->addStretch();

  PanelLerneIch = new QWidget(this);
  PanelLerneIch->setObjectName("PanelLerneIch");
  PanelLerneIch->setAutoFillBackground(true);
  BitBtnMehrfach = new QPushButton(PanelLerneIch);
  BitBtnMehrfach->setObjectName("BitBtnMehrfach");
  SetHint(BitBtnMehrfach, QString::fromUtf8("Mehrfachauswahl prüfen"));
  BitBtnMehrfach->setIcon(CommandIcon(Command::Known));
  BitBtnLerneIch = new QPushButton(QString::fromUtf8("weiter"), PanelLerneIch);
  BitBtnLerneIch->setObjectName("BitBtnLerneIch");
  SetHint(BitBtnLerneIch, QString::fromUtf8("Nach Fehler weiterschalten auf nächste Karte"));
  BitBtnLerneIch->setIcon(CommandIcon(Command::NotKnown));
  // Space or Enter on the focused buttons: the learner goes on without the mouse.
  for (QPushButton* button : {BitBtnMehrfach, BitBtnLerneIch}) {
    button->setAutoDefault(true);
    TakeFirstPressOnly(*button);
  }
  SpeedButtonHelp = new QToolButton(PanelLerneIch);
  SpeedButtonHelp->setObjectName("SpeedButtonHelp");
  SetHint(SpeedButtonHelp, QString::fromUtf8("Hilfe"));
  SpeedButtonHelp->setIcon(CommandIcon(Command::HelpContents));
  SpeedButtonClose = new QToolButton(PanelLerneIch);
  SpeedButtonClose->setObjectName("SpeedButtonClose");
  SetHint(SpeedButtonClose, QString::fromUtf8("Schließen"));
  SpeedButtonClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  for (QToolButton* button : {SpeedButtonHelp, SpeedButtonClose}) button->setAutoRaise(true);
  connect(BitBtnMehrfach, &QPushButton::clicked, this, [this] { BitBtnMehrfachClick(); });
  connect(BitBtnLerneIch, &QPushButton::clicked, this, [this] { BitBtnLerneIchClick(); });
  connect(SpeedButtonHelp, &QToolButton::clicked, this,
          [this] { program_.ShowHelp(kHelpMultipleChoice); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpMultipleChoice); });
  connect(SpeedButtonClose, &QToolButton::clicked, this,
          [this] { learning_.Session().CloseCompanion(CompanionWindow::kChoice); });
  auto* buttons = new QHBoxLayout(PanelLerneIch);
  buttons->setContentsMargins(3, 3, 3, 3);
  buttons->addWidget(BitBtnMehrfach);
  buttons->addWidget(BitBtnLerneIch);
  buttons->addStretch();
  buttons->addWidget(SpeedButtonHelp);
  buttons->addWidget(SpeedButtonClose);

  StatusBarSelect = new QLineEdit(this);
  StatusBarSelect->setObjectName("StatusBarSelect");
  StatusBarSelect->setReadOnly(true);
  StatusBarSelect->setFocusPolicy(Qt::NoFocus);
  StatusBarSelect->setAccessibleName(QString::fromUtf8("Ergebnis der Auswahl"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addWidget(PageControlSelect);
  layout->addWidget(PanelCheck);
  layout->addWidget(PanelLerneIch);
  layout->addWidget(StatusBarSelect);
  connect(PageControlSelect, &QTabWidget::currentChanged, this, [this] {
    // A box means the label of its column on the page in front.
    for (int index = 0; index < kChoiceCount; ++index) {
      checkBoxes[index]->setAccessibleName(
          QString::fromUtf8("Ankreuzen ") +
          QString::fromStdString(ChoiceLabel(ActivePage(), index)));
    }
  });
  // The first tab is already in front after addTab, and setting index 0 again would send no
  // signal. Going to 1 and back to 0 makes currentChanged run, which gives the boxes their
  // accessible names.
  PageControlSelect->setCurrentIndex(1);
  PageControlSelect->setCurrentIndex(0);
  // Puts the window into its resting state, with "weiter" disabled. It needs the buttons, the
  // panel and the status line, so it follows them all.
  ClearErrorColours();
  learning_.Session().Register(*this);
}

TF_wnwahl::~TF_wnwahl() { learning_.Session().Unregister(*this); }

// The sheet is created without a parent; addTab in the constructor hands it to the tab widget,
// which then owns it. The caller's array keeps the buttons by column for colouring later.
QWidget* TF_wnwahl::BuildPage(ChoicePage page, std::array<QToolButton*, kChoiceCount>& buttons) {
  auto* sheet = new QWidget;
  auto* row = new QHBoxLayout(sheet);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // this-> is required: the new local variable already hides the member function font() in its own
  // initialiser.
  QFont font = this->font();
  font.setPixelSize(16);
  font.setBold(true);
  for (int index = 0; index < kChoiceCount; ++index) {
    const QString label = QString::fromStdString(ChoiceLabel(page, index));
    auto* button = new QToolButton(sheet);
    button->setObjectName("SpeedButton" + label);
    button->setText(label);
    button->setAccessibleName(label);
    button->setAutoRaise(true);
    button->setFont(font);
    button->setFixedWidth(kColumnWidth);
    // Page and index are captured by value, as the loop variable is gone by the time of a click.
    connect(button, &QToolButton::clicked, this,
            [this, page, index] { SpeedButtonClick(page, index); });
    row->addWidget(button);
    buttons[index] = button;
  }
  row->addStretch();
  return sheet;
}

void TF_wnwahl::setVisible(bool visible) {
  // The stored placement applies only when a hidden window appears. Showing an open one again does
  // not move it.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceCompanion(*this, settings, kPlacementLetter, kDefaultPlacement, FitWholly, &learning_);
  }
  QWidget::setVisible(visible);
}

void TF_wnwahl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // If the window system shows the window again, for example after minimising, ticks and error
  // colours must survive, so nothing is reset.
  if (event->spontaneous()) return;
  const IniFile settings(program_.state.cardFile.settingsPath);
  // Only a stored 1 selects the letters. A missing entry reads as 0, and any other number, say 7,
  // also gives the digits page, so the index is always valid.
  PageControlSelect->setCurrentIndex(settings.ReadInteger("SEL", "i", 0) == 1 ? 1 : 0);
  ClearErrorColours();
  BitBtnMehrfach->setEnabled(false);
  ClearChecks();
  // A wrong answer still waiting (the window was closed over it) needs "weiter" to go on:
  // with the button disabled the learner could judge no card any more.
  if (learning_.Session().ChoiceErrorPending()) ShowPendingError();
}

void TF_wnwahl::closeEvent(QCloseEvent* event) {
  // Only the display is reset. Whether an error is pending is known to the session, and showEvent
  // asks it there to bring the display back.
  ClearErrorColours();
  // A window that is not on screen has no place or page of its own to keep.
  if (isVisible()) {
    IniFile settings(program_.state.cardFile.settingsPath);
    settings.HoldWrites();
    WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
    // showEvent reads this entry to open the same page again.
    settings.WriteInteger("SEL", "i", PageControlSelect->currentIndex());
    program_.SaveSettings(settings);
  }
  QWidget::closeEvent(event);
}

// Unlike the other two answer windows, this one does not activate itself or take the focus.
void TF_wnwahl::ShowWindow() {
  show();
  raise();
}

void TF_wnwahl::CardShown(bool navigation) {
  if (!isVisible()) return;
  ClearChecks();
  // A navigation card has nothing to choose, so the whole window is disabled, including its help
  // and close buttons. The next card that is not for navigation enables it again.
  if (navigation) {
    setWindowTitle(QString::fromUtf8("Multiple Choice - keine Auswahl möglich"));
    StatusBarSelect->clear();
    setEnabled(false);
    return;
  }
  setEnabled(true);
  setWindowTitle(QString::fromUtf8("Multiple Choice"));
  StatusBarSelect->setText(QString::fromUtf8("Neue Auswahl"));
}

void TF_wnwahl::ClearChecks() {
  for (QCheckBox* box : checkBoxes) {
    // Unticking one by one would hand the focus to the check button while some are left.
    const QSignalBlocker blocker(box);
    box->setChecked(false);
  }
  // The blocked signals keep CheckBoxClick from running, so the check button has to be disabled by
  // hand.
  BitBtnMehrfach->setEnabled(false);
}

// Tab 1 means letters; any other index, even -1 for no tab, means digits.
ChoicePage TF_wnwahl::ActivePage() const {
  return PageControlSelect->currentIndex() == 1 ? ChoicePage::kLetters : ChoicePage::kDigits;
}

// Fetched at the moment of judging, so the current card and direction count. In inverse mode the
// answer is the front side, otherwise the back.
std::string TF_wnwahl::AnswerSide() const {
  const LearningSession& session = learning_.Session();
  return AnsweringSide(program_.state.cardFile.cards, session.CurrentRecord(), session.Inverse());
}

void TF_wnwahl::SpeedButtonClick(ChoicePage page, int index) {
  // Ignores clicks while judging is locked or an earlier mistake still waits for "weiter".
  // Otherwise one card could be judged twice.
  if (program_.JudgementLocked() || learning_.Session().ChoiceErrorPending()) return;
  if (SingleChoiceRight(AnswerSide(), page, index)) {
    AnswerRight();
    // Painted after AnswerRight, because showing the next card may run CardShown, which writes
    // "Neue Auswahl" into the same line.
    PaintStatus(ButtonFace(),
                QString::fromUtf8("Antwort war richtig, nächste Karte ist angezeigt"));
  } else {
    // Marks only the button that was pressed, on the page it belongs to. ClearErrorColours turns
    // it back.
    SetTextColour(page == ChoicePage::kDigits ? digitButtons[index] : letterButtons[index], kRed);
    AnswerWrong();
  }
  // Locks after either outcome, so a quick second click is stopped by the test at the top while
  // the lock holds.
  program_.LockJudgement();
}

// Enabled as long as at least one box is ticked: with boxes 0 and 2 ticked, clearing one keeps it
// enabled, clearing both disables it. The focus moves to the button, so Space or Enter can check
// the choice at once.
void TF_wnwahl::CheckBoxClick() {
  const bool anyTicked = std::any_of(checkBoxes.begin(), checkBoxes.end(),
                                     [](QCheckBox* box) { return box->isChecked(); });
  BitBtnMehrfach->setEnabled(anyTicked);
  if (anyTicked) BitBtnMehrfach->setFocus();
}

void TF_wnwahl::BitBtnMehrfachClick() {
  if (program_.JudgementLocked() || learning_.Session().ChoiceErrorPending()) return;
  ChoiceTicks ticked{};
  // Copies the boxes by column: ticks in boxes 0 and 2 set ticked[0] and ticked[2] and leave the
  // rest false. ActivePage then decides whether these columns mean digits or letters.
  for (int index = 0; index < kChoiceCount; ++index) ticked[index] = checkBoxes[index]->isChecked();
  if (MultipleChoiceRight(AnswerSide(), ActivePage(), ticked)) {
    AnswerRight();
    PaintStatus(ButtonFace(), QString::fromUtf8("Antwort war richtig"));
    // The ticks go only after a right answer. After a wrong one they stay for comparison with the
    // card until "weiter" clears them.
    ClearChecks();
  } else {
    AnswerWrong();
  }
  // After a wrong answer ticks are still set, so the button would otherwise stay enabled.
  BitBtnMehrfach->setEnabled(false);
  program_.LockJudgement();
}

void TF_wnwahl::AnswerRight() {
  LearningSession& session = learning_.Session();
  // A link return other than 0 becomes 2, for known, and the learning action is called directly.
  // Without one, the learning window's button is clicked, which has no effect while that button is
  // disabled.
  if (session.LinkReturn(CompanionWindow::kChoice) != 0) {
    session.SetLinkReturn(CompanionWindow::kChoice, 2);
    learning_.Weiss_ichExecute();
  } else {
    learning_.BtWeissIch->click();
  }
}

void TF_wnwahl::AnswerWrong() {
  // Turns the card so that the right answer is on view, as the status text says. The card is not
  // judged yet: the session is only told of the mistake, and BitBtnLerneIchClick judges it when
  // the learner goes on.
  learning_.BtHand->click();
  ShowPendingError();
  learning_.Session().ChoiceAnsweredWrongly();
}

// Changes only the display, not the session. That lets showEvent use it again for an error that
// was pending when the window was closed.
void TF_wnwahl::ShowPendingError() {
  SetBackground(PanelLerneIch, kRed);
  SetTextColour(BitBtnLerneIch, kRed);
  PaintStatus(kYellow, QString::fromUtf8(
                           "Fehler - richtige Antwort ist angezeigt - weiter n u r  mit <weiter>"));
  BitBtnLerneIch->setEnabled(true);
  // Needs the enabled button, as a disabled one cannot take the focus. Space or Enter then moves
  // on.
  BitBtnLerneIch->setFocus();
}

void TF_wnwahl::BitBtnLerneIchClick() {
  LearningSession& session = learning_.Session();
  // The error is settled before the card is judged, so the judgement does not run with the mistake
  // still pending.
  session.ChoiceErrorResolved();
  // Counterpart to AnswerRight: 3 stands for not known where AnswerRight stores 2, and a value of
  // 0 is not touched.
  if (session.LinkReturn(CompanionWindow::kChoice) != 0) {
    session.SetLinkReturn(CompanionWindow::kChoice, 3);
    learning_.Lerne_ichExecute();
  } else {
    learning_.BtLerneIch->click();
  }
  // Follows the judgement, so the window ends up without red marks or ticks, with an empty status
  // line and with "weiter" disabled again.
  ClearErrorColours();
  ClearChecks();
}

// More than colours: it also empties the status line and disables "weiter". showEvent therefore
// calls it before ShowPendingError, which would otherwise be undone.
void TF_wnwahl::ClearErrorColours() {
  PaintStatus(ButtonFace(), QString());
  SetTextColour(BitBtnLerneIch, WindowText());
  BitBtnLerneIch->setEnabled(false);
  SetBackground(PanelLerneIch, ButtonFace());
  // Goes through both pages by pointer, without copying the arrays, because the red label may be
  // on the page that is not in front.
  for (const auto* buttons : {&digitButtons, &letterButtons}) {
    for (QToolButton* button : *buttons) SetTextColour(button, WindowText());
  }
}

// The text keeps the normal window colour here; only the background tells an error from a neutral
// message.
void TF_wnwahl::PaintStatus(const QColor& background, const QString& text) {
  StatusBarSelect->setText(text);
  PaintDisplayField(StatusBarSelect, background, WindowText(), false);
}

}  // namespace karteo
