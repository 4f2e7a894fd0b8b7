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

  // Shows the page of a topic number (0: the contents) and brings the window to the front.
  void ShowTopic(int topic) override;

  QTextBrowser* TextBrowserHelp;
  QToolButton* BtContents;
  QToolButton* BtBack;
  QToolButton* BtForward;

 private:
  Program& program_;
};

}  // namespace karteo
