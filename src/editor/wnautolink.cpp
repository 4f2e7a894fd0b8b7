// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wnautolink.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>
#include <utility>

#include "cards/file_reference.h"
#include "editor/picture_cards.h"
#include "editor/qt_symbol_pictures.h"
#include "editor/topic_collection.h"
#include "editor/topic_list.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "platform/system_reason.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "ui/help_topics.h"
#include "ui/qt_busy_cursor.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_hint.h"
#include "ui/qt_named_control.h"
#include "ui/qt_status_line.h"

namespace karteo {

namespace {

// The caption may carry an ampersand mnemonic, as "&Hilfe" does. Push buttons in a QDialog are
// auto-default, so Enter in a symbol field or topic box would click one of them and could start a
// run over the cards; switching that off leaves Enter without such an effect.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = MakeNamedControl<QPushButton>(parent, name, caption);
  button->setAutoDefault(false);
  return button;
}

// The label is stored only as the accessible name. The constructor reads it back as the visible
// label of the symbol row, so changing it here changes both the screen text and what a screen
// reader says.
QLineEdit* MakeSymbolEdit(QWidget* parent, const char* name, const char* label) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setAccessibleName(QString::fromUtf8(label));
  return edit;
}

QComboBox* MakeTopicList(QWidget* parent, const char* name, const char* hint) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  // The order matters: lineEdit() returns null until the box is editable, so the length limit
  // below depends on this line.
  list->setEditable(true);
  // A typed topic stays in the edit field and reaches the run through currentText(), but Enter
  // does not add it to the drop-down, which keeps showing just the stored topic list.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->lineEdit()->setMaxLength(static_cast<int>(kTopicNameLength));
  list->setMinimumContentsLength(20);
  SetHint(list, QString::fromUtf8(hint));
  return list;
}

QLabel* MakePicture(QWidget* parent, const char* name, const QImage& image, const char* hint) {
  auto* picture = new QLabel(parent);
  picture->setObjectName(name);
  picture->setPixmap(QPixmap::fromImage(image));
  // The label is held at the picture's own size, so the symbol is neither cut off nor padded when
  // the layout hands out spare width.
  picture->setFixedSize(image.size());
  SetHint(picture, QString::fromUtf8(hint));
  return picture;
}

QLabel* MakeNote(QWidget* parent, const char* text) {
  auto* note = new QLabel(QString::fromUtf8(text), parent);
  // Without wrapping, the longest note would set the minimum width of the whole dialog.
  note->setWordWrap(true);
  return note;
}

}  // namespace

// Builds the controls first, then places them, then connects them. The dialog keeps a reference to
// the program, so the program has to outlive it. The controls start as children of the dialog and
// move to the group boxes when they are added to layouts there; Qt's parent chain deletes them.
TF_autolink::TF_autolink(Program& program, QWidget* parent)
    : QDialog(parent), program_(program), generator_(program.state.cardFile) {
  setObjectName("F_autolink");
  setWindowTitle(QString::fromUtf8("Auswahlübersichten erstellen"));
  setModal(true);

  EditGruppe = MakeSymbolEdit(this, "EditGruppe", "Gruppensymbol (Indexkarte)");
  BitBtnGruppe = MakeButton(this, "BitBtnGruppe", "Symbol");
  SetHint(BitBtnGruppe, QString::fromUtf8("Bild als Gruppensymbol wählen"));
  EditEinzel = MakeSymbolEdit(this, "EditEinzel", "Einzelsymbol (Karten)");
  BitBtnEinzel = MakeButton(this, "BitBtnEinzel", "Symbol");
  SetHint(BitBtnEinzel, QString::fromUtf8("Bild als Einzelsymbol wählen"));
  BitBtnSymbols = MakeButton(this, "BitBtnSymbols", "<- Standardsymbole verwenden");
  cards = MakePicture(this, "cards", CardStackSymbol(), "Standardsymbol Gruppe (cards.bmp)");
  card = MakePicture(this, "card", CardSymbol(), "Standardsymbol einzeln (card.bmp)");
  BitBtnVisualMap = MakeButton(this, "BitBtnVisualMap",
                               "(1)  Auswahlübersicht für alle Karten in Reihenfolge erstellen");
  BitBtnTopicListe = MakeButton(this, "BitBtnTopicListe", "Themenliste neu erstellen");
  BitBtnTransfer = MakeButton(this, "BitBtnTransfer", "Alte Themen (Version 2) transferieren  ");
  ComboBoxHtmlMark = MakeTopicList(this, "ComboBoxHtmlMark", "Themenliste Auswahlbox Thema 1");
  ComboBoxHtmlMark2 = MakeTopicList(this, "ComboBoxHtmlMark2", "Themenliste Auswahlbox Thema 2");
  BitBtnAutoThema = MakeButton(
      this, "BitBtnAutoThema",
      "(2) Auswahlübersicht für die Karten von Thema 1 oder 1 AND 2 (logisches UND) erstellen");
  BitBtnHelp = MakeButton(this, "BitBtnHelp", "&Hilfe");
  BitBtnClose = MakeButton(this, "BitBtnClose", "S&chließen");
  StatusPanel = MakeStatusLine(this, "StatusPanel", "Statuszeile");

  auto* purpose = MakeNote(
      this, "Für Lernen in Reihenfolge und die visuelle Kontrolle des Lernzustandes der Kartei");
  // font() gives the font in use, so the copy keeps its family and size and changes nothing but
  // the weight before it is set again.
  QFont bold = purpose->font();
  bold.setBold(true);
  purpose->setFont(bold);

  auto* symbols = new QGroupBox(QString::fromUtf8("Symbole"), this);
  auto* symbolGrid = new QGridLayout(symbols);
  int row = 0;
  // The two pairs fill grid rows 0 (group symbol) and 1 (single symbol), with label, field and
  // button in columns 0, 1 and 2.
  for (auto [edit, button] :
       {std::pair{EditGruppe, BitBtnGruppe}, std::pair{EditEinzel, BitBtnEinzel}}) {
    auto* label = new QLabel(edit->accessibleName(), symbols);
    label->setBuddy(edit);
    symbolGrid->addWidget(label, row, 0);
    symbolGrid->addWidget(edit, row, 1);
    symbolGrid->addWidget(button, row, 2);
    ++row;
  }
  auto* standard = new QHBoxLayout;
  standard->addWidget(BitBtnSymbols);
  standard->addWidget(cards);
  standard->addWidget(card);
  standard->addStretch(1);
  // Row 2 is the first row free after the two pairs above, and the span of two columns puts the
  // strip under field and button. A third pair in the loop would land on this row too, so the
  // number has to move with it.
  symbolGrid->addLayout(standard, 2, 1, 1, 2);
  // Spare width goes to the text fields in column 1; labels and buttons keep their natural size.
  symbolGrid->setColumnStretch(1, 1);

  auto* sequence = new QGroupBox(QString::fromUtf8("Alle Karten in Reihenfolge"), this);
  auto* sequenceLayout = new QVBoxLayout(sequence);
  sequenceLayout->addWidget(BitBtnVisualMap);
  sequenceLayout->addWidget(MakeNote(
      sequence,
      "Bei jedem Lauf werden die alten Übersichtskarten und ihre Indexkarte gelöscht und neu "
      "erstellt. Die Indexkarte wird Startkarte der visuellen Übersicht; die Startkarte "
      "(Home) erhält einen Verweis \"Reihenfolgeübersicht\"."));

  auto* topics = new QGroupBox(QString::fromUtf8("Karten nach Themen"), this);
  auto* topicLayout = new QVBoxLayout(topics);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(BitBtnTopicListe);
  listButtons->addWidget(BitBtnTransfer);
  listButtons->addStretch(1);
  topicLayout->addLayout(listButtons);
  auto* choice = new QHBoxLayout;
  choice->addWidget(ComboBoxHtmlMark, 1);
  choice->addWidget(new QLabel(QString::fromUtf8("AND"), topics));
  choice->addWidget(ComboBoxHtmlMark2, 1);
  topicLayout->addLayout(choice);
  topicLayout->addWidget(BitBtnAutoThema);
  topicLayout->addWidget(MakeNote(
      topics,
      "Themenübersichten brauchen eine Themenliste (\"Themenliste neu erstellen\"). Die "
      "Übersicht gleicher Themen wird bei jedem Lauf ersetzt. Die neue Übersichtskarte steht am "
      "Ende der Kartei und muss von der Indexkarte aus verlinkt werden."));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(purpose);
  layout->addWidget(symbols);
  layout->addWidget(sequence);
  layout->addWidget(topics);
  layout->addWidget(MakeButtonBox(this, {{BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnClose, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusPanel);
  resize(640, 560);

  connect(BitBtnGruppe, &QPushButton::clicked, this, &TF_autolink::BitBtnGruppeClick);
  connect(BitBtnEinzel, &QPushButton::clicked, this, &TF_autolink::BitBtnEinzelClick);
  connect(BitBtnSymbols, &QPushButton::clicked, this, &TF_autolink::BitBtnSymbolsClick);
  connect(BitBtnVisualMap, &QPushButton::clicked, this, &TF_autolink::BitBtnVisualMapClick);
  connect(BitBtnAutoThema, &QPushButton::clicked, this, &TF_autolink::BitBtnAutoThemaClick);
  connect(BitBtnTopicListe, &QPushButton::clicked, this, &TF_autolink::BitBtnTopicListeClick);
  connect(BitBtnTransfer, &QPushButton::clicked, this, &TF_autolink::BitBtnTransferClick);
  connect(BitBtnHelp, &QPushButton::clicked, this,
          [this] { program_.ShowHelp(kHelpOverviewMapsGuide); });
  // reject() ends in the virtual done(), so this button reaches FormClose the same way as Escape
  // or the window's close button.
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::reject);
  // The standard help key opens another page than the help button: the hypertext formats instead
  // of the guide to overview maps.
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
          [this] { program_.ShowHelp(kHelpHypertextFormats); });
  // ChooseSymbolInto calls this function without testing it, so it must hold something from
  // construction on; an empty std::function would throw.
  chooseSymbol = [this] { return ChooseWithDialog(); };
}

void TF_autolink::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Running FormShow for them would clear topics the user has just typed.
  if (!event->spontaneous()) FormShow();
}

void TF_autolink::done(int result) {
  // The index work runs before the base class hides the dialog and reports the result, so whoever
  // waits for the dialog to finish finds the tables already rebuilt.
  FormClose();
  QDialog::done(result);
}

// Prepares one showing: the generator is told that a new one begins, and both topic boxes are
// filled from the settings file as it is now. Text typed in the boxes during an earlier showing is
// dropped.
void TF_autolink::FormShow() {
  generator_.NewShowing();
  FillTopicLists(ReadTopicList(IniFile(program_.state.cardFile.settingsPath)));
  StatusPanel->clearMessage();
}

void TF_autolink::FormClose() {
  CardFile& cardFile = program_.state.cardFile;
  // The flag lives in the card file, not in the dialog. When it is not set, closing costs nothing
  // and does not mark the card file as changed.
  if (!cardFile.indexTablesStale) return;
  // With no card or one card both builds are skipped, but the change is still marked and the flag
  // still cleared. With two cards, both indexes are built.
  if (cardFile.cards.RecordCount() > 1) {
    const BusyCursor busy;
    BuildPositionIndex(cardFile, *program_.services.dialogs);
    BuildLinkIndex(cardFile, *program_.services.dialogs);
  }
  program_.MarkChanged();
  // Cleared after the builds, so a second close without another run returns at the test above.
  cardFile.indexTablesStale = false;
}

std::optional<std::string> TF_autolink::ChooseWithDialog() {
  // Blocks until the user answers and starts in the card file's directory. The patterns list each
  // extension in lower and upper case because a file dialog may match names case-sensitively.
  const QString chosen = QFileDialog::getOpenFileName(
      this, QString::fromUtf8("Symbol wählen"),
      QString::fromStdString(program_.state.cardFile.directory),
      QString::fromUtf8("Symbole (*.bmp *.BMP *.jpg *.JPG *.ico *.ICO)"));
  if (chosen.isEmpty()) return std::nullopt;
  // toStdString() yields UTF-8, which ChooseSymbolInto decodes again with fromStdString() before
  // it converts to CP1252.
  return chosen.toStdString();
}

// Turns a chosen host path into the name that card markup uses, and puts it in the given field.
// The field keeps its old text when the user cancels or when the name is refused.
void TF_autolink::ChooseSymbolInto(QLineEdit* edit) {
  const std::optional<std::string> chosen = chooseSymbol();
  if (!chosen) return;
  const CardFile& cardFile = program_.state.cardFile;
  // The name is formed against two directories, that of the card file and the media directory from
  // its options, and in CP1252, the encoding in which the generator later receives the field's
  // text.
  const std::string name = MarkupFileName(ToCp1252(QString::fromStdString(*chosen)),
                                          {cardFile.directory, cardFile.options.mediaDirectory});
  // The test comes before the field is touched, so a name that markup cannot hold is reported here
  // and not first met when cards are written.
  if (!MarkupCanHold(name)) {
    program_.services.dialogs->Message(UnusableNamesMessage({name}), 40);
    return;
  }
  edit->setText(FromCp1252(name));
}

void TF_autolink::BitBtnGruppeClick() { ChooseSymbolInto(EditGruppe); }

void TF_autolink::BitBtnEinzelClick() { ChooseSymbolInto(EditEinzel); }

// Writes the two standard pictures into the card file's directory and enters their names only
// after that succeeded. The result names the file that failed; an empty result means success, and
// on failure both fields stay as they were.
void TF_autolink::BitBtnSymbolsClick() {
  if (const std::string failed = SaveStandardSymbols(program_.state.cardFile.directory);
      !failed.empty()) {
    program_.services.dialogs->Message(
        "\nDatei nicht geschrieben:\n" + failed + "\n" + SystemReason(errno), 40);
    return;
  }
  EditGruppe->setText(QString::fromLatin1(kCardStackSymbolFile));
  EditEinzel->setText(QString::fromLatin1(kCardSymbolFile));
}

void TF_autolink::Status(const std::string& text) {
  StatusPanel->showMessage(QString::fromStdString(text));
}

// The returned function holds this dialog's pointer, so it may be called only while the dialog
// exists.
OverviewStatus TF_autolink::StatusSink() {
  return [this](const std::string& text) { Status(text); };
}

void TF_autolink::ShowRefusal(OverviewRefusal refusal) {
  // A refusal without a text is passed over silently, but the focus below is still moved for it.
  if (const std::string message = RefusalMessage(refusal); !message.empty()) {
    program_.services.dialogs->Message(message);
  }
  // The switch has no default, so a compiler can warn when a new refusal is added and not handled
  // here.
  switch (refusal) {
    case OverviewRefusal::kSingleSymbolMissing:
    case OverviewRefusal::kTopicSymbolMissing:
      EditEinzel->setFocus();
      break;
    case OverviewRefusal::kGroupSymbolMissing:
      EditGruppe->setFocus();
      break;
    case OverviewRefusal::kTopicMissing:
      ComboBoxHtmlMark->setFocus();
      break;
    // No field on this dialog would remedy these two, so the focus stays where it is.
    case OverviewRefusal::kAlreadyRan:
    case OverviewRefusal::kNoCards:
      break;
  }
}

void TF_autolink::BitBtnVisualMapClick() {
  const BusyCursor busy;
  // The single symbol is passed before the group symbol, the reverse of their order on screen.
  // Both are strings, so swapped arguments would compile and exchange the pictures.
  const OverviewOutcome outcome = generator_.SequenceOverview(
      {ToCp1252(EditEinzel->text()), ToCp1252(EditGruppe->text())}, StatusSink());
  if (outcome.refusal) {
    ShowRefusal(*outcome.refusal);
    return;
  }
  // A failed save of the settings does not end the method: the overview was not refused, so the
  // listeners below are still told about the new navigation cards.
  if (outcome.settingsError != 0) {
    program_.services.dialogs->Message(
        SettingsNotSavedText(program_.state.cardFile.settingsPath, outcome.settingsError), 40);
  }
  // The first index card is the visual overview's start card now.
  program_.navigationCardsChanged.Notify();
}

// Takes both topics as they stand in the edit fields, typed or picked, and only the single symbol,
// since no index card with a group symbol is involved in the call. A refusal moves the focus to
// the field concerned.
void TF_autolink::BitBtnAutoThemaClick() {
  const BusyCursor busy;
  const OverviewOutcome outcome = generator_.TopicOverview(
      ToCp1252(EditEinzel->text()), ToCp1252(ComboBoxHtmlMark->currentText()),
      ToCp1252(ComboBoxHtmlMark2->currentText()), StatusSink());
  if (outcome.refusal) ShowRefusal(*outcome.refusal);
}

void TF_autolink::FillTopicLists(const std::vector<std::string>& names) {
  for (QComboBox* list : {ComboBoxHtmlMark, ComboBoxHtmlMark2}) {
    list->clear();
    for (const std::string& name : names) list->addItem(FromCp1252(name));
    // Adding the first item to an empty box selects it. Setting the index to -1 leaves both fields
    // blank, so a run cannot use the first topic of the list without the user having chosen it.
    list->setCurrentIndex(-1);
  }
}

void TF_autolink::BitBtnTopicListeClick() {
  const BusyCursor busy;
  IniFile settings(program_.state.cardFile.settingsPath);
  // Holding comes before the rebuild, so that the changes to the topic list gather in this object
  // and SaveSettings below brings them out together.
  settings.HoldWrites();
  FillTopicLists(RebuildTopicList(program_.state.cardFile, settings, StatusSink()));
  program_.SaveSettings(settings);
}

void TF_autolink::BitBtnTransferClick() {
  const BusyCursor busy;
  // The result is compared with zero so that a run which transfers nothing does not mark the card
  // file as changed.
  if (TransferOldTopics(program_.state.cardFile, StatusSink()) > 0) {
    program_.MarkChanged();
  }
}

}  // namespace karteo
