#include "app/wnmain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/fr_begin.h"
#include "app/program_lifecycle.h"
#include "app/qt_artwork.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_hint.h"

namespace karteo {

namespace {

// The keyboard timer's period: a key held down or a double click judges once per tick.
constexpr int kKeyboardTimerMilliseconds = 100;
constexpr int kToolbarIconSize = 24;

// The font a holder shows: the family, the point size (which decides over the height) and
// the colour of the stored font.
void ApplyFont(QTextEdit* holder, const FontSetting& setting) {
  holder->setFont(ToQFont(setting));
  QPalette palette = holder->palette();
  palette.setColor(QPalette::Text, ToQColor(setting.colour));
  holder->setPalette(palette);
}

void ApplyPage(QTextEdit* holder, Colour page) {
  QPalette palette = holder->palette();
  palette.setColor(QPalette::Base, ToQColor(page));
  holder->setPalette(palette);
}

}  // namespace

TF_wnmain::TF_wnmain(Program& program, QWidget* parent) : QMainWindow(parent), program_(program) {
  setObjectName("F_wnmain");
  setWindowTitle(FromUtf8(kApplicationTitle));
  setWindowIcon(QIcon(KarteoLogo(64)));

  BuildMenu();
  BuildToolbar();
  BuildHolders();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  FrameBegin1 = new TFrameBegin(program_, *this, central);
  layout->addWidget(FrameBegin1, 1);
  setCentralWidget(central);

  TimerTastatur = new QTimer(this);
  TimerTastatur->setObjectName("TimerTastatur");
  TimerTastatur->setInterval(kKeyboardTimerMilliseconds);
  connect(TimerTastatur, &QTimer::timeout, this, [this] { program_.state.judgementLock = false; });
  TimerTastatur->start();

  chooseFile = [this](FileChoice choice) { return ChooseWithDialog(choice); };

  // Placement at creation; the first show places the window again with its own defaults.
  const IniFile settings(program_.state.programSettingsPath);
  const Placement placement = ReadMainWindowPlacement(settings, false);
  move(placement.left, placement.top);
  resize(placement.width, placement.height);
  switch (ReadMainWindowState(settings)) {
    case 1:
      setWindowState(Qt::WindowMinimized);
      break;
    case 2:
      setWindowState(Qt::WindowMaximized);
      break;
    default:
      break;
  }
  ShowInFileBox(std::string(kNoCardFileText));
  ApplyCommandStates(CommandsAtStart());
}

void TF_wnmain::SetStartButtonsVisible(bool visible) { FrameBegin1->SetButtonsVisible(visible); }

QMenu* TF_wnmain::AddMenu(const char* name, const QString& caption) {
  QMenu* menu = menuBar()->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  actions_.emplace(name, menu->menuAction());
  return menu;
}

QAction* TF_wnmain::AddAction(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  actions_.emplace(name, action);
  return action;
}

void TF_wnmain::ConnectWindow(QAction* action, const std::function<void()>& run) {
  connect(action, &QAction::triggered, this, [run] { run(); });
}

void TF_wnmain::BuildMenu() {
  menuBar()->setObjectName("MainMenu1");
  Ports& ports = program_.ports;

  MDatabase = AddMenu("MDatabase", "&Karteikasten");
  MFileNew = AddAction(MDatabase, "MFileNew", "&Neuanlage");
  MFileOpen = AddAction(MDatabase, "MFileOpen", "Kartei öffnen");
  MHistory = AddAction(MDatabase, "MHistory", "Bisher gewählte Karteien ...");
  MFileSave = AddAction(MDatabase, "MFileSave", "Kartei speichern");
  MFileSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  MFileSaveAs = AddAction(MDatabase, "MFileSaveAs", "Speichern unter ...");
  MRestore = AddAction(MDatabase, "MRestore", "Restore");
  MDatabase->addSeparator();
  MMakeIndex = AddAction(MDatabase, "MMakeIndex", "IndexAufbau");
  MDelStat = AddAction(MDatabase, "MDelStat", "&Statistik bereinigen / löschen ...");
  MTransfer = AddAction(MDatabase, "MTransfer", "Transfer aus Version 1.0");
  MNummerieren = AddAction(MDatabase, "MNummerieren", "Karten neu nummerieren");
  MDatabase->addSeparator();
  MProgEnde = AddAction(MDatabase, "MProgEnde", "Ende");

  MKarten = AddMenu("MKarten", "&Karten");
  MTabelle = AddAction(MKarten, "MTabelle", "&Übersicht");
  MEditor = AddAction(MKarten, "MEditor", "Editor");
  MLernauswahl = AddAction(MKarten, "MLernauswahl", "Lernen");

  MResults = AddMenu("MResults", "&Auswertung");
  MEntwicklung = AddAction(MResults, "MEntwicklung", "Lernentwicklung");
  MDaten = AddAction(MResults, "MDaten", "&Statistik einzelne Karte");
  MBehaltenszeiten = AddAction(MResults, "MBehaltenszeiten", "Behaltenszeiten");

  MOptions = AddMenu("MOptions", "&Einstellungen");
  MLernvorgang = AddAction(MOptions, "MLernvorgang", "LernEinstellung");
  MLernkartei = AddAction(MOptions, "MLernkartei", "Lern&kartei");
  MGrundeinstellungen = AddAction(MOptions, "MGrundeinstellungen", "&Grundeinstellungen");

  MExpImp = AddMenu("MExpImp", "E&xport/Import");
  MExportieren = AddAction(MExpImp, "MExportieren", "&Exportieren");
  MImportieren = AddAction(MExpImp, "MImportieren", "&Importieren");

  MAnsicht = AddMenu("MAnsicht", "Ansicht");
  MVerkleinern = AddAction(MAnsicht, "MVerkleinern", "Verkleinern ");
  MVerkleinern->setCheckable(true);

  Information = AddMenu("Information", "&Info!");
  MHilfe = AddAction(Information, "MHilfe", "Inhaltsverzeichnis");
  MAbout = AddAction(Information, "MAbout", "&About");

  connect(MFileNew, &QAction::triggered, this, &TF_wnmain::MFileNewClick);
  connect(MFileOpen, &QAction::triggered, this, &TF_wnmain::FileOpenExecute);
  connect(MHistory, &QAction::triggered, this, &TF_wnmain::MHistoryClick);
  connect(MFileSave, &QAction::triggered, this, &TF_wnmain::FileSaveExecute);
  connect(MFileSaveAs, &QAction::triggered, this, &TF_wnmain::FileSaveAsExecute);
  connect(MRestore, &QAction::triggered, this, &TF_wnmain::MRestoreClick);
  connect(MMakeIndex, &QAction::triggered, this, &TF_wnmain::IndexAufbauExecute);
  connect(MProgEnde, &QAction::triggered, this, &QWidget::close);
  connect(MLernauswahl, &QAction::triggered, this, &TF_wnmain::LernAuswahlExecute);
  connect(MVerkleinern, &QAction::triggered, this, [this] {
    // The click has toggled the check mark already; the command decides it from the state
    // before the click.
    MVerkleinern->setChecked(!MVerkleinern->isChecked());
    MVerkleinernClick();
  });
  connect(MHilfe, &QAction::triggered, this, &TF_wnmain::MHilfeClick);
  connect(MAbout, &QAction::triggered, this, &TF_wnmain::MAboutClick);

  ConnectWindow(MDelStat, [&ports] { ShowWindow(ports.statisticsDeletion); });
  ConnectWindow(MTransfer, [&ports] { ShowWindow(ports.transfer); });
  ConnectWindow(MNummerieren, [&ports] { ShowWindow(ports.renumbering); });
  ConnectWindow(MTabelle, [&ports] { ShowWindow(ports.overviewTable); });
  ConnectWindow(MEditor, [&ports] { ShowWindow(ports.editor); });
  ConnectWindow(MEntwicklung, [&ports] { ShowWindow(ports.progressChart); });
  ConnectWindow(MDaten, [&ports] { ShowWindow(ports.cardStatistics); });
  ConnectWindow(MBehaltenszeiten, [&ports] { ShowWindow(ports.retentionSums); });
  ConnectWindow(MLernvorgang, [&ports] { ShowWindow(ports.learningSettings); });
  ConnectWindow(MLernkartei, [&ports] { ShowWindow(ports.virtualWeighting); });
  ConnectWindow(MGrundeinstellungen, [&ports] { ShowWindow(ports.generalOptions); });
  ConnectWindow(MExportieren, [&ports] { ShowWindow(ports.exportCards); });
  ConnectWindow(MImportieren, [&ports] { ShowWindow(ports.importCards); });
}

QToolButton* TF_wnmain::AddToolButton(const char* name, const QString& hint, Artwork artwork) {
  auto* button = new QToolButton(Panel1);
  button->setObjectName(name);
  SetHint(button, hint);
  button->setAutoRaise(true);
  button->setIcon(ArtworkIcon(artwork, kToolbarIconSize));
  button->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
  button->setFocusPolicy(Qt::NoFocus);
  buttons_.emplace(name, button);
  Panel1->layout()->addWidget(button);
  return button;
}

void TF_wnmain::BuildToolbar() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* layout = new QHBoxLayout(Panel1);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  TbOpen =
      AddToolButton("TbOpen", "Kartei Schnellauswahl - direkt mit Returntaste", Artwork::Quick);
  TbSave = AddToolButton("TbSave", "Aktuelle Kartei speichern", Artwork::Save);
  TbEdit = AddToolButton("TbEdit", "Editor Karteikarten", Artwork::Edit);
  TbLern = AddToolButton("TbLern", "Lernen starten - direkt mit Returntaste", Artwork::Learn);
  TbVert2 = AddToolButton("TbVert2", "Statistik des Lernfortschritts", Artwork::Chart);
  TbParam = AddToolButton("TbParam", "Allgemeine Einstellungen z.B. Schriftart, Farben",
                          Artwork::Settings);
  SpeedButton6 = AddToolButton("SpeedButton6", "Hilfe Inhalt", Artwork::Help);
  SpeedButtonEnde = AddToolButton("SpeedButtonEnde", "Programm beenden", Artwork::Exit);
  EdBoxFile = new QLineEdit(Panel1);
  EdBoxFile->setObjectName("EdBoxFile");
  EdBoxFile->setReadOnly(true);
  EdBoxFile->setFocusPolicy(Qt::NoFocus);
  EdBoxFile->setMinimumWidth(260);
  layout->addSpacing(8);
  layout->addWidget(EdBoxFile, 1);

  Ports& ports = program_.ports;
  connect(TbOpen, &QToolButton::clicked, this, &TF_wnmain::MHistoryClick);
  connect(TbSave, &QToolButton::clicked, this, &TF_wnmain::FileSaveExecute);
  connect(TbEdit, &QToolButton::clicked, this, [&ports] { ShowWindow(ports.editor); });
  connect(TbLern, &QToolButton::clicked, this, &TF_wnmain::LernAuswahlExecute);
  connect(TbVert2, &QToolButton::clicked, this, [&ports] { ShowWindow(ports.progressChart); });
  connect(TbParam, &QToolButton::clicked, this, [&ports] { ShowWindow(ports.generalOptions); });
  connect(SpeedButton6, &QToolButton::clicked, this, &TF_wnmain::MHilfeClick);
  connect(SpeedButtonEnde, &QToolButton::clicked, this, &QWidget::close);
}

void TF_wnmain::BuildHolders() {
  const auto makeHolder = [this](const char* name) {
    auto* holder = new QTextEdit(this);
    holder->setObjectName(name);
    holder->setReadOnly(true);
    holder->setVisible(false);
    return holder;
  };
  RichEditDefaultFontV = makeHolder("RichEditDefaultFontV");
  RichEditDefaultFontH = makeHolder("RichEditDefaultFontH");
  RichEditDefaultZusatzColorV = makeHolder("RichEditDefaultZusatzColorV");
  RichEditDefaultZusatzColorH = makeHolder("RichEditDefaultZusatzColorH");
  UpdateDisplayDefaultHolders();
}

void TF_wnmain::UpdateDisplayDefaultHolders() {
  const DisplayDefaults& display = program_.state.cardFile.display;
  ApplyFont(RichEditDefaultFontV, display.frontFont);
  ApplyPage(RichEditDefaultFontV, display.frontPage);
  ApplyFont(RichEditDefaultFontH, display.backFont);
  ApplyPage(RichEditDefaultFontH, display.backPage);
  ApplyPage(RichEditDefaultZusatzColorV, display.frontTextPage);
  ApplyPage(RichEditDefaultZusatzColorH, display.backTextPage);
}

void TF_wnmain::ApplyCommandStates(std::span<const CommandState> states) {
  for (const CommandState& state : states) SetCommandEnabled(state.name, state.enabled);
}

void TF_wnmain::SetCommandEnabled(std::string_view name, bool enabled) {
  enabled = enabled && CommandAvailable(program_, name);
  if (const auto action = actions_.find(name); action != actions_.end()) {
    action->second->setEnabled(enabled);
  }
  if (const auto button = buttons_.find(name); button != buttons_.end()) {
    button->second->setEnabled(enabled);
  }
}

void TF_wnmain::DisableUnavailableCommands() {
  for (const auto& [name, action] : actions_) {
    if (!CommandAvailable(program_, name)) action->setEnabled(false);
  }
  for (const auto& [name, button] : buttons_) {
    if (!CommandAvailable(program_, name)) button->setEnabled(false);
  }
}

bool TF_wnmain::CommandEnabled(std::string_view name) const {
  if (const auto action = actions_.find(name); action != actions_.end()) {
    return action->second->isEnabled();
  }
  if (const auto button = buttons_.find(name); button != buttons_.end()) {
    return button->second->isEnabled();
  }
  return false;
}

void TF_wnmain::ShowInFileBox(const std::string& text) {
  EdBoxFile->setText(QString::fromStdString(text));
}

}  // namespace karteo
