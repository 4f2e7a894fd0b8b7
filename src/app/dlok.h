// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string_view>

class QTextEdit;
class QPushButton;
class QToolButton;

namespace karteo {

struct Program;

// The message window "Hinweis": a text and an OK button, shown modally.
class TF_dlok : public QDialog {
  Q_OBJECT

 public:
  explicit TF_dlok(Program& program, QWidget* parent = nullptr);

  // The height callers add 0, 20, 40 or 90 pixels to; 175 once the main window is shown.
  int baseHeight = 175;

  // Sets the text, makes the window base + extraHeight pixels high and shows it modally.
  void ShowMessage(std::string_view text, int extraHeight = 0);

  QTextEdit* Output;
  QPushButton* BitBtnOk;
  QToolButton* SpeedButtonHelp;

 private:
  Program& program_;
};

}  // namespace karteo
