// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wned.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/wnlink.h"
#include "editor/wnsign.h"
#include "hypertext/fr_html.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_display_field.h"
#include "ui/qt_hint.h"
#include "ui/qt_icons.h"

namespace karteo {

namespace {

// A window of its own above the main window that keeps the buttons of a main working window;
// the editor stays on top of the other windows of the desktop.
constexpr Qt::WindowFlags kEditorWindow = Qt::Dialog | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

// Edge length in pixels for the icons of the buttons made in BuildButtons.
constexpr int kButtonIconSize = 20;

// Makes a field for output only. Focus by click keeps it out of the Tab order, while its text can
// still be selected and copied with the mouse.
QLineEdit* MakeField(QWidget* parent, const char* name, const char* hint) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::ClickFocus);
  SetHint(field, QString::fromUtf8(hint));
  return field;
}

// Makes the editor for one card side. The hint text serves as the accessible name here and is not
// shown as a hint.
QPlainTextEdit* MakeSideEdit(QWidget* parent, const char* name, const char* hint) {
  auto* edit = new QPlainTextEdit(parent);
  edit->setObjectName(name);
  edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A permanent scroll bar keeps the text width constant. If it appeared only when needed, the
  // lines would wrap anew at the moment the text outgrew the view.
  edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  edit->setAccessibleName(QString::fromUtf8(hint));
  // Tab moves on to the next control, as everywhere in the editor (Ctrl+Tab changes the page;
  // "Tabulatorzeichen einfügen" types a tab).
  edit->setTabChangesFocus(true);
  return edit;
}

}  // namespace

// The session does the work on the cards and gets a function for putting text on the clipboard, so
// it needs no widget for that; this window shows its results. The program is held by reference and
// has to outlive the window. The character table and the link dialog are created last, since their
// callbacks reach into the finished pages and commands.
TF_wned::TF_wned(Program& program, QWidget* parent)
    : QMainWindow(parent, kEditorWindow),
      program_(program),
      session_(program,
               [](std::string_view text) { QApplication::clipboard()->setText(FromCp1252(text)); }),
      commands_(*this) {
  setObjectName("F_wned");
  setWindowTitle(QString::fromUtf8("Karteikarteneditor"));
  resize(680, 480);
  // The five build steps create the controls and LayOut then places them. LayOut uses the button,
  // page and field pointers as well as PanelHypertext, so it has to come last; called earlier, it
  // would read pointers that are not set yet.
  BuildMenus();
  BuildButtons();
  BuildPages();
  BuildFields();
  BuildMarkupPanel();
  LayOut();
  characterTable_ = new TF_wnsign(program_, this);
  // The table asks through this function instead of being told about page changes, so the answer
  // fits the page that is open at that moment. On a picture, text, video or HTML page there is no
  // side in use and the answer is empty.
  characterTable_->SetSideInUse([this]() -> std::optional<CharacterList> {
    const int page = PageControlEdit->currentIndex();
    if (page == kFrontPage) return CharacterList::kFront;
    if (page == kBackPage) return CharacterList::kBack;
    return std::nullopt;
  });
  linkDialog_ = new TF_wnlink(program_, *this);
  // The link dialog affects which commands make sense, so their enabled state is worked out again
  // when it closes.
  connect(linkDialog_, &TF_wnlink::Closed, this, &TF_wned::RefreshCommands);
  characterTable_->SetInsert([this](const QString& character) {
    // The character is dropped when the editor is hidden or another kind of page is open, because
    // then no card side could take it. insertPlainText replaces a selection, as typing does, and
    // can be undone.
    if (isVisible() && OnTextPage()) ActiveSide()->insertPlainText(character);
  });
  // The listener outlives a window that is built again on the same program (tests do).
  program_.cardFileSaved.Add([item = QPointer<QAction>(MSaveAll)] {
    // QPointer turns null when the action is deleted, so a listener left behind by a closed window
    // does nothing. After a save there is nothing left to write, hence the disabled command.
    if (item) item->setEnabled(false);
  });
  // Shown or not, the editor's sides take new fonts and page colours at once.
  program_.displayDefaultsChanged.Add([self = QPointer<TF_wned>(this)] {
    // The guarded pointer makes this call harmless after the window is gone; a captured plain
    // pointer would dangle.
    if (self) self->ApplyDisplayDefaults();
  });
}

// Describes the menus as a table and lets the command list build them. A row with submenu set
// opens a menu, and later rows join it by giving its name in their in field; the help row has none
// and so belongs to the bar itself. The target field is the address of the member that receives
// the created action, which other methods use to enable or disable it.
void TF_wned::BuildMenus() {
  // Designated initialisers must follow the order in which CommandRow declares its fields, so a
  // new row has to keep name, caption, shortcuts, slot, in, separatorBefore and target in this
  // sequence. Fields left out take their defaults. Navigation slots hand Edits() to the session
  // and pass the result to Move or ShowTarget, which keeps the text being edited in step with the
  // change of card.
  const CommandRow rows[] = {
      {.name = "MKartentabelle", .caption = "&Kartentabelle", .submenu = true},
      {.name = "MSaveAll",
       .caption = "Alle Karten abspeichern (Datenträger)",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_S)},
       .slot = [this] { SaveAllClick(); },
       .in = "MKartentabelle",
       .target = &MSaveAll},
      {.name = "MCardSave",
       .caption = "Karte zwischenspeichern (normalerweise automatisch)",
       .slot = [this] { CardSaveClick(); },
       .in = "MKartentabelle",
       .target = &MCardSave},
      {.name = "MLinkIndex",
       .caption = "Linkindex nach Cut oder Paste neu aufbauen",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_L)},
       .slot = [this] { Present(session_.RebuildLinkIndex(Edits())); },
       .in = "MKartentabelle",
       .target = &MLinkIndex},
      {.name = "MCardLeer",
       .caption = "Leerkarte einfügen",
       .shortcuts = {QKeySequence(Qt::ALT | Qt::Key_N)},
       .slot = [this] { CardLeerClick(); },
       .in = "MKartentabelle",
       .separatorBefore = true,
       .target = &MCardLeer},
      {.name = "MCardCopy",
       .caption = "Karte kopieren",
       .shortcuts = {QKeySequence(Qt::ALT | Qt::Key_C)},
       .slot = [this] { CardCopyClick(); },
       .in = "MKartentabelle",
       .target = &MCardCopy},
      {.name = "MCardCut",
       .caption = "Karte ausschneiden",
       .shortcuts = {QKeySequence(Qt::ALT | Qt::Key_X)},
       .slot = [this] { CardCutClick(); },
       .in = "MKartentabelle",
       .target = &MCardCut},
      {.name = "MCardPaste",
       .caption = "Karte einfügen (Paste)",
       .shortcuts = {QKeySequence(Qt::ALT | Qt::Key_V)},
       .slot = [this] { CardPasteClick(); },
       .in = "MKartentabelle",
       .target = &MCardPaste},
      {.name = "MCardDelete",
       .caption = "Karte löschen (markieren)",
       .shortcuts = {QKeySequence(Qt::ALT | Qt::Key_D)},
       .slot = [this] { CardDeleteClick(); },
       .in = "MKartentabelle",
       .target = &MCardDelete},
      {.name = "MCardDelStat",
       .caption = "Statistik der Karte löschen",
       .slot = [this] { CardDelStatClick(); },
       .in = "MKartentabelle",
       .target = &MCardDelStat},
      {.name = "MGoHome",
       .caption = "Zur Startkarte (Home) gehen",
       .slot = [this] { ShowTarget(session_.GoHome(Edits())); },
       .in = "MKartentabelle",
       .separatorBefore = true,
       .target = &MGoHome},
      {.name = "MGoAuto",
       .caption = "Zur Gesamtübersicht (View)",
       .slot = [this] { ShowTarget(session_.GoVisualOverview(Edits())); },
       .in = "MKartentabelle",
       .target = &MGoAuto},
      {.name = "MGoBack",
       .caption = "Zum letzten Linkverweis zurück (back)",
       .slot = [this] { ShowTarget(session_.GoBack(Edits())); },
       .in = "MKartentabelle",
       .target = &MGoBack},
      {.name = "MCardTop",
       .caption = "Zum Karteianfang",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Home)},
       .slot = [this] { Move(session_.First(Edits())); },
       .in = "MKartentabelle",
       .separatorBefore = true,
       .target = &MCardTop},
      {.name = "MCardNext",
       .caption = "Nächste Karte anzeigen",
       .shortcuts = {QKeySequence(Qt::Key_F2)},
       .slot = [this] { Move(session_.Next(Edits())); },
       .in = "MKartentabelle",
       .target = &MCardNext},
      {.name = "MCardPrior",
       .caption = "Vorherige Karte anzeigen",
       .shortcuts = {QKeySequence(Qt::Key_F4)},
       .slot = [this] { Move(session_.Previous(Edits())); },
       .in = "MKartentabelle",
       .target = &MCardPrior},
      {.name = "MCardBottom",
       .caption = "Zum Karteiende",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_End)},
       .slot = [this] { Move(session_.Last(Edits())); },
       .in = "MKartentabelle",
       .target = &MCardBottom},
      {.name = "MCardSearch",
       .caption = "Karte suchen",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_F)},
       .slot = [this] { CardSearchClick(); },
       .in = "MKartentabelle",
       .separatorBefore = true,
       .target = &MCardSearch},
      {.name = "MSearchNext",
       .caption = "Weitersuchen",
       .shortcuts = {QKeySequence(Qt::Key_F3)},
       .slot = [this] { SearchNextClick(); },
       .in = "MKartentabelle",
       .target = &MSearchNext},
      {.name = "MClose",
       .caption = "Editor schließen",
       .shortcuts = {QKeySequence(Qt::ALT | Qt::Key_F4)},
       .slot = [this] { close(); },
       .in = "MKartentabelle",
       .separatorBefore = true,
       .target = &MClose},
      {.name = "MTextBearbeiten", .caption = "&Text bearbeiten", .submenu = true},
      {.name = "MTextUndo",
       .caption = "Letzte Aktion rückgängig",
       .slot = [this] { TextUndoClick(); },
       .in = "MTextBearbeiten",
       .target = &MTextUndo},
      {.name = "MCardUndo",
       .caption = "Alle Änderungen rückgängig",
       .slot = [this] { CardUndoClick(); },
       .in = "MTextBearbeiten",
       .target = &MCardUndo},
      {.name = "MTextClear",
       .caption = "Kartenseite Text löschen",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_D)},
       .slot = [this] { TextClearClick(); },
       .in = "MTextBearbeiten",
       .target = &MTextClear},
      {.name = "MTextCut",
       .caption = "Text ausschneiden",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_X)},
       .slot = [this] { TextCutClick(); },
       .in = "MTextBearbeiten",
       .target = &MTextCut},
      {.name = "MTextCopy",
       .caption = "Text kopieren",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_C)},
       .slot = [this] { TextCopyClick(); },
       .in = "MTextBearbeiten",
       .target = &MTextCopy},
      {.name = "MTextPaste",
       .caption = "Text einfügen",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_V)},
       .slot = [this] { TextPasteClick(); },
       .in = "MTextBearbeiten",
       .target = &MTextPaste},
      {.name = "MSign",
       .caption = "Zeichentabelle",
       .slot = [this] { TextSignClick(); },
       .in = "MTextBearbeiten",
       .target = &MSign},
      {.name = "MSwapSide",
       .caption = "Karte Vorder- Rückseite wechseln",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_Y)},
       .slot = [this] { SwapSideClick(); },
       .in = "MTextBearbeiten",
       .separatorBefore = true,
       .target = &MSwapSide},
      {.name = "MHypertextBearbeiten", .caption = "&Hypertext bearbeiten", .submenu = true},
      {.name = "MHyperlink",
       .caption = "Hyperlink auf andere Karte setzen",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_L)},
       .slot = [this] { MHyperlinkClick(); },
       .in = "MHypertextBearbeiten",
       .target = &MHyperlink},
      {.name = "MAutoLink",
       .caption = "Auswahlübersichten nach Themen u. Reihenfolge",
       .slot = [this] { AutoLinkClick(); },
       .in = "MHypertextBearbeiten",
       .separatorBefore = true,
       .target = &MAutoLink},
      {.name = "MAutoBild",
       .caption = "Karteikarten automatisch anhand Bildarchiv erstellen",
       .slot = [this] { AutoBildClick(); },
       .in = "MHypertextBearbeiten",
       .target = &MAutoBild},
      {.name = "MHelp",
       .caption = "&Hilfe",
       .shortcuts = {QKeySequence(Qt::Key_F1)},
       .slot = [this] { program_.ShowHelp(kHelpEditor); },
       .target = &MHelp},
  };
  // The target members are filled by this call. Until it returns, MSaveAll and the other action
  // pointers must not be used; the constructor relies on that when it guards MSaveAll.
  commands_.AddMenus(*menuBar(), rows);
}

// Builds the tool buttons from the same kind of table as the menus. Where a button repeats a menu
// command, both rows call the same method or session function, so a change of behaviour belongs
// there and not in one of the two rows. The buttons get no position here; LayOut arranges them.
void TF_wned::BuildButtons() {
  // Buttons with an icon alone depend on their hint to explain themselves. Rows with captionShown
  // display their text, which the marks and the go-to button need because they have no icon. The
  // mark numbers count from zero: M1 calls MarkClick(0) and its neighbour GoMarkClick(0), M2 uses
  // 1 in both.
  const CommandRow rows[] = {
      {.name = "CardTop",
       .hint = "Zum Karteianfang gehen",
       .slot = [this] { Move(session_.First(Edits())); },
       .icon = CommandIcon(Command::CardFirst),
       .target = &CardTop},
      {.name = "CardBottom",
       .hint = "Zum Karteiende gehen",
       .slot = [this] { Move(session_.Last(Edits())); },
       .icon = CommandIcon(Command::CardLast),
       .target = &CardBottom},
      {.name = "CardLeer",
       .hint = "Leere neue Karte einfügen ",
       .slot = [this] { CardLeerClick(); },
       .icon = CommandIcon(Command::NewCard),
       .target = &CardLeer},
      {.name = "CardCopy",
       .hint = "Karte kopieren (copy)",
       .slot = [this] { CardCopyClick(); },
       .icon = CommandIcon(Command::CopyCard),
       .target = &CardCopy},
      {.name = "CardCut",
       .hint = "Karte ausschneiden (cut)",
       .slot = [this] { CardCutClick(); },
       .icon = CommandIcon(Command::CutCard),
       .target = &CardCut},
      {.name = "CardPaste",
       .hint = "Karte einfügen (paste)",
       .slot = [this] { CardPasteClick(); },
       .icon = CommandIcon(Command::PasteCard),
       .target = &CardPaste},
      {.name = "CardDelete",
       .hint = "Karte löschen ",
       .slot = [this] { CardDeleteClick(); },
       .icon = CommandIcon(Command::DeleteCard),
       .target = &CardDelete},
      {.name = "CardSave",
       .hint = "Karte zwischenspeichern (nicht nötig = automatisch)",
       .slot = [this] { CardSaveClick(); },
       .icon = CommandIcon(Command::StoreCard),
       .target = &CardSave},
      {.name = "CardDelStat",
       .hint = "Statistik der Karte löschen",
       .slot = [this] { CardDelStatClick(); },
       .icon = CommandIcon(Command::DeleteCardStatistics),
       .target = &CardDelStat},
      {.name = "CardSearch",
       .hint = "Karte nach Stichwort suchen ",
       .slot = [this] { CardSearchClick(); },
       .icon = CommandIcon(Command::SearchCard),
       .target = &CardSearch},
      {.name = "BitBtnTabelle",
       .hint = "Übersichtstabelle aufrufen",
       .slot = [this] { BitBtnTabelleClick(); },
       .icon = CommandIcon(Command::OverviewTable),
       .target = &BitBtnTabelle},
      {.name = "CardGoHome",
       .hint = "Zur Indexkarte des Hypertextes gehen (Home)",
       .slot = [this] { ShowTarget(session_.GoHome(Edits())); },
       .icon = CommandIcon(Command::Home),
       .target = &CardGoHome},
      {.name = "CardGoLastLink",
       .hint = "Zurück zum letzen Linkverweis (Back)",
       .slot = [this] { ShowTarget(session_.GoBack(Edits())); },
       .icon = CommandIcon(Command::Back),
       .target = &CardGoLastLink},
      {.name = "CardGoAuto",
       .hint = "Visuelle Gesamtübersicht",
       .slot = [this] { ShowTarget(session_.GoVisualOverview(Edits())); },
       .icon = CommandIcon(Command::Overview),
       .target = &CardGoAuto},
      {.name = "TextSign",
       .hint = "Sonderzeichen einfügen",
       .slot = [this] { TextSignClick(); },
       .icon = CommandIcon(Command::SpecialCharacter),
       .target = &TextSign},
      {.name = "TextClear",
       .hint = "Kartenseite komplett löschen",
       .slot = [this] { TextClearClick(); },
       .icon = CommandIcon(Command::ClearSide),
       .target = &TextClear},
      {.name = "TextCut",
       .hint = "Text ausschneiden",
       .slot = [this] { TextCutClick(); },
       .icon = CommandIcon(Command::CutText),
       .target = &TextCut},
      {.name = "TextCopy",
       .hint = "Text kopieren",
       .slot = [this] { TextCopyClick(); },
       .icon = CommandIcon(Command::CopyText),
       .target = &TextCopy},
      {.name = "TextPaste",
       .hint = "Text einfügen",
       .slot = [this] { TextPasteClick(); },
       .icon = CommandIcon(Command::PasteText),
       .target = &TextPaste},
      {.name = "TextUndo",
       .hint = "Nur letzte Änderung rückgängig",
       .slot = [this] { TextUndoClick(); },
       .icon = CommandIcon(Command::UndoText),
       .target = &TextUndo},
      {.name = "CardUndo",
       .hint = "Kartenseite alles rückgängig seit letztem Speichern",
       .slot = [this] { CardUndoClick(); },
       .icon = CommandIcon(Command::RevertSide),
       .target = &CardUndo},
      {.name = "TbLern",
       .hint = "zurück zum Lernen",
       .slot = [this] { TbLernClick(); },
       .icon = CommandIcon(Command::Learn),
       .target = &TbLern},
      {.name = "SpeedButtonMarke1",
       .caption = " M1",
       .hint = "Markierung der Position der angezeigten Karte",
       .slot = [this] { MarkClick(0); },
       .captionShown = true,
       .target = &SpeedButtonMarke1},
      {.name = "SpeedButtonGoMarke1",
       .hint = "Zu der markierten Karte gehen",
       .slot = [this] { GoMarkClick(0); },
       .icon = CommandIcon(Command::GoToMark),
       .target = &SpeedButtonGoMarke1},
      {.name = "SpeedButtonMarke2",
       .caption = " M2",
       .hint = "Markierung der Position der angezeigten Karte",
       .slot = [this] { MarkClick(1); },
       .captionShown = true,
       .target = &SpeedButtonMarke2},
      {.name = "SpeedButtonGoMarke2",
       .hint = "Zu der markierten Karte gehen",
       .slot = [this] { GoMarkClick(1); },
       .icon = CommandIcon(Command::GoToMark),
       .target = &SpeedButtonGoMarke2},
      {.name = "SpeedButtonGoto",
       .caption = "oo",
       .hint = "Zu dieser Karte",
       .slot = [this] { SpeedButtonGotoClick(); },
       .captionShown = true,
       .target = &SpeedButtonGoto},
      {.name = "BitBtnClose",
       .caption = "Editor schließen",
       .hint = "Editor schließen",
       .slot = [this] { close(); },
       .icon = CommandIcon(Command::CloseWindow),
       .captionShown = true,
       .target = &BitBtnClose},
      {.name = "BitBtnHelp",
       .caption = "Hilfe",
       .hint = "Erklärung der einzelnen Funktionen des Editors.",
       .slot = [this] { program_.ShowHelp(kHelpEditor); },
       .icon = CommandIcon(Command::HelpContents),
       .captionShown = true,
       .target = &BitBtnHelp},
  };
  // Passing the window as parent makes it the owner of the buttons until LayOut moves them to the
  // central widget. The target members are valid from here on.
  commands_.AddButtons(*this, rows, kButtonIconSize);
}

// Creates the pages for both card sides: editable text, picture, text attachment, video and HTML.
// The widgets are made first, then added as tabs in a fixed order, and the signals are connected
// at the end so that building the pages does not set off the handlers.
void TF_wned::BuildPages() {
  PageControlEdit = new QTabWidget(this);
  PageControlEdit->setObjectName("PageControlEdit");
  SetHint(
      PageControlEdit,
      QString::fromUtf8("Mit Mausklick oder Strg+Tab können die Kartenanzeigen gewechselt werden"));
  RichEditKarteVorne = MakeSideEdit(PageControlEdit, "RichEditKarteVorne", "Vorderseite");
  RichEditKarteHinten = MakeSideEdit(PageControlEdit, "RichEditKarteHinten", "Rückseite");
  // Returns two pointers because two are needed: the scroll area becomes the tab page, while the
  // label inside it receives the picture.
  const auto picture = [this](const char* name, const char* hint) {
    auto* area = new QScrollArea(PageControlEdit);
    auto* label = new QLabel(area);
    label->setObjectName(name);
    label->setAccessibleName(QString::fromUtf8(hint));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    area->setWidget(label);
    // The label fills the view when the picture is small and grows beyond it when the picture is
    // large, which brings up the scroll bars. Together with the alignment above, a small picture
    // sits in the top left corner.
    area->setWidgetResizable(true);
    return std::pair{area, label};
  };
  const auto text = [this](const char* name, const char* hint) {
    auto* edit = new QTextEdit(PageControlEdit);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    edit->setAccessibleName(QString::fromUtf8(hint));
    return edit;
  };
  // The page is the return value, so the inner panel comes back through the reference parameter
  // and lands directly in the member. The panel is a separate widget with its own name inside a
  // background that fills the rest of the page.
  const auto video = [this](const char* backName, const char* panelName, QWidget*& panel) {
    auto* back = new QWidget(PageControlEdit);
    back->setObjectName(backName);
    // A plain child widget does not paint its own background. With this set, the area around the
    // panel is filled with the palette's colour.
    back->setAutoFillBackground(true);
    panel = new QWidget(back);
    panel->setObjectName(panelName);
    auto* layout = new QVBoxLayout(back);
    layout->addWidget(panel);
    return back;
  };
  auto [pictureV, imageV] = picture("ImageEdit", "Grafik der Vorderseite");
  auto [pictureH, imageH] = picture("ImageEditH", "Grafik der Rückseite");
  // Structured bindings create new names, so the labels are copied to the members here; the scroll
  // areas are needed only for the page table below.
  ImageEdit = imageV;
  ImageEditH = imageH;
  RichEditV = text("RichEditV", "Textanhang der Vorderseite");
  RichEditH = text("RichEditH", "Textanhang der Rückseite");
  VideoVBack = video("VideoVBack", "PanelVideoV", PanelVideoV);
  VideoHBack = video("VideoHBack", "PanelVideoH", PanelVideoH);
  TFrameHtmlV = new TFrameHtml(PageControlEdit);
  TFrameHtmlV->setObjectName("TFrameHtmlV");
  TFrameHtmlV->setAccessibleName("HTML Vorderseite");
  TFrameHtmlH = new TFrameHtml(PageControlEdit);
  TFrameHtmlH->setObjectName("TFrameHtmlH");
  TFrameHtmlH->setAccessibleName(QString::fromUtf8("HTML Rückseite"));
  for (TFrameHtml* frame : {TFrameHtmlV, TFrameHtmlH}) {
    // Both HTML frames share the renderer that the program's services supply.
    frame->SetRenderer(program_.services.renderer);
    frame->SetFitToFrame(true);
    // A click in a rendered card goes through the session as a link to follow, with the current
    // edits, and the resulting card is shown in the same way as for Home or Back.
    connect(frame, &TFrameHtml::LinkClicked, this,
            [this](long target) { ShowTarget(session_.FollowLink(target, Edits())); });
  }
  // The position in this table is the tab index, and PageControlEdit->currentIndex() is compared
  // with constants such as kFrontPage and kBackPage. Reordering the rows means changing those
  // constants as well. Too many rows fail to compile, but too few leave null entries that addTab
  // would receive.
  const std::pair<QWidget*, const char*> pages[kPageCount] = {
      {RichEditKarteVorne, "Karte"}, {RichEditKarteHinten, "hinten"}, {pictureV, "Grafik v"},
      {pictureH, "Grafik h"},        {RichEditV, "Text v"},           {RichEditH, "Text h"},
      {VideoVBack, "Video v"},       {VideoHBack, "Video h"},         {TFrameHtmlV, "HTML v"},
      {TFrameHtmlH, "HTML  h"},
  };
  for (const auto& [page, caption] : pages)
    PageControlEdit->addTab(page, QString::fromUtf8(caption));
  // Side 0 is the front and side 1 the back; SideTextChanged gets this number to know which text
  // was edited.
  for (int side = 0; side < 2; ++side) {
    QPlainTextEdit* edit = side == 0 ? RichEditKarteVorne : RichEditKarteHinten;
    // The side is captured by value, so each connection keeps its own number after the loop has
    // moved on.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, side] { SideTextChanged(side); });
    // Commands such as cutting or copying text depend on a selection, and undoing depends on the
    // edit's history, so both signals lead to the same refresh.
    connect(edit, &QPlainTextEdit::selectionChanged, this, &TF_wned::RefreshCommands);
    connect(edit, &QPlainTextEdit::undoAvailable, this, &TF_wned::RefreshCommands);
    // Two filters are needed because a scrolling text edit splits its input: key events arrive at
    // the edit itself, mouse events at its viewport.
    edit->installEventFilter(this);
    edit->viewport()->installEventFilter(this);
  }
  // Connected after the tabs exist. Adding the first tab to an empty tab widget makes it current
  // and emits currentChanged, which would run PageChanged while the fields of BuildFields are not
  // created yet.
  connect(PageControlEdit, &QTabWidget::currentChanged, this, &TF_wned::PageChanged);
}

// Creates the position scroll bar, the status and number fields and the clipboard preview. The
// fields are read-only, so their contents come from the program and not from typing.
void TF_wned::BuildFields() {
  ScrollBarEditor = new QScrollBar(Qt::Vertical, this);
  ScrollBarEditor->setObjectName("ScrollBarEditor");
  SetHint(ScrollBarEditor,
          QString::fromUtf8("Editorfenster innerhalb der Karteikartentabelle verschieben"));
  // Equal ends leave the bar nothing to move until a real range is set. A new scroll bar stands at
  // 0, so this call shifts its value to 2 and emits valueChanged; the connection follows
  // afterwards, so ScrollBarEditorChange does not run during construction.
  ScrollBarEditor->setRange(2, 2);
  connect(ScrollBarEditor, &QScrollBar::valueChanged, this, &TF_wned::ScrollBarEditorChange);
  EditScrollPos =
      MakeField(this, "EditScrollPos", "Tabellenzeile, in der sich die Karte befindet (Position)");
  EditID = MakeField(this, "EditID", "Identifizierungsnummer der Karte");
  EditMeldung = MakeField(this, "EditMeldung", "Hinweis auf leere Kartenseiten");
  // Without a frame and with the window's own background colour, the field looks like a plain red
  // note and disappears from view when it is empty.
  EditMeldung->setFrame(false);
  PaintDisplayField(EditMeldung, palette().color(QPalette::Window), Qt::red, true);
  StatusBarEdit = MakeField(this, "StatusBarEdit", "Statuszeile");
  EditCaretPos = MakeField(this, "EditCaretPos", "Cursorposition = Anzahl Zeichen bis Cursor");
  EditPasteIdent = MakeField(this, "EditPasteIdent", "Ident-Nr. der einzufügenden Karte (paste)");
  // These four show short numbers, so they are sized for seven digits in their own font. The fixed
  // width leaves the spare room in their rows to the message field and the clipboard preview.
  for (QLineEdit* narrow : {EditScrollPos, EditID, EditCaretPos, EditPasteIdent}) {
    narrow->setFixedWidth(DisplayFieldWidth(narrow, QStringLiteral("0000000")));
  }
  RichEditClipboard = new QTextEdit(this);
  RichEditClipboard->setObjectName("RichEditClipboard");
  RichEditClipboard->setReadOnly(true);
  SetHint(RichEditClipboard, QString::fromUtf8("Inhalt der Zwischenablage"));
  // Room for three lines plus 12 pixels for frame and margins: with a line spacing of 16 pixels
  // this gives 60. The measure comes from the window's font, not from that of the text shown.
  RichEditClipboard->setFixedHeight(fontMetrics().lineSpacing() * 3 + 12);
  // The application's clipboard outlives this window. Naming the window as receiver lets Qt drop
  // the connection when the window is destroyed.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
          &TF_wned::RefreshClipboardPreview);
}

// Stacks the rows from top to bottom: markup panel, tool buttons, marks and card numbers, the
// pages with their scroll bar, the clipboard row and the status line. It creates no control of its
// own besides the central widget and the layouts.
void TF_wned::LayOut() {
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(12, 6, 12, 12);
  outer->addWidget(PanelHypertext);
  auto* tools = new QHBoxLayout;
  // No spacing joins the buttons into one strip; the gap of 12 pixels further on separates the
  // card commands from the text commands.
  tools->setSpacing(0);
  for (QToolButton* button :
       {CardTop, CardBottom, CardLeer, CardCopy, CardCut, CardPaste, CardDelete, CardSave,
        CardDelStat, CardSearch, BitBtnTabelle, CardGoHome, CardGoLastLink, CardGoAuto}) {
    tools->addWidget(button);
  }
  tools->addSpacing(12);
  for (QToolButton* button :
       {TextSign, TextClear, TextCut, TextCopy, TextPaste, TextUndo, CardUndo, TbLern}) {
    tools->addWidget(button);
  }
  // The stretch takes the spare width, so the buttons stay together on the left when the window is
  // widened.
  tools->addStretch(1);
  // The row has no parent widget until now. Adding it to the outer layout moves its buttons from
  // the window to the central widget, which owns them from then on.
  outer->addLayout(tools);

  auto* marks = new QHBoxLayout;
  for (QToolButton* button :
       {SpeedButtonMarke1, SpeedButtonGoMarke1, SpeedButtonMarke2, SpeedButtonGoMarke2}) {
    marks->addWidget(button);
  }
  marks->addSpacing(12);
  marks->addWidget(EditScrollPos);
  marks->addWidget(EditID);
  // The only stretching item in this row, so a long message gets the room that the number fields
  // and buttons do not need.
  marks->addWidget(EditMeldung, 1);
  marks->addWidget(SpeedButtonGoto);
  outer->addLayout(marks);

  auto* middle = new QHBoxLayout;
  middle->addWidget(PageControlEdit, 1);
  middle->addWidget(ScrollBarEditor);
  // Only this row stretches vertically, so extra window height goes to the card pages while the
  // rows above and below keep theirs.
  outer->addLayout(middle, 1);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(EditCaretPos);
  bottom->addWidget(EditPasteIdent);
  // The preview takes the spare width and pushes the help and close buttons to the right edge.
  bottom->addWidget(RichEditClipboard, 1);
  bottom->addWidget(BitBtnHelp);
  bottom->addWidget(BitBtnClose);
  outer->addLayout(bottom);
  outer->addWidget(StatusBarEdit);
  // The main window takes ownership of the central widget here, and with it of the controls placed
  // in its layouts.
  setCentralWidget(central);
}

}  // namespace karteo
