// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlprogr.h"

#include "app/program_lifecycle.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

#include "platform/geometry.h"
#include "ui/qt_conversions.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {}  // namespace

// Shows the progress of a long operation through the Progress interface. The text setters put
// their value into a widget and, once the window is visible, repaint it before they return.
// SetRange comes before SetPosition, because a position is clamped to the stored range and divided
// by the divisor found there. Close only hides the window, so its widgets and range stay for the
// next Show.
TF_dlprogr::TF_dlprogr(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("F_dlprogr");
  setModal(false);
  setToolTip("Je nach Dateigröße kann dieser Vorgang mehrere Minuten dauern ..");

  EditCaption = new QLineEdit(this);
  EditCaption->setObjectName("EditCaption");
  EditCaption->setReadOnly(true);
  EditCaption->setFrame(false);
  EditCaption->setFocusPolicy(Qt::NoFocus);
  QFont captionFont = EditCaption->font();
  captionFont.setBold(true);
  captionFont.setItalic(true);
  EditCaption->setFont(captionFont);
  // SetStep uses EditCaption, so this call has to follow its creation.
  SetStep("", colours::kBlue);

  ProgressBarDatei = new QProgressBar(this);
  ProgressBarDatei->setObjectName("ProgressBarDatei");
  ProgressBarDatei->setTextVisible(false);
  Label1 = new QLabel("Bitte warten - Vorgang kann etwas dauern ...", this);
  Label1->setObjectName("Label1");
  StatusBarDatei = new ElidingStatusBar(this);
  StatusBarDatei->setObjectName("StatusBarDatei");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(EditCaption);
  layout->addWidget(ProgressBarDatei);
  layout->addWidget(Label1);
  layout->addWidget(StatusBarDatei);
  resize(420, 150);
  KeepWhollyOnScreen(*this);
  SetCaption({});
}

void TF_dlprogr::Show() {
  if (centreOn != nullptr) {
    const QRect around = centreOn->frameGeometry();
    // At the initial 420 x 150 the window goes 210 pixels left of and 75 above the centre.
    move(around.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  Flush();
}

void TF_dlprogr::Close() { hide(); }

void TF_dlprogr::SetCaption(std::string_view text) {
  // Without a detail line the window still says whose it is.
  setWindowTitle(FromUtf8(text.empty() ? kApplicationTitle : text));
  if (isVisible()) Flush();
}

void TF_dlprogr::SetStep(std::string_view text, Colour colour) {
  QPalette palette = EditCaption->palette();
  palette.setColor(QPalette::Text, ToQColor(colour));
  // The field takes the window's own background, so it looks like a label.
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  EditCaption->setPalette(palette);
  EditCaption->setText(FromUtf8(text));
  if (isVisible()) Flush();
}

void TF_dlprogr::SetStatus(std::string_view text) {
  StatusBarDatei->ShowText(FromUtf8(text));
  if (isVisible()) Flush();
}

void TF_dlprogr::SetRange(long minimum, long maximum) {
  minimum_ = minimum;
  // A maximum below the minimum is raised to it, which std::clamp in SetPosition needs: 5 and 2
  // become 5..5.
  maximum_ = std::max(minimum, maximum);
  // The bar takes int values. A maximum of 10,000,000,000 exceeds INT_MAX, so one round makes the
  // divisor 16 and the bar's end 625,000,000.
  divisor_ = 1;
  while (maximum_ / divisor_ > INT_MAX || -minimum_ / divisor_ > INT_MAX) divisor_ *= 16;
  ProgressBarDatei->setRange(static_cast<int>(minimum_ / divisor_),
                             static_cast<int>(maximum_ / divisor_));
  // No percentage equals -1, so the next position paints in a visible window.
  lastShownPercent_ = -1;
}

void TF_dlprogr::SetPosition(long position) {
  position = std::clamp(position, minimum_, maximum_);
  ProgressBarDatei->setValue(static_cast<int>(position / divisor_));
  // The table engine moves the bar very often; painting only when the shown percentage moves
  // keeps a load of many thousand records from spending its time on the bar.
  const long span = std::max(1L, maximum_ - minimum_);
  // In a range of 200..1200, position 450 gives 250 * 100 / 1000 = 25. An empty range gives 0, as
  // span is at least 1.
  const int percent = static_cast<int>((position - minimum_) * 100 / span);
  if (percent != lastShownPercent_ && isVisible()) {
    lastShownPercent_ = percent;
    ProgressBarDatei->repaint();
  }
}

// repaint() paints before it returns; update() would wait for the event loop.
void TF_dlprogr::Flush() { repaint(); }

}  // namespace karteo
