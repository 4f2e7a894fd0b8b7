// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/wntipp.h"
#include "answer/qt_answer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "answer/answering_side.h"
#include "cards/card_predicates.h"
#include "cards/card_view.h"
#include "learning/wnlern.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_display_field.h"
#include "ui/qt_first_press.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"
#include "ui/qt_window_frame.h"
#include "ui/window_placement.h"

namespace karteo {

namespace {

// The typing window keeps its placement in the card file settings: xT, yT, cxT, cyT.
constexpr char kPlacementLetter = 'T';
// Width 800 and height 200 also size the window in the constructor. The whole value is what
// PlaceCompanion gets as the default beside the stored settings.
constexpr Placement kDefaultPlacement{1, 480, 800, 200};

// kPlain has no fixed colour: it leaves the switch and takes the button colour from the
// application palette at the time of the call. A new mark without its own case would end up there
// too.
QColor MarkColour(TypingMark mark) {
  switch (mark) {
    case TypingMark::kLime:
      return {0, 255, 0};
    case TypingMark::kYellow:
      return {255, 255, 0};
    case TypingMark::kRed:
      return {255, 0, 0};
    case TypingMark::kPlain:
      break;
  }
  return QApplication::palette().color(QPalette::Button);
}

// Read-only and without focus, so neither a click nor Tab can draw the keys away from the input
// while the learner is copying.
QLineEdit* MakeResultField(QWidget* parent, const char* name, const char* accessibleName) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::NoFocus);
  field->setAccessibleName(QString::fromUtf8(accessibleName));
  QFont font = field->font();
  font.setPixelSize(16);
  field->setFont(font);
  return field;
}

void Paint(QLineEdit* field, TypingMark mark) {
  PaintDisplayField(field, MarkColour(mark), Qt::black, true);
}

}  // namespace

// Builds the controls first and joins the session last. Both program and learning are kept as
// references, and the destructor still calls the session, so they must outlive the window.
TF_wntipp::TF_wntipp(Program& program, TF_wnlern& learning, QWidget* parent)
    : QWidget(parent, kAnswerWindowFlags), program_(program), learning_(learning) {
  setObjectName("F_wntipp");
  setWindowTitle(QString::fromUtf8("Tastaturtraining Eingabefenster"));
  resize(kDefaultPlacement.width, kDefaultPlacement.height);

  RichEditTipp = new QPlainTextEdit(this);
  RichEditTipp->setObjectName("RichEditTipp");
  RichEditTipp->setAccessibleName(QString::fromUtf8("Abschrift"));
  RichEditTipp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Learner edits arrive here. Changes the window makes itself go through SetLearnerText, which
  // blocks this signal.
  connect(RichEditTipp, &QPlainTextEdit::textChanged, this, [this] { RichEditTippChange(); });
  // Copy-typing counts keystrokes: a held key is one stroke, and never completes a card.
  TakeFirstPressOnly(*RichEditTipp);
  EditKommentar = MakeResultField(this, "EditKommentar", "Fehler");
  EditSec = MakeResultField(this, "EditSec", "Geschwindigkeit");
  BitBtnHelp = new QPushButton(this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  SetHint(BitBtnHelp, QString::fromUtf8("Hilfe"));
  BitBtnHelp->setIcon(CommandIcon(Command::HelpContents));
  BitBtnHelp->setFocusPolicy(Qt::NoFocus);
  connect(BitBtnHelp, &QPushButton::clicked, this,
          [this] { program_.ShowHelp(kHelpTypingTraining); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTypingTraining); });

  auto* results = new QHBoxLayout;
  results->addWidget(EditKommentar, 1);
  results->addWidget(EditSec, 1);
  results->addWidget(BitBtnHelp);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  layout->addWidget(RichEditTipp, 1);
  layout->addLayout(results);
  Paint(EditKommentar, TypingMark::kPlain);
  Paint(EditSec, TypingMark::kPlain);
  // From here on the session can call the companion methods, which use the controls, so this has
  // to follow their creation.
  learning_.Session().Register(*this);
  // The listener outlives a window that is built again on the same program (tests do).
  program_.displayDefaultsChanged.Add([self = QPointer<TF_wntipp>(this)] {
    // The QPointer turns null when the window is destroyed, which makes a late call harmless. A
    // hidden window needs no restyling, since showEvent calls StyleInput anyway.
    if (self && self->isVisible()) self->StyleInput();
  });
}

TF_wntipp::~TF_wntipp() { learning_.Session().Unregister(*this); }

// Only the step from hidden to visible places the window. A further show() on an open window
// leaves it where the learner has moved it.
void TF_wntipp::setVisible(bool visible) {
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceCompanion(*this, settings, kPlacementLetter, kDefaultPlacement, FitWholly, &learning_);
  }
  QWidget::setVisible(visible);
}

void TF_wntipp::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored. Resetting then would throw away a half-typed card.
  if (event->spontaneous()) return;
  // The settings are read once per showing. PrepareTypingCard hands this copy to each exercise, so
  // it must be filled before the first card is prepared.
  settings_ = ReadTypingSettings(IniFile(program_.state.cardFile.settingsPath));
  StyleInput();
  SetLearnerText({});
  exercise_ = TypingExercise();
  EditSec->clear();
  EditKommentar->clear();
  Paint(EditKommentar, TypingMark::kPlain);
  Paint(EditSec, TypingMark::kPlain);
  // A SessionClosed call may have left this set. Without the reset, a later close by the learner
  // would no longer end the session.
  closingWithSession_ = false;
}

// Runs at each showing and again when the display defaults change in an open window. The palette
// is a copy, so it has to be set back on the control to take effect.
void TF_wntipp::StyleInput() {
  // The learner copies the front side, yet types on the back side's page.
  const DisplayDefaults& display = program_.state.cardFile.display;
  RichEditTipp->setFont(ToQFont(display.backFont));
  QPalette palette = RichEditTipp->palette();
  palette.setColor(QPalette::Base, ToQColor(display.backPage));
  palette.setColor(QPalette::Text, ToQColor(display.backFont.colour));
  RichEditTipp->setPalette(palette);
}

void TF_wntipp::closeEvent(QCloseEvent* event) {
  // A window that is not on screen has no place of its own to keep.
  if (isVisible()) {
    IniFile settings(program_.state.cardFile.settingsPath);
    settings.HoldWrites();
    WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
    program_.SaveSettings(settings);
  }
  // Runs even if the window was not visible, so the done state does not survive a close.
  exercise_.ClearDone();
  // Copy-typing is the session's mode: without its window the session ends.
  if (!closingWithSession_ && learning_.isVisible()) learning_.Session().RequestClose();
  QWidget::closeEvent(event);
}

void TF_wntipp::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The event comes both when the window gains and when it loses activation; only the gain counts.
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // An unfinished card is laid out again, and the request stays set until TakeFocus collects it.
  // After a finished exercise neither happens.
  if (!exercise_.Done()) {
    PrepareTypingCard();
    focusRequested_ = true;
  }
}

void TF_wntipp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Sizes set while the window is hidden, as by the constructor, must not prepare a card.
  if (isVisible()) PrepareTypingCard();
}

void TF_wntipp::ShowWindow() {
  // show() leads to showEvent, which resets the exercise and empties the input.
  // TypingTemplateShown therefore comes last; the other way round its preparation would be lost.
  show();
  raise();
  activateWindow();
  RichEditTipp->setFocus();
  // The card on display was shown before copy-typing began.
  TypingTemplateShown();
}

void TF_wntipp::SessionClosed() {
  // closeEvent runs inside close() and reads the flag, so it must be set first.
  closingWithSession_ = true;
  close();
}

// As long as the exercise counts as done, typing, activation and PrepareTypingCard are all
// ignored. Clearing that state opens the input for the new card, whether or not it is a navigation
// card.
void TF_wntipp::CardShown(bool /*navigation*/) { exercise_.ClearDone(); }

void TF_wntipp::NavigationStarted() { SetLearnerText({}); }

void TF_wntipp::TypingTemplateShown() {
  if (!isVisible() || !CardPresented()) return;
  // The text is stored before PrepareTypingCard reads the card, so the exercise works on what the
  // card file now holds. Only a true result marks the file as changed.
  if (StoreNormalisedTypingText(program_.state.cardFile, learning_.Session().CurrentRecord())) {
    program_.MarkChanged();
  }
  PrepareTypingCard();
}

// Ready() is asked first; if it is false, the current record is not looked up at all.
bool TF_wntipp::CardPresented() const {
  return learning_.Session().Ready() &&
         IsCardRecord(program_.state.cardFile.cards, learning_.Session().CurrentRecord());
}

// May run several times for one card, on activation, on resizing and when the template is shown.
// It keeps what the learner has typed, apart from leading spaces.
void TF_wntipp::PrepareTypingCard() {
  if (!CardPresented() || exercise_.Done()) return;
  const CardView card(program_.state.cardFile.cards, learning_.Session().CurrentRecord());
  if (IsNavigationCard(card.Question())) return;
  // The same string goes to the display and to the exercise, so the learner is checked against
  // exactly the text on view.
  const std::string source = TypingSourceText(card.Question());
  learning_.RichEditTextKarte->setPlainText(FromCp1252(source));
  exercise_.Prepare(source, TypingSpeedFactor(card.Answer()), settings_);
  setWindowTitle(FromCp1252(TypingCaption(card.Answer())));
  // An empty front side leaves the card to the learner's own judgement.
  if (exercise_.NothingToType()) learning_.Session().TypingExerciseFinished();
  const QString learner = RichEditTipp->toPlainText();
  // Leading spaces are dropped: "  ab" gives leading = 2 and leaves "ab". Input of spaces alone
  // becomes empty, as the size test ends the loop.
  qsizetype leading = 0;
  while (leading < learner.size() && learner[leading] == ' ') ++leading;
  if (leading > 0) SetLearnerText(learner.mid(leading));
  // The length typed so far is the index of the next character: after "ab" the cursor stands at 2,
  // on the third character.
  MoveCopyCursor(static_cast<int>(RichEditTipp->toPlainText().size()));
}

// With 5 characters on display, position 2 selects the range 2 to 3 if the copy cursor is switched
// on. Position 5 or beyond is cut to 5 and selects nothing, as no character is left to mark.
void TF_wntipp::MoveCopyCursor(int position) {
  QTextEdit* display = learning_.RichEditTextKarte;
  QTextCursor cursor = display->textCursor();
  const int end = static_cast<int>(display->toPlainText().size());
  cursor.setPosition(std::min(position, end));
  // The general options may switch the copy cursor while the window is open.
  if (program_.state.cardFile.options.typingCursor && position < end) {
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
  }
  display->setTextCursor(cursor);
}

void TF_wntipp::SetLearnerText(const QString& text) {
  // Without the blocker, setting the text would call RichEditTippChange and the window's own
  // correction would count as typing.
  const QSignalBlocker blocker(RichEditTipp);
  RichEditTipp->setPlainText(text);
  // setPlainText leaves the cursor at the start; the next key would go in front of the text.
  RichEditTipp->moveCursor(QTextCursor::End);
}

void TF_wntipp::RichEditTippChange() {
  if (!CardPresented() || exercise_.Done()) return;
  // The exercise gets the whole text with each change, not the single key, and the clock's reading
  // with it. The result is a local copy, so it stays valid in ShowFeedback even if judging
  // prepares a new exercise.
  const TypingFeedback feedback = exercise_.Change(ToCp1252(RichEditTipp->toPlainText()),
                                                   program_.services.clock->Milliseconds());
  ShowFeedback(feedback);
}

void TF_wntipp::ShowFeedback(const TypingFeedback& feedback) {
  using Kind = TypingFeedback::Kind;
  if (feedback.kind == Kind::kNothing) return;
  if (feedback.commentChanged) {
    EditKommentar->setText(FromCp1252(feedback.comment));
    Paint(EditKommentar, feedback.commentMark);
  }
  // The exercise supplies the text to keep, and that replaces the input before the copy cursor
  // moves.
  if (feedback.kind == Kind::kWrong) {
    SetLearnerText(FromCp1252(feedback.learnerText));
    if (feedback.playErrorSound) PlayErrorSound();
  }
  if (feedback.kind != Kind::kComplete) {
    MoveCopyCursor(feedback.copyCursor);
    return;
  }
  EditSec->setText(QString::fromUtf8(feedback.speed));
  Paint(EditSec, feedback.speedMark);
  // Input and display are emptied before Judge. If judging brings up the next card, clearing
  // afterwards would wipe that card's text.
  learning_.Session().TypingExerciseFinished();
  SetLearnerText({});
  learning_.RichEditTextKarte->clear();
  Judge(feedback.known);
}

void TF_wntipp::Judge(bool known) {
  LearningSession& session = learning_.Session();
  // A link return of 0 is left alone; otherwise it becomes 2 for known and 3 for not known. It is
  // written before the learning action runs, so that action finds the new value.
  if (session.LinkReturn(CompanionWindow::kTyping) != 0) {
    session.SetLinkReturn(CompanionWindow::kTyping, known ? 2 : 3);
  }
  if (known) {
    learning_.Weiss_ichExecute();
  } else {
    learning_.Lerne_ichExecute();
  }
}

// Stays silent if no sound is named, the file is missing or empty, or there is no media service.
// The error_code overloads report file errors without throwing, so a bad path cannot interrupt
// typing.
void TF_wntipp::PlayErrorSound() {
  const std::string& name = program_.state.cardFile.options.errorSound;
  if (name.empty()) return;
  // The two parts are joined without a separator, so programDirectory has to end with one.
  const std::string path = program_.state.programDirectory + name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) ||
      std::filesystem::file_size(path, error) == 0) {
    return;
  }
  if (program_.services.media != nullptr) program_.services.media->PlaySound(path);
}

bool TF_wntipp::TakeFocus() {
  // One request yields one true. The flag is cleared before the window is activated, and later
  // calls return false until a new activation asks again.
  if (!focusRequested_) return false;
  focusRequested_ = false;
  activateWindow();
  RichEditTipp->setFocus();
  return true;
}

// Refreshes the speed line between keystrokes, using the same clock as RichEditTippChange. Once
// the text is complete, ShowFeedback writes the final speed into this field.
void TF_wntipp::Tick() {
  if (!isVisible() || !exercise_.TimingOn()) return;
  const TypingSpeedLine line = exercise_.Running(program_.services.clock->Milliseconds());
  EditSec->setText(QString::fromUtf8(line.text));
  Paint(EditSec, line.mark);
}

}  // namespace karteo
