#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace karteo {

class App;

// What the name edits of the new card file dialog accept: at most 32 letters, digits or
// blanks, so that a typed name can never reach outside the program directory.
bool IsAcceptedNewCardFileName(const QString& text);

// The new card file dialog "Neue Lernkartei anlegen": the card file name, its directory below
// the program directory and the names of its four media directories.
class TF_dlneu : public QDialog {
  Q_OBJECT

 public:
  explicit TF_dlneu(App& app, QWidget* parent = nullptr);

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
  QPushButton* BitBtnOK;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  App& app_;
};

}  // namespace karteo
