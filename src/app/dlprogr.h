// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "platform/dialogs.h"
#include "ui/qt_status_line.h"

class QLabel;
class QLineEdit;
class QProgressBar;

namespace karteo {

// The progress window that long file operations drive: a detail caption, the name of the
// running step, a bar and a status line. A tool window that stays on top, centred on the main
// window, shown without blocking.
class TF_dlprogr : public QDialog, public Progress {
  Q_OBJECT

 public:
  explicit TF_dlprogr(QWidget* parent = nullptr);

  void Show() override;
  void Close() override;
  void SetCaption(std::string_view text) override;
  void SetStep(std::string_view text, Colour colour) override;
  void SetStatus(std::string_view text) override;
  void SetRange(long minimum, long maximum) override;
  void SetPosition(long position) override;

  // The window it centres on when shown.
  QWidget* centreOn = nullptr;

  QLineEdit* EditCaption;
  QProgressBar* ProgressBarDatei;
  QLabel* Label1;
  ElidingStatusBar* StatusBarDatei;

 private:
  // Shows the changes at once: the operation runs inside one handler and gives the event
  // loop no chance to paint.
  void Flush();

  long minimum_ = 0;
  long maximum_ = 100;
  // Bar ranges beyond what the bar holds are scaled down by this divisor.
  long divisor_ = 1;
  int lastShownPercent_ = -1;
};

}  // namespace karteo
