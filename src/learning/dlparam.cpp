// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/dlparam.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "learning/card_selection.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "ui/qt_conversions.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_hint.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Opened by the help button and by the help key alike.
constexpr int kHelpTopic = 20006;
constexpr int kFieldWidth = 70;

// The length limit is the only restriction here, and it also cuts text set by the program: a limit
// of 3 would show 1500 as 150. The ranges named in the hints are not enforced while typing; a
// rejected value comes to light only on saving.
QLineEdit* MakeField(QWidget* parent, const char* name, const char* hint, int maxLength) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setMaxLength(maxLength);
  field->setFixedWidth(kFieldWidth);
  SetHint(field, FromUtf8(hint));
  return field;
}

// A row of a form whose label names its field for assistive tools, the hint describing it.
void AddNamedRow(QFormLayout& form, const char* label, QLineEdit* field) {
  // Given a text and a widget, addRow() creates the label itself and makes the field its buddy.
  form.addRow(FromUtf8(label), field);
  NameByLabel(field, FromUtf8(label));
}

// A statement of the assistant beside its box: the text wraps, and a click on it ticks the
// box as a click on the box does.
class StatementLabel final : public QLabel {
 public:
  // The box has no text of its own, so without the accessible name a screen reader would announce
  // it unnamed. The label does not own the box.
  StatementLabel(const QString& text, QAbstractButton* box, QWidget* parent)
      : QLabel(text, parent), box_(box) {
    setWordWrap(true);
    setBuddy(box);
    box->setAccessibleName(text);
  }

 protected:
  // Goes through click() instead of setting the check mark, so a radio button stays ticked on a
  // second click while a check box toggles. A disabled box ignores it.
  void mousePressEvent(QMouseEvent*) override { box_->click(); }

 private:
  QAbstractButton* box_;
};

}  // namespace

// The selection may be null; the engine pointers are then left as they were initialised. Otherwise
// engine_ points into the selection's own settings and state, so loading and saving here can reach
// the running learning session, and the selection must outlive the dialog.
TF_dlparam::TF_dlparam(Program& program, CardSelection* selection, QWidget* parent)
    : QDialog(parent), program_(program), selection_(selection) {
  setObjectName("F_dlparam");
  setWindowTitle(FromUtf8("Einstellungen Lernvorgang"));
  setModal(true);
  if (selection_ != nullptr) {
    engine_.selection = &selection_->settings;
    engine_.state = &selection_->state;
  }
  BuildControls();
  KeepWhollyOnScreen(*this);
}

// Builds the page without a parent; addTab() takes it over. The page only collects answers, which
// BitBtnAssistentClick() reads.
QWidget* TF_dlparam::BuildAssistantPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // The statement column takes all spare width, so the long texts wrap there and the boxes stay
  // narrow.
  grid->setColumnStretch(1, 1);
  int row = 0;
  // Captures row by reference, so each call fills the next grid row.
  auto add = [&](QAbstractButton* box, const char* text) {
    grid->addWidget(box, row, 0, Qt::AlignTop);
    grid->addWidget(new StatementLabel(FromUtf8(text), box, page), row, 1);
    ++row;
  };
  CheckBoxKurzzeit = new QCheckBox(page);
  CheckBoxKurzzeit->setObjectName("CheckBoxKurzzeit");
  add(CheckBoxKurzzeit,
      "Ich kann mir eine Telefonnummer kurzfristig merken, bis ich etwas zu schreiben finde oder "
      "sie in mein Handytelefonbuch eintippen kann");
  CheckBoxLangzeit = new QCheckBox(page);
  CheckBoxLangzeit->setObjectName("CheckBoxLangzeit");
  add(CheckBoxLangzeit,
      "Ich kann auswendig Gelerntes wie Gedichte, Reden Zahlen einige Tage oder länger im "
      "Gedächtnis behalten");
  // Takes the member pointer by reference, so that creating the button also sets the member.
  auto radio = [&](QRadioButton*& button, const char* name, QButtonGroup* group) {
    button = new QRadioButton(page);
    button->setObjectName(name);
    group->addButton(button);
  };
  // Radio buttons under one parent exclude each other by default. Without a group for each
  // question the four would act as one, and answering the second question would clear the first.
  auto* difficulty = new QButtonGroup(page);
  radio(RadioButtonEinfach, "RadioButtonEinfach", difficulty);
  add(RadioButtonEinfach, "Die Karteikarten sind eher einfach zu lernen (z.B. Vokabeln) ");
  radio(RadioButtonSchwierig, "RadioButtonSchwierig", difficulty);
  add(RadioButtonSchwierig, "Die Karteikarten sind eher schwierig (z.B. Zahlen oder Formeln)");
  auto* novelty = new QButtonGroup(page);
  radio(RadioButtonAuffrischung, "RadioButtonAuffrischung", novelty);
  add(RadioButtonAuffrischung, "Die Karteikarten sind eher Auffrischung und Wiederholung");
  radio(RadioButtonUnbekanntes, "RadioButtonUnbekanntes", novelty);
  add(RadioButtonUnbekanntes, "Die Karteikarten enthaltten überwiegend Unbekanntes");
  // After the last box, row is the index of the first empty row; stretching that one keeps the
  // statements together at the top.
  grid->setRowStretch(row, 1);
  return page;
}

// Builds the pages, the buttons and the status bar once; the values come later from FormShow().
// The tabs must be added in the order of the SettingsPage values, because the click handlers cast
// those values to tab indexes.
void TF_dlparam::BuildControls() {
  PageControlParam = new QTabWidget(this);
  PageControlParam->setObjectName("PageControlParam");
  PageControlParam->addTab(BuildAssistantPage(), FromUtf8("Assistent"));

  auto* boxes = new QWidget;
  QFormLayout* boxForm = MakeForm(*this);
  // The form becomes the layout of this page; the dialog's own layout is the vertical one made at
  // the end.
  boxes->setLayout(boxForm);
  EdMinBreite = MakeField(boxes, "EdMinBreite", "Zulässige Werte ab 2 (empfohlen 2)", 4);
  EdMaxBreite = MakeField(boxes, "EdMaxBreite", "Mindestens die minimale Breite (empfohlen 50)", 6);
  EdAnzKartWechsel =
      MakeField(boxes, "EdAnzKartWechsel", "Zulässige Werte 2 - 50 (empfohlen 5)", 4);
  AddNamedRow(*boxForm, "Minimale Breite des Karteifachs", EdMinBreite);
  AddNamedRow(*boxForm, "Maximale Breite des Karteifachs", EdMaxBreite);
  AddNamedRow(*boxForm, "Nicht gewusste Karten, ab denen das Fach schmal wird", EdAnzKartWechsel);
  PageControlParam->addTab(boxes, FromUtf8("Karteifächer"));

  auto* checking = new QWidget;
  QFormLayout* checkForm = MakeForm(*this);
  checking->setLayout(checkForm);
  EdCheck_n = MakeField(checking, "EdCheck_n", "Zulässige Werte 2 - 20 (empfohlen 5)", 4);
  EdCheck_w = MakeField(checking, "EdCheck_w", "Zulässige Werte 10 - 2000 (empfohlen 500)", 5);
  EdCheckZeitFaktor =
      MakeField(checking, "EdCheckZeitFaktor", "Zulässige Werte 1.0 - 4.0 (empfohlen 1.2)", 4);
  EdCheckImmer =
      MakeField(checking, "EdCheckImmer", "Zulässige Werte 14 - 500 Tage (empfohlen 365)", 4);
  EdCheckAnzahl = MakeField(checking, "EdCheckAnzahl",
                            "Wo der nächste Checking-Durchlauf im Karteikasten beginnt", 9);
  // The learner can only look at the position, but ReadFields() still reads it and passes it on
  // with the others.
  EdCheckAnzahl->setReadOnly(true);
  AddNamedRow(*checkForm, "Checking bei jeder n-ten Karte", EdCheck_n);
  AddNamedRow(*checkForm, "Karten je Checking-Durchlauf (w)", EdCheck_w);
  AddNamedRow(*checkForm, "Zeitfaktor für die Behaltenszeit", EdCheckZeitFaktor);
  AddNamedRow(*checkForm, "Spätestens wiederholen nach Tagen", EdCheckImmer);
  AddNamedRow(*checkForm, "Laufende  Checkposition  (1 = auf Anfang)", EdCheckAnzahl);
  PageControlParam->addTab(checking, FromUtf8("Checking"));

  auto* typing = new QWidget;
  QFormLayout* typingForm = MakeForm(*this);
  typing->setLayout(typingForm);
  // The decimal value needs the point counted in: "12.5" uses up all 4 characters.
  MaskEditProz = MakeField(typing, "MaskEditProz",
                           "Fehler in Prozent, ab denen eine Karte als nicht gewusst gilt "
                           "(empfohlen 1.5)",
                           4);
  MaskEditAnschl = MakeField(typing, "MaskEditAnschl",
                             "Zulässige Werte 100 - 500 Anschläge pro Minute (empfohlen 150)", 3);
  AddNamedRow(*typingForm, "Fehlerprozent höchstens", MaskEditProz);
  AddNamedRow(*typingForm, "Anschläge pro Minute mindestens", MaskEditAnschl);
  PageControlParam->addTab(typing, FromUtf8("Tastaturtraining"));

  BitBtnAssistent = new QPushButton(FromUtf8("Assistent "), this);
  BitBtnAssistent->setObjectName("BitBtnAssistent");
  BitBtnVorgabe = new QPushButton(FromUtf8("Vorgabe"), this);
  BitBtnVorgabe->setObjectName("BitBtnVorgabe");
  BitBtnSpeichern = new QPushButton(FromUtf8("Speichern"), this);
  BitBtnSpeichern->setObjectName("BitBtnSpeichern");
  BtCancel = new QPushButton(FromUtf8("S&chließen"), this);
  BtCancel->setObjectName("BtCancel");
  BitBtnHelp = new QPushButton(FromUtf8("&Hilfe"), this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  for (QPushButton* button :
       {BitBtnAssistent, BitBtnVorgabe, BitBtnSpeichern, BtCancel, BitBtnHelp}) {
    // Otherwise Enter in one of the fields would press an auto-default button, for example the
    // assistant's.
    button->setAutoDefault(false);
  }
  connect(BitBtnAssistent, &QPushButton::clicked, this, &TF_dlparam::BitBtnAssistentClick);
  connect(BitBtnVorgabe, &QPushButton::clicked, this, &TF_dlparam::BitBtnVorgabeClick);
  connect(BitBtnSpeichern, &QPushButton::clicked, this, &TF_dlparam::BitBtnSpeichernClick);
  // Closing hides the dialog, and hideEvent() then brings the engine back to the values in the
  // file.
  connect(BtCancel, &QPushButton::clicked, this, &QDialog::close);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTopic); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTopic); });
  GiveEqualWidths({BitBtnAssistent, BitBtnVorgabe, BitBtnSpeichern, BtCancel, BitBtnHelp});

  StatusBarParam = new QStatusBar(this);
  StatusBarParam->setObjectName("StatusBarParam");
  StatusBarParam->setSizeGripEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnAssistent);
  buttons->addWidget(BitBtnVorgabe);
  buttons->addStretch(1);
  buttons->addWidget(BitBtnSpeichern);
  buttons->addWidget(BtCancel);
  buttons->addWidget(BitBtnHelp);
  auto* layout = new QVBoxLayout(this);
  // Only the pages grow when the dialog is enlarged; the button row and the status bar keep their
  // height.
  layout->addWidget(PageControlParam, 1);
  layout->addLayout(buttons);
  layout->addWidget(StatusBarParam);
  resize(620, 380);
}

// Callers should use this instead of exec(), which alone would show the fields as they were left
// last time. It returns when the dialog has been closed.
void TF_dlparam::Show() {
  FormShow();
  exec();
}

// Reads the path anew on each showing, so the values belong to the card file that is open now.
// Edits left unsaved last time are overwritten.
void TF_dlparam::FormShow() {
  StatusBarParam->clearMessage();
  PageControlParam->setCurrentIndex(static_cast<int>(SettingsPage::kBoxes));
  const IniFile settings(program_.state.cardFile.settingsPath);
  ShowFields(LoadLearningSettings(settings, engine_));
}

// Counterpart of ReadFields(). A new setting has to be added to both, and to FieldOf() if its
// check can fail. The assistant's boxes are not touched, so earlier answers stay ticked.
void TF_dlparam::ShowFields(const LearningSettingsFields& fields) {
  EdMinBreite->setText(FromUtf8(fields.minimumWidth));
  EdMaxBreite->setText(FromUtf8(fields.maximumWidth));
  EdAnzKartWechsel->setText(FromUtf8(fields.narrowingCount));
  EdCheck_n->setText(FromUtf8(fields.checkEvery));
  EdCheck_w->setText(FromUtf8(fields.checkRunLength));
  EdCheckZeitFaktor->setText(FromUtf8(fields.timeFactor));
  EdCheckImmer->setText(FromUtf8(fields.maximumDays));
  EdCheckAnzahl->setText(FromUtf8(fields.checkPosition));
  MaskEditProz->setText(FromUtf8(fields.typingError));
  MaskEditAnschl->setText(FromUtf8(fields.typingSpeed));
}

// Returns the texts as typed, unchecked and possibly empty; judging them is left to the functions
// that receive them.
LearningSettingsFields TF_dlparam::ReadFields() const {
  auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
  LearningSettingsFields fields;
  fields.minimumWidth = text(EdMinBreite);
  fields.maximumWidth = text(EdMaxBreite);
  fields.narrowingCount = text(EdAnzKartWechsel);
  fields.checkEvery = text(EdCheck_n);
  fields.checkRunLength = text(EdCheck_w);
  fields.timeFactor = text(EdCheckZeitFaktor);
  fields.maximumDays = text(EdCheckImmer);
  fields.checkPosition = text(EdCheckAnzahl);
  fields.typingError = text(MaskEditProz);
  fields.typingSpeed = text(MaskEditAnschl);
  return fields;
}

// Finds the edit that gets the focus after a failed check. The checking position has no case here,
// since the learner cannot correct a read-only field.
QLineEdit* TF_dlparam::FieldOf(SettingsField field) const {
  switch (field) {
    case SettingsField::kMinimumWidth:
      return EdMinBreite;
    case SettingsField::kMaximumWidth:
      return EdMaxBreite;
    case SettingsField::kNarrowingCount:
      return EdAnzKartWechsel;
    case SettingsField::kCheckEvery:
      return EdCheck_n;
    case SettingsField::kTimeFactor:
      return EdCheckZeitFaktor;
    case SettingsField::kMaximumDays:
      return EdCheckImmer;
    case SettingsField::kCheckRunLength:
      return EdCheck_w;
    case SettingsField::kTypingError:
      return MaskEditProz;
    case SettingsField::kTypingSpeed:
      return MaskEditAnschl;
  }
  // Reached only by a value outside the cases above; the caller uses the result without a null
  // check, so some edit has to be returned.
  return EdMinBreite;
}

// Works in two steps. From another page the first click only turns to the assistant; a click made
// there evaluates the answers. Nothing is stored yet: the learner sees the resulting values and
// still has to save them.
void TF_dlparam::BitBtnAssistentClick() {
  StatusBarParam->clearMessage();
  if (PageControlParam->currentIndex() != static_cast<int>(SettingsPage::kAssistant)) {
    PageControlParam->setCurrentIndex(static_cast<int>(SettingsPage::kAssistant));
    return;
  }
  AssistantAnswers answers;
  answers.shortTerm = CheckBoxKurzzeit->isChecked();
  answers.longTerm = CheckBoxLangzeit->isChecked();
  // easy is set only when one of its two buttons is ticked. A question left open thus stays
  // distinct from the answer "schwierig", which sets it to false. refresher works the same way.
  if (RadioButtonEinfach->isChecked() || RadioButtonSchwierig->isChecked())
    answers.easy = RadioButtonEinfach->isChecked();
  if (RadioButtonAuffrischung->isChecked() || RadioButtonUnbekanntes->isChecked())
    answers.refresher = RadioButtonAuffrischung->isChecked();
  // Starts from the current texts, so a field that the assistant does not set keeps what the
  // learner typed.
  LearningSettingsFields fields = ReadFields();
  // With an answer missing, the method returns before ShowFields(): the edits stay as they are and
  // the assistant page remains open for completing the answers.
  if (!ApplyAssistant(answers, fields)) {
    program_.services.dialogs->InfoBox(kAssistantMissingAnswer);
    return;
  }
  ShowFields(fields);
  PageControlParam->setCurrentIndex(static_cast<int>(SettingsPage::kBoxes));
}

// Changes the texts only; closing without saving discards them. The current texts are the starting
// point here too, so a field without a recommended value is kept.
void TF_dlparam::BitBtnVorgabeClick() {
  LearningSettingsFields fields = ReadFields();
  SetRecommendedValues(fields);
  ShowFields(fields);
  PageControlParam->setCurrentIndex(static_cast<int>(SettingsPage::kBoxes));
  StatusBarParam->showMessage(FromUtf8("Vorgabewerte gesetzt"));
}

// Checks the texts and saves them. After a failed check the dialog stays open with the message,
// the page and the field concerned; after a successful one it closes.
void TF_dlparam::BitBtnSpeichernClick() {
  StatusBarParam->clearMessage();
  IniFile settings(program_.state.cardFile.settingsPath);
  settings.HoldWrites();
  const SettingsCheck check = SaveLearningSettings(ReadFields(), settings, engine_);
  // Runs whatever the check said, so it must come before the early return below.
  program_.SaveSettings(settings);
  StatusBarParam->showMessage(FromUtf8(check.message));
  if (!check.saved) {
    // The page has to be turned first, because a field on a hidden page cannot take the keyboard
    // focus. For a failure in EdCheck_n, the page named by the check opens and that field is
    // focused.
    PageControlParam->setCurrentIndex(static_cast<int>(check.page));
    FieldOf(check.field)->setFocus(Qt::OtherFocusReason);
    return;
  }
  // hideEvent() follows from this and loads the engine from the file written just above.
  close();
}

// Every way of closing hides the dialog, so the reload belongs here rather than in the handler of
// one button.
void TF_dlparam::hideEvent(QHideEvent* event) {
  ReloadEngine();
  QDialog::hideEvent(event);
}

void TF_dlparam::ReloadEngine() {
  // What was taken in before a failed check, or left unsaved, gives way to the file again.
  const IniFile settings(program_.state.cardFile.settingsPath);
  // The returned texts are dropped; the call is made for its effect on the engine.
  LoadLearningSettings(settings, engine_);
}

}  // namespace karteo
