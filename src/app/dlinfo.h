// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;
class QToolButton;

namespace karteo {

struct Program;

// A short yellow explanation with OK and a help button, shown before a backup command.
class InfoWindow : public QDialog {
  Q_OBJECT

 public:
  InfoWindow(Program& program, const QString& name, const QString& caption,
             const QStringList& lines, int helpTopic, QWidget* parent);

  QTextEdit* Memo;
  QPushButton* BitBtnOk;
  QToolButton* SpeedButtonHelp;
};

// Before "Speichern unter ...": how a manual backup works.
class TF_dlinfo1 : public InfoWindow {
  Q_OBJECT

 public:
  explicit TF_dlinfo1(Program& program, QWidget* parent = nullptr);
};

// Before "Restore": which file to look for.
class TF_dlinfo2 : public InfoWindow {
  Q_OBJECT

 public:
  explicit TF_dlinfo2(Program& program, QWidget* parent = nullptr);
};

}  // namespace karteo
