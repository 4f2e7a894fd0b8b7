// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/dldel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "analysis/statistics_maintenance.h"
#include "program/program.h"
#include "storage/index_build.h"
#include "ui/qt_busy_cursor.h"
#include "ui/qt_conversions.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_help_key.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// A modal dialog that either clears the statistics of all cards or removes those of badly known
// cards. Both handlers work in the same order: change the card table with progress in the status
// bar, rebuild the indexes, then mark the program's data as changed.
constexpr int kHelpTopic = 20066;

}  // namespace

TF_dldel::TF_dldel(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dldel");
  setWindowTitle(FromUtf8("Statistik ganz oder teilweise löschen / bereinigen"));
  setModal(true);

  BitBtnDelAll = new QPushButton(FromUtf8("1. Alle Statistikdaten aller Karten löschen"), this);
  BitBtnDelAll->setObjectName("BitBtnDelAll");
  BitBtnDelPart =
      new QPushButton(FromUtf8("2. Statistik der schlecht gewussten Karten entfernen"), this);
  BitBtnDelPart->setObjectName("BitBtnDelPart");
  ComboBoxLen = new QComboBox(this);
  ComboBoxLen->setObjectName("ComboBoxLen");
  ComboBoxLen->addItems({QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
  BitBtnHelp = new QPushButton(FromUtf8("&Hilfe"), this);
  BitBtnHelp->setObjectName("BitBtnHelp");
  BitBtnClose = new QPushButton(FromUtf8("S&chließen"), this);
  BitBtnClose->setObjectName("BitBtnClose");
  // Otherwise pressing Enter in the dialog could trigger one of the deleting buttons.
  for (QPushButton* button : {BitBtnDelAll, BitBtnDelPart, BitBtnHelp, BitBtnClose})
    button->setAutoDefault(false);
  connect(BitBtnDelAll, &QPushButton::clicked, this, &TF_dldel::BitBtnDelAllClick);
  connect(BitBtnDelPart, &QPushButton::clicked, this, &TF_dldel::BitBtnDelPartClick);
  connect(BitBtnHelp, &QPushButton::clicked, this, [this] { program_.ShowHelp(kHelpTopic); });
  AddHelpKey(*this, [this] { program_.ShowHelp(kHelpTopic); });
  connect(BitBtnClose, &QPushButton::clicked, this, &QDialog::close);

  StatusBarDelStat = new QStatusBar(this);
  StatusBarDelStat->setObjectName("StatusBarDelStat");
  StatusBarDelStat->setSizeGripEnabled(false);

  QFormLayout* form = MakeForm(*this);
  form->addRow(FromUtf8("Entf. ab letzt. Wissenfolge kleiner als"), ComboBoxLen);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BitBtnDelAll);
  layout->addSpacing(8);
  layout->addWidget(BitBtnDelPart);
  layout->addLayout(form);
  layout->addWidget(MakeButtonBox(this, {{BitBtnHelp, QDialogButtonBox::HelpRole},
                                         {BitBtnClose, QDialogButtonBox::RejectRole}}));
  layout->addWidget(StatusBarDelStat);
  KeepWhollyOnScreen(*this);
}

// The dialog object is kept between openings, so the choice goes back to 3 and the message of an
// earlier run is removed. The call returns when the dialog is closed.
void TF_dldel::Show() {
  ComboBoxLen->setCurrentIndex(0);
  StatusBarDelStat->clearMessage();
  exec();
}

// The format needs a %1 for the count: 12 gives "12 Statistiken gelöscht". Repaint is for calls
// made during the work, when the event loop is not running and the message would not appear.
void TF_dldel::Report(const char* format, int count, bool repaint) {
  StatusBarDelStat->showMessage(FromUtf8(format).arg(count));
  if (repaint) StatusBarDelStat->repaint();
}

void TF_dldel::BitBtnDelAllClick() {
  CardFile& file = program_.state.cardFile;
  int count = 0;
  {
    // The inner block ends the busy state only after the index rebuild, which is part of the wait.
    BusyCursor busy;
    count = DeleteAllStatistics(file.cards,
                                [this](int n) { Report("%1 Statistiken gelöscht", n, true); });
    // The indexes were built from the values before the deletion, so they are renewed before
    // anything looks up a card through them.
    RebuildIndexes(file, *program_.services.dialogs);
  }
  program_.MarkChanged();
  // Shows the final count. No forced repaint is needed, since control returns to the event loop.
  Report("%1 Statistiken gelöscht", count, false);
}

// Here the last progress message stays as the result; when no progress is reported, the status bar
// keeps its earlier text.
void TF_dldel::BitBtnDelPartClick() {
  CardFile& file = program_.state.cardFile;
  {
    BusyCursor busy;
    // The list offers 3, 4 and 5 in this order, so index 0 means 3 and index 2 means 5. Changing
    // the entries means changing this sum as well. The position index is handed over as it stands
    // before the rebuild.
    RemoveBadlyKnownStatistics(file.cards, file.positionIndex, ComboBoxLen->currentIndex() + 3,
                               [this](int n) { Report("%1 Statistiken bereinigt", n, true); });
    RebuildIndexes(file, *program_.services.dialogs);
  }
  program_.MarkChanged();
}

}  // namespace karteo
