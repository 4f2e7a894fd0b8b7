// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's events and handlers: what the learner does is handed to the editor
// session, always with what the edits hold, and the session's answer is shown.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <vector>

#include "cards/card_view.h"
#include "cards/media_directives.h"
#include "cards/rich_text.h"
#include "editor/wned.h"
#include "editor/wnlink.h"
#include "editor/wnsign.h"
#include "hypertext/fr_html.h"
#include "hypertext/link_description.h"
#include "hypertext/link_state.h"
#include "hypertext/qt_jpeg.h"
#include "learning/selection_settings.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "platform/qt_geometry.h"
#include "program/command_names.h"
#include "program/program.h"
#include "ui/placement_settings.h"
#include "ui/qt_conversions.h"
#include "ui/qt_display_field.h"
#include "ui/qt_page_colours.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// The editor's placement keys in the card file settings: xE, yE, cxE, cyE.
constexpr char kPlacementLetter = 'E';
constexpr Placement kDefaultPlacement{9, 84, 680, 480};

// The main window's commands that stay disabled while the editor is open.
constexpr std::string_view kMainCommandsWhileEditing[] = {
    main_command::kLearn,        main_command::kResultsMenu, main_command::kExchangeMenu,
    main_command::kCardFileMenu, main_command::kEditor,      main_command::kLearnButton,
    main_command::kEditorButton, main_command::kOpenButton,  main_command::kProgressChartButton,
};

// Yellow is the background of a highlighted status line and the text colour of a copied card's
// ident; red is the text colour of a cut card's ident.
constexpr QColor kYellow(255, 255, 0);
constexpr QColor kRed(255, 0, 0);

// Takes the last four characters, not what follows the dot: "A.JPG" gives ".jpg", but "a.jpeg"
// gives "jpeg" without a dot, which is the form LoadPicture compares with. A path shorter than
// four characters gives an empty string.
std::string LowerExtension(const std::string& path) {
  std::string extension = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // umlauts in a path would give where char is signed.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// A null pixmap stands for a missing, unreadable or undecodable file; ShowAttachments hides the
// picture page on it.
QPixmap LoadPicture(const std::string& path) {
  if (!IsReadableRegularFile(path)) return {};
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return {};
  const std::string extension = LowerExtension(path);
  if (extension == ".jpg" || extension == "jpeg") return QPixmap::fromImage(DecodeJpeg(*bytes));
  // No format is named, so Qt recognises it from the data and the extension does not matter here.
  QImage image;
  image.loadFromData(reinterpret_cast<const uchar*>(bytes->data()),
                     static_cast<int>(bytes->size()));
  return QPixmap::fromImage(image);
}

// A null string stands for a file that could not be read, and ShowAttachments then hides the text
// page. RTF is reduced to plain text first; either way the bytes are then taken as code page 1252.
QString TextAttachment(const std::string& path) {
  if (!IsReadableRegularFile(path)) return {};
  std::optional<std::string> content = ReadWholeFile(path);
  if (!content) return {};
  if (LowerExtension(path) == ".rtf") content = RtfToPlainText(*content);
  return FromCp1252(*content);
}

}  // namespace

// The placement is read only on the way from hidden to visible. Showing a window that is already
// open must not throw it back from where the learner has moved it.
void TF_wned::setVisible(bool visible) {
  if (visible && !isVisible()) PlaceWindow();
  QMainWindow::setVisible(visible);
}

// On a window already open show() has no effect, so FormShow does not run again and the card stays
// as it is; raising and activating then bring the window forward.
void TF_wned::Show() {
  show();
  raise();
  activateWindow();
}

void TF_wned::PlaceWindow() {
  const IniFile settings(program_.state.cardFile.settingsPath);
  PlaceFrame(*this, ReadPlacement(settings, kPlacementLetter, kDefaultPlacement), FitMainWindow);
}

void TF_wned::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimised window is
  // restored. Running FormShow on them would open the session anew and leave the learner's page.
  if (!event->spontaneous()) FormShow();
}

void TF_wned::closeEvent(QCloseEvent* event) {
  // Must run while the window is still on screen, because FormClose reads the edits and the
  // window's placement.
  FormClose();
  QMainWindow::closeEvent(event);
}

void TF_wned::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Leaving the window stores the card: another window may change the card table next.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
    StoreIfUnsaved();
  }
  // Another program may have changed the clipboard in the meantime; this also brings the paste
  // commands up to date.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) RefreshClipboardPreview();
}

bool TF_wned::eventFilter(QObject* watched, QEvent* event) {
  // The edits would take these keys for themselves (Ctrl+Y as redo, Ctrl+Home and Ctrl+End
  // to their own start and end); the editor's commands need them.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (QAction* action : {MSwapSide, MTextClear, MCardTop, MCardBottom}) {
      // Swallowing the event keeps the edit from accepting it. Qt then goes on to match the key as
      // a shortcut, whereas an accepted override would reach the edit as an ordinary key press.
      if (action->shortcuts().contains(pressed)) return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      (watched == RichEditKarteVorne->viewport() || watched == RichEditKarteHinten->viewport())) {
    // Mouse events of a plain-text edit arrive at its viewport, so the viewports are compared and
    // mapped back to their edit.
    const QPlainTextEdit* edit =
        watched == RichEditKarteVorne->viewport() ? RichEditKarteVorne : RichEditKarteHinten;
    // Counted from 0 at the start of the text. The event is only observed here and still goes on
    // to the edit.
    EditCaretPos->setText(QString::number(edit->textCursor().position()));
  }
  return QMainWindow::eventFilter(watched, event);
}

// The text attachment pages have page colours of their own but share the font colour of their
// side, while the video backgrounds take both colours from the side.
void TF_wned::ApplyDisplayDefaults() {
  const DisplayDefaults& display = program_.state.cardFile.display;
  RichEditKarteVorne->setFont(ToQFont(display.frontFont));
  RichEditKarteHinten->setFont(ToQFont(display.backFont));
  SetPageColours(RichEditKarteVorne, display.frontPage, display.frontFont.colour);
  SetPageColours(VideoVBack, display.frontPage, display.frontFont.colour);
  SetPageColours(RichEditKarteHinten, display.backPage, display.backFont.colour);
  SetPageColours(VideoHBack, display.backPage, display.backFont.colour);
  SetPageColours(RichEditV, display.frontTextPage, display.frontFont.colour);
  SetPageColours(RichEditH, display.backTextPage, display.backFont.colour);
  TFrameHtmlV->SetPageStyle(display.frontFont, display.frontPage);
  TFrameHtmlH->SetPageStyle(display.backFont, display.backPage);
}

// Runs each time the hidden window is shown. The order matters: the learning flag is set first
// because RefreshCommands reads it, and the page styles and hypertext environments are in place
// before Present renders the card.
void TF_wned::FormShow() {
  ProgramState& state = program_.state;
  state.editorCalledFromLearning = state.learningWindowOpen || state.handoverFlag;
  ApplyDisplayDefaults();
  SetHypertextEnvironments();

  SetMainWindowCommands(false);
  EditPasteIdent->clear();
  EditCaretPos->clear();
  RefreshClipboardPreview();
  // With presenting_ set, PageChanged neither plays media nor moves the focus while no card has
  // been presented yet.
  presenting_ = true;
  PageControlEdit->setCurrentIndex(kFrontPage);
  presenting_ = false;
  OpenMarkupPanel();
  Present(session_.Open());
  // These three are set once per showing; the table in RefreshCommands does not list them.
  TbLern->setEnabled(state.editorCalledFromLearning && program_.ports.learning != nullptr);
  MAutoLink->setEnabled(program_.ports.overviewMaps != nullptr);
  MAutoBild->setEnabled(program_.ports.pictureCards != nullptr);
  RichEditKarteVorne->setFocus();
}

void TF_wned::SetHypertextEnvironments() {
  const CardFile& file = program_.state.cardFile;
  // The links are coloured as on the learning window: by the learning state of their target,
  // with the due settings of the card file as opening reads them.
  const SelectionSettings due = LoadSelectionSettings(IniFile(file.settingsPath));
  TFrameHtml* frames[2] = {TFrameHtmlV, TFrameHtmlH};
  for (int side = 0; side < 2; ++side) {
    RenderEnvironment environment;
    environment.locations = {file.directory, file.options.mediaDirectory};
    environment.media = Player(hypertextMedia_, side);
    // The callback dereferences both services, so it is left unset unless both exist.
    if (program_.services.clock != nullptr && program_.services.dialogs != nullptr) {
      // The due settings are captured by value because the callback outlives this method. The
      // clock is read at each call, so a link's state follows the current time and not the time
      // the window was opened.
      environment.linkState = [this, due](long id) {
        const DueSettings settings{program_.services.clock->Now(), due.timeFactor,
                                   static_cast<long>(due.maximumInterval)};
        return LinkState(program_.state.cardFile, id, settings, *program_.services.dialogs);
      };
    }
    if (program_.services.dialogs != nullptr) {
      environment.linkDescription = [this](long id) {
        return LinkTargetDescription(program_.state.cardFile, id, *program_.services.dialogs);
      };
    }
    frames[side]->SetEnvironment(std::move(environment));
  }
}

// Side 0 is the front, 1 the back. The result is null when neither an own player nor the program's
// player is set, so callers check it.
Media* TF_wned::Player(const std::array<Media*, 2>& players, int side) const {
  Media* own = players[static_cast<std::size_t>(side)];
  return own != nullptr ? own : program_.services.media;
}

// Reads the card table at the session's cursor, not the edits: an attachment just typed into a
// side counts only once the card is stored.
CardMedia TF_wned::ShownMedia() const {
  const CardFile& file = program_.state.cardFile;
  const CardView card(file.cards, session_.Cursor());
  return ReadMediaDirectives(card.Question(), card.Answer(),
                             {file.directory, file.options.mediaDirectory});
}

void TF_wned::PlayPageMedia(int page, const CardMedia& media) {
  // For pages other than the sides and the video pages this value has no meaning, but neither
  // branch below is entered for them.
  const bool front = page == kFrontPage || page == kVideoPageV;
  const SideMedia& side = front ? media.front : media.back;
  if (page == kFrontPage || page == kBackPage) {
    // Sounds go to the program's player even when the video pages have players of their own.
    Media* player = program_.services.media;
    if (player != nullptr && !side.sound.empty()) player->PlaySound(side.sound);
  } else if (page == kVideoPageV || page == kVideoPageH) {
    Media* player = Player(videoMedia_, front ? 0 : 1);
    QWidget* panel = front ? PanelVideoV : PanelVideoH;
    if (player != nullptr && !side.video.empty()) {
      player->PlayVideo(side.video, ToRect(panel->geometry()));
    }
  }
}

// The steps depend on each other: whatever still changes the side texts must finish before the
// session takes the edits, and editorCalledFromLearning is cleared only after it has decided about
// the overview table.
void TF_wned::FormClose() {
  ProgramState& state = program_.state;
  // Opened beside the learning window's card, the overview table goes first: it must not
  // stay open beside the learning window.
  if (state.editorCalledFromLearning) CloseIfVisible(program_.ports.overviewTable);
  // The dialog's cleanup takes its placeholder out of the source side before it is stored.
  if (linkDialog_->Linking()) linkDialog_->close();
  if (program_.services.media != nullptr) program_.services.media->Stop();
  if (characterTable_->isVisible()) characterTable_->close();
  // From here on the session has what the edits hold; nothing after this line may change the side
  // texts and expect it to be stored.
  session_.Close(Edits());
  // The same file and key letter as in PlaceWindow, so the next showing with this card file starts
  // where this one ended.
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  WritePlacement(settings, kPlacementLetter, StoredPlacement(*this));
  program_.SaveSettings(settings);
  presenting_ = true;
  PageControlEdit->setCurrentIndex(kFrontPage);
  presenting_ = false;
  state.editorCalledFromLearning = false;
  // The learning window on screen keeps the main window's commands disabled and needs its own
  // card as the current record again.
  if (IsVisible(program_.ports.learning)) {
    // SetMainWindowCommands(true) is left out on this path, so what FormShow disabled stays
    // disabled.
    program_.ports.learning->MakeCardCurrent();
  } else {
    SetMainWindowCommands(true);
  }
}

// FormShow disables the whole list and FormClose enables it; earlier states are not remembered. A
// command added to the list follows both.
void TF_wned::SetMainWindowCommands(bool enabled) {
  for (const std::string_view name : kMainCommandsWhileEditing)
    program_.SetMainCommandEnabled(name, enabled);
}

// The counterpart of the conversion in Present: front first, then back, in code page 1252 as the
// table keeps them.
EditedSides TF_wned::Edits() const {
  return {ToCp1252(RichEditKarteVorne->toPlainText()),
          ToCp1252(RichEditKarteHinten->toPlainText())};
}

// Does not present the card again, so caret, selection and undo history survive; that matters
// because this also runs whenever the window loses activation.
void TF_wned::StoreIfUnsaved() {
  if (!session_.Unsaved()) return;
  session_.SaveCard(Edits());
  RefreshCommands();
}

// Every card reaches the controls through here. The flag is a plain bool, not a counter: it is
// cleared on the way, so callers that need it afterwards must set it again.
void TF_wned::Present(const ShownCard& card) {
  presenting_ = true;
  // Scroll positions are record numbers starting at 2. The range has to come before the value,
  // because a scroll bar clamps its value: with a range still ending at 10, record 12 would be
  // shown as 10.
  ScrollBarEditor->setRange(2, session_.LastRecord());
  ScrollBarEditor->setValue(session_.Cursor());
  EditScrollPos->setText(QString::number(card.position));
  EditID->setText(QString::fromStdString(card.id));
  // Replacing the whole text also empties the undo history, so undo cannot bring the previous
  // card's text into this one.
  RichEditKarteVorne->setPlainText(FromCp1252(card.front));
  RichEditKarteHinten->setPlainText(FromCp1252(card.back));
  TFrameHtmlV->SetSide(card.front);
  TFrameHtmlH->SetSide(card.back);
  presenting_ = false;
  // Needs the session's cursor already on this card, since the attachments are read from the table
  // there; it also starts the front's sound.
  ShowAttachments();
  ShowEmptyHint();
  RefreshCommands();
  RichEditKarteVorne->moveCursor(QTextCursor::Start);
  RichEditKarteHinten->moveCursor(QTextCursor::Start);
}

void TF_wned::Move(ShownCard card) {
  Present(card);
  // Present has cleared the flag. Without setting it again, the page change would play the front's
  // sound a second time.
  presenting_ = true;
  PageControlEdit->setCurrentIndex(kFrontPage);
  presenting_ = false;
  RichEditKarteVorne->setFocus();
}

// No card means that there was no target to go to; the editor then stays on the card and page it
// shows.
void TF_wned::ShowTarget(std::optional<ShownCard> card) {
  if (!card) return;
  Present(*card);
  PageControlEdit->setCurrentIndex(kHtmlPageV);
}

void TF_wned::ShowAttachments() {
  const CardMedia media = ShownMedia();
  const SideMedia* sides[2] = {&media.front, &media.back};
  QLabel* pictures[2] = {ImageEdit, ImageEditH};
  QTextEdit* texts[2] = {RichEditV, RichEditH};
  for (int side = 0; side < 2; ++side) {
    const SideMedia& shown = *sides[side];
    const QPixmap picture = shown.picture.empty() ? QPixmap() : LoadPicture(shown.picture);
    pictures[side]->setPixmap(picture);
    // Each kind of page lies in the enum as front, then back, so adding the side finds the page:
    // kPicturePageV is 2, and with side 1 it gives 3, kPicturePageH. Reordering the enum would
    // break this.
    PageControlEdit->setTabVisible(kPicturePageV + side, !picture.isNull());
    const QString text = shown.text.empty() ? QString() : TextAttachment(shown.text);
    texts[side]->setPlainText(text);
    PageControlEdit->setTabVisible(kTextPageV + side, !shown.text.empty() && !text.isNull());
    // Named is enough here: unlike pictures and texts, the video file is not opened to decide
    // about its page.
    PageControlEdit->setTabVisible(kVideoPageV + side, !shown.video.empty());
  }
  PlayPageMedia(kFrontPage, media);
}

void TF_wned::ShowEmptyHint() {
  EditMeldung->setText(QString::fromUtf8(session_.EmptyHint()));
  SpeedButtonGoto->setEnabled(session_.GotoEnabled());
  const EditorStatus& status = session_.Status();
  StatusBarEdit->setText(QString::fromUtf8(status.text));
  PaintDisplayField(StatusBarEdit, status.highlighted ? kYellow : palette().color(QPalette::Base),
                    palette().color(QPalette::Text), false);
}

// Relies on the two sides being pages 0 and 1, the first in the enum.
bool TF_wned::OnTextPage() const { return PageControlEdit->currentIndex() <= kBackPage; }

// On attachment and hypertext pages this gives the back edit, so commands that change text check
// OnTextPage first.
QPlainTextEdit* TF_wned::ActiveSide() const {
  return PageControlEdit->currentIndex() == kFrontPage ? RichEditKarteVorne : RichEditKarteHinten;
}

// Derives every state afresh from the session, the edits and the ports. Handlers call it after any
// change instead of switching single controls.
void TF_wned::RefreshCommands() {
  const bool operations = session_.CardOperationsEnabled();
  const bool fromLearning = program_.state.editorCalledFromLearning;
  const bool textPage = OnTextPage();
  const bool selection = RichEditKarteVorne->textCursor().hasSelection() ||
                         RichEditKarteHinten->textCursor().hasSelection();
  const int side = PageControlEdit->currentIndex() == kFrontPage ? 0 : 1;
  const bool sideEmpty = ActiveSide()->toPlainText().isEmpty();
  const bool canPasteText = QApplication::clipboard()->mimeData() != nullptr &&
                            QApplication::clipboard()->mimeData()->hasText();
  const std::pair<std::vector<QObject*>, bool> states[] = {
      {{CardLeer, MCardLeer, CardCopy, MCardCopy, CardCut, MCardCut}, operations},
      {{CardDelete, MCardDelete}, operations && !fromLearning},
      {{CardSearch, MCardSearch, MSearchNext}, operations && program_.ports.cardSearch != nullptr},
      {{BitBtnTabelle}, operations && !fromLearning && program_.ports.overviewTable != nullptr},
      {{CardPaste, MCardPaste}, operations && session_.Clipboard() != ClipboardKind::kEmpty},
      {{CardSave, MCardSave}, session_.Unsaved()},
      {{CardDelStat, MCardDelStat}, session_.DeleteStatisticsEnabled()},
      // Every modification counts, also one still in the edits: saving stores it first.
      {{MSaveAll}, program_.state.cardFile.changed || session_.Unsaved()},
      {{TextClear, MTextClear}, textPage && !sideEmpty},
      {{TextSign, MSign}, textPage},
      {{MHyperlink}, textPage && linkDialog_ != nullptr && !linkDialog_->Linking()},
      {{TextCut, MTextCut, TextCopy, MTextCopy}, textPage && selection},
      {{TextPaste, MTextPaste}, textPage && canPasteText},
      {{TextUndo, MTextUndo}, textPage && ActiveSide()->document()->isUndoAvailable()},
      {{CardUndo, MCardUndo}, textPage && session_.SideChanged(side)},
      {{SpeedButtonGoMarke1}, session_.MarkSet(0)},
      {{SpeedButtonGoMarke2}, session_.MarkSet(1)},
  };
  // Buttons and menu items share only QObject as a base, hence the casts: exactly one of the two
  // succeeds for each control, and the other gives null.
  for (const auto& [controls, enabled] : states) {
    for (QObject* control : controls) {
      if (auto* widget = qobject_cast<QWidget*>(control)) widget->setEnabled(enabled);
      if (auto* action = qobject_cast<QAction*>(control)) action->setEnabled(enabled);
    }
  }
  SpeedButtonMarke1->setText(QString::fromStdString(" " + session_.MarkCaption(0)));
  SpeedButtonMarke2->setText(QString::fromStdString(" " + session_.MarkCaption(1)));
  EditPasteIdent->setText(QString::fromStdString(session_.PasteIdent()));
  // Black only while a card waits to be pasted; an empty field looks like its neighbours.
  if (session_.PasteIdent().empty()) {
    EditPasteIdent->setStyleSheet(QString());
  } else {
    // On the black field a cut card's ident is red, a copied one's yellow.
    const bool cut = session_.Clipboard() == ClipboardKind::kCut;
    PaintDisplayField(EditPasteIdent, Qt::black, cut ? kRed : kYellow, false);
  }
  RefreshMarkupCommands();
}

void TF_wned::RefreshClipboardPreview() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  const bool text = data != nullptr && data->hasText() && !data->text().isEmpty();
  RichEditClipboard->setPlainText(text ? data->text() : QStringLiteral("---"));
  // The menu items are null until they are built; before that there are no commands to refresh.
  if (MTextPaste != nullptr) RefreshCommands();
}

void TF_wned::SideTextChanged(int side) {
  // Without this check, every card put into the edits by Present would count as changed by the
  // learner.
  if (presenting_) return;
  session_.SideEdited(side);
  ShowSideText(side);
}

void TF_wned::ShowSideText(int side) {
  const std::string text =
      ToCp1252((side == 0 ? RichEditKarteVorne : RichEditKarteHinten)->toPlainText());
  // The text is in code page 1252, one byte per character, so the size is the number of
  // characters: "Öl" counts 2, where UTF-8 would give 3. It precedes ShowEmptyHint, which writes
  // the session's status to the window.
  session_.ShowTextLength(text.size());
  (side == 0 ? TFrameHtmlV : TFrameHtmlH)->SetSide(text);
  ShowEmptyHint();
  RefreshCommands();
}

void TF_wned::PageChanged(int page) {
  // Ctrl+Tab also lands on pages whose tab is hidden (no attachment there): go on in the
  // same direction to the next page that is shown.
  if (!PageControlEdit->isTabVisible(page)) {
    // Going from page 1 to a hidden page 2 gives step 1; with no attachments the search ends at 8,
    // "HTML v". Going back from 8 to a hidden 7 gives step -1 and ends at 1.
    const int step = page >= shownPage_ ? 1 : -1;
    int next = page;
    do {
      // Adding kPageCount keeps the remainder from going negative: from page 0 backwards, (0 - 1 +
      // 10) % 10 is 9. The loop needs at least one visible tab to end.
      next = (next + step + kPageCount) % kPageCount;
    } while (!PageControlEdit->isTabVisible(next));
    // The change of index brings PageChanged again, now for a visible page. That call does the
    // rest, so this one returns without touching shownPage_.
    PageControlEdit->setCurrentIndex(next);
    return;
  }
  shownPage_ = page;
  if ((page == kFrontPage || page == kBackPage) && characterTable_->isVisible()) {
    characterTable_->LoadList();
  }
  if (page == kFrontPage || page == kBackPage) {
    ActiveSide()->moveCursor(QTextCursor::Start);
    if (!presenting_) ActiveSide()->setFocus();
  }
  // Presenting a card has already played its front sound, so only page changes outside of it play
  // media.
  if (!presenting_) PlayPageMedia(page, ShownMedia());
  RefreshCommands();
}

// The pattern of most card commands: the session gets the edits of the card being left, does its
// work and returns the card to show. The edits are read before Move overwrites them.
void TF_wned::ShowRecord(int record) { Move(session_.SetCursor(record, Edits())); }

void TF_wned::ScrollBarEditorChange(int position) {
  // Present moves the scroll bar itself; without this check that would send the cursor back into
  // the session while a card is being put into the edits.
  if (presenting_) return;
  Move(session_.SetCursor(position, Edits()));
}

void TF_wned::CardSaveClick() {
  session_.SaveCard(Edits());
  // Unlike StoreIfUnsaved, an explicit save shows the card again, so attachments typed in since
  // get their pages. This empties the undo history.
  Present(session_.ShowCard());
}

void TF_wned::CardLeerClick() { Move(session_.InsertEmptyCard(Edits())); }

// The card shown stays the same, so only the commands and the paste ident need refreshing.
void TF_wned::CardCopyClick() {
  session_.CopyCard(Edits());
  RefreshCommands();
}

void TF_wned::CardCutClick() { Move(session_.CutCard(Edits())); }

void TF_wned::CardPasteClick() { Move(session_.PasteCard(Edits())); }

// Present, not Move: the learner stays on the page where the command was given.
void TF_wned::CardDeleteClick() { Present(session_.MarkForDeletion(Edits())); }

void TF_wned::CardDelStatClick() {
  session_.DeleteStatistics(Edits());
  ShowEmptyHint();
  RefreshCommands();
}

void TF_wned::MarkClick(int mark) {
  session_.SetMark(mark);
  RefreshCommands();
}

void TF_wned::GoMarkClick(int mark) { Move(session_.GoToMark(mark, Edits())); }

void TF_wned::SpeedButtonGotoClick() { Move(session_.GoToHintedCard(Edits())); }

void TF_wned::TextClearClick() {
  if (!OnTextPage()) return;
  ActiveSide()->selectAll();
  // Removing the text through a cursor keeps it in the undo history, which clear() or
  // setPlainText() would discard. The cursor is a copy but edits the same document.
  ActiveSide()->textCursor().removeSelectedText();
}

void TF_wned::TextCutClick() {
  (RichEditKarteHinten->textCursor().hasSelection() ? RichEditKarteHinten : RichEditKarteVorne)
      ->cut();
  RefreshClipboardPreview();
}

void TF_wned::TextCopyClick() {
  (RichEditKarteHinten->textCursor().hasSelection() ? RichEditKarteHinten : RichEditKarteVorne)
      ->copy();
  RefreshClipboardPreview();
}

void TF_wned::TextPasteClick() {
  if (OnTextPage()) ActiveSide()->paste();
}

void TF_wned::TextUndoClick() {
  if (!OnTextPage()) return;
  // The edit reports the undone text as a change, so it passes through SideTextChanged like
  // typing.
  ActiveSide()->undo();
  RefreshCommands();
}

void TF_wned::CardUndoClick() {
  if (!OnTextPage()) return;
  const int side = PageControlEdit->currentIndex() == kFrontPage ? 0 : 1;
  if (!session_.SideChanged(side)) return;
  presenting_ = true;
  // Puts back the stored side and drops the undo history with it, so the discarded typing cannot
  // be fetched back by undo. The flag keeps this from being counted as a new edit.
  ActiveSide()->setPlainText(FromCp1252(session_.StoredSide(side)));
  presenting_ = false;
  // Comes before ShowSideText, whose refresh of the commands asks the session whether the side is
  // still changed. ShowSideText is called by hand because SideTextChanged was held back.
  session_.SideReverted(side);
  ShowSideText(side);
}

// From any page but the front this goes to the front, so from a picture page the first press gives
// the front and the second the back.
void TF_wned::SwapSideClick() {
  PageControlEdit->setCurrentIndex(PageControlEdit->currentIndex() == kFrontPage ? kBackPage
                                                                                 : kFrontPage);
}

void TF_wned::SaveAllClick() {
  // The typed text has to be in the card table before the main window saves the card file.
  StoreIfUnsaved();
  if (program_.ports.mainWindow != nullptr) program_.ports.mainWindow->SaveOpenCardFile();
  RefreshCommands();
}

void TF_wned::TextSignClick() { characterTable_->Show(); }

void TF_wned::MHyperlinkClick() {
  if (linkDialog_->Linking()) {
    linkDialog_->raise();
    linkDialog_->activateWindow();
    return;
  }
  if (!OnTextPage()) return;
  MHyperlink->setEnabled(false);
  StoreIfUnsaved();
  linkDialog_->show();
  linkDialog_->raise();
  linkDialog_->activateWindow();
}

void TF_wned::CardSearchClick() {
  StoreIfUnsaved();
  // The search and the overview table begin at the card table's current record.
  program_.state.cardFile.cards.GoTo(session_.Cursor());
  ShowWindow(program_.ports.cardSearch);
}

void TF_wned::SearchNextClick() {
  if (program_.ports.cardSearch != nullptr) program_.ports.cardSearch->SearchOnward();
}

void TF_wned::BitBtnTabelleClick() {
  StoreIfUnsaved();
  program_.state.cardFile.cards.GoTo(session_.Cursor());
  ShowWindow(program_.ports.overviewTable);
}

void TF_wned::AutoLinkClick() {
  // close() runs FormClose to its end before it returns, so the card is stored by the time the
  // next window opens.
  close();
  ShowWindow(program_.ports.overviewMaps);
}

void TF_wned::AutoBildClick() {
  // The card shown is the template; closing stores it first.
  const std::string templateId = ToCp1252(EditID->text());
  close();
  if (program_.ports.pictureCards != nullptr) {
    program_.ports.pictureCards->ShowWithTemplate(templateId);
  }
}

void TF_wned::TbLernClick() {
  StoreIfUnsaved();
  // FormClose finishes before the learning window is shown, so the session is closed and
  // editorCalledFromLearning is already cleared by then.
  close();
  program_.state.handoverFlag = true;
  ShowWindow(program_.ports.learning);
}

}  // namespace karteo
