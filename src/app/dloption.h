// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "app/general_options.h"
#include "program/ports.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTextEdit;

namespace karteo {

struct Program;

// "Allgemeine Einstellungen": fonts and page colours of both sides, the learning lines, the
// video size, the media directory, the reveal spaces, the error sound and the background
// picture. Font and colour choices take effect at once; OK stores everything.
class TF_dloption : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_dloption(Program& program, QWidget* parent = nullptr);

  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { reject(); }

  // Chooses the program's background picture (a host path, UTF-8): the file dialog, unless a
  // test puts its own choice in.
  std::function<std::optional<std::string>()> chooseBackground;

  QTabWidget* PageControlOption;
  QPushButton* BitBtnFontVorne;
  QPushButton* BitBtnFontHinten;
  QTextEdit* RichEditFontVorne;
  QTextEdit* RichEditFontHinten;
  QPushButton* BitBtnColorVorne;
  QPushButton* BitBtnColorHinten1;
  QPushButton* BitBtnZusatzV;
  QPushButton* BitBtnZusatzH;
  QLabel* LabelZusatzV;
  QLabel* LabelZusatzH;
  QComboBox* ComboBoxZ;
  QCheckBox* CheckBoxInput;
  QCheckBox* CheckBoxTipp;
  QCheckBox* CheckBoxAuswahl;
  QCheckBox* CheckBoxStat;
  QCheckBox* CheckBoxCursor;
  QCheckBox* CheckBoxAlign;
  QPushButton* BitBtnLogo;
  QLineEdit* EditLogo;
  QPushButton* BitBtnDir;
  QLineEdit* MaskEditDir;
  QComboBox* ComboBoxLeertasten;
  QPushButton* BitBtnSound;
  QLineEdit* EditSound;
  QPushButton* BitBtnOK;
  QPushButton* BitBtnClose;
  QPushButton* BitBtnHelp;
  QStatusBar* StatusBarOption;

  // Shows the settings the open card file uses before the dialog reaches the screen.
  void setVisible(bool visible) override;

 private:
  QWidget* BuildFontsPage();
  QWidget* BuildDisplayPage();
  QWidget* BuildDirectoriesPage();
  QWidget* BuildKeysPage();
  QWidget* BuildSoundPage();
  void FormShow();
  void ShowSamples();
  void ChooseFont(bool front);
  void ChoosePage(bool front);
  void ChooseTextPage(bool front);
  // A colour dialog from the holder's colour; the choice goes to the holder and the sample.
  void ChooseColour(Colour& holder, Colour& sample);
  void ChooseDirectory();
  // Says in the status line when the media directory entered is not there (it is stored
  // all the same).
  void NoteMissingMediaDirectory();
  void ChoosePicture();
  std::optional<std::string> ChooseBackgroundWithDialog();
  void ChooseSound();
  void TypingLineClicked(bool checked);
  void Accept();
  GeneralOptions FromControls() const;

  Program& program_;
  GeneralOptions shown_;
};

}  // namespace karteo
