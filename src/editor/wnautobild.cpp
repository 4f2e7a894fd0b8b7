// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/wnautobild.h"

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include "editor/picture_cards.h"
#include "platform/qt_cp1252.h"
#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_busy_cursor.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_status_line.h"

namespace karteo {

// Lets the user pick picture files and has a card made for each usable one from a template card.
// ShowWithTemplate must come first, as it sets the template ID that the later click hands on. The
// click asks `chooseFiles` for paths, converts them to the card file's encoding, runs the creation
// and reports the result in the status line or a message box. The window stays open afterwards, so
// further pictures can be added from the same template.
TF_autobild::TF_autobild(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_autobild");
  setWindowTitle(QString::fromUtf8("Bildkarteikarten automatisch"));
  setModal(true);

  BitBtnFiles = new QPushButton(QString::fromUtf8("öffnen"), this);
  BitBtnFiles->setObjectName("BitBtnFiles");
  BitBtnFiles->setDefault(true);
  BitBtnHelp = new QPushButton(QString::fromUtf8("&Hilfe"), this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  // Without this the button would become the default one when it has the focus, and Enter would no
  // longer open the file choice.
  BitBtnHelp->setAutoDefault(false);
  BitBtnClose = new QPushButton(QString::fromUtf8("S&chließen"), this);
  BitBtnClose->setObjectName("BitBtnClose");
  BitBtnClose->setAutoDefault(false);
  StatusPanel = MakeStatusLine(this, "StatusPanel", "Statuszeile");

  auto* warning =
      new QLabel(QString::fromUtf8("Bitte unbedingt vorher die Hilfeinformation lesen!"), this);
  QFont bold = warning->font();
  bold.setBold(true);
  warning->setFont(bold);
  auto* start = new QLabel(
      QString::fromUtf8(
          "Mit Button \"Öffnen\" im Dateiwahldialog wird die Verarbeitung sofort gestartet."),
      this);
  start->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(warning);
  layout->addWidget(start);
  layout->addWidget(BitBtnFiles, 0, Qt::AlignLeft);
  layout->addStretch(1);
  layout->addWidget(MakeButtonBox(this, {{BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnClose, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusPanel);
  resize(460, 200);

  connect(BitBtnFiles, &QPushButton::clicked, this, &TF_autobild::BitBtnFilesClick);
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::reject);
  const auto help = [this] { program_.ShowHelp(kHelpPictureCards); };
  connect(BitBtnHelp, &QPushButton::clicked, this, help);
  connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);
  // The click handler asks through this function object, so another source of paths can take the
  // dialog's place without a change to the handler.
  chooseFiles = [this] { return ChooseWithDialog(); };
}

void TF_autobild::ShowWithTemplate(std::string_view templateId) {
  templateId_ = templateId;
  // Removes the count left from an earlier showing.
  StatusPanel->clearMessage();
  // Returns at once while the window stays up; the work happens in the click handlers.
  open();
}

std::vector<std::string> TF_autobild::ChooseWithDialog() {
  const QStringList chosen = QFileDialog::getOpenFileNames(
      this, QString::fromUtf8("Bilder für neue Karten"),
      QString::fromStdString(program_.state.cardFile.directory),
      QString::fromUtf8("Bilder (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG)"));
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(path.toStdString());
  return paths;
}

void TF_autobild::BitBtnFilesClick() {
  const std::vector<std::string> chosen = chooseFiles();
  // A cancelled file dialog gives an empty list, and the click then ends without a trace.
  if (chosen.empty()) return;
  std::vector<std::string> paths;
  // The chosen paths are UTF-8, while card texts and the functions that build them use
  // Windows-1252.
  for (const std::string& path : chosen) paths.push_back(ToCp1252(QString::fromStdString(path)));
  CardFile& cardFile = program_.state.cardFile;
  Dialogs& dialogs = *program_.services.dialogs;
  PictureCardsOutcome outcome;
  {
    // Lives just for this block, so the busy cursor is gone before the boxes below wait for the
    // user.
    const BusyCursor busy;
    outcome = CreatePictureCards(cardFile, templateId_, paths,
                                 {cardFile.directory, cardFile.options.mediaDirectory}, dialogs);
  }
  // A refused run has changed nothing, so neither the status line nor the changed mark is touched.
  if (outcome.refused) {
    dialogs.ErrorBox(kTemplateWithoutPicture);
    return;
  }
  StatusPanel->showMessage(QString::fromStdString(PictureCardsStatus(outcome)));
  if (!outcome.created.empty()) program_.MarkChanged();
  // Can follow a partly successful run: of three files, one with a double quote in its name, two
  // become cards, the status line says "2 Karten erstellt" and this message names the third.
  if (!outcome.unusable.empty()) dialogs.Message(UnusableNamesMessage(outcome.unusable), 40);
}

}  // namespace karteo
