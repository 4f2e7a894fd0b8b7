// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "learning/learning_settings.h"
#include "program/ports.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;

namespace karteo {

class CardSelection;
struct Program;

// "Einstellungen Lernvorgang": the learning settings of the open card file, with an assistant
// that derives them from four statements and the recommended values. Saving takes effect in a
// running learning session at once; closing reloads the engine's values from the file.
class TF_dlparam : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  // selection: the learning engine whose current values the dialog sets (may be null).
  TF_dlparam(Program& program, CardSelection* selection, QWidget* parent = nullptr);

  // --- WindowPort: the main window's "LernEinstellung" opens it modally.
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  void BitBtnAssistentClick();
  void BitBtnVorgabeClick();
  void BitBtnSpeichernClick();

  // The typing thresholds as the dialog last set them.
  const LearningEngineValues& Engine() const { return engine_; }

  QTabWidget* PageControlParam = nullptr;
  QLineEdit* EdMinBreite = nullptr;
  QLineEdit* EdMaxBreite = nullptr;
  QLineEdit* EdAnzKartWechsel = nullptr;
  QLineEdit* EdCheck_n = nullptr;
  QLineEdit* EdCheck_w = nullptr;
  QLineEdit* EdCheckZeitFaktor = nullptr;
  QLineEdit* EdCheckImmer = nullptr;
  QLineEdit* EdCheckAnzahl = nullptr;
  QLineEdit* MaskEditProz = nullptr;
  QLineEdit* MaskEditAnschl = nullptr;
  QCheckBox* CheckBoxKurzzeit = nullptr;
  QCheckBox* CheckBoxLangzeit = nullptr;
  QRadioButton* RadioButtonEinfach = nullptr;
  QRadioButton* RadioButtonSchwierig = nullptr;
  QRadioButton* RadioButtonAuffrischung = nullptr;
  QRadioButton* RadioButtonUnbekanntes = nullptr;
  QStatusBar* StatusBarParam = nullptr;
  QPushButton* BitBtnAssistent = nullptr;
  QPushButton* BitBtnVorgabe = nullptr;
  QPushButton* BitBtnSpeichern = nullptr;
  QPushButton* BtCancel = nullptr;
  QPushButton* BitBtnHelp = nullptr;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildControls();
  QWidget* BuildAssistantPage();
  void FormShow();
  void ShowFields(const LearningSettingsFields& fields);
  LearningSettingsFields ReadFields() const;
  QLineEdit* FieldOf(SettingsField field) const;
  void ReloadEngine();

  Program& program_;
  CardSelection* selection_;
  LearningEngineValues engine_;
};

}  // namespace karteo
