// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlok.h"

#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_message_window.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Sets up a modal message window with a text, an OK button and a help button. The constructor
// fills in a general error text and a first size; ShowMessage then replaces the text, refits the
// window and blocks in exec() until it is closed, so one instance can show many messages in turn.
constexpr int kWindowWidth = 340;

}  // namespace

TF_dlok::TF_dlok(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlok");
  setWindowTitle("Hinweis");
  setModal(true);

  Output = MakeMessageOutput(this, "\nEin undefinierter Fehler\nist aufgetreten.");
  BitBtnOk = new QPushButton("OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);
  BitBtnOk->setAutoDefault(true);
  SpeedButtonHelp = MakeHelpButton(this, [this] { program_.ShowHelp(kHelpMessageWindow); });
  LayOutMessageWindow(this, Output, {{BitBtnOk, QDialogButtonBox::AcceptRole}}, SpeedButtonHelp);
  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
  resize(kWindowWidth, baseHeight);
  KeepWhollyOnScreen(*this);
}

// The height starts from baseHeight on each call, so extras do not add up: 175 with an extra 40
// requests 215 pixels however often it is called.
void TF_dlok::ShowMessage(std::string_view text, int extraHeight) {
  SetMessageText(Output, text);
  FitMessageWindow(this, Output, baseHeight + extraHeight);
  BitBtnOk->setFocus();
  exec();
}

}  // namespace karteo
