// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace karteo {

struct Program;
class TF_wnmain;

// What the name edits of the new card file dialog accept: at most 32 letters, digits or
// blanks, so that a typed name can never reach outside the program directory.
bool IsAcceptedNewCardFileName(const QString& text);

// The new card file dialog "Neue Lernkartei anlegen": the card file name, its directory below
// the program directory and the names of its four media directories.
class TF_dlneu : public QDialog {
  Q_OBJECT

 public:
  // A window of the main window, which it tells of what it did.
  TF_dlneu(Program& program, TF_wnmain& main);

  // Creates the card file from the edits (ignored while the judgement lock is set); on
  // success the dialog closes and the editor opens on the new card file.
  void BitBtnOKClick();

  QTextEdit* RichEditNeu;
  QLineEdit* EditBoxName;
  QLineEdit* EditBoxVerzeichnis;
  QLineEdit* EditPicture;
  QLineEdit* EditMedia;
  QLineEdit* EditSound;
  QLineEdit* EditText;
  // Where the card file will be made, as a full path, following the two name edits.
  QLabel* LabelZielpfad;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowTargetPath();

  Program& program_;
  TF_wnmain& main_;
};

}  // namespace karteo
