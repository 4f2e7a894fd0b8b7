// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "platform/ini_file.h"

class QAction;
class QMenuBar;
class QToolButton;

namespace karteo {

enum class QueryAnswer : int;

// "Kartenabfrage nach Link": asks the learner to judge the card a link leaves before the link
// is followed. Its answer is known, not known or show the answer (also when the window is
// closed otherwise).
class TF_frage : public QDialog {
  Q_OBJECT

 public:
  explicit TF_frage(QWidget* parent = nullptr);

  // The card file settings, where the window keeps its place (POS xQ, yQ), and how they are
  // saved (the learning window's way tells a failure).
  void SetSettingsPath(std::string settingsPath, std::function<bool(IniFile&)> save) {
    settingsPath_ = std::move(settingsPath);
    saveSettings_ = std::move(save);
  }
  // Shows the window modally and returns its answer.
  QueryAnswer Ask();
  QueryAnswer Result() const { return result_; }

  // The key items take the learning window's keys of turning, known and not known.
  void SetShortcuts(int turn, int know, int learn);

  QAction* MWeiss = nullptr;
  QAction* MLern = nullptr;
  QAction* MCancel = nullptr;

 public:
  // Places the window before it is shown, so that its frame lands at the stored corner (see
  // PlaceFrame).
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void Answer(QueryAnswer result);

  std::string settingsPath_;
  std::function<bool(IniFile&)> saveSettings_;
  QueryAnswer result_;
};

}  // namespace karteo
