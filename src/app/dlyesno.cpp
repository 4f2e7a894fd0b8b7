// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlyesno.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/placement_settings.h"
#include "ui/qt_message_window.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Asks a yes/no question in a modal window and gives the reply as 1 or 0. Ask sets text and height
// and then blocks in exec; showing the window places it and clears the answer, and a button sets
// the answer before closing. Each closing goes through done, which stores the position in the
// settings of the open card file.
constexpr int kWindowWidth = 340;

}  // namespace

TF_dlyesno::TF_dlyesno(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName("F_dlyesno");
  setWindowTitle("Frage");
  setModal(true);

  Output = MakeMessageOutput(this, "\nNicht definierte\nAbfrage");
  BitBtnOk = new QPushButton("Ja", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);
  BitBtnNein = new QPushButton("Nein", this);
  BitBtnNein->setObjectName("BitBtnNein");
  SpeedButtonHelp = MakeHelpButton(this, [this] { program_.ShowHelp(kHelpQuestionWindow); });
  LayOutMessageWindow(
      this, Output, {{BitBtnOk, QDialogButtonBox::YesRole}, {BitBtnNein, QDialogButtonBox::NoRole}},
      SpeedButtonHelp);

  connect(BitBtnOk, &QPushButton::clicked, this, [this] {
    answer = 1;
    accept();
  });
  // Escape calls reject() without passing here; the answer is then still the 0 set by showEvent.
  connect(BitBtnNein, &QPushButton::clicked, this, [this] {
    answer = 0;
    reject();
  });
  resize(kWindowWidth, baseHeight);
}

int TF_dlyesno::Ask(std::string_view text, int extraHeight) {
  SetMessageText(Output, text);
  // An extraHeight of 20 on the base of 175 gives 195 pixels. The size must be settled before
  // exec, because setVisible hands width and height to the placement.
  FitMessageWindow(this, Output, baseHeight + extraHeight);
  exec();
  return answer;
}

void TF_dlyesno::setVisible(bool visible) {
  // Only the change from hidden to shown places the window, so a repeated call does not move one
  // that is already up.
  if (visible && !isVisible()) {
    PlaceFrame(*this,
               ReadYesNoPlacement(IniFile(program_.state.cardFile.settingsPath), width(), height()),
               KeepOnScreen);
  }
  QDialog::setVisible(visible);
}

void TF_dlyesno::showEvent(QShowEvent* event) {
  answer = 0;
  QDialog::showEvent(event);
  // The focus returns to "Ja" at each showing, even if "Nein" had it last.
  BitBtnOk->setFocus();
}

void TF_dlyesno::done(int result) {
  // Every way out (the two buttons, Escape, the close box) passes here, so the place is
  // remembered however the question was left.
  if (!program_.state.cardFile.settingsPath.empty()) {
    IniFile settings(program_.state.cardFile.settingsPath);
    settings.HoldWrites();
    // The position is read before QDialog::done hides the window. Only left and top are stored,
    // not the size.
    const Placement placement = StoredPlacement(*this);
    WriteYesNoPosition(settings, placement.left, placement.top);
    program_.SaveSettings(settings);
  }
  QDialog::done(result);
}

}  // namespace karteo
