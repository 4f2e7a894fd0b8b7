// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace karteo {

// The about window: what the program is, its version line, and who it is for.
class TF_dlabout : public QDialog {
  Q_OBJECT

 public:
  explicit TF_dlabout(QWidget* parent = nullptr);

  QLabel* LabelTitle;
  QLabel* LabelVersion;
  QLabel* LabelText;
  QLabel* LabelMedia;
  QLabel* LabelLizenz;  // the licence, as the package and the README name it
  QPushButton* BitBtnOk;
};

}  // namespace karteo
