// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace karteo {

struct Program;
class TF_wned;

// "Hyperlink zwischen Karteikarten ": stays small and on top while the learner moves the
// editor to the target of a link by any means; OK turns the text selected on the source card
// into a link to the card then shown. A placeholder in the source side keeps the link's
// place meanwhile; closing without OK takes it out again. Created once with the editor;
// closing only hides it.
class TF_wnlink : public QWidget {
  Q_OBJECT

 public:
  TF_wnlink(Program& program, TF_wned& editor);

  // Places the window at its stored corner (xHL, yHL) before it is shown.
  void setVisible(bool visible) override;
  // From the show to the end of the close event: a link is being set.
  bool Linking() const { return linking_; }

  QLineEdit* EditQuelleIdent = nullptr;
  QLineEdit* EditLinkText = nullptr;
  QLabel* LabelQuelle = nullptr;
  QLabel* LabelLinkText = nullptr;
  QLabel* LabelSuchen = nullptr;
  QLabel* LabelBestaetigen = nullptr;
  QPushButton* BitBtnLink = nullptr;
  QPushButton* BitBtnCancel = nullptr;
  QPushButton* BitBtnHelp = nullptr;
  // What the dialog remembers of the source: its record, the selection and the page.
  QLineEdit* EditQuellePos = nullptr;
  QLineEdit* EditSelStart = nullptr;
  QLineEdit* EditSelLength = nullptr;
  QLineEdit* EditActivePageIndex = nullptr;

 signals:
  // After every closing, OK or not: the editor offers its link command again.
  void Closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FormShow();
  void FormClose();
  void BitBtnLinkClick();
  // Cancel, or closing without OK: the source card shown again without its placeholder.
  void RemovePlaceholder();
  // Shows the source card on its page; false when the card left the card table.
  bool ShowSource();
  QPlainTextEdit* SourceSide() const;

  Program& program_;
  TF_wned& editor_;
  // The source card's ID and record, the selection in its side (start, length, text) and
  // the page of that side (0 front, 1 back).
  std::string sourceId_;
  int sourceRecord_ = 0;
  int selectionStart_ = 0;
  int selectionLength_ = 0;
  int sourcePage_ = 0;
  std::string linkText_;
  bool linking_ = false;
  // Set by OK: the closing that follows keeps the link.
  bool linked_ = false;
};

}  // namespace karteo
