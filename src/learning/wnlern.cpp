// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/wnlern.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "hypertext/fr_html.h"
#include "hypertext/hypertext_renderer.h"
#include "learning/display_field_hints.h"
#include "learning/dlfrage.h"
#include "program/program.h"
#include "ui/qt_command_table.h"
#include "ui/qt_display_field.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"

namespace karteo {

namespace {

// A window of its own that the window manager keeps above its parent, the main window: only
// dialog windows are marked as transient for their parent under X11. It keeps the buttons of a
// main working window.
constexpr Qt::WindowFlags kOwnedWindow = Qt::Dialog | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

// Wires up the learning window. The members are initialised in the header's order, and each takes
// what stands before it: selection_ gets dialogs_, session_ gets selection_, navigation_ gets
// session_. A member declared earlier than what it refers to would receive something not yet
// constructed. The body then joins session and navigation, builds menu, control bar and pages,
// stacks them in the central widget, and connects the timers and the hypertext page last, when the
// fields and pages they work on exist.
TF_wnlern::TF_wnlern(Program& program, QWidget* parent)
    : QMainWindow(parent, kOwnedWindow),
      program_(program),
      dialogs_(*program.services.dialogs),
      clock_(*program.services.clock),
      selection_(program.state.cardFile, *program.services.random, dialogs_),
      session_(program.state.cardFile, selection_, clock_, dialogs_),
      navigation_(session_, program.state.cardFile, clock_, dialogs_),
      commands_(*this) {
  setObjectName("F_wnlern");
  // The same text as the default of SelectionDisplay::caption.
  setWindowTitle(QString::fromUtf8("Lernsteuerung"));
  resize(640, 480);

  // Session and navigation need each other. The navigation takes the session in its constructor,
  // so the session can learn of the navigation only afterwards, here.
  session_.SetLocator(navigation_);
  // The session is a member of this window, so the plain this in the callback is enough here; the
  // listeners registered with the program need a QPointer because the program can outlive the
  // window.
  session_.SetBackAction([this] { SpeedButtonBackClick(); });
  // The listener outlives a window that is built again on the same program (tests do).
  program_.navigationCardsChanged.Add([window = QPointer<TF_wnlern>(this)] {
    if (!window) return;
    const ProgramState& state = window->program_.state;
    window->session_.SetNavigationCards(state.HomeCardId(), state.VisualOverviewId());
  });

  query_ = new TF_frage(this);
  navigation_.askQuery = [this] {
    // The path is read from the program state at each question, not once at construction, so the
    // query window works with the settings of the card file that is current then. Changes go back
    // through the program's SaveSettings.
    query_->SetSettingsPath(program_.state.cardFile.settingsPath,
                            [this](IniFile& settings) { return program_.SaveSettings(settings); });
    return query_->Ask();
  };

  // The order matters. The menu comes before the buttons so that its shortcuts are the first to
  // claim a key, ahead of the undo button's Ctrl+Z. ShowKeysInHints comes after both, since it
  // reads the menu's actions and writes to the bar's buttons; called earlier it would meet null
  // pointers.
  BuildMenu();
  BuildControls();
  BuildPages();
  ShowKeysInHints();

  auto* central = new QWidget(this);
  centralLayout_ = new QVBoxLayout(central);
  centralLayout_->setContentsMargins(0, 0, 0, 0);
  centralLayout_->setSpacing(0);
  // The three parts were made as children of the window; adding them to this layout makes them
  // children of the central widget. The stretch of 1 gives the pages the spare height, while the
  // control bar and the status line, with stretch 0, keep the height they ask for.
  centralLayout_->addWidget(PanelSteuerung);
  centralLayout_->addWidget(pages_, 1);
  centralLayout_->addWidget(StatusBarLern);
  setCentralWidget(central);

  // Gathers resizes: starting a running timer begins its 120 ms anew, so starts that follow one
  // another faster than that lead to a single redisplay, 120 ms after the last one. Being single
  // shot, it then rests until it is started again.
  resizeTimer_ = new QTimer(this);
  resizeTimer_->setSingleShot(true);
  resizeTimer_->setInterval(120);
  connect(resizeTimer_, &QTimer::timeout, this, &TF_wnlern::RedisplayAfterResize);
  // Called in the middle of a search, before control returns to the event loop. setText alone only
  // schedules painting, which would wait for that return, so the status field is painted at once
  // with repaint().
  selection_.display.repaintNow = [this] {
    DisplayStatus->setText(QString::fromUtf8(selection_.display.status));
    DisplayFachErweiterung->setText(QString::fromUtf8(selection_.display.boxWidened));
    DisplayStatus->repaint();
  };

  TimerLern = new QTimer(this);
  TimerLern->setObjectName("TimerLern");
  // Five ticks a second. This sets the interval only; the timer does not run until it is started.
  TimerLern->setInterval(200);
  connect(TimerLern, &QTimer::timeout, this, &TF_wnlern::TimerLernTimer);

  frameHtml_->SetRenderer(program_.services.renderer);
  connect(frameHtml_, &TFrameHtml::LinkClicked, this, &TF_wnlern::LinkClicked);

  EnableButtonsOfPresentWindows();
  // The listener outlives a window that is built again on the same program (tests do).
  program_.displayDefaultsChanged.Add([self = QPointer<TF_wnlern>(this)] {
    if (self) self->ApplyDisplayDefaults();
  });
}

// show() comes first because raising and activating work on a visible window. Activation is a step
// of its own since it moves the keyboard focus, and the session is asked about a companion only
// after show(), when one that opens along with the window can already have taken the focus.
void TF_wnlern::Show() {
  show();
  raise();
  // A companion that opened with the window to take the learner's keys keeps them.
  if (!session_.CompanionTookFocus()) activateWindow();
}

// Makes one read-only field of the control bar. PanelSteuerung must exist already, as it becomes
// the parent. The name serves twice, as object name and as the key for the hint text. The
// parameter text is what the field shows at first; widest is only measured and never shown.
QLineEdit* TF_wnlern::MakeDisplay(const char* name, const QString& text, const char* widest) {
  auto* field = new QLineEdit(text, PanelSteuerung);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFrame(false);
  // Without focus the field takes no keys, so they stay with the window's learning actions.
  field->setFocusPolicy(Qt::NoFocus);
  SetHint(field, QString::fromUtf8(DisplayFieldHint(name)));
  PaintDisplayField(field, Qt::yellow, Qt::black, false);
  // Never narrower than its widest text: a field that lost its first letters would mislead.
  field->setFixedWidth(DisplayFieldWidth(field, QString::fromUtf8(widest)));
  return field;
}

// Builds the control bar in two stages: a table of rows from which the command table makes the
// buttons, then the display fields through MakeDisplay. A button's member pointer is filled
// through its row's target, so it is null until AddButtons has run, and code that uses a button
// has to stand after that call.
void TF_wnlern::BuildControls() {
  PanelSteuerung = new QWidget(this);
  PanelSteuerung->setObjectName("PanelSteuerung");
  PanelSteuerung->setAutoFillBackground(true);

  // The three buttons of every card carry their names; the others speak through their hints.
  const CommandRow rows[] = {
      {.name = "BtHand",
       .caption = "Drehen",
       .hint = "Karte umdrehen, Lösung anschauen",
       .slot = [this] { BtHandClick(); },
       .icon = CommandIcon(Command::TurnCard),
       .captionShown = true,
       .target = &BtHand},
      {.name = "BtWeissIch",
       .caption = "Weiß ich",
       .hint = "Karte gewusst",
       .slot = [this] { Weiss_ichExecute(); },
       .icon = CommandIcon(Command::Known),
       .captionShown = true,
       .target = &BtWeissIch},
      {.name = "BtLerneIch",
       .caption = "Lerne ich",
       .hint = "Karte ist noch zu lernen (nicht gewusst)",
       .slot = [this] { Lerne_ichExecute(); },
       .icon = CommandIcon(Command::NotKnown),
       .captionShown = true,
       .target = &BtLerneIch},
      {.name = "SpeedButtonBack",
       .caption = "Back",
       .hint = "Zum letzten Linkverweis zurückgehen (Back)",
       .slot = [this] { SpeedButtonBackClick(); },
       .icon = CommandIcon(Command::Back),
       .target = &SpeedButtonBack},
      {.name = "SpeedButtonHome",
       .caption = "Home",
       .hint = "Zur Startkarte (Home)",
       .slot = [this] { SpeedButtonHomeClick(); },
       .icon = CommandIcon(Command::Home),
       .target = &SpeedButtonHome},
      {.name = "SpeedButtonVis",
       .caption = "Übersicht",
       .hint = "Zur visuellen Gesamtübersicht",
       .slot = [this] { SpeedButtonVisClick(); },
       .icon = CommandIcon(Command::Overview),
       .target = &SpeedButtonVis},
      {.name = "SpeedButtonInput",
       .caption = "Eingabe",
       .hint = "Eingabekontrollzeile ein / aus",
       .slot = [this] { SpeedButtonInputClick(); },
       .icon = CommandIcon(Command::InputLine),
       .target = &SpeedButtonInput},
      {.name = "SpeedButtonWahl",
       .caption = "Auswahl",
       .hint = "Auswahlleiste einschalten/ausschalten",
       .slot = [this] { SpeedButtonWahlClick(); },
       .icon = CommandIcon(Command::SelectionBar),
       .target = &SpeedButtonWahl},
      {.name = "SpeedButtonUndo",
       .caption = "Zurück",
       .hint = "Letzte Entscheidung rückgängig machen. Zur vorherigen Karte zurück.",
       // The desktop's undo key. The menu's learning shortcuts come first, so one the learner
       // set to Ctrl+Z keeps it, and the key returns here when it is given up.
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Z)},
       .slot = [this] { SpeedButtonUndoClick(); },
       .icon = CommandIcon(Command::UndoJudgement),
       .target = &SpeedButtonUndo},
      // Its check mark is the inverse mode: the handler follows the mark however it changes
      // (a click, a key, an accessible toggle), so it is bound below, not to the click.
      {.name = "SpeedButtonTausch",
       .caption = "Tauschen",
       .hint = "Karten invers anzeigen mit Mausklick",
       .icon = CommandIcon(Command::SwapSides),
       .checkable = true,
       .target = &SpeedButtonTausch},
      {.name = "SpeedButtonSperre",
       .caption = "Zeitsperre",
       .hint = "Zeitsperre (ein=empfohlen!)",
       .slot = [this] { SpeedButtonSperreClick(); },
       .icon = CommandIcon(Command::TimeLock),
       .target = &SpeedButtonSperre},
      {.name = "TbCalc",
       .caption = "Statistik",
       .hint = "Einzelstatistik aktivieren",
       .slot = [this] { TbCalcClick(); },
       .icon = CommandIcon(Command::CardStatistics),
       .target = &TbCalc},
      {.name = "TbEdit",
       .caption = "Editor",
       .hint = "Editor Karteikarten",
       .slot = [this] { TbEditClick(); },
       .icon = CommandIcon(Command::EditCards),
       .target = &TbEdit},
  };
  constexpr int kButtonIconSize = 20;
  const std::vector<QToolButton*> buttonsInOrder =
      commands_.AddButtons(*PanelSteuerung, rows, kButtonIconSize);
  // Reached by Tab only: a click leaves the focus where it was, and the learning keys are
  // window shortcuts that a focused button does not take.
  for (QToolButton* button : buttonsInOrder) button->setFocusPolicy(Qt::TabFocus);
  // toggled is also emitted when code calls setChecked, provided the mark really changes. Code
  // that sets the mark therefore runs the handler too and must not call it a second time.
  connect(SpeedButtonTausch, &QToolButton::toggled, this, [this] { SpeedButtonTauschClick(); });

  auto u = [](const char* text) { return QString::fromUtf8(text); };
  // The last argument fixes the width and has to cover the longest text the field will ever get,
  // not just the first one. LabelPos, for example, starts with "000" but is measured for "Check
  // Pos."; a longer text introduced later needs a longer argument here.
  DisplayUebungszeit = MakeDisplay("DisplayUebungszeit", u("00:00"), "000:00");
  DisplayJetztGeuebt = MakeDisplay("DisplayJetztGeuebt", u("000"), "00000");
  // This field, DisplayFachErweiterung, DisplayKarteifach, DisplayBeh, DisplayZuletzt and
  // DisplayStatus start with the same texts as the defaults in SelectionDisplay. Change a start
  // text in both places, or the window and the selection begin with different ones.
  DisplayZufallswahl = MakeDisplay("DisplayZufallswahl", u("--"), "0000");
  DisplayFachErweiterung = MakeDisplay("DisplayFachErweiterung", u(">"), ">>");
  DisplayKarteifach = MakeDisplay("DisplayKarteifach", u("--"), "00000");
  LabelPos = MakeDisplay("LabelPos", u("000"), "Check Pos.");
  DisplayCheckAnzahl = MakeDisplay("DisplayCheckAnzahl", u("--"), "000000");
  DisplayBeh = MakeDisplay("DisplayBeh", QString(), "000:00:00:00");
  DisplayZuletzt = MakeDisplay("DisplayZuletzt", QString(), "000:00:00:00");
  Edit1 = MakeDisplay("Edit1", u("zuletzt falsch:"), "zuletzt falsch:");
  DisplayAnzGewNull = MakeDisplay("DisplayAnzGewNull", QString(), "0000");
  DisplayStatus =
      MakeDisplay("DisplayStatus", u("Beh.Zeit abgelaufen"), "Wiederholung Maximalzeit");
  // Starts as switched on, in step with MZeitsperre, which BuildMenu checks.
  EditZeitsperre = MakeDisplay("EditZeitsperre", u("Zeitsperre ein"), "Zeitsperre aus");

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  for (QToolButton* button : buttonsInOrder) buttons->addWidget(button);
  // The stretch at the end takes up the spare width, so the buttons stay together at the left when
  // the window is widened. Both rows of fields end the same way.
  buttons->addStretch();
  // Two rows, so that every field keeps its full width in the window's default width: the
  // session (time, count, the draw and the box), then the card shown.
  auto* sessionFields = new QHBoxLayout;
  sessionFields->setSpacing(3);
  for (QLineEdit* field :
       {DisplayUebungszeit, DisplayJetztGeuebt, DisplayZufallswahl, DisplayFachErweiterung,
        DisplayKarteifach, LabelPos, DisplayCheckAnzahl}) {
    sessionFields->addWidget(field);
  }
  sessionFields->addStretch();
  auto* cardFields = new QHBoxLayout;
  cardFields->setSpacing(3);
  for (QLineEdit* field :
       {DisplayBeh, DisplayZuletzt, Edit1, DisplayAnzGewNull, DisplayStatus, EditZeitsperre}) {
    cardFields->addWidget(field);
  }
  cardFields->addStretch();
  auto* panel = new QVBoxLayout(PanelSteuerung);
  panel->setContentsMargins(4, 2, 4, 2);
  panel->setSpacing(2);
  // The row layouts were created without a parent; addLayout hands them to the panel's layout,
  // which owns them from then on. The order of the calls is the order of the rows from top to
  // bottom.
  panel->addLayout(buttons);
  panel->addLayout(sessionFields);
  panel->addLayout(cardFields);

  // A plain label placed under the pages by the constructor, not the status bar QMainWindow
  // offers. Calling statusBar() would create a second, separate bar.
  StatusBarLern = new QLabel(this);
  StatusBarLern->setObjectName("StatusBarLern");
  StatusBarLern->setFrameShape(QFrame::Panel);
  StatusBarLern->setFrameShadow(QFrame::Sunken);
  StatusBarLern->setContentsMargins(4, 1, 4, 1);
}

// Builds the five display pages. A page's index follows from the order of the page() calls: Text
// 0, Grafik 1, Text + 2, Video 3, HTML 4. PageControlAnzChange receives this index, so a page
// inserted or moved here shifts the numbers that reach it.
void TF_wnlern::BuildPages() {
  pages_ = new QWidget(this);
  auto* layout = new QVBoxLayout(pages_);
  layout->setContentsMargins(0, 0, 0, 0);
  PageControlAnz = new QTabWidget(pages_);
  PageControlAnz->setObjectName("PageControlAnz");
  // The pages scroll; they give up height first, so that the window can still be made as
  // low as 200 pixels with the control bar's three rows whole.
  constexpr int kLowestPages = 80;
  PageControlAnz->setMinimumHeight(kLowestPages);
  layout->addWidget(PageControlAnz);

  // Adds an empty tab whose layout has no margins and returns its sheet. The caller makes its view
  // as a child of the sheet and puts it in through layout(), so that the view fills the whole
  // page.
  auto page = [this](const char* name, const char* caption) {
    auto* sheet = new QWidget(PageControlAnz);
    sheet->setObjectName(name);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    PageControlAnz->addTab(sheet, QString::fromUtf8(caption));
    return sheet;
  };

  QWidget* text = page("TabSheetText", "Text");
  RichEditTextKarte = new QTextEdit(text);
  RichEditTextKarte->setObjectName("RichEditTextKarte");
  RichEditTextKarte->setReadOnly(true);
  RichEditTextKarte->setAcceptRichText(false);
  RichEditTextKarte->setFocusPolicy(Qt::NoFocus);
  RichEditTextKarte->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RichEditTextKarte->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->layout()->addWidget(RichEditTextKarte);

  QWidget* picture = page("TabSheetGrafik", "Grafik");
  GrafikFrame = new QScrollArea(picture);
  GrafikFrame->setObjectName("GrafikFrame");
  GrafikFrame->setFocusPolicy(Qt::NoFocus);
  // Created without a parent because setWidget below hands it to the scroll area, which then owns
  // it. The nesting is GrafikFrame, pictureCanvas_, PanelBMP, ImageAnz, from the outside in.
  pictureCanvas_ = new QWidget;
  pictureCanvas_->setAutoFillBackground(true);
  PanelBMP = new QWidget(pictureCanvas_);
  PanelBMP->setObjectName("PanelBMP");
  PanelBMP->setAutoFillBackground(true);
  ImageAnz = new QLabel(PanelBMP);
  ImageAnz->setObjectName("ImageAnz");
  GrafikFrame->setWidget(pictureCanvas_);
  // The scroll area leaves the canvas at the size it is given and shows scroll bars when that
  // exceeds the visible part. The canvas therefore does not follow the frame by itself; its size
  // has to be set in code.
  GrafikFrame->setWidgetResizable(false);
  GrafikFrame->setAutoFillBackground(true);
  picture->layout()->addWidget(GrafikFrame);

  QWidget* rich = page("TabSheetRich", "Text +");
  RichEditText = new QTextEdit(rich);
  RichEditText->setObjectName("RichEditText");
  RichEditText->setReadOnly(true);
  RichEditText->setFocusPolicy(Qt::NoFocus);
  rich->layout()->addWidget(RichEditText);

  QWidget* media = page("TabSheetMedia", "Video");
  PanelVideoAnz = new QWidget(media);
  PanelVideoAnz->setObjectName("PanelVideoAnz");
  PanelVideoAnz->setAutoFillBackground(true);
  PanelVideoFrame = new QWidget(PanelVideoAnz);
  PanelVideoFrame->setObjectName("PanelVideoFrame");
  // PanelVideoAnz has no layout, so this place and size hold until code sets others, whatever the
  // size of the page. The frame covers x from 8 up to 361 and y from 8 up to 297.
  PanelVideoFrame->setGeometry(8, 8, 353, 289);
  media->layout()->addWidget(PanelVideoAnz);

  QWidget* html = page("TabSheetHtml", "HTML");
  frameHtml_ = new TFrameHtml(html);
  frameHtml_->setObjectName("TFrameHtml");
  frameHtml_->setAccessibleName("Karteikarte");
  frameHtml_->SetFitToFrame(true);
  // The learning keys (Home, End, Backspace ...) must reach the window's actions.
  frameHtml_->setFocusPolicy(Qt::NoFocus);
  html->layout()->addWidget(frameHtml_);

  // Connected only after the tabs are in place: adding the first tab makes it the current one and
  // emits currentChanged, which would otherwise run the handler while the window is still being
  // built.
  connect(PageControlAnz, &QTabWidget::currentChanged, this, &TF_wnlern::PageControlAnzChange);
  // Pointing at the card shows the arrow; links switch it to the hand themselves.
  for (QWidget* widget :
       {static_cast<QWidget*>(PageControlAnz), RichEditTextKarte->viewport(),
        static_cast<QWidget*>(ImageAnz), RichEditText->viewport(), PanelVideoAnz}) {
    // For the two text edits the cursor is set on the viewport, because that is the widget under
    // the mouse and it carries a text cursor of its own; an arrow set on the edit itself would not
    // show.
    widget->setCursor(Qt::ArrowCursor);
  }
  // Passes the events of the frame itself to eventFilter; those of its viewport and canvas do not
  // come this way.
  GrafikFrame->installEventFilter(this);
}

// Builds the menu bar from a table. Rows with submenu open a menu, rows with in name the menu they
// belong to, and the rest stand directly in the bar. Turning, going back and both judgements
// appear twice, in the bar and under MAktion, but only the MAktion entries carry the learning
// keys: Qt triggers neither of two enabled actions that share a shortcut in one window.
void TF_wnlern::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // Looks up the built-in key by the action's number, so kBuiltInLearningShortcuts must list its
  // codes in the order of the LearningAction values.
  auto keys = [](LearningAction action) {
    return ShortcutToKeySequences(kBuiltInLearningShortcuts[static_cast<int>(action)]);
  };
  const CommandRow rows[] = {
      {.name = "MDrehen",
       .caption = "&Drehen",
       .slot = [this] { BtHandClick(); },
       .target = &MDrehen},
      {.name = "MBack",
       .caption = "&Back",
       .slot = [this] { SpeedButtonBackClick(); },
       .target = &MBack},
      {.name = "MWeiss",
       .caption = "&Weiß ich",
       .slot = [this] { Weiss_ichExecute(); },
       .target = &MWeiss},
      {.name = "MLerne",
       .caption = "&Lerne ich",
       .slot = [this] { Lerne_ichExecute(); },
       .target = &MLerne},
      {.name = "MAktion", .caption = "&ShortCuts", .submenu = true},
      {.name = "AktionDrehen",
       .caption = "&Karte drehen",
       .shortcuts = keys(LearningAction::Turn),
       .slot = [this] { BtHandClick(); },
       .in = "MAktion",
       .target = &AktionDrehen},
      {.name = "AktionWeiss",
       .caption = "&Weiß ich",
       .shortcuts = keys(LearningAction::Know),
       .slot = [this] { Weiss_ichExecute(); },
       .in = "MAktion",
       .target = &AktionWeiss},
      {.name = "AktionLerne",
       .caption = "&Lerne ich",
       .shortcuts = keys(LearningAction::Learn),
       .slot = [this] { Lerne_ichExecute(); },
       .in = "MAktion",
       .target = &AktionLerne},
      {.name = "AktionBack",
       .caption = "Link &zurückgehen (Back)",
       .shortcuts = keys(LearningAction::Back),
       .slot = [this] { SpeedButtonBackClick(); },
       .in = "MAktion",
       .target = &AktionBack},
      {.name = "AktionHome",
       .caption = "Zur &Startseite",
       .shortcuts = keys(LearningAction::Home),
       .slot = [this] { SpeedButtonHomeClick(); },
       .in = "MAktion",
       .target = &AktionHome},
      {.name = "MShortCutsDef",
       .caption = "Shortcuts &definieren ...",
       .slot = [this] { MShortCutsDefClick(); },
       .in = "MAktion",
       .separatorBefore = true,
       .target = &MShortCutsDef},
      {.name = "MOption", .caption = "&Optionen", .submenu = true},
      // Not an exclusive group: clicking the checked method switches to the other one.
      {.name = "MAutoStandard",
       .caption = "Automatische &Standardlernmethode",
       .slot = [this] { MAutoStandardClick(); },
       .checkable = true,
       .in = "MOption",
       .target = &MAutoStandard},
      {.name = "MAutoReihe",
       .caption = "Automatisches &Reihenfolgelernen",
       .slot = [this] { MAutoReiheClick(); },
       .checkable = true,
       .in = "MOption",
       .target = &MAutoReihe},
      {.name = "MNoNewCards",
       .caption = "Bei Standardlernmethode &wenig neue Karten vorlegen",
       .slot = [this] { MNoNewCardsClick(); },
       .checkable = true,
       .in = "MOption",
       .target = &MNoNewCards},
      {.name = "MReiheAnfang",
       .caption = "Bei Reihenfolge zum &Anfang gehen",
       .slot = [this] { MReiheAnfangClick(); },
       .in = "MOption",
       .target = &MReiheAnfang},
      {.name = "MZeitsperre",
       .caption = "&Zeitsperre (ein=empfohlen!)",
       .slot = [this] { SpeedButtonSperreClick(); },
       .checkable = true,
       .in = "MOption",
       .target = &MZeitsperre},
      {.name = "MAnsicht", .caption = "&Ansicht", .submenu = true},
      {.name = "MAnsichtOben",
       .caption = "Steuerleiste &oben anzeigen",
       .slot = [this] { MAnsichtObenClick(); },
       .checkable = true,
       .in = "MAnsicht",
       .target = &MAnsichtOben},
      {.name = "MAnsichtUnten",
       .caption = "Steuerleiste &unten anzeigen",
       .slot = [this] { MAnsichtUntenClick(); },
       .checkable = true,
       .in = "MAnsicht",
       .target = &MAnsichtUnten},
      {.name = "MHelp",
       .caption = "&Hilfe",
       .shortcuts = {QKeySequence(Qt::Key_F1)},
       .slot = [this] { MHelpClick(); },
       .target = &MHelp},
      {.name = "MClose", .caption = "&Ende", .slot = [this] { close(); }, .target = &MClose},
  };
  commands_.AddMenus(*bar, rows);
  // CurrentShortcut and AssignShortcut index this array with the number of a LearningAction, so
  // the order here must be that of the enumeration; two entries swapped would give each action the
  // other's key. It can be filled only after AddMenus, which sets the pointers.
  shortcutActions_ = {AktionDrehen, AktionWeiss, AktionLerne, AktionBack, AktionHome};
  // A held key judges once: its repeats judge no further card.
  for (QAction* judging : {AktionWeiss, AktionLerne}) judging->setAutoRepeat(false);
  MZeitsperre->setChecked(true);
  // An action group is exclusive by default: checking one of the two positions clears the other,
  // and clicking the checked one leaves it checked.
  auto* docks = new QActionGroup(this);
  for (QAction* dock : {MAnsichtOben, MAnsichtUnten}) docks->addAction(dock);
}

// Reads the key from the action itself instead of a stored code, so the answer is right even after
// the command table has left a shared key with another action. If an action has several key
// sequences, shortcut() gives the first.
int TF_wnlern::CurrentShortcut(LearningAction action) const {
  return KeySequenceToShortcut(shortcutActions_[static_cast<int>(action)]->shortcut());
}

// Finds the action in the command table by its object name, which must therefore stay equal to the
// name in its BuildMenu row. The query window is not told of the new key here; SetShortcut does
// that.
void TF_wnlern::AssignShortcut(LearningAction action, int code) {
  commands_.SetShortcuts(shortcutActions_[static_cast<int>(action)]->objectName().toStdString(),
                         ShortcutToKeySequences(code));
  ShowKeysInHints();
}

// Needs the buttons and the menu actions to exist. Only turning and the two judgements show their
// key; the buttons for back and home keep their plain hints.
void TF_wnlern::ShowKeysInHints() {
  // Every time all three: a key another action took leaves its button's hint too.
  ShowKeyInHint(BtHand, AktionDrehen->shortcut());
  ShowKeyInHint(BtWeissIch, AktionWeiss->shortcut());
  ShowKeyInHint(BtLerneIch, AktionLerne->shortcut());
}

// Hands the query window the keys read back from the actions, not the code passed in, because the
// assignment may turn out differently. If Learn is given the key that Know holds, Know comes first
// in the menu and keeps it, and the query window must not take that key for Learn. All three are
// passed again even when Back or Home changes, since that can affect their keys too.
void TF_wnlern::SetShortcut(LearningAction action, int code) {
  AssignShortcut(action, code);
  query_->SetShortcuts(CurrentShortcut(LearningAction::Turn), CurrentShortcut(LearningAction::Know),
                       CurrentShortcut(LearningAction::Learn));
}

}  // namespace karteo
