// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "program/ports.h"

class QPushButton;
class QStatusBar;

namespace karteo {

struct Program;

// "Bildkarteikarten automatisch": one card per chosen picture file, made from the editor's
// card as the template; choosing the files starts the work at once.
class TF_autobild : public QDialog, public PictureCardsPort {
  Q_OBJECT

 public:
  explicit TF_autobild(Program& program, QWidget* parent = nullptr);

  void ShowWithTemplate(std::string_view templateId) override;

  void BitBtnFilesClick();

  // Asks for the pictures (host paths, in the dialog's order; none when cancelled); the
  // multi-selection picture dialog unless a test puts its answer here.
  std::function<std::vector<std::string>()> chooseFiles;

  QPushButton* BitBtnFiles;
  QPushButton* BitBtnHelp;
  QPushButton* BitBtnClose;
  QStatusBar* StatusPanel;

 private:
  std::vector<std::string> ChooseWithDialog();

  Program& program_;
  std::string templateId_;
};

}  // namespace karteo
