// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "editor/overview_maps.h"
#include "program/ports.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// "Auswahlübersichten erstellen": writes navigation cards of links only (an overview of every
// learnable card in order with its index cards, and overviews of the cards of one or two
// topics), rebuilds the topic list and turns the topics of an older card file version into
// topic marks. Its close rebuilds the index tables when a run left them stale.
class TF_autolink : public QDialog, public WindowPort {
  Q_OBJECT

 public:
  explicit TF_autolink(Program& program, QWidget* parent = nullptr);

  void Show() override { open(); }
  bool Visible() const override { return isVisible(); }
  void Close() override { reject(); }

  // Closing, by any way, runs FormClose.
  void done(int result) override;

  void BitBtnGruppeClick();
  void BitBtnEinzelClick();
  void BitBtnSymbolsClick();
  void BitBtnVisualMapClick();
  void BitBtnAutoThemaClick();
  void BitBtnTopicListeClick();
  void BitBtnTransferClick();

  // Asks for a symbol picture (a host path); the picture dialog unless a test puts its answer
  // here.
  std::function<std::optional<std::string>()> chooseSymbol;

  QLineEdit* EditGruppe;
  QPushButton* BitBtnGruppe;
  QLineEdit* EditEinzel;
  QPushButton* BitBtnEinzel;
  QPushButton* BitBtnSymbols;
  QLabel* cards;
  QLabel* card;
  QPushButton* BitBtnVisualMap;
  QPushButton* BitBtnTransfer;
  QPushButton* BitBtnTopicListe;
  QComboBox* ComboBoxHtmlMark;
  QComboBox* ComboBoxHtmlMark2;
  QPushButton* BitBtnAutoThema;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnClose;
  QStatusBar* StatusPanel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void FormClose();
  std::optional<std::string> ChooseWithDialog();
  void ChooseSymbolInto(QLineEdit* edit);
  void Status(const std::string& text);
  OverviewStatus StatusSink();
  // Tells the user why an overview was not written and puts the focus where it is missing.
  void ShowRefusal(OverviewRefusal refusal);
  void FillTopicLists(const std::vector<std::string>& names);

  Program& program_;
  OverviewGenerator generator_;
};

}  // namespace karteo
