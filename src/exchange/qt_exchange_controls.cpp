// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/qt_exchange_controls.h"

#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "exchange/qt_separator_pair.h"
#include "ui/qt_dialog_layout.h"

namespace karteo {

// Builds the widgets and layouts that the exchange dialogs have in common and reads their
// separators back. The three form rows are made of separator pairs, each row placing a pair's two
// edits side by side. The dialog layout then stacks the finished form, controls and buttons and
// connects the pairs to the status bar, where a missing separator is also reported.
QPushButton* MakeExchangeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Qt makes buttons inside a dialog auto-default, so without this Enter in an edit could press
  // one of them.
  button->setAutoDefault(false);
  return button;
}

QHBoxLayout* SeparatorRow(const SeparatorPair& pair) {
  // Created without a parent: the form layout takes ownership when the row is added to it.
  auto* row = new QHBoxLayout;
  row->addWidget(pair.character);
  row->addWidget(pair.decimal);
  return row;
}

void AddSeparatorRows(QFormLayout& form, const SeparatorPair& frontBack,
                      const SeparatorPair& cardSeparator, const SeparatorPair& quote) {
  form.addRow("Trennzeichen Vorder-/Rückseite", SeparatorRow(frontBack));
  form.addRow("Trennzeichen zwischen Karten", SeparatorRow(cardSeparator));
  form.addRow("Ersatz für Anführungszeichen", SeparatorRow(quote));
}

std::optional<char> RequiredSeparator(const SeparatorPair& pair, bool stripped,
                                      QStatusBar& status) {
  const std::optional<char> value = pair.Value(stripped);
  // With `stripped`, an edit holding only spaces counts as missing too. The status is set before
  // the focus moves to the character edit, where the input is expected.
  if (!value) {
    status.showMessage("Eingabe fehlt");
    pair.character->setFocus();
  }
  return value;
}

void LayOutExchangeDialog(QDialog& dialog, QFormLayout* form,
                          std::initializer_list<QWidget*> belowForm,
                          std::initializer_list<QPushButton*> actions, QPushButton* help,
                          QPushButton* close, QStatusBar* status,
                          std::initializer_list<SeparatorPair*> separators) {
  // Given the dialog as parent, this becomes its top-level layout, and widgets added here or in
  // nested rows become children of the dialog.
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  for (QWidget* control : belowForm) layout->addWidget(control);
  auto* row = new QHBoxLayout;
  for (QPushButton* action : actions) row->addWidget(action);
  layout->addLayout(row);
  layout->addWidget(MakeButtonBox(
      &dialog, {{help, QDialogButtonBox::HelpRole}, {close, QDialogButtonBox::RejectRole}}));
  layout->addWidget(status);
  for (SeparatorPair* pair : separators) {
    QObject::connect(pair, &SeparatorPair::changed, status, &QStatusBar::clearMessage);
  }
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
}

}  // namespace karteo
