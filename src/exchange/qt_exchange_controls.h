// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <initializer_list>
#include <optional>

class QDialog;
class QFormLayout;
class QHBoxLayout;
class QPushButton;
class QStatusBar;
class QWidget;

namespace karteo {

class SeparatorPair;

// The controls the exchange dialogs share.

// A button that a dialog names and that Enter does not press unless it is the default.
QPushButton* MakeExchangeButton(QWidget* parent, const char* name, const QString& caption);
// The character edit and the decimal edit of a separator side by side, for one form row.
QHBoxLayout* SeparatorRow(const SeparatorPair& pair);
// The three separator rows that export and import share, in their order.
void AddSeparatorRows(QFormLayout& form, const SeparatorPair& frontBack,
                      const SeparatorPair& cardSeparator, const SeparatorPair& quote);
// The separator of the pair (stripped of blanks when asked), or nothing after the status
// "Eingabe fehlt" and the focus on the empty edit.
std::optional<char> RequiredSeparator(const SeparatorPair& pair, bool stripped, QStatusBar& status);

// Lays out an export or import dialog from the top: its form, the controls below it, its
// action buttons in one row, the help and close buttons in the standard row, and its status
// bar. Close rejects the dialog, and changing a separator clears the status bar's last result.
void LayOutExchangeDialog(QDialog& dialog, QFormLayout* form,
                          std::initializer_list<QWidget*> belowForm,
                          std::initializer_list<QPushButton*> actions, QPushButton* help,
                          QPushButton* close, QStatusBar* status,
                          std::initializer_list<SeparatorPair*> separators);

}  // namespace karteo
