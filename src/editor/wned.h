// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_session.h"
#include "editor/markup_commands.h"
#include "editor/wned_markup_panel.h"
#include "program/ports.h"
#include "ui/qt_command_table.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollBar;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace karteo {

struct CardMedia;
class Media;
struct Program;
class TFrameHtml;
class TF_wnlink;
class TF_wnsign;

// "Karteikarteneditor": writes the cards of the open card file one at a time. The two sides
// are plain-text edits; beside them pages show the side's attachments and its hypertext
// rendering. Whatever the learner does next (another card, a card operation, leaving the
// window, closing, the learning window, the program's end) the edits are stored first.
// Created once; closing only hides it.
class TF_wned : public QMainWindow, public EditorPort, public EditorCursorPort {
  Q_OBJECT

 public:
  explicit TF_wned(Program& program, QWidget* parent = nullptr);

  // Places the window before it is shown (xE, yE, cxE, cyE).
  void setVisible(bool visible) override;

  // --- EditorPort.
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }
  bool HasUnsavedCard() const override { return session_.Unsaved(); }

  // --- EditorCursorPort: the overview table and the search move the editor to their card.
  void StoreUnsavedCard() override { StoreIfUnsaved(); }
  // Stores what was typed into the card shown, then shows the card of that record.
  void ShowRecord(int record) override;

  // The players of the video pages and of the videos on the hypertext pages, front and back;
  // unset: the program's media player.
  void SetVideoMedia(Media* front, Media* back) { videoMedia_ = {front, back}; }
  void SetHypertextMedia(Media* front, Media* back) { hypertextMedia_ = {front, back}; }

  EditorSession& Session() { return session_; }
  TF_wnsign& CharacterTable() { return *characterTable_; }
  TF_wnlink& LinkDialog() { return *linkDialog_; }
  // " M1" (0), " M2" (1): marks the position of the card shown (the link dialog marks its
  // source card with M2).
  void MarkClick(int mark);

  // The page indexes of PageControlEdit.
  enum Page {
    kFrontPage,
    kBackPage,
    kPicturePageV,
    kPicturePageH,
    kTextPageV,
    kTextPageH,
    kVideoPageV,
    kVideoPageH,
    kHtmlPageV,
    kHtmlPageH,
    kPageCount
  };

  // Controls, by their names.
  QTabWidget* PageControlEdit = nullptr;
  QPlainTextEdit* RichEditKarteVorne = nullptr;
  QPlainTextEdit* RichEditKarteHinten = nullptr;
  QLabel* ImageEdit = nullptr;
  QLabel* ImageEditH = nullptr;
  QTextEdit* RichEditV = nullptr;
  QTextEdit* RichEditH = nullptr;
  QWidget* VideoVBack = nullptr;
  QWidget* VideoHBack = nullptr;
  QWidget* PanelVideoV = nullptr;
  QWidget* PanelVideoH = nullptr;
  TFrameHtml* TFrameHtmlV = nullptr;
  TFrameHtml* TFrameHtmlH = nullptr;
  QScrollBar* ScrollBarEditor = nullptr;
  QLineEdit* EditScrollPos = nullptr;
  QLineEdit* EditID = nullptr;
  QLineEdit* EditMeldung = nullptr;
  QLineEdit* StatusBarEdit = nullptr;
  QLineEdit* EditCaretPos = nullptr;
  QLineEdit* EditPasteIdent = nullptr;
  QTextEdit* RichEditClipboard = nullptr;
  QToolButton* SpeedButtonGoto = nullptr;
  QToolButton* SpeedButtonMarke1 = nullptr;
  QToolButton* SpeedButtonMarke2 = nullptr;
  QToolButton* SpeedButtonGoMarke1 = nullptr;
  QToolButton* SpeedButtonGoMarke2 = nullptr;
  QToolButton* CardTop = nullptr;
  QToolButton* CardBottom = nullptr;
  QToolButton* CardLeer = nullptr;
  QToolButton* CardCopy = nullptr;
  QToolButton* CardCut = nullptr;
  QToolButton* CardPaste = nullptr;
  QToolButton* CardDelete = nullptr;
  QToolButton* CardSave = nullptr;
  QToolButton* CardDelStat = nullptr;
  QToolButton* CardSearch = nullptr;
  QToolButton* BitBtnTabelle = nullptr;
  QToolButton* CardGoHome = nullptr;
  QToolButton* CardGoLastLink = nullptr;
  QToolButton* CardGoAuto = nullptr;
  QToolButton* TextSign = nullptr;
  QToolButton* TextClear = nullptr;
  QToolButton* TextCut = nullptr;
  QToolButton* TextCopy = nullptr;
  QToolButton* TextPaste = nullptr;
  QToolButton* TextUndo = nullptr;
  QToolButton* CardUndo = nullptr;
  QToolButton* TbLern = nullptr;
  QToolButton* BitBtnClose = nullptr;
  QToolButton* BitBtnHelp = nullptr;

  // Menu items.
  QAction* MSaveAll = nullptr;
  QAction* MCardSave = nullptr;
  QAction* MLinkIndex = nullptr;
  QAction* MCardLeer = nullptr;
  QAction* MCardCopy = nullptr;
  QAction* MCardCut = nullptr;
  QAction* MCardPaste = nullptr;
  QAction* MCardDelete = nullptr;
  QAction* MCardDelStat = nullptr;
  QAction* MGoHome = nullptr;
  QAction* MGoAuto = nullptr;
  QAction* MGoBack = nullptr;
  QAction* MCardTop = nullptr;
  QAction* MCardNext = nullptr;
  QAction* MCardPrior = nullptr;
  QAction* MCardBottom = nullptr;
  QAction* MCardSearch = nullptr;
  QAction* MSearchNext = nullptr;
  QAction* MClose = nullptr;
  QAction* MTextUndo = nullptr;
  QAction* MCardUndo = nullptr;
  QAction* MTextClear = nullptr;
  QAction* MTextCut = nullptr;
  QAction* MTextCopy = nullptr;
  QAction* MTextPaste = nullptr;
  QAction* MSign = nullptr;
  QAction* MSwapSide = nullptr;
  QAction* MHyperlink = nullptr;
  QAction* MAutoLink = nullptr;
  QAction* MAutoBild = nullptr;
  QAction* MHelp = nullptr;

  // --- The panel "Hypertext" and the markup items of "Hypertext bearbeiten"
  // (wned_markup_panel.cpp).
  QGroupBox* PanelHypertext = nullptr;
  QToolButton* HtmlBr = nullptr;
  QToolButton* HtmlTransfer = nullptr;
  QToolButton* HtmlImage = nullptr;
  QToolButton* HtmlMedia = nullptr;
  QToolButton* HtmlInfo = nullptr;
  QToolButton* HtmlLink = nullptr;
  QToolButton* HtmlNoLearn = nullptr;
  QToolButton* HtmlHome = nullptr;
  QToolButton* HtmlAuto = nullptr;
  QComboBox* HtmlFontSize = nullptr;
  QToolButton* FontSize = nullptr;
  QToolButton* HtmlBold = nullptr;
  QToolButton* HtmlItalic = nullptr;
  QToolButton* HtmlUnderline = nullptr;
  QToolButton* HtmlErsatzKleiner = nullptr;
  QToolButton* HtmlErsatzGroesser = nullptr;
  QComboBox* ComboBoxHtmlMark = nullptr;
  QToolButton* HtmlThema = nullptr;
  QToolButton* TbRichText = nullptr;
  QToolButton* BtGrafikAnlage = nullptr;
  QToolButton* TbAvi = nullptr;
  QAction* MHtmlInfo = nullptr;
  QAction* MHtmlStart = nullptr;
  QAction* MHtmlNavigation = nullptr;
  QAction* MHtmlAutoStart = nullptr;
  QAction* MHtmlBr = nullptr;
  QAction* MHtmlTransfer = nullptr;
  QAction* MHtmlBold = nullptr;
  QAction* MHtmlItalic = nullptr;
  QAction* MHtmlUnderline = nullptr;
  QAction* MHtmlImage = nullptr;
  QAction* MHtmlMedia = nullptr;
  // Asks for the file of the picture, media and attachment commands; the file dialogs unless
  // a test puts its answer here.
  MarkupFileChooser chooseMarkupFile;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void BuildButtons();
  void BuildPages();
  void BuildFields();
  void LayOut();
  void FormShow();
  // The sides, their video backgrounds, text attachment and hypertext pages in the fonts and
  // page colours the open card file holds now.
  void ApplyDisplayDefaults();
  void FormClose();
  void PlaceWindow();
  void SetMainWindowCommands(bool enabled);

  // What the edits hold, as the card table keeps it.
  EditedSides Edits() const;
  // Puts a card into the edits and the pages, without taking it for typing.
  void Present(const ShownCard& card);
  void ShowAttachments();
  // The attachments of the card shown, as its sides name them.
  CardMedia ShownMedia() const;
  Media* Player(const std::array<Media*, 2>& players, int side) const;
  // A side's sound on its text page, its video on its video page.
  void PlayPageMedia(int page, const CardMedia& media);
  void SetHypertextEnvironments();
  void ShowEmptyHint();
  void RefreshCommands();
  void RefreshClipboardPreview();
  void SideTextChanged(int side);
  // What follows a side's text: its length in the status line, its hypertext page, the
  // empty-side hint and the commands.
  void ShowSideText(int side);
  void PageChanged(int page);
  // The side edit of the active page: the front on page 0, the back otherwise.
  QPlainTextEdit* ActiveSide() const;
  bool OnTextPage() const;
  void StoreIfUnsaved();

  // Handlers.
  void ScrollBarEditorChange(int position);
  void CardSaveClick();
  void CardLeerClick();
  void CardCopyClick();
  void CardCutClick();
  void CardPasteClick();
  void CardDeleteClick();
  void CardDelStatClick();
  void GoMarkClick(int mark);
  void SpeedButtonGotoClick();
  void TextClearClick();
  void TextCutClick();
  void TextCopyClick();
  void TextPasteClick();
  void TextUndoClick();
  void CardUndoClick();
  void SwapSideClick();
  void SaveAllClick();
  void TbLernClick();
  void CardSearchClick();
  void SearchNextClick();
  void BitBtnTabelleClick();
  void TextSignClick();
  void MHyperlinkClick();
  // The generators: the editor stores its card and closes before their window opens.
  void AutoLinkClick();
  void AutoBildClick();
  void Move(ShownCard card);
  // A card reached by a link, home, the overview or back: shown on the page "HTML v".
  void ShowTarget(std::optional<ShownCard> card);

  // The markup commands (wned_markup_panel.cpp).
  void BuildMarkupPanel();
  void BuildMarkupMenu();
  void OpenMarkupPanel();
  void RefreshMarkupCommands();
  std::optional<std::string> ChooseMarkupFileWithDialog(const MarkupFileRequest& request);
  // Writes a command's markup into the side edit, as one step its undo takes back.
  void WriteMarkup(QPlainTextEdit* side, const std::function<SideEdit(const SideEdit&)>& command);
  void MarkupFileClick(MarkupFileCommand command);
  void HtmlHomeClick(bool ask);
  void HtmlAutoClick();
  void HtmlThemaClick();
  void TopicTextChanged(const QString& text);
  void FontSizeClick(int listIndex);

  Program& program_;
  EditorSession session_;
  TF_wnsign* characterTable_ = nullptr;
  TF_wnlink* linkDialog_ = nullptr;
  std::array<Media*, 2> videoMedia_{};
  std::array<Media*, 2> hypertextMedia_{};
  CommandTable commands_;
  // Set while the window itself puts text into the edits or moves the scroll bar, so that
  // it is not taken for the learner's typing or scrolling.
  bool presenting_ = false;
  // The page shown last, for the direction in which Ctrl+Tab went.
  int shownPage_ = kFrontPage;
  // The topic names of the list, and the folders the markup file dialogs start in.
  std::vector<std::string> topics_;
  bool fillingTopics_ = false;
  std::array<QString, kMarkupFileDialogCount> markupFolders_;
};

}  // namespace karteo
