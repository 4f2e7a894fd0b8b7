// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dloption.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "platform/cp1252.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/media.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "storage/card_file_settings.h"
#include "ui/help_topics.h"
#include "ui/qt_conversions.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_named_control.h"
#include "ui/qt_status_line.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Builds and runs the general settings dialog with its five tabs. Whenever it goes from hidden to
// visible, FormShow reads the stored options into shown_ and fills the controls from it. Fonts,
// colours and the video size are kept up to date in shown_ as they are chosen, while the other
// values stay in their controls until FromControls merges both for Accept, which writes the two
// settings files and applies the result. Some choices take effect before OK: fonts, colours and
// video size change the card file in memory, and a chosen media directory or background picture is
// also saved at once.
constexpr int kMediaDirectoryLength = 259;

// Windows colour value (0x00BBGGRR) of a Qt colour.
Colour FromQColor(const QColor& colour) {
  // Red goes into the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412. Alpha is
  // dropped.
  return static_cast<Colour>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

// The settings font of a chosen Qt font; charset, pitch and colour stay the earlier font's.
FontSetting ToFontSetting(const QFont& font, FontSetting earlier) {
  // The parameter is a copy, so the fields not assigned here keep the earlier font's values and
  // the caller's setting is untouched until it takes the result.
  earlier.name = Utf8ToCp1252(font.family().toStdString());
  // The height below is derived from the same point size. Adding 36, half of 72, rounds to the
  // nearest pixel: 11 points give -(1056 + 36) / 72 = -15, where the exact value is 14.67.
  earlier.size = font.pointSize();
  // The height in pixels at 96 dots per inch, negative for the character height.
  earlier.height = -(font.pointSize() * 96 + 36) / 72;
  return earlier;
}

// The font has to be set first, because the metrics that decide the width and height are taken
// from the sample's own font.
void PaintSample(QTextEdit* sample, const FontSetting& font, Colour page) {
  sample->setFont(ToQFont(font));
  // The sample shows its one line whole in any chosen font.
  const QFontMetrics metrics(sample->font());
  // Frame and document margin count on both sides, plus 4 spare pixels: a frame of 1 and a
  // document margin of 4 give 2 * (1 + 4) + 4 = 14.
  const int margins =
      2 * (sample->frameWidth() + static_cast<int>(sample->document()->documentMargin())) + 4;
  sample->setMinimumWidth(metrics.horizontalAdvance(sample->toPlainText()) + margins);
  sample->setFixedHeight(metrics.lineSpacing() + margins);
  // palette() gives read-only access, so a copy is changed and set back; the roles not named here
  // stay as they were.
  QPalette palette = sample->palette();
  palette.setColor(QPalette::Base, ToQColor(page));
  palette.setColor(QPalette::Text, ToQColor(font.colour));
  sample->setPalette(palette);
}

void PaintLabel(QLabel* label, Colour page) {
  // A label does not paint its Window colour by itself; without this the chosen page colour would
  // stay invisible.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, ToQColor(page));
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
}

// The text also serves as the accessible name, and PaintSample measures it to set the minimum
// width, so a longer text widens the dialog.
QTextEdit* MakeSample(QWidget* parent, const char* name, const char* text) {
  auto* sample = new QTextEdit(QString::fromUtf8(text), parent);
  sample->setObjectName(name);
  sample->setReadOnly(true);
  sample->setAccessibleName(QString::fromUtf8(text));
  return sample;
}

}  // namespace

// Creates the controls but loads no settings; that is left to FormShow. The page builders run
// before the buttons and the status line exist, so they may use StatusBarOption inside click
// handlers but not directly.
TF_dloption::TF_dloption(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dloption");
  setWindowTitle("Allgemeine Einstellungen");
  setModal(true);
  // ChoosePicture calls this function object and not the method, so whatever is assigned here
  // supplies the picture.
  chooseBackground = [this] { return ChooseBackgroundWithDialog(); };
  PageControlOption = new QTabWidget(this);
  PageControlOption->setObjectName("PageControlOption");
  PageControlOption->addTab(BuildFontsPage(), "Schrift und Farben");
  PageControlOption->addTab(BuildDisplayPage(), "Anzeige");
  PageControlOption->addTab(BuildDirectoriesPage(), "Verzeichnisse");
  PageControlOption->addTab(BuildKeysPage(), "Tasten ");
  PageControlOption->addTab(BuildSoundPage(), "Sound");

  BitBtnOK = MakeNamedControl<QPushButton>(this, "BitBtnOK", "OK");
  SetHint(BitBtnOK, QString::fromUtf8("Änderungen speichern und Dialog schließen."));
  BitBtnOK->setAccessibleName("OK");
  BitBtnClose = MakeNamedControl<QPushButton>(this, "BitBtnClose", "S&chließen");
  SetHint(BitBtnClose, QString::fromUtf8("Dialog schließen, Änderungen nicht speichern."));
  BitBtnClose->setAccessibleName(QString::fromUtf8("Schließen"));
  BitBtnHelp = MakeNamedControl<QPushButton>(this, "BitBtnHelp", "&Hilfe");
  StatusBarOption = MakeStatusLine(this, "StatusBarOption", "Statuszeile");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControlOption);
  layout->addWidget(MakeButtonBox(this, {{BitBtnOK, QDialogButtonBox::AcceptRole},
                                         {BitBtnClose, QDialogButtonBox::RejectRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole}}));
  layout->addWidget(StatusBarOption);

  connect(BitBtnOK, &QPushButton::clicked, this, [this] { Accept(); });
  connect(BitBtnClose, &QPushButton::clicked, this, [this] { reject(); });
  connect(BitBtnHelp, &QPushButton::clicked, this,
          [this] { program_.ShowHelp(kHelpGeneralOptions); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpGeneralOptions); });
  KeepWhollyOnScreen(*this);
}

// The page is created without a parent; addTab in the constructor gives it to the tab widget,
// which then owns it. The same holds for the other four page builders.
QWidget* TF_dloption::BuildFontsPage() {
  auto* page = new QWidget;
  BitBtnFontVorne = MakeNamedControl<QPushButton>(page, "BitBtnFontVorne", "Nr. 1");
  BitBtnFontHinten = MakeNamedControl<QPushButton>(page, "BitBtnFontHinten", "Nr. 2");
  RichEditFontVorne = MakeSample(page, "RichEditFontVorne", "Standardschrift Vorderseite");
  RichEditFontHinten = MakeSample(page, "RichEditFontHinten", "Standardschrift Rückseite");
  BitBtnColorVorne = MakeNamedControl<QPushButton>(page, "BitBtnColorVorne", "Farbe Vorderseite");
  BitBtnColorHinten1 = MakeNamedControl<QPushButton>(page, "BitBtnColorHinten1", "Farbe Rückseite");
  auto* texts = new QGroupBox(QString::fromUtf8("Zusatztexte Seitenfarbe (Text = schwarz)"), page);
  BitBtnZusatzV = MakeNamedControl<QPushButton>(texts, "BitBtnZusatzV", "Farbe Vorderseite");
  BitBtnZusatzH = MakeNamedControl<QPushButton>(texts, "BitBtnZusatzH", "Farbe Rückseite");
  LabelZusatzV = new QLabel(QString::fromUtf8("Zusatztext zur Vorderseite der Karteikarte"), texts);
  LabelZusatzV->setObjectName("LabelZusatzV");
  LabelZusatzH = new QLabel(QString::fromUtf8("Zusatztext zur Rückseite der Karteikarte"), texts);
  LabelZusatzH->setObjectName("LabelZusatzH");
  // These two buttons carry the same captions as the card colour buttons above, so their
  // accessible names are what tells them apart.
  BitBtnZusatzV->setAccessibleName(QString::fromUtf8("Zusatztext Farbe Vorderseite"));
  BitBtnZusatzH->setAccessibleName(QString::fromUtf8("Zusatztext Farbe Rückseite"));

  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel("Schrift Nr. ", page), 0, 0);
  grid->addWidget(new QLabel(QString::fromUtf8("Bezeichnung für Schriftauswahlliste"), page), 0, 1);
  grid->addWidget(BitBtnFontVorne, 1, 0);
  grid->addWidget(RichEditFontVorne, 1, 1);
  grid->addWidget(BitBtnColorVorne, 1, 2);
  grid->addWidget(BitBtnFontHinten, 2, 0);
  grid->addWidget(RichEditFontHinten, 2, 1);
  grid->addWidget(BitBtnColorHinten1, 2, 2);
  auto* textGrid = new QGridLayout(texts);
  textGrid->addWidget(BitBtnZusatzV, 0, 0);
  textGrid->addWidget(LabelZusatzV, 0, 1);
  textGrid->addWidget(BitBtnZusatzH, 1, 0);
  textGrid->addWidget(LabelZusatzH, 1, 1);
  grid->addWidget(texts, 3, 0, 1, 3);
  // The empty row below the last control takes the spare height and keeps the rows above together.
  grid->setRowStretch(4, 1);

  // In this group of handlers true stands for the front side and false for the back.
  connect(BitBtnFontVorne, &QPushButton::clicked, this, [this] { ChooseFont(true); });
  connect(BitBtnFontHinten, &QPushButton::clicked, this, [this] { ChooseFont(false); });
  connect(BitBtnColorVorne, &QPushButton::clicked, this, [this] { ChoosePage(true); });
  connect(BitBtnColorHinten1, &QPushButton::clicked, this, [this] { ChoosePage(false); });
  connect(BitBtnZusatzV, &QPushButton::clicked, this, [this] { ChooseTextPage(true); });
  connect(BitBtnZusatzH, &QPushButton::clicked, this, [this] { ChooseTextPage(false); });
  return page;
}

QWidget* TF_dloption::BuildDisplayPage() {
  auto* page = new QWidget;
  auto* text = new QLabel(
      QString::fromUtf8("Wählen Sie hier  die Größe der Anzeige für Video oder Animation. "
                        "Die beste Qualität ergibt sich bei einem Wert  von 100 % "),
      page);
  text->setWordWrap(true);
  ComboBoxZ = new QComboBox(page);
  ComboBoxZ->setObjectName("ComboBoxZ");
  ComboBoxZ->setAccessibleName(QString::fromUtf8("Größe der Anzeige für Video oder Animation"));
  // The position in the list is the key: the handler below turns it into a size with
  // VideoSizeOfIndex, and FormShow finds it again with VideoSizeIndex. Adding, sorting or removing
  // entries here alone would break that match.
  for (int index = 0; index < kVideoSizeCount; ++index) {
    ComboBoxZ->addItem(QString::number(VideoSizeOfIndex(index)));
  }
  CheckBoxInput = MakeNamedControl<QCheckBox>(page, "CheckBoxInput",
                                              "Beim Lernen Eingabekontrollzeile anzeigen");
  CheckBoxTipp =
      MakeNamedControl<QCheckBox>(page, "CheckBoxTipp", "Tastaturtrainingszeile anzeigen");
  CheckBoxAuswahl =
      MakeNamedControl<QCheckBox>(page, "CheckBoxAuswahl", "Beim Lernen Auswahlzeile anzeigen");
  CheckBoxStat =
      MakeNamedControl<QCheckBox>(page, "CheckBoxStat", "Beim Lernen Statistik anzeigen");
  CheckBoxCursor =
      MakeNamedControl<QCheckBox>(page, "CheckBoxCursor", "Tipptraining mit Abschreibcursor");
  CheckBoxAlign = MakeNamedControl<QCheckBox>(page, "CheckBoxAlign", "Grafiken zentriert anzeigen");
  CheckBoxAlign->setToolTip("sonst ab der linken oberen Ecke");
  BitBtnLogo =
      MakeNamedControl<QPushButton>(page, "BitBtnLogo", "Programmhintergrund (leer=ohne Grafik)");
  EditLogo = new QLineEdit(page);
  EditLogo->setObjectName("EditLogo");
  EditLogo->setAccessibleName("Programmhintergrund");

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(text);
  layout->addWidget(ComboBoxZ);
  for (QCheckBox* box : {CheckBoxInput, CheckBoxTipp, CheckBoxAuswahl, CheckBoxStat, CheckBoxCursor,
                         CheckBoxAlign}) {
    layout->addWidget(box);
  }
  auto* logo = new QHBoxLayout;
  logo->addWidget(BitBtnLogo);
  logo->addWidget(EditLogo, 1);
  layout->addLayout(logo);

  // activated fires when the user picks an entry, not when FormShow sets the index, so loading
  // does not write to the card file. FromControls does not read this box; the choice reaches
  // Accept through shown_.
  connect(ComboBoxZ, &QComboBox::activated, this, [this](int index) {
    shown_.videoSize = VideoSizeOfIndex(index);
    program_.state.cardFile.options.playerSizePercent = shown_.videoSize;
    StatusBarOption->showMessage(QString::fromStdString(VideoSizeStatus(shown_.videoSize)));
  });
  // clicked, unlike toggled, is not emitted by setChecked. FormShow can therefore tick the box
  // without raising the warning, and the handlers can clear each other's boxes without setting
  // each other off.
  connect(CheckBoxTipp, &QCheckBox::clicked, this, [this](bool on) { TypingLineClicked(on); });
  for (QCheckBox* other : {CheckBoxInput, CheckBoxAuswahl}) {
    connect(other, &QCheckBox::clicked, this, [this](bool on) {
      // The typing line excludes the input and choice lines: ticking either of those clears it,
      // and TypingLineClicked does the reverse. Unticking one changes nothing else.
      if (on) CheckBoxTipp->setChecked(false);
    });
  }
  connect(BitBtnLogo, &QPushButton::clicked, this, [this] { ChoosePicture(); });
  return page;
}

QWidget* TF_dloption::BuildDirectoriesPage() {
  auto* page = new QWidget;
  auto* explanation =
      new QLabel(QString::fromUtf8("Die Eingabe eines Medienverzeichnisses ist nur \n"
                                   "sinnvoll, wenn Mediendateien (Video, Grafiken) \n"
                                   "nicht in einem Unterverzeichnis der Karteidatenbank\n"
                                   "- sondern in einem gesonderten Medienverzeichnis \n"
                                   "(z.B. auf CD) gespeichert werden sollen."),
                 page);
  explanation->setAutoFillBackground(true);
  QPalette yellow = explanation->palette();
  yellow.setColor(QPalette::Window, Qt::yellow);
  yellow.setColor(QPalette::WindowText, Qt::black);
  explanation->setPalette(yellow);
  explanation->setMargin(6);
  BitBtnDir = MakeNamedControl<QPushButton>(page, "BitBtnDir", "Verzeichnis suchen");
  MaskEditDir = new QLineEdit(page);
  MaskEditDir->setObjectName("MaskEditDir");
  MaskEditDir->setMaxLength(kMediaDirectoryLength);
  MaskEditDir->setAccessibleName("Medienverzeichnis");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Medienverzeichnis", page));
  layout->addWidget(MaskEditDir);
  layout->addWidget(BitBtnDir, 0, Qt::AlignLeft);
  layout->addWidget(explanation);
  layout->addStretch(1);
  connect(BitBtnDir, &QPushButton::clicked, this, [this] { ChooseDirectory(); });
  // editingFinished comes with Enter or when the focus leaves, so a half-typed path raises no
  // note.
  connect(MaskEditDir, &QLineEdit::editingFinished, this, [this] { NoteMissingMediaDirectory(); });
  return page;
}

QWidget* TF_dloption::BuildKeysPage() {
  auto* page = new QWidget;
  auto* text = new QLabel(
      QString::fromUtf8(
          "Eingabevergleichszeile: Kartenrückseite anzeigen nach Anzahl Leertastenbetätigungen"),
      page);
  text->setWordWrap(true);
  ComboBoxLeertasten = new QComboBox(page);
  ComboBoxLeertasten->setObjectName("ComboBoxLeertasten");
  // What is stored is the position and not the number of key presses: "2" is index 0 and "3" is
  // index 1. Reordering the entries would change the meaning of saved settings.
  ComboBoxLeertasten->addItems({"2", "3"});
  ComboBoxLeertasten->setAccessibleName(QString::fromUtf8("Anzahl Leertastenbetätigungen"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(text);
  layout->addWidget(ComboBoxLeertasten, 0, Qt::AlignLeft);
  layout->addStretch(1);
  return page;
}

QWidget* TF_dloption::BuildSoundPage() {
  auto* page = new QWidget;
  BitBtnSound = MakeNamedControl<QPushButton>(page, "BitBtnSound",
                                              "Klangdatei im Programmverzeichnis suchen");
  EditSound = new QLineEdit(page);
  EditSound->setObjectName("EditSound");
  // The edit cuts a longer text off at this length, so ChooseSound checks a chosen name before
  // putting it in.
  EditSound->setMaxLength(static_cast<int>(kErrorSoundNameLength));
  EditSound->setAccessibleName("Klang bei Tippfehler");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Klang bei Tippfehler in der Tastaturtrainingsmaske", page));
  layout->addWidget(BitBtnSound, 0, Qt::AlignLeft);
  layout->addWidget(EditSound);
  layout->addStretch(1);
  connect(BitBtnSound, &QPushButton::clicked, this, [this] { ChooseSound(); });
  return page;
}

void TF_dloption::Show() { show(); }

// show() and exec() both come through here, so the loading is tied to this one place. The
// isVisible() test keeps a second show of an open dialog from reloading the stored options over
// unsaved entries.
void TF_dloption::setVisible(bool visible) {
  // The samples take the stored fonts before the dialog is fitted to the screen.
  if (visible && !isVisible()) FormShow();
  QDialog::setVisible(visible);
}

// Options are read afresh on each opening, so control entries left over from an earlier, cancelled
// visit are replaced. The status line is cleared at the start because ShowSamples, at the end, may
// put a font notice there.
void TF_dloption::FormShow() {
  PageControlOption->setCurrentIndex(0);
  StatusBarOption->clearMessage();
  shown_ = ReadGeneralOptions(program_.state.cardFile, IniFile(program_.state.programSettingsPath));
  ComboBoxLeertasten->setCurrentIndex(shown_.revealSpacesIndex);
  MaskEditDir->setText(FromCp1252(shown_.mediaDirectory));
  EditSound->setText(FromCp1252(shown_.errorSound));
  EditLogo->setText(FromCp1252(shown_.backgroundPicture));
  ComboBoxZ->setCurrentIndex(VideoSizeIndex(shown_.videoSize));
  CheckBoxStat->setChecked(shown_.showStatistics);
  CheckBoxInput->setChecked(shown_.showInput);
  CheckBoxCursor->setChecked(shown_.typingCursor);
  CheckBoxAlign->setChecked(shown_.centredPictures);
  CheckBoxAuswahl->setChecked(shown_.showChoice);
  CheckBoxTipp->setChecked(shown_.showTyping);
  ShowSamples();
}

// Repaints the samples and text labels from shown_, so callers have to update shown_ first. It
// runs on opening and after every font or colour choice.
void TF_dloption::ShowSamples() {
  PaintSample(RichEditFontVorne, shown_.frontFont, shown_.frontPage);
  PaintSample(RichEditFontHinten, shown_.backFont, shown_.backPage);
  const QStringList installed = QFontDatabase::families();
  // PaintSample has already given the samples their stored fonts, so font() names the wanted
  // family, while QFontInfo names the one really used in its place. The comparison ignores case,
  // so "arial" counts as installed where "Arial" is.
  for (const QTextEdit* sample : {RichEditFontVorne, RichEditFontHinten}) {
    const QString stored = sample->font().family();
    if (installed.contains(stored, Qt::CaseInsensitive)) continue;
    StatusBarOption->showMessage(QString::fromStdString(FontFallbackNotice(
        stored.toStdString(), QFontInfo(sample->font()).family().toStdString())));
    break;  // the front side's notice first; the line holds one
  }
  PaintLabel(LabelZusatzV, shown_.frontTextPage);
  PaintLabel(LabelZusatzH, shown_.backTextPage);
}

// Works on references, so one body serves both sides. Cancelling returns before anything is
// changed.
void TF_dloption::ChooseFont(bool front) {
  DisplayDefaults& held = program_.state.cardFile.display;
  FontSetting& holder = front ? held.frontFont : held.backFont;
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, ToQFont(holder), this);
  if (!chosen) return;
  // The old setting goes in as well, because the font dialog supplies just name and size; charset,
  // pitch and colour have to come from the setting being replaced.
  holder = ToFontSetting(font, holder);
  (front ? shown_.frontFont : shown_.backFont) = holder;
  ShowSamples();
}

// Passes two places for the same colour, the card file's default and the copy in shown_. They have
// to belong to the same side, or the sample would show a colour other than the one in effect.
void TF_dloption::ChoosePage(bool front) {
  DisplayDefaults& held = program_.state.cardFile.display;
  ChooseColour(front ? held.frontPage : held.backPage, front ? shown_.frontPage : shown_.backPage);
}

void TF_dloption::ChooseTextPage(bool front) {
  DisplayDefaults& held = program_.state.cardFile.display;
  ChooseColour(front ? held.frontTextPage : held.backTextPage,
               front ? shown_.frontTextPage : shown_.backTextPage);
}

// The dialog starts from the colour in the card file. Cancelling yields an invalid colour and
// leaves both places as they were; otherwise both end up equal before the samples are repainted.
void TF_dloption::ChooseColour(Colour& holder, Colour& sample) {
  const QColor colour = QColorDialog::getColor(ToQColor(holder), this);
  if (!colour.isValid()) return;
  holder = FromQColor(colour);
  sample = holder;
  ShowSamples();
}

// Uses a save dialog to choose a directory: the suggested name "Verzeichnis" is just a filler, and
// its parent directory is what counts. Choosing "/media/cd/Verzeichnis" gives "/media/cd/". No
// file is written under that name, hence no question about overwriting.
void TF_dloption::ChooseDirectory() {
  const QString chosen = QFileDialog::getSaveFileName(this, "Medienverzeichnis suchen",
                                                      "Verzeichnis", "Alle Dateien (*.*)", nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
  if (chosen.isEmpty()) return;
  const std::string directory =
      Utf8ToCp1252(std::filesystem::path(chosen.toStdString()).parent_path().string() + "/");
  MaskEditDir->setText(FromCp1252(directory));
  // setText does not emit editingFinished, so the check for a missing directory has to be called
  // here.
  NoteMissingMediaDirectory();
  program_.state.cardFile.options.mediaDirectory = directory;
  // This goes to the card file's own settings, unlike the background picture, which belongs to the
  // program's. HoldWrites comes before the first WriteString and SaveSettings after the last;
  // ChoosePicture and Accept keep the same order.
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  settings.WriteString("Media", "Dir", directory);
  program_.SaveSettings(settings);
}

// Cancelling gives nullopt, which ChoosePicture takes as a sign to leave the present background
// alone.
std::optional<std::string> TF_dloption::ChooseBackgroundWithDialog() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, "Programmhintergrund", FromUtf8(program_.state.programDirectory),
      "Bilder (*.jpg *.jpeg *.bmp *.png);;Alle Dateien (*)");
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

void TF_dloption::ChoosePicture() {
  const std::optional<std::string> chosen = chooseBackground();
  if (!chosen) return;
  // The directory is dropped and just the file name is kept, so "/bilder/wald.jpg" is stored as
  // "wald.jpg".
  const std::string name = FileNameOnly(Utf8ToCp1252(*chosen));
  EditLogo->setText(FromCp1252(name));
  IniFile settings(program_.state.programSettingsPath);
  settings.HoldWrites();
  settings.WriteString("Bckgr", "pic", name);
  program_.SaveSettings(settings);
  // The new background shows at once, laid out as at the program's start.
  program_.state.backgroundReload = true;
  program_.LayOutStartFrame();
}

void TF_dloption::ChooseSound() {
  const QString chosen =
      QFileDialog::getOpenFileName(this, "Klangdatei", FromUtf8(program_.state.programDirectory),
                                   "Klangdateien (*.wav);;Alle Dateien (*)");
  if (chosen.isEmpty()) return;
  const std::string name = FileNameOnly(Utf8ToCp1252(chosen.toStdString()));
  // A refused name ends the choice without a message, and the edit keeps its previous sound.
  if (!AcceptsErrorSound(name)) return;
  EditSound->setText(FromCp1252(name));
  // Without a media service the name is still taken over; just the trial playback is left out. The
  // path is built from the program directory, not from where the file was picked, and uses the
  // UTF-8 name, while the edit and the check work with the Windows-1252 form.
  if (program_.services.media != nullptr) {
    program_.services.media->PlaySound(program_.state.programDirectory +
                                       FileNameOnly(chosen.toStdString()));
  }
}

// Turning the typing line on needs a confirmation; turning it off does not. Without a dialog
// service the answer counts as no, so the tick is taken back. After a yes, the input and choice
// lines are cleared, since they exclude the typing line.
void TF_dloption::TypingLineClicked(bool checked) {
  if (!checked) return;
  Dialogs* dialogs = program_.services.dialogs;
  if (dialogs == nullptr || !dialogs->YesNo("\nVorsicht! Tipptrainingsfenster\ndarf nur für "
                                            "Tipptraining\naktiviert werden!\nJetzt aktivieren?",
                                            20)) {
    CheckBoxTipp->setChecked(false);
    return;
  }
  CheckBoxInput->setChecked(false);
  CheckBoxAuswahl->setChecked(false);
}

// Starts from shown_ because fonts, colours and video size are not read from controls here;
// starting from empty options would lose them on OK. Text goes back to Windows-1252, reversing the
// conversion made in FormShow.
GeneralOptions TF_dloption::FromControls() const {
  GeneralOptions options = shown_;
  options.mediaDirectory = Utf8ToCp1252(MaskEditDir->text().toStdString());
  options.backgroundPicture = Utf8ToCp1252(EditLogo->text().toStdString());
  options.showInput = CheckBoxInput->isChecked();
  options.showTyping = CheckBoxTipp->isChecked();
  options.showChoice = CheckBoxAuswahl->isChecked();
  options.showStatistics = CheckBoxStat->isChecked();
  options.typingCursor = CheckBoxCursor->isChecked();
  options.centredPictures = CheckBoxAlign->isChecked();
  options.revealSpacesIndex = ComboBoxLeertasten->currentIndex();
  options.errorSound = Utf8ToCp1252(EditSound->text().toStdString());
  return options;
}

// This is a hint and does not block OK. An empty note leaves the status line as it is, so an
// earlier message may remain.
void TF_dloption::NoteMissingMediaDirectory() {
  const std::string note = MissingMediaDirectoryNote(
      Utf8ToCp1252(MaskEditDir->text().toStdString()), program_.state.cardFile.directory);
  if (!note.empty()) StatusBarOption->showMessage(FromUtf8(note));
}

void TF_dloption::Accept() {
  // Stored as entered: a media directory that is not there now may be there when it is used.
  const GeneralOptions options = FromControls();
  IniFile cardFileSettings(program_.state.cardFile.settingsPath);
  cardFileSettings.HoldWrites();
  IniFile programSettings(program_.state.programSettingsPath);
  programSettings.HoldWrites();
  // One call spreads the options over both files, so both have to be open and held before it and
  // saved after it.
  WriteGeneralOptions(options, cardFileSettings, programSettings);
  program_.SaveSettings(programSettings);
  program_.SaveSettings(cardFileSettings);
  // The order matters: listeners are notified after the card file has taken the new options, so
  // that they read the new values and not the old ones. The dialog closes last.
  ApplyGeneralOptions(options, program_.state.cardFile);
  program_.displayDefaultsChanged.Notify();
  accept();
}

}  // namespace karteo
