// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
#include "app/program_lifecycle.h"
#include "storage/card_file_check.h"
#include "ui/qt_conversions.h"

namespace karteo {

namespace {

QString BoxTitle() { return FromUtf8(kApplicationTitle); }

// Makes the window a window of the owner: the window manager keeps it above its owner (also
// above one that stays on top, like the editor) and hands the focus back to the owner when it
// closes. A shown window keeps its owner, since reparenting hides it.
void OwnBy(QWidget& window, QWidget* owner) {
  if (owner == nullptr || window.parentWidget() == owner || window.isVisible()) return;
  window.setParent(owner, window.windowFlags());
}

// A modal window has closed: the keys go to its owner again, to the control that had them.
void GiveFocusBack(QWidget* owner) {
  if (owner != nullptr && owner->isVisible()) owner->activateWindow();
}

}  // namespace

QtDialogs::QtDialogs(TF_dlok& message, TF_dlyesno& question, TF_dlprogr& progress,
                     const Clock& clock)
    : message_(message),
      question_(question),
      progress_(progress),
      throttledProgress_(progress, clock) {}

void QtDialogs::Report(std::string_view text) {
  std::fprintf(stderr, "karteo: %s\n", MessageAsOneLine(text).c_str());
}

QWidget* QtDialogs::Owner() const {
  QWidget* active = QApplication::activeWindow();
  const QWidget* common[] = {&message_, &question_, &progress_};
  if (active != nullptr && active->isVisible() &&
      std::find(std::begin(common), std::end(common), active) == std::end(common)) {
    return active;
  }
  if (learningWindow != nullptr && learningWindow->isVisible()) return learningWindow;
  return boxParent;
}

void QtDialogs::HandBack(QWidget& window) const { OwnBy(window, boxParent); }

void QtDialogs::Message(std::string_view text, int extraHeight) {
  if (unattended) return Report(text);
  QWidget* owner = Owner();
  OwnBy(message_, owner);
  message_.ShowMessage(text, extraHeight);
  GiveFocusBack(owner);
  HandBack(message_);
}

bool QtDialogs::YesNo(std::string_view text, int extraHeight) {
  if (unattended) return false;
  QWidget* owner = Owner();
  OwnBy(question_, owner);
  const bool yes = question_.Ask(text, extraHeight) == 1;
  GiveFocusBack(owner);
  HandBack(question_);
  return yes;
}

void QtDialogs::ErrorBox(std::string_view text) {
  if (unattended) return Report(text);
  QWidget* owner = Owner();
  QMessageBox::critical(owner, BoxTitle(), FromUtf8(text));
  GiveFocusBack(owner);
}

void QtDialogs::InfoBox(std::string_view text) {
  if (unattended) return Report(text);
  QWidget* owner = Owner();
  QMessageBox::information(owner, BoxTitle(), FromUtf8(text));
  GiveFocusBack(owner);
}

bool QtDialogs::Confirm(std::string_view text) {
  if (unattended) return false;
  QWidget* owner = Owner();
  const bool yes = QMessageBox::question(owner, BoxTitle(), FromUtf8(text),
                                         QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  GiveFocusBack(owner);
  return yes;
}

Progress& QtDialogs::ProgressWindow() {
  OwnBy(progress_, Owner());
  return throttledProgress_;
}

}  // namespace karteo
