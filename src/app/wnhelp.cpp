// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnhelp.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_window_frame.h"
#include "ui/qt_icons.h"

namespace karteo {

TF_wnhelp::TF_wnhelp(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program) {
  setObjectName("F_wnhelp");
  setWindowTitle("Karteo Hilfe");
  TextBrowserHelp = new QTextBrowser(this);
  TextBrowserHelp->setObjectName("TextBrowserHelp");
  TextBrowserHelp->setOpenExternalLinks(false);
  BtContents = new QToolButton(this);
  BtContents->setObjectName("BtContents");
  BtContents->setText("Inhalt");
  BtContents->setIcon(CommandIcon(Command::HelpContents));
  BtContents->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BtBack = new QToolButton(this);
  BtBack->setObjectName("BtBack");
  BtBack->setText("Zurück");
  BtBack->setIcon(CommandIcon(Command::Back));
  BtBack->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BtBack->setEnabled(false);
  BtForward = new QToolButton(this);
  BtForward->setObjectName("BtForward");
  BtForward->setText("Vor");
  BtForward->setIcon(CommandIcon(Command::Forward));
  BtForward->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  BtForward->setEnabled(false);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtContents);
  buttons->addWidget(BtBack);
  buttons->addWidget(BtForward);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(TextBrowserHelp, 1);
  resize(640, 560);
  KeepWhollyOnScreen(*this);

  connect(BtContents, &QToolButton::clicked, this, [this] { ShowTopic(kHelpContents); });
  connect(BtBack, &QToolButton::clicked, TextBrowserHelp, &QTextBrowser::backward);
  connect(BtForward, &QToolButton::clicked, TextBrowserHelp, &QTextBrowser::forward);
  connect(TextBrowserHelp, &QTextBrowser::backwardAvailable, BtBack, &QToolButton::setEnabled);
  connect(TextBrowserHelp, &QTextBrowser::forwardAvailable, BtForward, &QToolButton::setEnabled);
}

void TF_wnhelp::ShowTopic(int topic) {
  const std::string page = HelpPageFor(program_.state.helpDirectory, topic);
  TextBrowserHelp->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
  show();
  raise();
  activateWindow();
}

}  // namespace karteo
