// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

class QTextEdit;
class QToolButton;

namespace karteo {

// The parts the message, question and explanation windows are built of.

// A read-only text that takes no focus, black on yellow, as the program's message and
// explanation windows show it.
QTextEdit* MakeYellowText(QWidget* parent, const QString& objectName);
// The "?" button "SpeedButtonHelp"; a click, and F1 in the parent's window, call showHelp (which
// shows the window's help topic).
QToolButton* MakeHelpButton(QWidget* parent, std::function<void()> showHelp);
// Lays a message window out: the text over one standard row of the buttons in their roles,
// centred, with the help button at the right.
void LayOutMessageWindow(
    QDialog* window, QWidget* text,
    std::initializer_list<std::pair<QAbstractButton*, QDialogButtonBox::ButtonRole>> buttons,
    QToolButton* help);

// The yellow, read-only, centred text that the message and the yes/no window show.
QTextEdit* MakeMessageOutput(QWidget* parent, const QString& initialText);
// Puts the caller's text into it; texts begin with a line break so that they start on line 2.
void SetMessageText(QTextEdit* output, std::string_view text);
// Makes the message window `height` pixels high, or taller (up to the screen's height) when
// its text needs more room to be read to the end.
void FitMessageWindow(QDialog* window, QTextEdit* output, int height);

}  // namespace karteo
