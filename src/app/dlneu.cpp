// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlneu.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/wnmain.h"
#include "cards/rich_text.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "storage/card_file_create.h"
#include "ui/help_topics.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_message_window.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Runs the dialog that creates a new card file. The six name edits share one length limit and one
// validator, and a label shows the path that follows from the file and directory names. Showing
// the dialog loads the explanation and fills that label. OK first offers to save the current card
// file, then hands the names to CreateCardFile; on success it informs the main window, closes the
// dialog and shows the editor if there is one.
constexpr int kNameLength = 32;

// Built once on the first call and then shared by the validators and IsAcceptedNewCardFileName, so
// typing and checking follow the same rule. The 32 in the pattern has to stay equal to
// kNameLength.
const QRegularExpression& AcceptedName() {
  // Letters (umlauts included), digits and blanks: no separator, no dot, nothing that could
  // name a parent directory or an absolute path.
  static const QRegularExpression pattern(QStringLiteral("^[\\p{L}\\p{N} ]{0,32}$"));
  return pattern;
}

// The validator is a child of the edit and is deleted with it. The initial text is in place before
// the validator, so a new default has to fit the pattern by itself.
QLineEdit* NameEdit(QWidget* parent, const char* name, const QString& initial) {
  auto* edit = new QLineEdit(initial, parent);
  edit->setObjectName(name);
  edit->setMaxLength(kNameLength);
  edit->setValidator(new QRegularExpressionValidator(AcceptedName(), edit));
  return edit;
}

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

// Empty text is accepted as well, since the pattern allows zero characters.
bool IsAcceptedNewCardFileName(const QString& text) {
  return AcceptedName().match(text).hasMatch();
}

TF_dlneu::TF_dlneu(Program& program, TF_wnmain& main)
    : QDialog(&main), program_(program), main_(main) {
  setObjectName("F_dlneu");
  setWindowTitle("Neue Lernkartei anlegen");
  setModal(true);

  RichEditNeu = MakeYellowText(this, "RichEditNeu");

  EditBoxName = NameEdit(this, "EditBoxName", "Neue Kartei");
  EditBoxVerzeichnis = NameEdit(this, "EditBoxVerzeichnis", "Verzeichnis neue Kartei");
  EditPicture = NameEdit(this, "EditPicture", "Picture");
  EditMedia = NameEdit(this, "EditMedia", "Media");
  EditSound = NameEdit(this, "EditSound", "Sound");
  EditText = NameEdit(this, "EditText", "Text");
  LabelZielpfad = new QLabel(this);
  LabelZielpfad->setObjectName("LabelZielpfad");
  LabelZielpfad->setWordWrap(true);
  LabelZielpfad->setTextInteractionFlags(Qt::TextSelectableByMouse);

  BitBtnOK = new QPushButton("OK", this);
  BitBtnOK->setObjectName("BitBtnOK");
  BitBtnOK->setDefault(true);
  BitBtnHelp = new QPushButton("&Hilfe", this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
  // focus. Turning that off here and for the close button leaves Enter to OK.
  BitBtnHelp->setAutoDefault(false);
  BitBtnCancel = new QPushButton("S&chließen", this);
  BitBtnCancel->setObjectName("BitBtnCancel");
  BitBtnCancel->setAutoDefault(false);

  QFormLayout* form = MakeForm(*this);
  form->addRow("Dateiname der neuen Lernkartei ", EditBoxName);
  form->addRow("Name Unterverzeichnis für Kartei und Mediendateien ", EditBoxVerzeichnis);
  form->addRow("Darin Unterverzeichnis für Grafiken (.bmp, .jpg)", EditPicture);
  form->addRow("Unterverzeichnis für Video  (.avi, .mpg, .dat)", EditMedia);
  form->addRow("Unterverzeichnis für Tonmedien (.wav, .mid)", EditSound);
  form->addRow("Unterverzeichnis für Zusatztexte im Text- oder Richttextformat", EditText);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RichEditNeu, 1);
  layout->addLayout(form);
  layout->addWidget(LabelZielpfad);
  layout->addWidget(MakeButtonBox(this, {{BitBtnOK, QDialogButtonBox::AcceptRole},
                                         {BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnCancel, QDialogButtonBox::RejectRole}}));
  resize(640, 480);
  KeepWhollyOnScreen(*this);

  // Just these two names are part of the displayed path; the four media names do not affect it.
  connect(EditBoxName, &QLineEdit::textChanged, this, &TF_dlneu::ShowTargetPath);
  connect(EditBoxVerzeichnis, &QLineEdit::textChanged, this, &TF_dlneu::ShowTargetPath);
  connect(BitBtnOK, &QPushButton::clicked, this, &TF_dlneu::BitBtnOKClick);
  connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpNewCardFile); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpNewCardFile); });
}

// The explanation is read again at every show event, and a file that cannot be read leaves the box
// empty. The label needs its first filling here, because textChanged fires only after an edit
// changes.
void TF_dlneu::showEvent(QShowEvent* event) {
  const std::optional<std::string> explanation =
      ReadWholeFile(program_.state.programDirectory + "neuanl.rtf");
  RichEditNeu->setPlainText(explanation ? FromCp1252(RtfToPlainText(*explanation)) : QString());
  ShowTargetPath();
  QDialog::showEvent(event);
}

// With the initial names the path ends in the directory "Verzeichnis neue Kartei" and the file
// "Neue Kartei.tbo". Nothing is created here.
void TF_dlneu::ShowTargetPath() {
  const std::string directory =
      JoinPath(program_.state.programDirectory, EditBoxVerzeichnis->text().trimmed().toStdString());
  const std::string cardTable =
      JoinPath(directory, EditBoxName->text().trimmed().toStdString() + ".tbo");
  LabelZielpfad->setText("Die neue Kartei entsteht als " + QString::fromStdString(cardTable));
}

void TF_dlneu::BitBtnOKClick() {
  if (!program_.TakeJudgementLock()) return;
  // CreateCardFile below receives this same cardFile object, so the offer to save has to come
  // before it.
  OfferToSaveBeforeCreating(program_.state.cardFile, *program_.services.dialogs,
                            [this] { main_.FileSaveExecute(); });
  NewCardFileNames names;
  names.name = Text(EditBoxName);
  names.directory = Text(EditBoxVerzeichnis);
  names.picture = Text(EditPicture);
  names.media = Text(EditMedia);
  names.sound = Text(EditSound);
  names.text = Text(EditText);
  const bool editorExists = program_.ports.editor != nullptr;
  const CreateOutcome outcome =
      CreateCardFile(program_.state.cardFile, program_.state.programDirectory, names, editorExists,
                     *program_.services.dialogs);
  // This comes before the test for success, so a name returned by a failed attempt is shown too;
  // an empty one leaves the typed name standing. After a failure the dialog stays open with its
  // entries.
  EditBoxName->setText(QString::fromStdString(outcome.name.empty() ? names.name : outcome.name));
  if (!outcome.created) return;
  // The main window learns of the new card file while the dialog is still open. The editor comes
  // after accept(), because a visible modal dialog would block input to it.
  main_.AfterCardFileCreated(outcome.fileBoxText);
  accept();
  if (editorExists) program_.ports.editor->Show();
}

}  // namespace karteo
