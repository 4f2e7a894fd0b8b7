// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's panel "Hypertext" and the markup items of its menu "Hypertext bearbeiten": each
// command takes the side edit's text, selection and caret to the markup transform of the
// core and puts its result back into the edit.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>

#include "editor/markup_names.h"
#include "editor/topic_list.h"
#include "editor/wned.h"
#include "hypertext/qt_canvas.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "storage/card_file_settings.h"
#include "ui/file_filter.h"
#include "ui/help_topics.h"
#include "ui/qt_hint.h"

namespace karteo {

namespace {

// The extra height of the message window for a text of four or five lines.
constexpr int kLongMessage = 40;

// Qt counts the cursor in UTF-16 units while the transforms work on Windows-1252 bytes, so each
// position is found by converting the text before it and counting the bytes. With "öß" selected in
// "Größe" the start is 2 and the length 2, where UTF-8 would give a length of 4. WriteMarkup
// relies on this count when it sets the caret back.
SideEdit EditOf(const QPlainTextEdit& edit) {
  const QString text = edit.toPlainText();
  const QTextCursor cursor = edit.textCursor();
  // Positions in Windows-1252 bytes: a character beyond it stays one byte ("?").
  const auto bytes = [&text](int position) { return ToCp1252(text.left(position)).size(); };
  SideEdit side;
  side.text = ToCp1252(text);
  side.selectionStart = bytes(cursor.selectionStart());
  side.selectionLength = bytes(cursor.selectionEnd()) - side.selectionStart;
  // The caret can stand at either end of the selection, depending on the direction in which it was
  // drawn, so it is kept apart from the start and the length.
  side.caret = bytes(cursor.position());
  return side;
}

// The name becomes the dialog's object name in ChooseMarkupFileWithDialog. The last case leaves
// the switch so that the function ends in a return for a value outside the list too.
QString DialogName(MarkupFileDialog dialog) {
  switch (dialog) {
    case MarkupFileDialog::kPicture:
      return QStringLiteral("OpenPictureDialogHtml");
    case MarkupFileDialog::kMedia:
      return QStringLiteral("OpenHtmlMedia");
    case MarkupFileDialog::kPictureAttachment:
      return QStringLiteral("OpenPictureDialogAnlage");
    case MarkupFileDialog::kAttachment:
      break;
  }
  return QStringLiteral("OpenDialogAnlage");
}

// The title depends on the command and not on the dialog kind: there are five commands but four
// kinds, so at least two commands share a kind and still need titles of their own.
QString DialogTitle(MarkupFileCommand command) {
  switch (command) {
    case MarkupFileCommand::kPicture:
      return QString::fromUtf8("Grafikverweis einfügen");
    case MarkupFileCommand::kMedia:
      return QString::fromUtf8("Sound und Video, Verweis einfügen");
    case MarkupFileCommand::kTextAttachment:
      return QString::fromUtf8("Textbeilage als Zusatztext zur Karteikarte");
    case MarkupFileCommand::kPictureAttachment:
      return QString::fromUtf8("Grafik als Anlage beifügen");
    case MarkupFileCommand::kVideoAttachment:
      break;
  }
  return QString::fromUtf8("Einfügen einer Video-Anlage");
}

// Asks for the dialog kind instead of listing commands, so a further command mapped to one of the
// two attachment kinds counts as an attachment without a change here. MarkupFileClick saves the
// card at once for these.
bool IsAttachment(MarkupFileCommand command) {
  return DialogOf(command) == MarkupFileDialog::kPictureAttachment ||
         DialogOf(command) == MarkupFileDialog::kAttachment;
}

// Tries to load the picture and takes a null result as "cannot be drawn", so the file's content
// decides and not its extension. NameForChosenFile gets this test as a function.
bool IsDrawablePicture(const std::string& path) { return !LoadPictureFile(path).isNull(); }

}  // namespace

// The order matters: AddButtons fills the button members, the styling and the layout then use
// them, and the menu comes last because some of its items click these buttons. MHyperlink must
// exist before the call, since its signal is connected here and BuildMarkupMenu places items in
// front of it.
void TF_wned::BuildMarkupPanel() {
  // Each helper returns a slot that holds its argument by value, as the local is gone when the
  // button is clicked. ActiveSide() is asked inside the slot, so the command goes to the side
  // active at the click and not at the time the panel was built.
  const auto emphasis = [this](Emphasis kind) {
    return [this, kind] {
      WriteMarkup(ActiveSide(), [kind](const SideEdit& e) { return WriteEmphasis(e, kind); });
    };
  };
  const auto substitute = [this](char character) {
    return [this, character] {
      WriteMarkup(ActiveSide(),
                  [character](const SideEdit& e) { return WriteSubstitute(e, character); });
    };
  };
  const auto file = [this](MarkupFileCommand command) {
    return [this, command] { MarkupFileClick(command); };
  };
  const CommandRow rows[] = {
      {.name = "HtmlBr",
       .caption = "<br>",
       .hint = "Neue Zeile <br>",
       .slot = [this] { WriteMarkup(ActiveSide(), WriteLineBreak); },
       .captionShown = true,
       .target = &HtmlBr},
      {.name = "HtmlTransfer",
       .caption = "alle <br>",
       .hint = "Die sichtbaren Umbrüche der Textzeilen mit HTML-Umruchzeichen versehen",
       .slot = [this] { WriteMarkup(ActiveSide(), MarkAllLineBreaks); },
       .captionShown = true,
       .target = &HtmlTransfer},
      {.name = "HtmlImage",
       .caption = "Grafik",
       .hint = "Grafikverweis einfügen",
       .slot = file(MarkupFileCommand::kPicture),
       .captionShown = true,
       .target = &HtmlImage},
      {.name = "HtmlMedia",
       .caption = "Ton/Video",
       .hint = "Sound und Video, Verweis einfügen",
       .slot = file(MarkupFileCommand::kMedia),
       .captionShown = true,
       .target = &HtmlMedia},
      {.name = "HtmlLink",
       .caption = "Link",
       .hint = "Link auf andere Karteikarte",
       .slot = [this] { MHyperlink->trigger(); },
       .captionShown = true,
       .target = &HtmlLink},
      {.name = "HtmlNoLearn",
       .caption = "Navi",
       .hint = "Karte als Navigationskarte (nicht lernbar) definieren",
       .slot =
           [this] {
             // Besides changing the text, this command reports the change to the program and
             // refreshes the commands itself, as MarkupFileClick does. The menu item
             // MHtmlNavigation comes here too, by clicking the button.
             WriteMarkup(ActiveSide(), WriteNavigationMark);
             program_.MarkChanged();
             RefreshCommands();
           },
       .captionShown = true,
       .target = &HtmlNoLearn},
      {.name = "HtmlHome",
       .caption = "Home",
       .hint = "Karte als Hypertext-Indexkarte (Home) markieren",
       .slot = [this] { HtmlHomeClick(true); },
       .captionShown = true,
       .target = &HtmlHome},
      {.name = "HtmlAuto",
       .caption = "Übersicht",
       .hint = "Karte als Index der automatischen Übersicht definieren",
       .slot = [this] { HtmlAutoClick(); },
       .captionShown = true,
       .target = &HtmlAuto},
      {.name = "TbRichText",
       .caption = "txt+",
       .hint = "Textbeilage als Zusatztext zur Karteikarte",
       .slot = file(MarkupFileCommand::kTextAttachment),
       .captionShown = true,
       .target = &TbRichText},
      {.name = "BtGrafikAnlage",
       .caption = "pic+",
       .hint = "Grafik als Anlage beifügen",
       .slot = file(MarkupFileCommand::kPictureAttachment),
       .captionShown = true,
       .target = &BtGrafikAnlage},
      {.name = "TbAvi",
       .caption = "avi+",
       .hint = "Einfügen einer Video-Anlage",
       .slot = file(MarkupFileCommand::kVideoAttachment),
       .captionShown = true,
       .target = &TbAvi},
      {.name = "HtmlInfo",
       .caption = "Info",
       .hint = "Wichtige Information zur Hypertextformatierung",
       .slot = [this] { program_.ShowHelp(kHelpHypertextFormats); },
       .captionShown = true,
       .target = &HtmlInfo},
      {.name = "FontSize",
       .caption = "Größe",
       .hint = "Angezeigte Schriftgröße übernehmen",
       .slot = [this] { FontSizeClick(HtmlFontSize->currentIndex()); },
       .captionShown = true,
       .target = &FontSize},
      {.name = "HtmlBold",
       .caption = "B",
       .hint = "Fette Schrift",
       .slot = emphasis(Emphasis::kBold),
       .captionShown = true,
       .target = &HtmlBold},
      {.name = "HtmlItalic",
       .caption = "I",
       .hint = "Kursivschrift",
       .slot = emphasis(Emphasis::kItalic),
       .captionShown = true,
       .target = &HtmlItalic},
      {.name = "HtmlUnderline",
       .caption = "U",
       .hint = "Unterstreichung",
       .slot = emphasis(Emphasis::kUnderline),
       .captionShown = true,
       .target = &HtmlUnderline},
      {.name = "HtmlErsatzKleiner",
       .caption = "<",
       .hint = "Ersatzzeichen für \"<\" eingeben",
       .slot = substitute('<'),
       .captionShown = true,
       .target = &HtmlErsatzKleiner},
      {.name = "HtmlErsatzGroesser",
       .caption = ">",
       .hint = "Ersatzzeichen für \">\" eingeben",
       .slot = substitute('>'),
       .captionShown = true,
       .target = &HtmlErsatzGroesser},
      {.name = "HtmlThema",
       .caption = "Thema",
       .hint = "Die ausgewählte Themenbezeichnung in die Karte einfügen",
       .slot = [this] { HtmlThemaClick(); },
       .captionShown = true,
       .target = &HtmlThema},
  };
  // From here on the members named as .target are used as buttons, so nothing that touches them
  // may move above this call.
  commands_.AddButtons(*this, rows, 0);
  // font() gives a copy, so the changed font has to be set again to take effect; starting from the
  // button's own font keeps its family and size.
  const auto styled = [](QToolButton* button, auto change) {
    QFont font = button->font();
    change(font);
    button->setFont(font);
  };
  styled(HtmlBold, [](QFont& font) { font.setBold(true); });
  styled(HtmlItalic, [](QFont& font) { font.setItalic(true); });
  styled(HtmlUnderline, [](QFont& font) { font.setUnderline(true); });

  HtmlFontSize = new QComboBox(this);
  HtmlFontSize->setObjectName("HtmlFontSize");
  SetHint(HtmlFontSize, QString::fromUtf8("Schriftgröße ändern"));
  // The list has one entry for each size without gaps, so an index is the size minus
  // kSmallestFontSize: index 0 is the smallest size and index 3 is three above it. OpenMarkupPanel
  // and FontSizeClick both calculate with this, so a list with gaps would need another mapping in
  // both.
  for (int size = kSmallestFontSize; size <= kLargestFontSize; ++size) {
    HtmlFontSize->addItem(QString::number(size));
  }
  // The signal activated comes from a choice by the user and not from setCurrentIndex, so
  // OpenMarkupPanel can preset the size without writing markup into the card.
  connect(HtmlFontSize, &QComboBox::activated, this, &TF_wned::FontSizeClick);

  ComboBoxHtmlMark = new QComboBox(this);
  ComboBoxHtmlMark->setObjectName("ComboBoxHtmlMark");
  // This has to come before the lines below: a combo box has a line edit, and with it a completer,
  // only once it is editable, and lineEdit() would return null before.
  ComboBoxHtmlMark->setEditable(true);
  // Choosing or typing writes a mark; completing a typed name would write one for a name
  // nobody typed, and Enter would put names into the list unsorted.
  ComboBoxHtmlMark->setCompleter(nullptr);
  ComboBoxHtmlMark->setInsertPolicy(QComboBox::NoInsert);
  ComboBoxHtmlMark->lineEdit()->setMaxLength(static_cast<int>(kTopicNameLength));
  ComboBoxHtmlMark->setMinimumContentsLength(20);
  SetHint(ComboBoxHtmlMark, QString::fromUtf8("Liste der bisher verwendeten Themenbezeichnungen"));
  // editTextChanged is sent for changes made by the code as well as by the user. Code that fills
  // or selects entries therefore sets fillingTopics_ around its calls, or TopicTextChanged would
  // write marks into the card.
  connect(ComboBoxHtmlMark, &QComboBox::editTextChanged, this, &TF_wned::TopicTextChanged);

  PanelHypertext = new QGroupBox(QString::fromUtf8("Hypertext"), this);
  PanelHypertext->setObjectName("PanelHypertext");
  auto* rowsLayout = new QVBoxLayout(PanelHypertext);
  rowsLayout->setContentsMargins(6, 2, 6, 2);
  rowsLayout->setSpacing(2);
  // The two rows start without a parent. addLayout below gives them to the layout of
  // PanelHypertext, which then owns them and moves their widgets from the window into the group
  // box.
  auto* upper = new QHBoxLayout;
  auto* lower = new QHBoxLayout;
  upper->setSpacing(0);
  lower->setSpacing(0);
  for (QToolButton* button :
       {HtmlBr, HtmlTransfer, HtmlImage, HtmlMedia, HtmlLink, HtmlNoLearn, HtmlHome, HtmlAuto}) {
    upper->addWidget(button);
  }
  upper->addSpacing(12);
  for (QToolButton* button : {TbRichText, BtGrafikAnlage, TbAvi}) upper->addWidget(button);
  upper->addStretch(1);
  upper->addWidget(HtmlInfo);
  lower->addWidget(HtmlFontSize);
  for (QToolButton* button :
       {FontSize, HtmlBold, HtmlItalic, HtmlUnderline, HtmlErsatzKleiner, HtmlErsatzGroesser}) {
    lower->addWidget(button);
  }
  lower->addSpacing(12);
  // With the stretch factor 1 the topic box takes the spare width of the row, while the buttons
  // keep their size.
  lower->addWidget(ComboBoxHtmlMark, 1);
  lower->addWidget(HtmlThema);
  rowsLayout->addLayout(upper);
  rowsLayout->addLayout(lower);

  // The link button depends on the state of MHyperlink, which can change without a change of page,
  // so its signal also starts the refresh.
  connect(MHyperlink, &QAction::enabledChanged, this, &TF_wned::RefreshMarkupCommands);
  // MarkupFileClick asks for a file through this member and not through the dialog directly, so
  // another function assigned here takes the dialog's place.
  chooseMarkupFile = [this](const MarkupFileRequest& request) {
    return ChooseMarkupFileWithDialog(request);
  };
  BuildMarkupMenu();
}

// Items that click a panel button share its slot and its state: click() does nothing while the
// button is disabled. MHtmlStart is different from its button HtmlHome: it passes false and so
// defines the home card without a question.
void TF_wned::BuildMarkupMenu() {
  const CommandRow rows[] = {
      {.name = "MHtmlInfo",
       .caption = "Information zu den Hypertextformaten",
       .slot = [this] { program_.ShowHelp(kHelpHypertextFormats); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlInfo},
      {.name = "MHtmlStart",
       .caption = "Karte als HTML-Startkarte definieren",
       .slot = [this] { HtmlHomeClick(false); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlStart},
      {.name = "MHtmlNavigation",
       .caption = "Karte als Navigationskarte markieren",
       .slot = [this] { HtmlNoLearn->click(); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlNavigation},
      {.name = "MHtmlAutoStart",
       .caption = "Karte als Startkarte der automatischen Übersicht markieren",
       .slot = [this] { HtmlAutoClick(); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlAutoStart},
      {.name = "MHtmlBr",
       .caption = "Zeilenumbruchmarke <br>",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_R)},
       .slot = [this] { WriteMarkup(ActiveSide(), WriteLineBreak); },
       .in = "MHypertextBearbeiten",
       .separatorBefore = true,
       .target = &MHtmlBr},
      {.name = "MHtmlTransfer",
       .caption = "Alle Zeilenumbruchmarken setzen",
       .slot = [this] { WriteMarkup(ActiveSide(), MarkAllLineBreaks); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlTransfer},
      // Tab moves the focus on from a side, so the tab character has its own command.
      {.name = "MHtmlTab",
       .caption = "Tabulatorzeichen einfügen",
       .slot =
           [this] {
             WriteMarkup(ActiveSide(), [](const SideEdit& e) { return WriteAtSelection(e, "\t"); });
           },
       .in = "MHypertextBearbeiten"},
      {.name = "MHtmlBold",
       .caption = "Fettschrift",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_B)},
       .slot = [this] { HtmlBold->click(); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlBold},
      {.name = "MHtmlItalic",
       .caption = "Kursivschrift",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_I)},
       .slot = [this] { HtmlItalic->click(); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlItalic},
      {.name = "MHtmlUnderline",
       .caption = "Unterstreichung",
       .shortcuts = {QKeySequence(Qt::CTRL | Qt::Key_U)},
       .slot = [this] { HtmlUnderline->click(); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlUnderline},
      {.name = "MHtmlImage",
       .caption = "Grafiken einfügen",
       .slot = [this] { MarkupFileClick(MarkupFileCommand::kPicture); },
       .in = "MHypertextBearbeiten",
       .separatorBefore = true,
       .target = &MHtmlImage},
      {.name = "MHtmlMedia",
       .caption = "Video / Sound einfügen",
       .slot = [this] { MarkupFileClick(MarkupFileCommand::kMedia); },
       .in = "MHypertextBearbeiten",
       .target = &MHtmlMedia},
  };
  // The new items have to be in the menu before the loops below can move them around MHyperlink.
  commands_.AddMenus(*menuBar(), rows);
  // The items that set the card's role stand before the link item, the writing ones after it.
  QMenu* menu = menuBar()->findChild<QMenu*>("MHypertextBearbeiten");
  // Each item goes directly in front of MHyperlink and so behind the one moved before it, which
  // keeps the order of this list: after two rounds the menu reads MHtmlInfo, MHtmlStart,
  // MHyperlink. removeAction takes an item out of the menu without deleting it.
  for (QAction* role : {MHtmlInfo, MHtmlStart, MHtmlNavigation, MHtmlAutoStart}) {
    menu->removeAction(role);
    menu->insertAction(MHyperlink, role);
  }
  // The generators, which write whole cards, close the menu.
  for (QAction* generator : {MAutoLink, MAutoBild}) {
    menu->removeAction(generator);
    menu->addAction(generator);
  }
}

// Brings the panel in line with the card file now in the program's state: font size, topic list
// and start folders. The panel must have been built, as its boxes are used without a test for
// null.
void TF_wned::OpenMarkupPanel() {
  const CardFile& file = program_.state.cardFile;
  // The clamp keeps the index below inside the list: a front font larger than kLargestFontSize
  // selects the last entry, one smaller than kSmallestFontSize the first.
  const int size = std::clamp(file.display.frontFont.size, kSmallestFontSize, kLargestFontSize);
  HtmlFontSize->setCurrentIndex(size - kSmallestFontSize);
  topics_ = ReadTopicList(IniFile(file.settingsPath));
  // Clearing the box changes its text, and so does the first addItem, because an empty combo box
  // selects its first entry by itself. Without the flag TopicTextChanged would take that name for
  // a choice and write its mark into the card.
  fillingTopics_ = true;
  ComboBoxHtmlMark->clear();
  for (const std::string& name : topics_) ComboBoxHtmlMark->addItem(FromCp1252(name));
  // Undoes that automatic selection, so that the panel opens with no topic chosen and an empty
  // text.
  ComboBoxHtmlMark->setCurrentIndex(-1);
  ComboBoxHtmlMark->clearEditText();
  fillingTopics_ = false;
  const QString settingsFolder =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(file.settingsPath))).absolutePath();
  // Every dialog kind starts in the folder of the settings file; MarkupFileClick later replaces
  // the entry of the kind that was used. Opening another card file thus drops the folders
  // remembered for the previous one.
  markupFolders_.fill(settingsFolder);
}

// Switches the tools that write into the visible side. The media and attachment buttons are left
// out because they also work on other pages, and the home, overview and help buttons because they
// do not depend on the active side.
void TF_wned::RefreshMarkupCommands() {
  // Before BuildMarkupPanel has made the group box there are no tools to switch.
  if (PanelHypertext == nullptr) return;
  const bool textPage = OnTextPage();
  // The list type is written out because the tools are of different classes, from which the
  // compiler could not deduce a common element type.
  for (QWidget* tool : std::initializer_list<QWidget*>{
           HtmlBr, HtmlTransfer, HtmlImage, HtmlNoLearn, HtmlFontSize, FontSize, HtmlBold,
           HtmlItalic, HtmlUnderline, HtmlErsatzKleiner, HtmlErsatzGroesser, ComboBoxHtmlMark,
           HtmlThema}) {
    tool->setEnabled(textPage);
  }
  for (QAction* item : {MHtmlNavigation, MHtmlBr, MHtmlTransfer, MHtmlBold, MHtmlItalic,
                        MHtmlUnderline, MHtmlImage}) {
    item->setEnabled(textPage);
  }
  // The button merely triggers MHyperlink, and a disabled action ignores trigger(), so the button
  // needs both conditions.
  HtmlLink->setEnabled(textPage && MHyperlink->isEnabled());
}

// Runs the dialog modally and returns the path in the bytes of the file system's encoding, which
// the caller turns back with decodeName. Cancelling gives no value, and MarkupFileClick then
// leaves the card and the remembered folder as they are.
std::optional<std::string> TF_wned::ChooseMarkupFileWithDialog(const MarkupFileRequest& request) {
  QFileDialog dialog(this, request.title, request.startFolder);
  dialog.setObjectName(request.dialogName);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters(request.nameFilters);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

// The common way of the writing commands: take a snapshot, let the command calculate a new one,
// and replace the text of the side. The command gets a constant snapshot and does not touch the
// widget. Of the result only text and caret are used, so no selection remains afterwards.
void TF_wned::WriteMarkup(QPlainTextEdit* side,
                          const std::function<SideEdit(const SideEdit&)>& command) {
  const SideEdit after = command(EditOf(*side));
  // One edit of the whole text: the edit's undo takes the command back in one step.
  QTextCursor cursor(side->document());
  // Selecting the document and inserting over it keeps the undo history, which setPlainText would
  // clear.
  cursor.select(QTextCursor::Document);
  cursor.insertText(FromCp1252(after.text));
  // The byte offset serves as a Qt position because each Windows-1252 byte becomes one character:
  // in "Größe<br>" the offset 9 stands behind the mark in both counts. The caret must lie within
  // the new text.
  cursor.setPosition(static_cast<int>(after.caret));
  side->setTextCursor(cursor);
  side->ensureCursorVisible();
}

// Asks for a file, lets the core turn its path into the name for the card or refuse it, writes the
// markup and reports the change. Each early return before WriteMarkup leaves the text of the card
// as it was.
void TF_wned::MarkupFileClick(MarkupFileCommand command) {
  // On a page other than the two sides the media and attachment commands write into the back.
  QPlainTextEdit* side = ActiveSide();
  // The remembered folders are indexed by dialog kind, so commands that share a dialog also share
  // its last folder.
  const std::size_t dialog = static_cast<std::size_t>(DialogOf(command));
  QStringList nameFilters;
  for (const std::string& filter : HostNameFilters(FileTypesOf(command))) {
    nameFilters.append(QString::fromStdString(filter));
  }
  const std::optional<std::string> chosen =
      chooseMarkupFile({command, DialogName(DialogOf(command)), DialogTitle(command), nameFilters,
                        markupFolders_[dialog]});
  if (!chosen) return;
  // The folder is stored before the file is examined, so after a refusal the next dialog opens
  // where the user last looked.
  markupFolders_[dialog] =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(*chosen))).absolutePath();
  const CardFile& file = program_.state.cardFile;
  const ChosenFileName name = NameForChosenFile(
      command, *chosen, {file.directory, file.options.mediaDirectory}, IsDrawablePicture);
  if (!name.refusal.empty()) {
    program_.services.dialogs->Message(name.refusal, kLongMessage);
    return;
  }
  // An empty name without a refusal ends the command without a message.
  if (name.name.empty()) return;
  WriteMarkup(side, [&](const SideEdit& e) { return WriteChosenFile(e, command, name.name); });
  // The change has to be reported before the save below, and the commands are refreshed last so
  // that they see the state after it.
  program_.MarkChanged();
  // The attachment's page shows once the card holds it.
  if (IsAttachment(command)) CardSaveClick();
  RefreshCommands();
}

// The text goes into the front whichever side is active, and the number in EditID is stored as the
// home card of the card file. The panel's button asks first; the menu item does not.
void TF_wned::HtmlHomeClick(bool ask) {
  if (ask &&
      !program_.services.dialogs->YesNo("\nKarte wirklich als neue Indexkarte definieren?")) {
    return;
  }
  WriteMarkup(RichEditKarteVorne, WriteHomeText);
  // The front is already changed at this point, so a failed store leaves the new text in place and
  // only reports the error. errno is read directly after the failed call, as another call in
  // between could overwrite it.
  if (!StoreHomeCard(program_.state.cardFile, ToCp1252(EditID->text()))) {
    program_.services.dialogs->Message(
        SettingsNotSavedText(program_.state.cardFile.settingsPath, errno), 40);
  }
  program_.navigationCardsChanged.Notify();
}

// In contrast to HtmlHomeClick this writes nothing into the card's text: it stores only the number
// from EditID in the settings.
void TF_wned::HtmlAutoClick() {
  // With the overview generator open the learner is building the overview: no question.
  if (!IsVisible(program_.ports.overviewMaps) &&
      !program_.services.dialogs->YesNo(
          "\nKarte wirklich als neue Startkarte\nder Auswahl nach Reihenfolge definieren?", 20)) {
    return;
  }
  if (!StoreVisualOverviewCard(program_.state.cardFile, ToCp1252(EditID->text()))) {
    program_.services.dialogs->Message(
        SettingsNotSavedText(program_.state.cardFile.settingsPath, errno), 40);
  }
  // Listeners are told after the store, so that they find the new card when they read the settings
  // again.
  program_.navigationCardsChanged.Notify();
}

// Adds a new name to the topic list and writes its mark into the active side. An empty box does
// nothing, and a name that TopicNameText rejects brings the refusal text and changes neither list
// nor card.
void TF_wned::HtmlThemaClick() {
  const QString typed = ComboBoxHtmlMark->currentText();
  if (typed.isEmpty()) return;
  const std::optional<std::string> name = TopicNameText(typed.toStdString());
  if (!name) {
    program_.services.dialogs->Message(TopicNameRefusal(typed.toStdString()), kLongMessage);
    return;
  }
  // The list is saved only if the name was added, so choosing a known topic does not touch the
  // settings file.
  if (InsertTopic(topics_, *name)) {
    // The entries of the box run parallel to topics_, so the place in the vector is also the index
    // in the box: if "Chemie" now stands between "Biologie" and "Physik", both use 1. topics_
    // holds Windows-1252 bytes, the box the typed Unicode text.
    const auto at = std::find(topics_.begin(), topics_.end(), *name) - topics_.begin();
    // Inserting and selecting can change the box's text; without the flag TopicTextChanged would
    // write a mark in addition to the one written at the end of this method.
    fillingTopics_ = true;
    ComboBoxHtmlMark->insertItem(static_cast<int>(at), typed);
    ComboBoxHtmlMark->setCurrentIndex(static_cast<int>(at));
    fillingTopics_ = false;
    IniFile settings(program_.state.cardFile.settingsPath);
    settings.HoldWrites();
    WriteTopicList(settings, topics_);
    program_.SaveSettings(settings);
  }
  // Tested only here, so on another page the name still enters the list, but no mark is written.
  if (!OnTextPage()) return;
  WriteMarkup(ActiveSide(), [&](const SideEdit& e) { return WriteTopicMark(e, *name); });
}

// Runs at each change of the text and not only at its end: typing "Bio" calls it with "B", "Bi"
// and "Bio", and each call hands the text so far to WriteTopicMark. The name does not enter the
// list here; that is left to HtmlThemaClick.
void TF_wned::TopicTextChanged(const QString& text) {
  // The flag comes from code that fills the box. The empty text has to be passed over as well,
  // since deleting the last character also sends the signal.
  if (fillingTopics_ || text.isEmpty() || text.size() > static_cast<int>(kTopicNameLength) ||
      !OnTextPage()) {
    return;
  }
  const std::optional<std::string> name = TopicNameText(text.toStdString());
  if (!name) {
    program_.services.dialogs->Message(TopicNameRefusal(text.toStdString()), kLongMessage);
    return;
  }
  WriteMarkup(ActiveSide(), [&](const SideEdit& e) { return WriteTopicMark(e, *name); });
}

// Serves both the choice in the list and the button FontSize, which applies the shown size again
// without a new choice. The index is -1 while the box has no selection, and the size would then
// fall below kSmallestFontSize.
void TF_wned::FontSizeClick(int listIndex) {
  if (!OnTextPage() || listIndex < 0) return;
  const int size = listIndex + kSmallestFontSize;
  WriteMarkup(ActiveSide(), [size](const SideEdit& e) { return WriteFontSize(e, size); });
}

}  // namespace karteo
