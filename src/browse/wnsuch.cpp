// SPDX-License-Identifier: GPL-3.0-or-later
#include "browse/wnsuch.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_named_control.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Runs the search window: it turns the two strings and the radio buttons into a query and lets
// CardSearch work through the card table in short slices. Search starts a run, RunSlice repeats
// itself through a zero timer, and the run ends in ShowOutcome or StopSearch. running_ holds the
// query during a run and is empty otherwise, which is how the methods tell whether one is under
// way. Whether the " Weiter F3" button is enabled decides if F3 and Return go on or start again.
constexpr char kPlacementLetter = 'F';
constexpr int kSideFontSize = 12;
// A slice of a search run lasts about this long before the window takes its events again:
// keys and the status line wait at most a frame.
constexpr std::uint64_t kSliceMilliseconds = 12;
// Cards looked at between two looks at the clock.
constexpr int kCardsPerStep = 2048;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = MakeNamedControl<QPushButton>(parent, name, caption);
  // A null hint leaves the button without one, as for closing and help.
  if (hint != nullptr) SetHint(button, QString::fromUtf8(hint));
  return button;
}

// A group of radio buttons under one hint.
QGroupBox* MakeGroup(QWidget* parent, const char* hint,
                     std::initializer_list<QRadioButton*> radios) {
  auto* group = new QGroupBox(parent);
  group->setToolTip(QString::fromUtf8(hint));
  group->setAccessibleName(QString::fromUtf8(hint));
  auto* layout = new QVBoxLayout(group);
  auto* exclusive = new QButtonGroup(group);
  for (QRadioButton* radio : radios) {
    // The radio buttons come in as children of the window. Moved into the group box they exclude
    // one another there only, so one join and one side can be checked together.
    radio->setParent(group);
    radio->setToolTip(QString::fromUtf8(hint));
    layout->addWidget(radio);
    exclusive->addButton(radio);
  }
  return group;
}

}  // namespace

// statusPaint_ is built from SliceClock, which reads program_, so program_ must be initialised
// before it.
TF_wnsuch::TF_wnsuch(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint),
      program_(program),
      statusPaint_(SliceClock()) {
  setObjectName("F_wnsuch");
  setWindowTitle("Suchen");
  BuildControls();
}

void TF_wnsuch::BuildControls() {
  EditString1 = new QLineEdit(this);
  EditString1->setObjectName("EditString1");
  SetHint(EditString1, QString::fromUtf8("Erster Suchbegriff (genaue Zeichenfolge)"));
  EditString2 = new QLineEdit(this);
  EditString2->setObjectName("EditString2");
  SetHint(EditString2, QString::fromUtf8("Zweiter Suchbegriff "));
  auto* label1 = new QLabel("Zeichenfolge 1", this);
  label1->setBuddy(EditString1);
  auto* label2 = new QLabel("Zeichenfolge 2", this);
  label2->setBuddy(EditString2);
  EditString1->setAccessibleName("Zeichenfolge 1");
  EditString2->setAccessibleName("Zeichenfolge 2");

  RadioButtonOder = MakeNamedControl<QRadioButton>(this, "RadioButtonOder", "oder");
  RadioButtonUnd = MakeNamedControl<QRadioButton>(this, "RadioButtonUnd", "und");
  RadioButtonNicht = MakeNamedControl<QRadioButton>(this, "RadioButtonNicht", "und nicht");
  RadioButtonVorne = MakeNamedControl<QRadioButton>(this, "RadioButtonVorne", "vorne");
  RadioButtonHinten = MakeNamedControl<QRadioButton>(this, "RadioButtonHinten", "hinten");
  RadioButtonBeide = MakeNamedControl<QRadioButton>(this, "RadioButtonBeide", "vorne u. hinten");
  QGroupBox* joins = MakeGroup(this, "Logische Suchverbindung der zwei Suchbegriffe",
                               {RadioButtonOder, RadioButtonUnd, RadioButtonNicht});
  QGroupBox* sides = MakeGroup(this, "Ob auf der ganzen Karte oder nur Teilen gesucht werden soll",
                               {RadioButtonVorne, RadioButtonHinten, RadioButtonBeide});
  RadioButtonOder->setChecked(true);
  RadioButtonBeide->setChecked(true);

  BitBtnStart = MakeButton(
      this, "BitBtnStart", "Starten",
      "Suchvorgang vom Anfang der Kartei an starten. Auch mit Returntaste nach Eingabe.");
  BitBtnWeiter = MakeButton(this, "BitBtnWeiter", " Weiter F3",
                            "Von der zuletzt gefundenen Karte an weitersuchen");
  BitBtn2 = MakeButton(this, "BitBtn2", "Schl&ießen", nullptr);
  BitBtnHelp = MakeButton(this, "BitBtnHelp", "&Hilfe", nullptr);
  StatusBarSuche = MakeStatusLine(this, "StatusBarSuche", "Statuszeile");

  auto* strings = new QGridLayout;
  strings->addWidget(label1, 0, 0);
  strings->addWidget(EditString1, 0, 1);
  strings->addWidget(label2, 1, 0);
  strings->addWidget(EditString2, 1, 1);
  auto* groups = new QHBoxLayout;
  groups->addWidget(joins);
  groups->addWidget(sides);
  auto* buttons = new QGridLayout;
  buttons->addWidget(BitBtnStart, 0, 0);
  buttons->addWidget(BitBtnWeiter, 0, 1);
  buttons->addWidget(BitBtnHelp, 1, 0);
  buttons->addWidget(BitBtn2, 1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(strings);
  layout->addLayout(groups);
  layout->addLayout(buttons);
  layout->addWidget(StatusBarSuche);

  // In these four controls eventFilter handles Return and Enter.
  for (QWidget* control :
       {static_cast<QWidget*>(EditString1), static_cast<QWidget*>(EditString2),
        static_cast<QWidget*>(BitBtnStart), static_cast<QWidget*>(BitBtnWeiter)}) {
    control->installEventFilter(this);
  }
  auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
  connect(f3, &QShortcut::activated, this, [this] { SearchOnward(); });
  // Escape ends a running search but does not close the window; without a run it does nothing.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { StopSearch(); });
  connect(EditString1, &QLineEdit::textChanged, this, [this] { EditChanged(); });
  connect(EditString2, &QLineEdit::textChanged, this, [this] { EditChanged(); });
  connect(BitBtnStart, &QPushButton::clicked, this, [this] { Search(true); });
  connect(BitBtnWeiter, &QPushButton::clicked, this, [this] { Search(false); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpCardSearch); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpCardSearch); });
  for (QRadioButton* side : {RadioButtonVorne, RadioButtonHinten, RadioButtonBeide}) {
    connect(side, &QRadioButton::toggled, this, [this](bool on) {
      // Each change of side sends two signals, one for the button going off and one for the button
      // going on; the second is enough.
      if (on) UseSideFont();
    });
  }
  UseSideFont();
}

// Also brings a window that is already open to the front. No show event comes then, so FormShow
// does not run and the state of the last search stays.
void TF_wnsuch::Show() {
  show();
  raise();
  activateWindow();
}

// The first Return starts at the first card. A hit enables the button, so the next Return goes on
// behind it; when nothing more is found the button is disabled and Return starts from the first
// card again.
void TF_wnsuch::SearchOnward() { Search(!BitBtnWeiter->isEnabled()); }

const Clock& TF_wnsuch::SliceClock() const {
  // Without a clock service the window's own clock is used.
  return program_.services.clock != nullptr ? *program_.services.clock : systemClock_;
}

void TF_wnsuch::setVisible(bool visible) {
  // The stored placement is applied only when the window was hidden, so showing it again does not
  // move it.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    PlaceFrame(*this, ReadPlacement(settings, kPlacementLetter, {692, 25, 307, 206}), FitWholly);
  }
  QWidget::setVisible(visible);
}

void TF_wnsuch::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous event comes from the window system, for instance when the window is restored
  // after being minimised. The fields must keep their state then.
  if (!event->spontaneous()) FormShow();
}

// Stores the placement before the window goes. The hide event that follows the closing ends a
// running search.
void TF_wnsuch::closeEvent(QCloseEvent* event) {
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
  program_.SaveSettings(settings);
  QWidget::closeEvent(event);
}

void TF_wnsuch::hideEvent(QHideEvent* event) {
  // No run goes on without its window. A slice still queued finds running_ empty and returns.
  StopSearch();
  QWidget::hideEvent(event);
}

void TF_wnsuch::mousePressEvent(QMouseEvent* event) {
  // A click on the free area of the window puts the cursor back into the first string.
  QWidget::mousePressEvent(event);
  FocusFirstString();
}

void TF_wnsuch::FormShow() {
  // The join goes back to "oder" each time the window is shown, while the strings and the chosen
  // side are kept.
  RadioButtonOder->setChecked(true);
  // Strings kept from the last search can be searched for again at once.
  EditChanged();
  // Must follow EditChanged and has the last word: after showing, F3 begins at the first card.
  BitBtnWeiter->setEnabled(false);
  UseSideFont();
  FocusFirstString();
}

void TF_wnsuch::FocusFirstString() {
  EditString1->setFocus();
  EditString1->selectAll();
}

// Blanks alone do not count as a string. Other text leaves the " Weiter F3" button as it is, so
// after a hit Return looks for a changed string from that card onward; the start button goes back
// to the first card.
void TF_wnsuch::EditChanged() {
  const bool any =
      !EditString1->text().trimmed().isEmpty() || !EditString2->text().trimmed().isEmpty();
  BitBtnStart->setEnabled(any);
  if (!any) BitBtnWeiter->setEnabled(false);
}

void TF_wnsuch::UseSideFont() {
  const DisplayDefaults& display = program_.state.cardFile.display;
  // The back font is used for "hinten" alone; "vorne" and both sides take the front font. The size
  // is fixed, so a large card font does not stretch the fields.
  QFont font = ToQFont(RadioButtonHinten->isChecked() ? display.backFont : display.frontFont);
  font.setPointSize(kSideFontSize);
  EditString1->setFont(font);
  EditString2->setFont(font);
}

SearchQuery TF_wnsuch::Query() const {
  const SearchJoin join = RadioButtonUnd->isChecked()     ? SearchJoin::kAnd
                          : RadioButtonNicht->isChecked() ? SearchJoin::kAndNot
                                                          : SearchJoin::kOr;
  const SearchSides sides = RadioButtonVorne->isChecked()    ? SearchSides::kFront
                            : RadioButtonHinten->isChecked() ? SearchSides::kBack
                                                             : SearchSides::kBoth;
  // Converted before MakeSearchQuery cuts the strings: in Windows-1252 a character is one byte, so
  // the limit counts characters and cannot split one.
  return MakeSearchQuery(Utf8ToCp1252(EditString1->text().toStdString()),
                         Utf8ToCp1252(EditString2->text().toStdString()), join, sides);
}

void TF_wnsuch::Search(bool fromStart) {
  if (running_) return;  // Escape stops the run first
  EditorPort* editor = program_.ports.editor;
  // An unsaved card in the visible editor is stored before the run begins, so that the search is
  // not made on its older text.
  if (IsVisible(editor) && editor->HasUnsavedCard() && program_.ports.editorCursor != nullptr) {
    program_.ports.editorCursor->StoreUnsavedCard();
  }
  const SearchQuery query = Query();
  // Begin refuses when both strings are empty; no run is marked as started then.
  if (!search_.Begin(fromStart, query)) return;
  // The run keeps its own copy of the query, so typing in the fields meanwhile does not change
  // what is looked for.
  running_ = query;
  pendingStatus_.clear();
  statusPaint_.Start();
  // The first slice runs at once, so a quick hit is shown without a turn of the event loop.
  RunSlice();
}

void TF_wnsuch::RunSlice() {
  // The timer may fire after StopSearch has ended the run.
  if (!running_) return;
  // Keeps just the latest count: a step of 2048 cards without a hit reports about 20 times, and
  // one text is enough for the status line.
  const auto tell = [this](const std::string& status) { pendingStatus_ = status; };
  TTbo2& cards = program_.state.cardFile.cards;
  const Clock& clock = SliceClock();
  const std::uint64_t begin = clock.Milliseconds();
  // At least one step is made per slice, so the search moves on even when a step takes longer than
  // the slice.
  do {
    const std::optional<SearchOutcome> outcome =
        search_.Step(cards, *running_, kCardsPerStep, tell);
    if (outcome) {
      // Cleared before the outcome is shown, because ShowOutcome calls the editor and the overview
      // table, and the run must count as over by then.
      running_.reset();
      ShowOutcome(*outcome);
      return;
    }
  } while (clock.Milliseconds() - begin < kSliceMilliseconds);
  // The count is drawn at most about 30 times a second, by the event loop.
  if (!pendingStatus_.empty() && statusPaint_.Due()) {
    StatusBarSuche->showMessage(QString::fromStdString(pendingStatus_));
    pendingStatus_.clear();
  }
  // A zero timer lets waiting events, such as Escape or a repaint, go first. With the window as
  // its context, the call is dropped if the window is destroyed.
  QTimer::singleShot(0, this, [this] { RunSlice(); });
}

void TF_wnsuch::StopSearch() {
  if (!running_) return;
  running_.reset();
  // The learner may go on from the last card looked at.
  TTbo2& cards = program_.state.cardFile.cards;
  // The table may have become shorter between two slices, so the record is tested before the table
  // moves there.
  if (search_.StoppedRecord() <= cards.RecordCount()) cards.GoTo(search_.StoppedRecord());
  StatusBarSuche->showMessage(QString::fromStdString(LookedAtStatus(search_.CardsLookedAt())));
  // Unlike a run that found nothing, a stopped one can be continued, from the record after the
  // last one looked at.
  BitBtnWeiter->setEnabled(true);
}

void TF_wnsuch::ShowOutcome(const SearchOutcome& outcome) {
  StatusBarSuche->showMessage(QString::fromStdString(outcome.status));
  // After the end of the table there is nothing to go on to, so the next F3 starts from the first
  // card.
  BitBtnWeiter->setEnabled(outcome.found);
  if (!outcome.found) return;
  EditorPort* editor = program_.ports.editor;
  // The editor and the overview table follow the hit only while they are on screen.
  if (IsVisible(editor) && program_.ports.editorCursor != nullptr) {
    program_.ports.editorCursor->ShowRecord(outcome.record);
  }
  if (IsVisible(program_.ports.overviewTable)) {
    program_.ports.overviewTable->ShowRecordAtTop(outcome.record);
  }
  // Showing the card elsewhere may move the table; the card found stays the current one.
  program_.state.cardFile.cards.GoTo(outcome.record);
}

bool TF_wnsuch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Return on any of the four controls acts like F3, even on the start button. Returning true
      // keeps the key from the control itself, which could otherwise act on it as well.
      SearchOnward();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace karteo
