// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <string_view>

class QTextEdit;
class QPushButton;
class QToolButton;

namespace karteo {

struct Program;

// The yes/no window "Frage": a question with "Ja" and "Nein", shown modally where it was last
// closed for the open card file.
class TF_dlyesno : public QDialog {
  Q_OBJECT

 public:
  explicit TF_dlyesno(Program& program, QWidget* parent = nullptr);

  // The height callers add 0, 20 or 40 pixels to; 175 once the main window is shown.
  int baseHeight = 175;
  // 1 for "Ja", 0 for "Nein" or any other way of closing; 0 each time the window is shown.
  int answer = 0;

  // Sets the text, makes the window base + extraHeight pixels high, shows it modally and
  // returns the answer.
  int Ask(std::string_view text, int extraHeight = 0);

  QTextEdit* Output;
  QPushButton* BitBtnOk;
  QPushButton* BitBtnNein;
  QToolButton* SpeedButtonHelp;

 public:
  // Places the window before it is shown, so that its frame lands at the stored corner (see
  // PlaceFrame).
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  Program& program_;
};

}  // namespace karteo
