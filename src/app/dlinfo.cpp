// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlinfo.h"

#include <QPushButton>
#include <QTextEdit>

#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_message_window.h"
#include "ui/qt_window_frame.h"

namespace karteo {

// Builds a modal notice from a list of text lines, with an OK button that accepts the dialog and a
// help button that opens the given help topic. The base window does the whole construction; the
// two derived windows pass in a name, a caption, their German text and a topic, and add no
// behaviour. Constructing one does not show it, so the caller still has to do that.
InfoWindow::InfoWindow(Program& program, const QString& name, const QString& caption,
                       const QStringList& lines, int helpTopic, QWidget* parent)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(true);
  Memo = MakeYellowText(this, "Memo");
  Memo->setPlainText(lines.join('\n'));
  BitBtnOk = new QPushButton("OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);
  // The callback keeps a reference to program, which must therefore outlive the window; helpTopic
  // is copied.
  SpeedButtonHelp = MakeHelpButton(this, [&program, helpTopic] { program.ShowHelp(helpTopic); });
  LayOutMessageWindow(this, Memo, {{BitBtnOk, QDialogButtonBox::AcceptRole}}, SpeedButtonHelp);
  // The height follows the number of text lines: the five lines of F_dlinfo1 give 60 + 24 * 5 =
  // 180 pixels, the eight of F_dlinfo2 give 252.
  resize(400, 60 + 24 * static_cast<int>(lines.size()));
  KeepWhollyOnScreen(*this);

  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
}

TF_dlinfo1::TF_dlinfo1(Program& program, QWidget* parent)
    : InfoWindow(program, "F_dlinfo1", "Hinweis",
                 {"Hier können Sie die aktuelle Kartei unter",
                  "anderem Namen als Sicherheitskopie (Backup)",
                  "abspeichern. So ist es z.B. möglich, mehrere ",
                  "Versionen (Generationen) der Kartei manuell ", "zu sichern. "},
                 kHelpManualBackup, parent) {}

TF_dlinfo2::TF_dlinfo2(Program& program, QWidget* parent)
    : InfoWindow(
          program, "F_dlinfo2", "Information",
          {"Suchen Sie bitte die automatisch erstellte",
           "Backupdatei. Sie hat denselben Namen wie die", "beschädigte oder wiederherzustellende",
           "Datei. Statt der Dateiendung \".tbo\" (Tabello) ",
           "jedoch die Endung \".tb~\". Sie können natürlich ",
           "auch eine selbsterstellte Backupdatei verwenden. ",
           "Nach dem Öffnen können Sie mit der ",
           "wiederhergestellten Kartei normal weiterarbeiten."},
          kHelpRestore, parent) {}

}  // namespace karteo
