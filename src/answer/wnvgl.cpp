// SPDX-License-Identifier: GPL-3.0-or-later
#include "answer/wnvgl.h"
#include "answer/qt_answer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

#include "answer/answering_side.h"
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

// The comparison input keeps its placement in the card file settings: xV, yV, cxV, cyV.
constexpr char kPlacementLetter = 'V';
// Width 573 and height 126 also size the window in the constructor, before setVisible consults the
// stored placement.
constexpr Placement kDefaultPlacement{3, 628, 573, 126};

const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
constexpr QChar kBarCell(0x2588);

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor WindowText() { return QApplication::palette().color(QPalette::WindowText); }

// An empty hint means no hint is set. The first character is read directly, so callers pass "" and
// not a null pointer.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(name);
  if (*hint != '\0') SetHint(button, QString::fromUtf8(hint));
  return button;
}

}  // namespace

// The status colours start from the palette, so PaintStatus has valid colours to keep from its
// first call. The references to program and learning must stay valid until the destructor has left
// the session.
TF_wnvgl::TF_wnvgl(Program& program, TF_wnlern& learning, QWidget* parent)
    : QWidget(parent, kAnswerWindowFlags),
      program_(program),
      learning_(learning),
      statusBackground_(ButtonFace()),
      statusText_(WindowText()) {
  setObjectName("F_wnvgl");
  setWindowTitle(QString::fromUtf8("Vergleichseingabe"));
  resize(kDefaultPlacement.width, kDefaultPlacement.height);

  RichEditVgl = new QPlainTextEdit(this);
  RichEditVgl->setObjectName("RichEditVgl");
  RichEditVgl->setAccessibleName(QString::fromUtf8("Antwort"));
  // Tab moves on to the buttons instead of entering a tab character, so the learner can reach
  // "weiß ich" and "lerne ich" from the keyboard.
  RichEditVgl->setTabChangesFocus(true);
  connect(RichEditVgl, &QPlainTextEdit::textChanged, this, [this] { RichEditVglChange(); });

  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  BitBtnHand = MakeButton(Panel1, "BitBtnHand", "Zeigen",
                          "Zeigen der Antwort auch durch Eingabe von 3 aufeinanderfolgenden "
                          "Leerzeichen");
  BitBtnHand->setIcon(CommandIcon(Command::TurnCard));
  BitBtnWeissIch = MakeButton(Panel1, "BitBtnWeissIch", "weiß ich", "");
  BitBtnWeissIch->setIcon(CommandIcon(Command::Known));
  BitBtnLerneIch = MakeButton(Panel1, "BitBtnLerneIch", "lerne ich",
                              "mit Tabulatortaste und Leer- oder Return auslösbar");
  BitBtnLerneIch->setIcon(CommandIcon(Command::NotKnown));
  BitBtnTest = MakeButton(Panel1, "BitBtnTest", "", "Eingabekontrolle ein- oder ausschalten");
  BitBtnTest->setIcon(CommandIcon(Command::InputLine));
  BitBtnSign = MakeButton(Panel1, "BitBtnSign", "Ä", "Sonderzeichentabelle aufrufen");
  BitBtnHelp = MakeButton(Panel1, "BitBtnHelp", "", "Hilfe");
  BitBtnHelp->setIcon(CommandIcon(Command::HelpContents));
  BitBtnClose = MakeButton(Panel1, "BitBtnClose", "", "Schließen");
  BitBtnClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  // Reached with Tab, each is pressed with Space or Enter.
  for (QPushButton* button : {BitBtnHand, BitBtnWeissIch, BitBtnLerneIch}) {
    button->setAutoDefault(true);
  }
  // These two judge the card, so a key held down must not press them again on the next one. The
  // other buttons do not judge and are left as they are.
  for (QPushButton* judging : {BitBtnWeissIch, BitBtnLerneIch}) TakeFirstPressOnly(*judging);

  connect(BitBtnHand, &QPushButton::clicked, this, [this] { BitBtnHandClick(); });
  connect(BitBtnWeissIch, &QPushButton::clicked, this, [this] { BitBtnWeissIchClick(); });
  connect(BitBtnLerneIch, &QPushButton::clicked, this, [this] { BitBtnLerneIchClick(); });
  connect(BitBtnTest, &QPushButton::clicked, this, [this] { BitBtnTestClick(); });
  connect(BitBtnSign, &QPushButton::clicked, this, [this] { BitBtnSignClick(); });
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { BitBtnHelpClick(); });
  AddHelpKey(*this, [this] { BitBtnHelpClick(); });
  connect(BitBtnClose, &QPushButton::clicked, this, [this] { BitBtnCloseClick(); });

  StatusBarVgl = new QLineEdit(this);
  StatusBarVgl->setObjectName("StatusBarVgl");
  StatusBarVgl->setReadOnly(true);
  StatusBarVgl->setFocusPolicy(Qt::NoFocus);
  StatusBarVgl->setAccessibleName(QString::fromUtf8("Prüfergebnis"));

  auto* buttons = new QHBoxLayout(Panel1);
  buttons->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {BitBtnHand, BitBtnWeissIch, BitBtnLerneIch}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  for (QPushButton* button : {BitBtnTest, BitBtnSign, BitBtnHelp, BitBtnClose}) {
    buttons->addWidget(button);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(3);
  layout->addWidget(RichEditVgl, 1);
  layout->addWidget(Panel1);
  layout->addWidget(StatusBarVgl);
  // Needs the finished status line, and comes before Register so that the session meets a window
  // in its resting state.
  ResetStatus();
  learning_.Session().Register(*this);
  // The listener outlives a window that is built again on the same program (tests do).
  program_.characterChosen.Add([self = QPointer<TF_wnvgl>(this)](const std::string& character) {
    // insertPlainText raises textChanged, so a character picked from the table is checked just
    // like a typed one.
    if (self && self->isVisible()) self->RichEditVgl->insertPlainText(FromCp1252(character));
  });
}

TF_wnvgl::~TF_wnvgl() { learning_.Session().Unregister(*this); }

void TF_wnvgl::setVisible(bool visible) {
  // Only a hidden window is placed; show() on one that is already open keeps its position.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceCompanion(*this, settings, kPlacementLetter, kDefaultPlacement, FitWholly, &learning_);
  }
  QWidget::setVisible(visible);
}

void TF_wnvgl::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // When the window system shows the window again, such as after minimising, the state of the
  // check and the focus stay as they were.
  if (event->spontaneous()) return;
  check_.Shown();
  // The character table belongs to the editor; without it the button would do nothing.
  BitBtnSign->setEnabled(program_.ports.characterTable != nullptr);
  RichEditVgl->setFocus();
}

// Closing keeps the placement and nothing more. Unlike the typing window, this one does not ask
// the session to close with it.
void TF_wnvgl::closeEvent(QCloseEvent* event) {
  // A window that is not on screen has no place of its own to keep.
  if (isVisible()) {
    IniFile settings(program_.state.cardFile.settingsPath);
    settings.HoldWrites();
    WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
    program_.SaveSettings(settings);
  }
  QWidget::closeEvent(event);
}

void TF_wnvgl::ShowWindow() {
  // Text from an earlier showing would belong to another card. CardShown skips a hidden window, so
  // leftovers are cleared here.
  EmptyInput();
  const CardFile& file = program_.state.cardFile;
  const bool inverse = learning_.Session().Inverse();
  // The input looks like the side being answered: the back normally, the front in inverse mode.
  // AnswerSide chooses the text to compare by the same flag.
  SideStyle(inverse ? file.display.frontFont : file.display.backFont,
            inverse ? file.display.frontPage : file.display.backPage);
  show();
  raise();
  activateWindow();
  RichEditVgl->setFocus();
  // The learning window that opens with this one would take the keys back: what the learner
  // types belongs here, and Enter there would judge the card unchecked.
  focusRequested_ = true;
}

bool TF_wnvgl::TakeFocus() {
  // A request made before the window is on screen stays pending. It is used up by the first call
  // that finds the window visible.
  if (!focusRequested_ || !isVisible()) return false;
  focusRequested_ = false;
  activateWindow();
  RichEditVgl->setFocus();
  return true;
}

void TF_wnvgl::CardShown(bool /*navigation*/) {
  // A hidden window can wait, as ShowWindow empties the input before showing it.
  if (isVisible()) EmptyInput();
}

// Turning the card removes the last verdict but keeps what the learner has typed.
void TF_wnvgl::SideChanged() {
  if (!isVisible()) return;
  ResetStatus();
  RichEditVgl->setFocus();
}

// Used by ShowWindow and open to the session as a companion call. It changes only the look of the
// input, not its text.
void TF_wnvgl::SideStyle(const FontSetting& font, Colour page) {
  QFont qfont = ToQFont(font);
  RichEditVgl->setFont(qfont);
  QPalette palette = RichEditVgl->palette();
  palette.setColor(QPalette::Base, ToQColor(page));
  palette.setColor(QPalette::Text, ToQColor(font.colour));
  RichEditVgl->setPalette(palette);
}

// The signal is not blocked here, so emptying the input also runs RichEditVglChange, and the check
// gets to see the empty text.
void TF_wnvgl::EmptyInput() { RichEditVgl->clear(); }

void TF_wnvgl::ResetStatus() {
  StatusBarVgl->clear();
  // The null second colour leaves statusText_ as it was; only the background returns to the button
  // colour.
  PaintStatus(ButtonFace(), {});
}

// A default-made QColor is invalid and means "keep". After a match the line is lime on the button
// colour; PaintStatus({}, WindowText()) then changes only the text colour. The fields remember
// both, because PaintDisplayField takes the full pair.
void TF_wnvgl::PaintStatus(const QColor& background, const QColor& text) {
  if (background.isValid()) statusBackground_ = background;
  if (text.isValid()) statusText_ = text;
  PaintDisplayField(StatusBarVgl, statusBackground_, statusText_, false);
}

// Looked up anew for each check and not stored, so a new card or a switch to inverse mode counts
// from the next keystroke.
std::string TF_wnvgl::AnswerSide() const {
  const LearningSession& session = learning_.Session();
  return AnsweringSide(program_.state.cardFile.cards, session.CurrentRecord(), session.Inverse());
}

// Runs after each change: shorten the text if needed, pass it with the caret to the check, then
// show the outcome. Of the outcomes, only kReveal acts on the learning window, and it turns the
// card without judging it.
void TF_wnvgl::RichEditVglChange() {
  QString typed = RichEditVgl->toPlainText();
  if (typed.size() > kComparisonMaxLength) {
    // Pasted text is cut to the length the input takes; the cut changes the text again.
    const QSignalBlocker blocker(RichEditVgl);
    QTextCursor cursor = RichEditVgl->textCursor();
    // Selects from the limit to the end and deletes that. With a limit of 10 and 14 characters,
    // positions 10 to 14 go. Editing through a cursor keeps the start of the text in place, and a
    // caret beyond the cut moves back to the limit.
    cursor.setPosition(kComparisonMaxLength);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    typed = RichEditVgl->toPlainText();
  }
  // Read after the cut, so the caret cannot lie beyond the text that is checked.
  const int caret = RichEditVgl->textCursor().position();
  // The general options may change the count while the window is open; it counts at once.
  check_.SetRevealSpaceCount(program_.state.cardFile.options.revealSpaces);
  const ComparisonResult result = check_.Check(ToCp1252(typed), caret, AnswerSide());
  switch (result.status) {
    case ComparisonStatus::kUnchecked:
      // Only the text colour changes; the message and the background stay as they were.
      PaintStatus({}, WindowText());
      return;
    case ComparisonStatus::kReveal:
      learning_.BtHand->click();
      // The focus is set after the click. If turning the card leads to SideChanged, that puts the
      // focus into the input, and the learner could not go straight on with Space or Enter.
      BitBtnWeissIch->setFocus();
      return;
    case ComparisonStatus::kMatch:
      // Fonts draw the bar's control character as nothing; a full block is one solid cell.
      StatusBarVgl->setText(QString::fromUtf8(result.statusText).replace(QChar(0x0F), kBarCell));
      // Lime is the text colour here, so the bar's solid cells appear lime on the normal
      // background.
      PaintStatus(ButtonFace(), kLime);
      return;
    case ComparisonStatus::kCaseOnly:
      StatusBarVgl->setText(QString::fromUtf8(result.statusText));
      PaintStatus(kWhite, WindowText());
      return;
    case ComparisonStatus::kWrong: {
      // A negative value means there is nothing to mark. Otherwise one character is selected:
      // selectFrom 4 covers the range 4 to 5, and the next key overwrites it. Moving the selection
      // does not change the text, so the check is not started again.
      if (result.selectFrom >= 0) {
        QTextCursor cursor = RichEditVgl->textCursor();
        cursor.setPosition(result.selectFrom);
        cursor.setPosition(result.selectFrom + 1, QTextCursor::KeepAnchor);
        RichEditVgl->setTextCursor(cursor);
      }
      StatusBarVgl->setText(QString::fromUtf8(result.statusText));
      StatusBarVgl->setCursorPosition(0);  // a long note shows its start
      PaintStatus(kYellow, WindowText());
      return;
    }
  }
}

// Turning goes through the learning window's own button, so both ways of turning behave alike. The
// focus then returns to the input.
void TF_wnvgl::BitBtnHandClick() {
  learning_.BtHand->click();
  RichEditVgl->setFocus();
}

void TF_wnvgl::BitBtnWeissIchClick() {
  // While a wrong choice still waits for "weiter" in the choice window, the card must not be
  // judged from here. click() also does nothing on a disabled button, so the learning window's own
  // limits hold as well.
  if (!learning_.Session().ChoiceErrorPending()) learning_.BtWeissIch->click();
  RichEditVgl->setFocus();
}

void TF_wnvgl::BitBtnLerneIchClick() {
  // Same rule as for "weiß ich": a pending choice error blocks the judgement, yet the focus
  // returns to the input in either case.
  if (!learning_.Session().ChoiceErrorPending()) learning_.BtLerneIch->click();
  RichEditVgl->setFocus();
}

void TF_wnvgl::BitBtnTestClick() {
  // Only the text is replaced. The colours stay until the next check or reset.
  StatusBarVgl->setText(QString::fromUtf8(check_.ToggleInputControl()));
}

// The namespace is needed: inside the class, the plain name would find the member ShowWindow(),
// which takes no argument. showEvent enables the button only if a character table exists.
void TF_wnvgl::BitBtnSignClick() { karteo::ShowWindow(program_.ports.characterTable); }

void TF_wnvgl::BitBtnHelpClick() { program_.ShowHelp(kHelpComparisonInput); }

void TF_wnvgl::BitBtnCloseClick() {
  // Closes by way of the session and not with close(), so the session takes part in closing its
  // companion.
  learning_.Session().CloseCompanion(CompanionWindow::kComparison);
}

}  // namespace karteo
