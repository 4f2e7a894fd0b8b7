// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;
class QToolButton;

namespace karteo {

struct Program;
class TF_wnmain;

// The start frame below the toolbar: a navy area with the background picture and four large
// buttons for the quick selection and the three example card files.
class TFrameBegin : public QScrollArea {
  Q_OBJECT

 public:
  TFrameBegin(Program& program, TF_wnmain& main, QWidget* parent = nullptr);

  // Lays the frame out again: reloads the background picture when the reload flag is set,
  // sizes the picture (stretched below 350 pixels height) and centres the panel.
  void LayoutFrame();
  // Shows or hides the four buttons (hidden while learning).
  void SetButtonsVisible(bool visible);

  QWidget* PanelBmp;
  QLabel* ImageAnz;
  QLabel* LabelTitle;
  QToolButton* BtQuick;
  QToolButton* BtBeispiele;
  QToolButton* BtBedienung;
  QToolButton* BtTippen;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReloadBackground();
  void PlaceButtons();

  Program& program_;
  TF_wnmain& main_;
  QWidget* content_;
  QImage background_;
};

}  // namespace karteo
