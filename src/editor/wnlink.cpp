// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wnlink.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include <optional>

#include "cards/card_view.h"
#include "editor/link_placeholder.h"
#include "editor/wned.h"
#include "platform/ini_file.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_display_field.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_named_control.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// The dialog's keys in the card file settings: xHL, yHL.
constexpr std::string_view kPlacementKey = "HL";
constexpr int kDefaultLeft = 10;
constexpr int kDefaultTop = 80;

// BitBtnLinkClick shows this when ShowSource no longer finds the source card; the link is then
// given up.
constexpr std::string_view kSourceGone =
    "\nDie Karte, die den Link erhalten sollte,\nist nicht mehr in der Kartei.";

// The methods here work from the members such as selectionStart_; these fields only mirror them as
// text, written once in FormShow.
QLineEdit* MakeHiddenField(QWidget* parent, const char* name, const char* role) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(QString::fromUtf8(role));
  field->setReadOnly(true);
  field->hide();
  return field;
}

// Works on a copy of the label's palette and changes only the text colour, so the other colours
// stay as the style set them.
void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

// The editor is the parent, so it deletes the dialog with itself. No modality is set: the learner
// has to keep working in the editor to find the target card while this window floats above it.
TF_wnlink::TF_wnlink(Program& program, TF_wned& editor)
    : QWidget(&editor, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      program_(program),
      editor_(editor) {
  setObjectName("F_wnlink");
  setWindowTitle(QString::fromUtf8("Hyperlink zwischen Karteikarten "));
  BuildControls();
}

void TF_wnlink::BuildControls() {
  EditQuelleIdent = new QLineEdit(this);
  EditQuelleIdent->setObjectName("EditQuelleIdent");
  EditQuelleIdent->setReadOnly(true);
  SetHint(EditQuelleIdent,
          QString::fromUtf8("Identifizierungsnummer der Karte, die den Linkeintrag erhält"));
  // Wide enough for a seven-digit ID in the field's own font.
  EditQuelleIdent->setFixedWidth(DisplayFieldWidth(EditQuelleIdent, QStringLiteral("0000000")));
  EditLinkText = new QLineEdit(this);
  EditLinkText->setObjectName("EditLinkText");
  // For display only: the link is built from linkText_, not from what this field holds.
  EditLinkText->setEnabled(false);
  EditLinkText->setAccessibleName(QString::fromUtf8("Linktext"));
  LabelQuelle = MakeNamedControl<QLabel>(this, "LabelQuelle", "Quelle-Ident");
  LabelLinkText = MakeNamedControl<QLabel>(this, "LabelLinkText", "Linktext");
  LabelSuchen = MakeNamedControl<QLabel>(this, "LabelSuchen",
                                         "Suchen Sie jetzt bitte die Zielkarte des Links auf");
  SetTextColour(LabelSuchen, Qt::blue);
  LabelBestaetigen =
      MakeNamedControl<QLabel>(this, "LabelBestaetigen", "--  und bestätigen Sie mit OK");
  SetTextColour(LabelBestaetigen, Qt::red);
  for (QLabel* bold : {LabelSuchen, LabelBestaetigen}) {
    QFont font = bold->font();
    font.setBold(true);
    bold->setFont(font);
  }
  BitBtnLink = MakeNamedControl<QPushButton>(this, "BitBtnLink", "OK");
  SetHint(BitBtnLink, QString::fromUtf8(
                          "Die jetzt angezeigte Karte (nach Suchen) als Ziel des Links festlegen"));
  BitBtnLink->setAccessibleName(BitBtnLink->text());
  BitBtnCancel = MakeNamedControl<QPushButton>(this, "BitBtnCancel", "Abbrechen");
  BitBtnHelp = MakeNamedControl<QPushButton>(this, "BitBtnHelp", "Hilfe");
  EditQuellePos = MakeHiddenField(this, "EditQuellePos", "Position der Quellkarte");
  EditSelStart = MakeHiddenField(this, "EditSelStart", "Anfang des Linktextes");
  EditSelLength = MakeHiddenField(this, "EditSelLength", "Länge des Linktextes");
  EditActivePageIndex = MakeHiddenField(this, "EditActivePageIndex", "Seite der Quellkarte");

  QFormLayout* form = MakeForm(*this);
  form->addRow(LabelQuelle, EditQuelleIdent);
  form->addRow(LabelLinkText, EditLinkText);
  LabelQuelle->setBuddy(EditQuelleIdent);
  LabelLinkText->setBuddy(EditLinkText);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(LabelSuchen);
  layout->addWidget(LabelBestaetigen);
  layout->addWidget(MakeButtonBox(this, {{BitBtnLink, QDialogButtonBox::AcceptRole},
                                         {BitBtnCancel, QDialogButtonBox::RejectRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole}}));
  // The window takes its size from the layout and can't be resized, which is why only its corner
  // is stored on closing.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(BitBtnLink, &QPushButton::clicked, this, &TF_wnlink::BitBtnLinkClick);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QWidget::close);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpLinkDialog); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpLinkDialog); });
  // A plain QWidget doesn't close on Escape as a QDialog does. Going through close() brings this
  // way out to closeEvent as well, so the placeholder is removed.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void TF_wnlink::setVisible(bool visible) {
  // Only the change from hidden to shown places the window; showing it again while it is open
  // leaves it where the learner moved it.
  if (visible && !isVisible()) {
    const IniFile settings(program_.state.cardFile.settingsPath);
    const QSize size = sizeHint();
    const Placement placement = ReadPosition(
        settings, kPlacementKey, {kDefaultLeft, kDefaultTop, size.width(), size.height()});
    if (HasPlacement(settings, kPlacementKey)) {
      PlaceFrame(*this, placement, KeepOnScreen);
    } else {
      // Its default corner lies on the editor's menu bar.
      PlaceFrameBeside(*this, placement, KeepOnScreen, &editor_);
    }
  }
  QWidget::setVisible(visible);
}

void TF_wnlink::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Running FormShow for them would put in a second placeholder and take the card now
  // shown for the source.
  if (!event->spontaneous()) FormShow();
}

// OK, Cancel, Escape and the title bar all end here, so FormClose is the one place for cleaning up
// and for storing the position.
void TF_wnlink::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

// Goes by the page remembered in FormShow, not by the current one, since the learner may have
// turned to another page while searching.
QPlainTextEdit* TF_wnlink::SourceSide() const {
  return sourcePage_ == TF_wned::kFrontPage ? editor_.RichEditKarteVorne
                                            : editor_.RichEditKarteHinten;
}

// Remembers the source card and its selection, then marks the place in the text. The selection has
// to be read before the placeholder goes in, because inserting moves the cursor and drops the
// selection.
void TF_wnlink::FormShow() {
  linking_ = true;
  linked_ = false;
  EditLinkText->clear();
  sourceRecord_ = editor_.Session().Cursor();
  // The ID is copied and kept beside the record number; FindSourceRecord takes both to find the
  // card again after the learner has moved about.
  sourceId_ = std::string(CardView(program_.state.cardFile.cards, sourceRecord_).Id());
  // Every page other than the front one counts as the back side.
  sourcePage_ = editor_.PageControlEdit->currentIndex() == TF_wned::kFrontPage ? TF_wned::kFrontPage
                                                                               : TF_wned::kBackPage;
  QPlainTextEdit* side = SourceSide();
  QTextCursor cursor = side->textCursor();
  selectionStart_ = cursor.selectionStart();
  // With characters 5 to 9 selected, start is 5 and length 4. Without a selection the length is 0,
  // which BitBtnLinkClick later passes on as "nothing selected".
  selectionLength_ = cursor.selectionEnd() - cursor.selectionStart();
  // The document's own text: the cursor's selectedText() would turn line breaks into
  // paragraph separators.
  linkText_ = LinkText(ToCp1252(side->toPlainText().mid(selectionStart_, selectionLength_)));
  // Setting the position without keeping the anchor drops the selection, so the placeholder goes
  // in front of the selected text instead of replacing it: with "Haus" selected at 5, it starts at
  // 5 and "Haus" follows it.
  cursor.setPosition(selectionStart_);
  cursor.insertText(FromCp1252(kLinkPlaceholder));
  side->setTextCursor(cursor);

  EditQuelleIdent->setText(FromCp1252(sourceId_));
  EditLinkText->setText(FromCp1252(linkText_));
  EditQuellePos->setText(QString::number(sourceRecord_));
  EditSelStart->setText(QString::number(selectionStart_));
  EditSelLength->setText(QString::number(selectionLength_));
  EditActivePageIndex->setText(QString::number(sourcePage_));
  BitBtnLink->setFocus();
}

// Both OK and cancelling come through here, so the editor ends on the source card either way. When
// the card isn't found, the editor is left on the card it shows.
bool TF_wnlink::ShowSource() {
  const std::optional<int> record =
      FindSourceRecord(program_.state.cardFile.cards, sourceRecord_, sourceId_);
  if (!record) return false;
  editor_.ShowRecord(*record);
  editor_.PageControlEdit->setCurrentIndex(sourcePage_);
  return true;
}

void TF_wnlink::BitBtnLinkClick() {
  // The target card may have unsaved edits, and ShowSource is about to leave it.
  editor_.StoreUnsavedCard();
  const TTbo2& cards = program_.state.cardFile.cards;
  // The target is the card shown at this moment, so its ID must be read before ShowSource moves
  // the editor back to the source.
  const std::string link = LinkMarkup(CardView(cards, editor_.Session().Cursor()).Id(), linkText_);
  if (!ShowSource()) {
    program_.services.dialogs->Message(kSourceGone, 20);
    // Keeps FormClose from calling RemovePlaceholder for a card that is gone.
    linked_ = true;  // nothing is left to clean up
    close();
    return;
  }
  QPlainTextEdit* side = SourceSide();
  // The anchor is found in the Cp1252 text but used as a document position, which relies on one
  // byte for each character. A start of 5 with 10 replaced characters selects 5 to 15; with 0
  // replaced the link is only inserted.
  const LinkAnchor anchor =
      FindLinkAnchor(ToCp1252(side->toPlainText()), static_cast<std::size_t>(selectionStart_),
                     linkText_, selectionLength_ > 0);
  QTextCursor cursor(side->document());
  cursor.setPosition(static_cast<int>(anchor.start));
  cursor.setPosition(static_cast<int>(anchor.start + anchor.replaced), QTextCursor::KeepAnchor);
  cursor.insertText(FromCp1252(link));
  // Stores the source card again, now with the link in its text.
  editor_.StoreUnsavedCard();
  editor_.MarkClick(1);
  // Must be set before close(), which runs FormClose at once and would otherwise treat this as a
  // cancel.
  linked_ = true;
  close();
}

void TF_wnlink::RemovePlaceholder() {
  if (!ShowSource()) return;
  QPlainTextEdit* side = SourceSide();
  const std::string text = ToCp1252(side->toPlainText());
  const std::string cleaned = WithoutPlaceholders(text);
  // Without a placeholder the document isn't touched, so it gains no needless undo step or change
  // mark.
  if (cleaned == text) return;
  QTextCursor cursor(side->document());
  // Replacing the text through a cursor keeps the undo history, which setPlainText would clear.
  cursor.select(QTextCursor::Document);
  cursor.insertText(FromCp1252(cleaned));
  side->moveCursor(QTextCursor::Start);
}

// linking_ stays true while the source card is shown again and is cleared just before Closed, so a
// slot that asks Linking() already gets false.
void TF_wnlink::FormClose() {
  if (!linked_) RemovePlaceholder();
  linked_ = false;
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  const Placement placement = StoredPlacement(*this);
  WritePosition(settings, kPlacementKey, placement.left, placement.top);
  program_.SaveSettings(settings);
  linking_ = false;
  emit Closed();
}

}  // namespace karteo
