#include "learning/wnlern.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "hypertext/fr_html.h"
#include "learning/dlfrage.h"
#include "program/program.h"
#include "ui/qt_hint.h"

namespace karteo {

namespace {

// The small yellow display fields: read-only, borderless, 8 pt, never in the tab chain.
constexpr const char* kDisplayStyle =
    "QLineEdit { background: #ffff00; color: black; border: none; font-size: 8pt; }";

// A window of its own that the window manager keeps above its parent, the main window: only
// dialog windows are marked as transient for their parent under X11. It keeps the buttons of a
// main working window.
constexpr Qt::WindowFlags kOwnedWindow = Qt::Dialog | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

TF_wnlern::TF_wnlern(Program& program, QWidget* parent)
    : QMainWindow(parent, kOwnedWindow),
      program_(program),
      dialogs_(*program.services.dialogs),
      clock_(*program.services.clock),
      selection_(program.state.cardFile, *program.services.random, dialogs_),
      session_(program.state.cardFile, selection_, clock_, dialogs_),
      navigation_(session_, program.state.cardFile, clock_, dialogs_) {
  setObjectName("F_wnlern");
  setWindowTitle(QString::fromUtf8("Lernsteuerung"));
  resize(640, 480);

  session_.SetLocator(navigation_);
  session_.SetBackAction([this] { SpeedButtonBackClick(); });

  query_ = new TF_frage(this);
  navigation_.askQuery = [this] {
    query_->SetSettingsPath(program_.state.cardFile.settingsPath);
    return query_->Ask();
  };

  BuildMenu();
  BuildControls();
  BuildPages();

  auto* central = new QWidget(this);
  centralLayout_ = new QVBoxLayout(central);
  centralLayout_->setContentsMargins(0, 0, 0, 0);
  centralLayout_->setSpacing(0);
  centralLayout_->addWidget(PanelSteuerung);
  centralLayout_->addWidget(pages_, 1);
  centralLayout_->addWidget(StatusBarLern);
  setCentralWidget(central);

  resizeTimer_ = new QTimer(this);
  resizeTimer_->setSingleShot(true);
  resizeTimer_->setInterval(120);
  connect(resizeTimer_, &QTimer::timeout, this, &TF_wnlern::RedisplayAfterResize);
  selection_.display.repaintNow = [this] {
    DisplayStatus->setText(QString::fromUtf8(selection_.display.status));
    DisplayFachErweiterung->setText(QString::fromUtf8(selection_.display.boxWidened));
    DisplayStatus->repaint();
  };

  TimerLern = new QTimer(this);
  TimerLern->setObjectName("TimerLern");
  TimerLern->setInterval(200);
  connect(TimerLern, &QTimer::timeout, this, &TF_wnlern::TimerLernTimer);

  frameHtml_->SetRenderer(program_.services.renderer);
  connect(frameHtml_, &TFrameHtml::LinkClicked, this, &TF_wnlern::LinkClicked);

  EnableButtonsOfPresentWindows();
}

void TF_wnlern::Show() {
  show();
  raise();
  activateWindow();
}

QLineEdit* TF_wnlern::MakeDisplay(const char* name, const QString& text, const char* widest) {
  auto* field = new QLineEdit(text, PanelSteuerung);
  QFont small = field->font();
  small.setPointSize(8);
  // The line edit keeps 2 pixels beside its text; a few more keep the text off the edge.
  constexpr int kInnerPadding = 2 + 3;
  const int width =
      QFontMetrics(small).horizontalAdvance(QString::fromUtf8(widest)) + 2 * kInnerPadding;
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFrame(false);
  field->setFocusPolicy(Qt::NoFocus);
  field->setStyleSheet(kDisplayStyle);
  // Never narrower than its widest text: a field that lost its first letters would mislead.
  field->setFixedWidth(width);
  return field;
}

QToolButton* TF_wnlern::MakeButton(const char* name, const QString& caption, const QString& hint) {
  auto* button = new QToolButton(PanelSteuerung);
  button->setObjectName(name);
  button->setText(caption);
  SetHint(button, hint);
  button->setAutoRaise(true);
  // Like the flat buttons of a toolbar, they never take the keyboard focus, so that the
  // learning keys always reach the window's actions.
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setIconSize(QSize(20, 20));
  return button;
}

void TF_wnlern::BuildControls() {
  PanelSteuerung = new QWidget(this);
  PanelSteuerung->setObjectName("PanelSteuerung");
  PanelSteuerung->setAutoFillBackground(true);

  auto u = [](const char* text) { return QString::fromUtf8(text); };
  QStyle* look = style();
  BtHand = MakeButton("BtHand", u("Drehen"), u("Karte umdrehen, Lösung anschauen"));
  BtHand->setIcon(look->standardIcon(QStyle::SP_BrowserReload));
  BtWeissIch = MakeButton("BtWeissIch", u("Weiß ich"), u("Karte gewusst"));
  BtWeissIch->setIcon(look->standardIcon(QStyle::SP_DialogYesButton));
  BtLerneIch =
      MakeButton("BtLerneIch", u("Lerne ich"), u("Karte ist noch zu lernen (nicht gewusst)"));
  BtLerneIch->setIcon(look->standardIcon(QStyle::SP_DialogNoButton));
  SpeedButtonBack =
      MakeButton("SpeedButtonBack", u("Back"), u("Zum letzten Linkverweis zurückgehen (Back)"));
  SpeedButtonBack->setIcon(look->standardIcon(QStyle::SP_ArrowBack));
  SpeedButtonHome = MakeButton("SpeedButtonHome", u("Home"), u("Zur Startkarte (Home)"));
  SpeedButtonHome->setIcon(look->standardIcon(QStyle::SP_DirHomeIcon));
  SpeedButtonVis = MakeButton("SpeedButtonVis", u("Übersicht"), u("Zur visuellen Gesamtübersicht"));
  SpeedButtonVis->setIcon(look->standardIcon(QStyle::SP_FileDialogDetailedView));
  SpeedButtonInput =
      MakeButton("SpeedButtonInput", u("Eingabe"), u("Eingabekontrollzeile ein / aus"));
  SpeedButtonInput->setIcon(look->standardIcon(QStyle::SP_FileDialogContentsView));
  SpeedButtonWahl =
      MakeButton("SpeedButtonWahl", u("Auswahl"), u("Auswahlleiste einschalten/ausschalten"));
  SpeedButtonWahl->setIcon(look->standardIcon(QStyle::SP_FileDialogListView));
  SpeedButtonUndo =
      MakeButton("SpeedButtonUndo", u("Zurück"),
                 u("Letzte Entscheidung rückgängig machen. Zur vorherigen Karte zurück."));
  SpeedButtonUndo->setIcon(look->standardIcon(QStyle::SP_ArrowLeft));
  SpeedButtonTausch =
      MakeButton("SpeedButtonTausch", u("Tauschen"), u("Karten invers anzeigen mit Mausklick"));
  SpeedButtonTausch->setIcon(look->standardIcon(QStyle::SP_BrowserReload));
  SpeedButtonSperre =
      MakeButton("SpeedButtonSperre", u("Zeitsperre"), u("Zeitsperre (ein=empfohlen!)"));
  SpeedButtonSperre->setIcon(look->standardIcon(QStyle::SP_MediaPause));
  TbCalc = MakeButton("TbCalc", u("Statistik"), u("Einzelstatistik aktivieren"));
  TbCalc->setIcon(look->standardIcon(QStyle::SP_FileDialogInfoView));
  TbEdit = MakeButton("TbEdit", u("Editor"), u("Editor Karteikarten"));
  TbEdit->setIcon(look->standardIcon(QStyle::SP_FileIcon));

  // The three buttons of every card carry their names; the others speak through their hints.
  for (QToolButton* button : {BtHand, BtWeissIch, BtLerneIch}) {
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  }

  connect(BtHand, &QToolButton::clicked, this, &TF_wnlern::BtHandClick);
  connect(BtWeissIch, &QToolButton::clicked, this, &TF_wnlern::Weiss_ichExecute);
  connect(BtLerneIch, &QToolButton::clicked, this, &TF_wnlern::Lerne_ichExecute);
  connect(SpeedButtonBack, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonBackClick);
  connect(SpeedButtonHome, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonHomeClick);
  connect(SpeedButtonVis, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonVisClick);
  connect(SpeedButtonInput, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonInputClick);
  connect(SpeedButtonWahl, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonWahlClick);
  connect(SpeedButtonUndo, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonUndoClick);
  connect(SpeedButtonTausch, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonTauschClick);
  connect(SpeedButtonSperre, &QToolButton::clicked, this, &TF_wnlern::SpeedButtonSperreClick);
  connect(TbCalc, &QToolButton::clicked, this, &TF_wnlern::TbCalcClick);
  connect(TbEdit, &QToolButton::clicked, this, &TF_wnlern::TbEditClick);

  DisplayUebungszeit = MakeDisplay("DisplayUebungszeit", u("00:00"), "000:00");
  DisplayUebungszeit->setToolTip(u("Übungszeit (Minuten:Sekunden)"));
  DisplayJetztGeuebt = MakeDisplay("DisplayJetztGeuebt", u("000"), "00000");
  DisplayJetztGeuebt->setToolTip(u("Vorgelegte Karten"));
  DisplayZufallswahl = MakeDisplay("DisplayZufallswahl", u("--"), "0000");
  DisplayZufallswahl->setToolTip(u("Zufallswahl im Karteifach"));
  DisplayFachErweiterung = MakeDisplay("DisplayFachErweiterung", u(">"), ">>");
  DisplayKarteifach = MakeDisplay("DisplayKarteifach", u("--"), "00000");
  DisplayKarteifach->setToolTip(
      u("Auswahlbereich: 50 = Auswahl aus den 50 am schlechtesten beherrschten Karten"));
  LabelPos = MakeDisplay("LabelPos", u("000"), "Check Pos.");
  DisplayCheckAnzahl = MakeDisplay("DisplayCheckAnzahl", u("--"), "000000");
  DisplayBeh = MakeDisplay("DisplayBeh", QString(), "000:00:00:00");
  DisplayBeh->setToolTip(u("Behaltenszeit der Karte (Tage:Stunden:Minuten:Sekunden)"));
  DisplayZuletzt = MakeDisplay("DisplayZuletzt", QString(), "000:00:00:00");
  DisplayZuletzt->setToolTip(u("Zeit seit der letzten Vorlage (Tage:Stunden:Minuten:Sekunden)"));
  Edit1 = MakeDisplay("Edit1", u("zuletzt falsch:"), "zuletzt falsch:");
  DisplayAnzGewNull = MakeDisplay("DisplayAnzGewNull", QString(), "0000");
  DisplayStatus =
      MakeDisplay("DisplayStatus", u("Beh.Zeit abgelaufen"), "Wiederholung Maximalzeit");
  EditZeitsperre = MakeDisplay("EditZeitsperre", u("Zeitsperre ein"), "Zeitsperre aus");

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  for (QToolButton* button : {BtHand, BtWeissIch, BtLerneIch, SpeedButtonBack, SpeedButtonHome,
                              SpeedButtonVis, SpeedButtonInput, SpeedButtonWahl, SpeedButtonUndo,
                              SpeedButtonTausch, SpeedButtonSperre, TbCalc, TbEdit}) {
    buttons->addWidget(button);
  }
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
  panel->addLayout(buttons);
  panel->addLayout(sessionFields);
  panel->addLayout(cardFields);

  StatusBarLern = new QLabel(this);
  StatusBarLern->setObjectName("StatusBarLern");
  StatusBarLern->setFrameShape(QFrame::Panel);
  StatusBarLern->setFrameShadow(QFrame::Sunken);
  StatusBarLern->setContentsMargins(4, 1, 4, 1);
}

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
  pictureCanvas_ = new QWidget;
  pictureCanvas_->setAutoFillBackground(true);
  PanelBMP = new QWidget(pictureCanvas_);
  PanelBMP->setObjectName("PanelBMP");
  PanelBMP->setAutoFillBackground(true);
  ImageAnz = new QLabel(PanelBMP);
  ImageAnz->setObjectName("ImageAnz");
  GrafikFrame->setWidget(pictureCanvas_);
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
  PanelVideoFrame->setGeometry(8, 8, 353, 289);
  media->layout()->addWidget(PanelVideoAnz);

  QWidget* html = page("TabSheetHtml", "HTML");
  frameHtml_ = new TFrameHtml(html);
  frameHtml_->setObjectName("TFrameHtml");
  frameHtml_->SetFitToFrame(true);
  // The learning keys (Home, End, Backspace ...) must reach the window's actions.
  frameHtml_->setFocusPolicy(Qt::NoFocus);
  html->layout()->addWidget(frameHtml_);

  connect(PageControlAnz, &QTabWidget::currentChanged, this, &TF_wnlern::PageControlAnzChange);
  // Pointing at the card shows the arrow; links switch it to the hand themselves.
  for (QWidget* widget :
       {static_cast<QWidget*>(PageControlAnz), RichEditTextKarte->viewport(),
        static_cast<QWidget*>(ImageAnz), RichEditText->viewport(), PanelVideoAnz}) {
    widget->setCursor(Qt::ArrowCursor);
  }
  GrafikFrame->installEventFilter(this);
}

void TF_wnlern::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  auto u = [](const char* text) { return QString::fromUtf8(text); };
  auto item = [](QAction* action, const char* name) {
    action->setObjectName(name);
    return action;
  };

  MDrehen = item(bar->addAction(u("Drehen")), "MDrehen");
  MBack = item(bar->addAction(u("Back")), "MBack");
  MWeiss = item(bar->addAction(u("Weiß ich")), "MWeiss");
  MLerne = item(bar->addAction(u("Lerne ich")), "MLerne");

  QMenu* actions = bar->addMenu(u("ShortCuts"));
  actions->setObjectName("MAktion");
  AktionDrehen = item(actions->addAction(u("Karte drehen")), "AktionDrehen");
  AktionWeiss = item(actions->addAction(u("Weiß ich")), "AktionWeiss");
  AktionLerne = item(actions->addAction(u("Lerne ich")), "AktionLerne");
  AktionBack = item(actions->addAction(u("Link zurückgehen (Back)")), "AktionBack");
  AktionHome = item(actions->addAction(u("Zur Startseite")), "AktionHome");
  actions->addSeparator();
  MShortCutsDef = item(actions->addAction(u("Shortcuts definieren ...")), "MShortCutsDef");
  shortcutActions_ = {AktionDrehen, AktionWeiss, AktionLerne, AktionBack, AktionHome};
  for (int i = 0; i < kLearningActionCount; ++i) {
    shortcutActions_[i]->setShortcuts(ShortcutToKeySequences(kBuiltInLearningShortcuts[i]));
    shortcutActions_[i]->setShortcutContext(Qt::WindowShortcut);
    // The keys work while the menu is closed.
    addAction(shortcutActions_[i]);
  }

  QMenu* options = bar->addMenu(u("Optionen"));
  options->setObjectName("MOption");
  MAutoStandard = item(options->addAction(u("Automatische Standardlernmethode")), "MAutoStandard");
  MAutoReihe = item(options->addAction(u("Automatisches Reihenfolgelernen")), "MAutoReihe");
  // Not an exclusive group: clicking the checked method switches to the other one.
  MAutoStandard->setCheckable(true);
  MAutoReihe->setCheckable(true);
  MNoNewCards = item(options->addAction(u("Bei Standardlernmethode wenig neue Karten vorlegen")),
                     "MNoNewCards");
  MNoNewCards->setCheckable(true);
  MReiheAnfang = item(options->addAction(u("Bei Reihenfolge zum Anfang gehen")), "MReiheAnfang");
  MZeitsperre = item(options->addAction(u("Zeitsperre (ein=empfohlen!)")), "MZeitsperre");
  MZeitsperre->setCheckable(true);
  MZeitsperre->setChecked(true);

  QMenu* view = bar->addMenu(u("Ansicht"));
  view->setObjectName("MAnsicht");
  auto* docks = new QActionGroup(this);
  MAnsichtOben = item(view->addAction(u("Steuerleiste oben anzeigen")), "MAnsichtOben");
  MAnsichtUnten = item(view->addAction(u("Steuerleiste unten anzeigen")), "MAnsichtUnten");
  for (QAction* dock : {MAnsichtOben, MAnsichtUnten}) {
    dock->setCheckable(true);
    docks->addAction(dock);
  }

  MHelp = item(bar->addAction(u("Hilfe")), "MHelp");
  MHelp->setShortcut(QKeySequence(Qt::Key_F1));
  MClose = item(bar->addAction(u("Ende")), "MClose");

  connect(MDrehen, &QAction::triggered, this, &TF_wnlern::BtHandClick);
  connect(AktionDrehen, &QAction::triggered, this, &TF_wnlern::BtHandClick);
  connect(MBack, &QAction::triggered, this, &TF_wnlern::SpeedButtonBackClick);
  connect(AktionBack, &QAction::triggered, this, &TF_wnlern::SpeedButtonBackClick);
  connect(MWeiss, &QAction::triggered, this, &TF_wnlern::Weiss_ichExecute);
  connect(AktionWeiss, &QAction::triggered, this, &TF_wnlern::Weiss_ichExecute);
  connect(MLerne, &QAction::triggered, this, &TF_wnlern::Lerne_ichExecute);
  connect(AktionLerne, &QAction::triggered, this, &TF_wnlern::Lerne_ichExecute);
  connect(AktionHome, &QAction::triggered, this, &TF_wnlern::SpeedButtonHomeClick);
  connect(MShortCutsDef, &QAction::triggered, this, &TF_wnlern::MShortCutsDefClick);
  connect(MAutoStandard, &QAction::triggered, this, &TF_wnlern::MAutoStandardClick);
  connect(MAutoReihe, &QAction::triggered, this, &TF_wnlern::MAutoReiheClick);
  connect(MNoNewCards, &QAction::triggered, this, &TF_wnlern::MNoNewCardsClick);
  connect(MReiheAnfang, &QAction::triggered, this, &TF_wnlern::MReiheAnfangClick);
  connect(MZeitsperre, &QAction::triggered, this, &TF_wnlern::SpeedButtonSperreClick);
  connect(MAnsichtOben, &QAction::triggered, this, &TF_wnlern::MAnsichtObenClick);
  connect(MAnsichtUnten, &QAction::triggered, this, &TF_wnlern::MAnsichtUntenClick);
  connect(MHelp, &QAction::triggered, this, &TF_wnlern::MHelpClick);
  connect(MClose, &QAction::triggered, this, [this] { close(); });
}

int TF_wnlern::CurrentShortcut(LearningAction action) const {
  return KeySequenceToShortcut(shortcutActions_[static_cast<int>(action)]->shortcut());
}

void TF_wnlern::SetShortcut(LearningAction action, int code) {
  shortcutActions_[static_cast<int>(action)]->setShortcuts(ShortcutToKeySequences(code));
  query_->SetShortcuts(CurrentShortcut(LearningAction::Turn), CurrentShortcut(LearningAction::Know),
                       CurrentShortcut(LearningAction::Learn));
}

}  // namespace karteo
