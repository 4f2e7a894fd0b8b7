// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "editor/character_table.h"
#include "program/ports.h"
#include "storage/card_file.h"

class QPushButton;
class QTableWidget;

namespace karteo {

struct Program;

// "Zeichen": a narrow tool window with one column of 225 characters that the learner inserts
// into the text being typed. Each card file keeps one order of the characters for front
// sides and one for back sides, which the learner changes by dragging rows. Created once;
// closing only hides it.
class TF_wnsign : public QWidget, public WindowPort {
  Q_OBJECT

 public:
  TF_wnsign(Program& program, QWidget* parent);

  // Which list the window shows: the side of the editor's page, none on its other pages.
  void SetSideInUse(std::function<std::optional<CharacterList>()> sideInUse) {
    sideInUse_ = std::move(sideInUse);
  }
  // Whoever takes the chosen character (the editor's side edit).
  void SetInsert(std::function<void(const QString&)> insert) { insert_ = std::move(insert); }
  // The default font of the side in use, drawn at size 12.
  void SetSideFont(const FontSetting& font);
  // Fills the rows from the list of the side in use.
  void LoadList();

  void setVisible(bool visible) override;

  // --- WindowPort: the comparison input's "Sonderzeichentabelle aufrufen".
  void Show() override;
  bool Visible() const override { return isVisible(); }
  void Close() override { close(); }

  QTableWidget* ZeichenTabelle = nullptr;
  QPushButton* BitBtnOK = nullptr;
  QPushButton* BitBtnNeu = nullptr;
  QPushButton* BitBtnHelp = nullptr;
  QPushButton* BitBtnVH = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void InsertSelected();
  void RowMoved(int logical, int oldVisual, int newVisual);
  void Reset();
  void Fill(const CharacterOrder& order);
  CharacterOrder Shown() const;

  Program& program_;
  std::function<std::optional<CharacterList>()> sideInUse_;
  std::function<void(const QString&)> insert_;
};

}  // namespace karteo
