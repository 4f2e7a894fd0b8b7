#include "app/dlinfo.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/help_topics.h"

namespace karteo {

InfoWindow::InfoWindow(App& app, const QString& name, const QString& caption,
                       const QStringList& lines, int helpTopic, QWidget* parent)
    : QDialog(parent) {
  setObjectName(name);
  setWindowTitle(caption);
  setModal(true);
  Memo = new QTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setFocusPolicy(Qt::NoFocus);
  QPalette palette = Memo->palette();
  palette.setColor(QPalette::Base, Qt::yellow);
  palette.setColor(QPalette::Text, Qt::black);
  Memo->setPalette(palette);
  Memo->setPlainText(lines.join('\n'));
  BitBtnOk = new QPushButton("OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);
  SpeedButtonHelp = new QToolButton(this);
  SpeedButtonHelp->setObjectName("SpeedButtonHelp");
  SpeedButtonHelp->setText("?");
  SpeedButtonHelp->setToolTip("Hilfe");
  SpeedButtonHelp->setAutoRaise(true);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOk);
  buttons->addStretch();
  buttons->addWidget(SpeedButtonHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo, 1);
  layout->addLayout(buttons);
  resize(400, 60 + 24 * static_cast<int>(lines.size()));

  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(SpeedButtonHelp, &QToolButton::clicked, this,
          [&app, helpTopic] { app.ShowHelp(helpTopic); });
}

TF_dlinfo1::TF_dlinfo1(App& app, QWidget* parent)
    : InfoWindow(app, "F_dlinfo1", "Hinweis",
                 {"Hier können Sie die aktuelle Kartei unter",
                  "anderem Namen als Sicherheitskopie (Backup)",
                  "abspeichern. So ist es z.B. möglich, mehrere ",
                  "Versionen (Generationen) der Kartei manuell ", "zu sichern. "},
                 kHelpManualBackup, parent) {}

TF_dlinfo2::TF_dlinfo2(App& app, QWidget* parent)
    : InfoWindow(
          app, "F_dlinfo2", "Information",
          {"Suchen Sie bitte die automatisch erstellte",
           "Backupdatei. Sie hat denselben Namen wie die", "beschädigte oder wiederherzustellende",
           "Datei. Statt der Dateiendung \".tbo\" (Tabello) ",
           "jedoch die Endung \".tb~\". Sie können natürlich ",
           "auch eine selbsterstellte Backupdatei verwenden. ",
           "Nach dem Öffnen können Sie mit der ",
           "wiederhergestellten Kartei normal weiterarbeiten."},
          kHelpRestore, parent) {}

}  // namespace karteo
