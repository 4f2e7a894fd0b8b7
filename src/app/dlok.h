#pragma once

#include <QDialog>
#include <initializer_list>
#include <string_view>

class QTextEdit;
class QPushButton;
class QToolButton;

namespace karteo {

class App;

// A read-only text that takes no focus, black on yellow, as the program's message and
// explanation windows show it.
QTextEdit* MakeYellowText(QWidget* parent, const QString& objectName);
// The "?" button "SpeedButtonHelp" that shows the help topic.
QToolButton* MakeHelpButton(QWidget* parent, App& app, int helpTopic);
// Lays a message window out: the text over one row of the buttons, centred, with the help
// button at the right.
void LayOutMessageWindow(QDialog* window, QWidget* text, std::initializer_list<QWidget*> buttons,
                         QToolButton* help);

// The yellow, read-only, centred text that the message and the yes/no window show.
QTextEdit* MakeMessageOutput(QWidget* parent, const QString& initialText);
// Puts the caller's text into it; texts begin with a line break so that they start on line 2.
void SetMessageText(QTextEdit* output, std::string_view text);
// Makes the message window `height` pixels high, or taller (up to the screen's height) when
// its text needs more room to be read to the end.
void FitMessageWindow(QDialog* window, QTextEdit* output, int height);

// The message window "Hinweis": a text and an OK button, shown modally.
class TF_dlok : public QDialog {
  Q_OBJECT

 public:
  explicit TF_dlok(App& app, QWidget* parent = nullptr);

  // The height callers add 0, 20, 40 or 90 pixels to; 175 once the main window is shown.
  int baseHeight = 175;

  // Sets the text, makes the window base + extraHeight pixels high and shows it modally.
  void ShowMessage(std::string_view text, int extraHeight = 0);

  QTextEdit* Output;
  QPushButton* BitBtnOk;
  QToolButton* SpeedButtonHelp;

 private:
  App& app_;
};

}  // namespace karteo
