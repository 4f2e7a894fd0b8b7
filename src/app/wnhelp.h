// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <string>

#include "program/ports.h"

class QTextBrowser;
class QToolButton;

namespace karteo {

struct Program;

// The help window: a browser over the help topics with contents, back and forward.
class TF_wnhelp : public QWidget, public HelpPort {
  Q_OBJECT

 public:
  explicit TF_wnhelp(Program& program, QWidget* parent = nullptr);

  // Shows the page of a topic number (0: the contents) and brings the window to the front,
  // above (and usable beside) the modal dialog or the stay-on-top window that asked for it.
  void ShowTopic(int topic) override;

  QTextBrowser* TextBrowserHelp;
  QToolButton* BtContents;
  QToolButton* BtBack;
  QToolButton* BtForward;

 private:
  // Makes the help window a transient child of an open modal dialog or of the active window
  // that stays on top, so that it can be used and seen beside them.
  void KeepAboveTheActiveWindow();

  Program& program_;
};

}  // namespace karteo
