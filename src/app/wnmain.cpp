// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnmain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "app/fr_begin.h"
#include "app/program_lifecycle.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/placement_settings.h"
#include "ui/qt_command_table.h"
#include "ui/qt_conversions.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"

namespace karteo {

namespace {

// Builds the main window's menu, toolbar, file box and hidden display holders, and keeps the
// enabled states of its commands consistent. The constructor creates everything first and applies
// the start states last, because states are applied by looking commands up by name. Later
// transitions arrive through ApplyCommandStates and end in SetCommandEnabled, which updates a menu
// action, a toolbar button or both. An action keeps the state it was given in a dynamic property,
// so its effective state can be worked out again whenever a menu around it changes. The holders
// take their fonts and colours from the card file's display settings.
constexpr int kToolbarIconSize = 24;

// The font a holder shows: the family, the point size (which decides over the height) and
// the colour of the stored font.
void ApplyFont(QTextEdit* holder, const FontSetting& setting) {
  holder->setFont(ToQFont(setting));
  // palette() gives a copy of the colours, so the changed copy has to be set back. Only the text
  // role changes here, which keeps a page colour set earlier by ApplyPage.
  QPalette palette = holder->palette();
  palette.setColor(QPalette::Text, ToQColor(setting.colour));
  holder->setPalette(palette);
}

// Base is the role a text field paints its background with. Since one role of the current palette
// is replaced, ApplyFont and ApplyPage can run in either order on the same holder.
void ApplyPage(QTextEdit* holder, Colour page) {
  QPalette palette = holder->palette();
  palette.setColor(QPalette::Base, ToQColor(page));
  holder->setPalette(palette);
}

}  // namespace

// The window keeps a reference to the program and its command slots use it later, so the program
// has to outlive the window.
TF_wnmain::TF_wnmain(Program& program, QWidget* parent)
    : QMainWindow(parent), program_(program), commands_(*this) {
  setObjectName("F_wnmain");
  setWindowTitle(FromUtf8(kApplicationTitle));

  // These three calls come before anything that uses their widgets: the layout below takes Panel1,
  // ShowInFileBox writes to EdBoxFile, and ApplyCommandStates finds only commands that are already
  // in the command table.
  BuildMenu();
  BuildToolbar();
  BuildHolders();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1);
  FrameBegin1 = new TFrameBegin(program_, *this, central);
  // The stretch factor of 1 gives the start frame all the height that the toolbar above it leaves
  // over.
  layout->addWidget(FrameBegin1, 1);
  setCentralWidget(central);

  // FileOpenExecute, FileSaveAsExecute and MRestoreClick all ask through this member, so replacing
  // it covers the three of them.
  chooseFile = [this](FileChoice choice) { return ChooseWithDialog(choice); };

  // Placement at creation; the first show places the window again with its own defaults.
  const IniFile settings(program_.state.programSettingsPath);
  const Placement placement = ReadMainWindowPlacement(settings, false);
  move(placement.left, placement.top);
  resize(placement.width, placement.height);
  // The codes are those closeEvent stores through StateCode: 1 for minimised, 2 for maximised. Any
  // other value leaves the window normal, and only then does the first setVisible place it again.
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
  // FirstShow applies the same states once more, because windows created after this one have not
  // set their ports yet.
  ApplyCommandStates(CommandsAtStart());
}

void TF_wnmain::SetStartButtonsVisible(bool visible) { FrameBegin1->SetButtonsVisible(visible); }

void TF_wnmain::LayOutStartFrame() { FrameBegin1->LayoutFrame(); }

void TF_wnmain::BuildMenu() {
  menuBar()->setObjectName("MainMenu1");
  // The slots below capture this reference, which binds them to program_.ports itself and not to a
  // local of this method. They read the port when the command is used, so a window may set its
  // port after the menu is built.
  Ports& ports = program_.ports;
  // The row of a submenu stands before the rows that name it in their `in` field; keep that order
  // when adding items. The names are also the keys for SetCommandEnabled and CommandEnabled, and a
  // state given under a name that no longer matches has no effect.
  const CommandRow rows[] = {
      {.name = "MDatabase", .caption = "&Karteikasten", .submenu = true, .target = &MDatabase},
      {.name = "MFileNew",
       .caption = "&Neuanlage",
       .slot = [this] { MFileNewClick(); },
       .in = "MDatabase",
       .target = &MFileNew},
      {.name = "MFileOpen",
       .caption = "Kartei ö&ffnen",
       // The desktop's common keys for opening and ending, which nothing else here takes.
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_O)},
       .slot = [this] { FileOpenExecute(); },
       .in = "MDatabase",
       .target = &MFileOpen},
      {.name = "MHistory",
       .caption = "&Bisher gewählte Karteien ...",
       .slot = [this] { MHistoryClick(); },
       .in = "MDatabase",
       .target = &MHistory},
      {.name = "MFileSave",
       .caption = "&Kartei speichern",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_S)},
       .slot = [this] { FileSaveExecute(); },
       .in = "MDatabase",
       .target = &MFileSave},
      {.name = "MFileSaveAs",
       .caption = "Speichern &unter ...",
       .slot = [this] { FileSaveAsExecute(); },
       .in = "MDatabase",
       .target = &MFileSaveAs},
      {.name = "MRestore",
       .caption = "&Restore",
       .slot = [this] { MRestoreClick(); },
       .in = "MDatabase",
       .target = &MRestore},
      {.name = "MMakeIndex",
       .caption = "&IndexAufbau",
       .slot = [this] { IndexAufbauExecute(); },
       .in = "MDatabase",
       .separatorBefore = true,
       .target = &MMakeIndex},
      {.name = "MDelStat",
       .caption = "&Statistik bereinigen / löschen ...",
       .slot = [&ports] { ShowWindow(ports.statisticsDeletion); },
       .in = "MDatabase",
       .target = &MDelStat},
      {.name = "MTransfer",
       .caption = "&Transfer aus Version 1.0",
       .slot = [&ports] { ShowWindow(ports.transfer); },
       .in = "MDatabase",
       .target = &MTransfer},
      {.name = "MNummerieren",
       .caption = "Karten neu nu&mmerieren",
       .slot = [&ports] { ShowWindow(ports.renumbering); },
       .in = "MDatabase",
       .target = &MNummerieren},
      {.name = "MProgEnde",
       .caption = "&Ende",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Q)},
       .slot = [this] { close(); },
       .in = "MDatabase",
       .separatorBefore = true,
       .target = &MProgEnde},

      {.name = "MKarten", .caption = "Kar&ten", .submenu = true, .target = &MKarten},
      {.name = "MTabelle",
       .caption = "&Übersicht",
       .slot = [&ports] { ShowWindow(ports.overviewTable); },
       .in = "MKarten",
       .target = &MTabelle},
      {.name = "MEditor",
       .caption = "&Editor",
       .slot = [&ports] { ShowWindow(ports.editor); },
       .in = "MKarten",
       .target = &MEditor},
      {.name = "MLernauswahl",
       .caption = "&Lernen",
       .slot = [this] { LernAuswahlExecute(); },
       .in = "MKarten",
       .target = &MLernauswahl},

      {.name = "MResults", .caption = "&Auswertung", .submenu = true, .target = &MResults},
      {.name = "MEntwicklung",
       .caption = "&Lernentwicklung",
       .slot = [&ports] { ShowWindow(ports.progressChart); },
       .in = "MResults",
       .target = &MEntwicklung},
      {.name = "MDaten",
       .caption = "&Statistik einzelne Karte",
       .slot = [&ports] { ShowWindow(ports.cardStatistics); },
       .in = "MResults",
       .target = &MDaten},
      {.name = "MBehaltenszeiten",
       .caption = "&Behaltenszeiten",
       .slot = [&ports] { ShowWindow(ports.retentionSums); },
       .in = "MResults",
       .target = &MBehaltenszeiten},

      {.name = "MOptions", .caption = "&Einstellungen", .submenu = true, .target = &MOptions},
      {.name = "MLernvorgang",
       .caption = "&LernEinstellung",
       .slot = [&ports] { ShowWindow(ports.learningSettings); },
       .in = "MOptions",
       .target = &MLernvorgang},
      {.name = "MLernkartei",
       .caption = "Lern&kartei",
       .slot = [&ports] { ShowWindow(ports.virtualWeighting); },
       .in = "MOptions",
       .target = &MLernkartei},
      {.name = "MGrundeinstellungen",
       .caption = "&Grundeinstellungen",
       .slot = [&ports] { ShowWindow(ports.generalOptions); },
       .in = "MOptions",
       .target = &MGrundeinstellungen},

      {.name = "MExpImp", .caption = "E&xport/Import", .submenu = true, .target = &MExpImp},
      {.name = "MExportieren",
       .caption = "&Exportieren",
       .slot = [&ports] { ShowWindow(ports.exportCards); },
       .in = "MExpImp",
       .target = &MExportieren},
      {.name = "MImportieren",
       .caption = "&Importieren",
       .slot = [&ports] { ShowWindow(ports.importCards); },
       .in = "MExpImp",
       .target = &MImportieren},

      {.name = "MAnsicht", .caption = "A&nsicht", .submenu = true, .target = &MAnsicht},
      {.name = "MVerkleinern",
       .caption = "&Verkleinern ",
       .slot =
           [this] {
             // The click has toggled the check mark already; the command decides it from the
             // state before the click.
             MVerkleinern->setChecked(!MVerkleinern->isChecked());
             // Example: with the mark clear, the click sets it and the line above clears it again.
             // MVerkleinernClick then sees an unchecked item, shrinks the window and sets the mark
             // itself.
             MVerkleinernClick();
           },
       .checkable = true,
       .in = "MAnsicht",
       .target = &MVerkleinern},

      {.name = "Information", .caption = "&Info!", .submenu = true, .target = &Information},
      {.name = "MHilfe",
       .caption = "&Inhaltsverzeichnis",
       .shortcuts = {QKeySequence(Qt::Key_F1)},
       .slot = [this] { MHilfeClick(); },
       .in = "Information",
       .target = &MHilfe},
      {.name = "MAbout",
       .caption = "&About",
       .slot = [this] { MAboutClick(); },
       .in = "Information",
       .target = &MAbout},
  };
  commands_.AddMenus(*menuBar(), rows);
}

// Each button runs the same method or opens the same port as a menu item but has a name of its
// own. A state change for both therefore has to name both, as with TbSave and MFileSave.
void TF_wnmain::BuildToolbar() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  auto* layout = new QHBoxLayout(Panel1);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  Ports& ports = program_.ports;
  const CommandRow rows[] = {
      {.name = "TbOpen",
       .hint = "Kartei Schnellauswahl - direkt mit Returntaste",
       .slot = [this] { MHistoryClick(); },
       .icon = CommandIcon(Command::QuickSelection),
       .target = &TbOpen},
      {.name = "TbSave",
       .hint = "Aktuelle Kartei speichern",
       .slot = [this] { FileSaveExecute(); },
       .icon = CommandIcon(Command::Save),
       .target = &TbSave},
      {.name = "TbEdit",
       .hint = "Editor Karteikarten",
       .slot = [&ports] { ShowWindow(ports.editor); },
       .icon = CommandIcon(Command::EditCards),
       .target = &TbEdit},
      {.name = "TbLern",
       .hint = "Lernen starten - direkt mit Returntaste",
       .slot = [this] { LernAuswahlExecute(); },
       .icon = CommandIcon(Command::Learn),
       .target = &TbLern},
      {.name = "TbVert2",
       .hint = "Statistik des Lernfortschritts",
       .slot = [&ports] { ShowWindow(ports.progressChart); },
       .icon = CommandIcon(Command::ProgressStatistics),
       .target = &TbVert2},
      {.name = "TbParam",
       .hint = "Allgemeine Einstellungen z.B. Schriftart, Farben",
       .slot = [&ports] { ShowWindow(ports.generalOptions); },
       .icon = CommandIcon(Command::Settings),
       .target = &TbParam},
      {.name = "SpeedButton6",
       .hint = "Hilfe Inhalt",
       .slot = [this] { MHilfeClick(); },
       .icon = CommandIcon(Command::HelpContents),
       .target = &SpeedButton6},
      {.name = "SpeedButtonEnde",
       .hint = "Programm beenden",
       .slot = [this] { close(); },
       .icon = CommandIcon(Command::Exit),
       .target = &SpeedButtonEnde},
  };
  for (QToolButton* button : commands_.AddButtons(*Panel1, rows, kToolbarIconSize)) {
    layout->addWidget(button);
  }
  EdBoxFile = new ElidingLineEdit(Panel1);
  EdBoxFile->setObjectName("EdBoxFile");
  EdBoxFile->setAccessibleName(QString::fromUtf8("Geöffnete Kartei"));
  // Neither Tab nor a click moves the keyboard focus into the box, so key presses stay with the
  // widget that had it.
  EdBoxFile->setFocusPolicy(Qt::NoFocus);
  EdBoxFile->setMinimumWidth(260);
  layout->addSpacing(8);
  // The box takes the width the buttons leave over and does not shrink below the 260 pixels set
  // above.
  layout->addWidget(EdBoxFile, 1);
}

void TF_wnmain::BuildHolders() {
  const auto makeHolder = [this](const char* name) {
    auto* holder = new QTextEdit(this);
    holder->setObjectName(name);
    holder->setReadOnly(true);
    // The holders are children of the window without being in a layout. If they were not hidden
    // explicitly, Qt would show them together with the window, on top of its contents.
    holder->setVisible(false);
    return holder;
  };
  RichEditDefaultFontV = makeHolder("RichEditDefaultFontV");
  RichEditDefaultFontH = makeHolder("RichEditDefaultFontH");
  RichEditDefaultZusatzColorV = makeHolder("RichEditDefaultZusatzColorV");
  RichEditDefaultZusatzColorH = makeHolder("RichEditDefaultZusatzColorH");
  // All four pointers have to be set before this call, which writes to each holder.
  UpdateDisplayDefaultHolders();
}

// The V holders take the front side's values and the H holders the back side's. The first pair
// gets font, text colour and page colour, the second pair only a page colour. The values are
// copied, so a later change of the display settings needs another call.
void TF_wnmain::UpdateDisplayDefaultHolders() {
  const DisplayDefaults& display = program_.state.cardFile.display;
  ApplyFont(RichEditDefaultFontV, display.frontFont);
  ApplyPage(RichEditDefaultFontV, display.frontPage);
  ApplyFont(RichEditDefaultFontH, display.backFont);
  ApplyPage(RichEditDefaultFontH, display.backPage);
  ApplyPage(RichEditDefaultZusatzColorV, display.frontTextPage);
  ApplyPage(RichEditDefaultZusatzColorH, display.backTextPage);
}

// Commands that the list does not name keep the state they have.
void TF_wnmain::ApplyCommandStates(std::span<const CommandState> states) {
  for (const CommandState& state : states) SetCommandEnabled(state.name, state.enabled);
}

namespace {

// The state a command was given itself, apart from the menu it is in.
constexpr const char* kOwnEnabled = "karteoOwnEnabled";

// isEnabled alone cannot answer this once a menu has been disabled. An item enabled itself inside
// a disabled menu has isEnabled false, but its property still says true. Without the property no
// state has been recorded yet, and isEnabled is the best answer.
bool OwnEnabled(const QAction& action) {
  const QVariant own = action.property(kOwnEnabled);
  return own.isValid() ? own.toBool() : action.isEnabled();
}

// A disabled menu hides its items from the mouse only: assistive tools and the items' keys
// reach them directly. So an item is enabled when it and every menu around it is.
bool MenusAroundEnabled(const QAction& action) {
  for (QObject* object : action.associatedObjects()) {
    const auto* menu = qobject_cast<const QMenu*>(object);
    // An action can also be attached to objects that are not menus, such as the menu bar. Those
    // are skipped, which also ends the recursion at a top-level menu.
    if (menu == nullptr) continue;
    const QAction* around = menu->menuAction();
    // The menu's own state is read here, not its effective one, and the menus around it are
    // checked by the recursion. One disabled menu at any level is enough to disable the action.
    if (!OwnEnabled(*around) || !MenusAroundEnabled(*around)) return false;
  }
  return true;
}

void ApplyEnabled(QAction& action) {
  // The own state is recorded before setEnabled can overwrite it. Otherwise an item switched off
  // only by its menu would later count as disabled itself and stay off when the menu comes back.
  if (!action.property(kOwnEnabled).isValid()) action.setProperty(kOwnEnabled, action.isEnabled());
  action.setEnabled(OwnEnabled(action) && MenusAroundEnabled(action));
  if (const QMenu* menu = action.menu()) {
    // The items depend on this menu's state, so each is worked out again, down through nested
    // submenus. Example: an item with own state true goes off with its menu and on again with it,
    // while one with own state false stays off both times.
    for (QAction* item : menu->actions()) {
      if (!item->isSeparator()) ApplyEnabled(*item);
    }
  }
}

}  // namespace

void TF_wnmain::SetCommandEnabled(std::string_view name, bool enabled) {
  // A request to enable gives way when the command is not available; a request to disable always
  // passes.
  enabled = enabled && CommandAvailable(program_, name);
  if (const auto action = commands_.Actions().find(name); action != commands_.Actions().end()) {
    // The property has to be written first, since ApplyEnabled derives the effective state from
    // it.
    action->second->setProperty(kOwnEnabled, enabled);
    ApplyEnabled(*action->second);
  }
  // This is no alternative to the action above: a name found in both tables changes both, and one
  // found in neither changes nothing.
  if (const auto button = commands_.Buttons().find(name); button != commands_.Buttons().end()) {
    button->second->setEnabled(enabled);
  }
}

// This only switches commands off; available ones keep their state. An action switched off here
// records false as its own state, so it needs a new SetCommandEnabled call once its window exists.
void TF_wnmain::DisableUnavailableCommands() {
  for (const auto& [name, action] : commands_.Actions()) {
    if (!CommandAvailable(program_, name)) SetCommandEnabled(name, false);
  }
  for (const auto& [name, button] : commands_.Buttons()) {
    if (!CommandAvailable(program_, name)) button->setEnabled(false);
  }
}

bool TF_wnmain::CommandEnabled(std::string_view name) const {
  if (const auto action = commands_.Actions().find(name); action != commands_.Actions().end()) {
    // The own state is returned so that a disabled menu does not make its items look disabled
    // themselves.
    return OwnEnabled(*action->second);
  }
  if (const auto button = commands_.Buttons().find(name); button != commands_.Buttons().end()) {
    return button->second->isEnabled();
  }
  return false;
}

void TF_wnmain::ShowInFileBox(const std::string& text) {
  // The text is read as UTF-8, so callers have to pass it in that encoding.
  EdBoxFile->ShowText(QString::fromStdString(text));
}

}  // namespace karteo
