#include "app/qt_dialogs.h"

#include <QMessageBox>

#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlyesno.h"
#include "app/program_lifecycle.h"

namespace karteo {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString BoxTitle() { return FromUtf8(kApplicationTitle); }

}  // namespace

QtDialogs::QtDialogs(TF_dlok& message, TF_dlyesno& question, TF_dlprogr& progress)
    : message_(message), question_(question), progress_(progress) {}

void QtDialogs::Message(std::string_view text, int extraHeight) {
  message_.ShowMessage(text, extraHeight);
}

bool QtDialogs::YesNo(std::string_view text, int extraHeight) {
  return question_.Ask(text, extraHeight) == 1;
}

void QtDialogs::ErrorBox(std::string_view text) {
  QMessageBox::critical(boxParent, BoxTitle(), FromUtf8(text));
}

void QtDialogs::InfoBox(std::string_view text) {
  QMessageBox::information(boxParent, BoxTitle(), FromUtf8(text));
}

bool QtDialogs::Confirm(std::string_view text) {
  return QMessageBox::question(boxParent, BoxTitle(), FromUtf8(text),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Progress& QtDialogs::ProgressWindow() { return progress_; }

}  // namespace karteo
