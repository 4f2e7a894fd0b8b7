// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wnhelp.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "program/program.h"
#include "ui/help_topics.h"
#include "ui/qt_help_key.h"
#include "ui/qt_icons.h"
#include "ui/qt_window_frame.h"

namespace karteo {

// Shows help pages in a text browser and ties the window to whichever window asked for help.
// ShowTopic turns a topic number into a local page, settles the owner window and then brings the
// help to the front. The contents button and the help key go through ShowTopic, while back and
// forward act on the browser's own history. The child widgets belong to this window through Qt's
// parent ownership.
TF_wnhelp::TF_wnhelp(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program) {
  setObjectName("F_wnhelp");
  setWindowTitle("Karteo Hilfe");
  TextBrowserHelp = new QTextBrowser(this);
  TextBrowserHelp->setObjectName("TextBrowserHelp");
  TextBrowserHelp->setOpenExternalLinks(false);
  TextBrowserHelp->setAccessibleName("Hilfetext");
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
  // Back and forward start disabled because there is no history yet; from then on the browser's
  // signals below switch them.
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
  // Tab moves the selection onto a link; readers are told which one.
  connect(TextBrowserHelp, &QTextBrowser::highlighted, this, [this](const QUrl& link) {
    const QString text = TextBrowserHelp->textCursor().selectedText();
    // An empty link means that none is highlighted any more, so the old description is cleared.
    TextBrowserHelp->setAccessibleDescription(
        link.isEmpty() ? QString() : QString::fromUtf8("Verweis: ") + text);
  });
  AddHelpKey(*this, [this] { ShowTopic(kHelpContents); });
}

void TF_wnhelp::KeepAboveTheActiveWindow() {
  // A modal dialog blocks every window but its own transient children, and a window that
  // stays on top hides the others: the help it asked for belongs to it.
  QWidget* owner = QApplication::activeModalWidget();
  // A modal dialog takes precedence; the active window counts only when no dialog is open.
  if (owner == nullptr) {
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != this &&
        active->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      owner = active;
    }
  }
  // Stays null without an owner, which releases the help from the window it was tied to before.
  QWindow* ownerWindow = owner != nullptr && owner != this ? owner->windowHandle() : nullptr;
  // A widget has no window handle until its native window exists, so before the first showing it
  // is created here to carry the owner.
  if (windowHandle() == nullptr) create();
  // With an unchanged owner the window is not hidden and shown again.
  if (windowHandle()->transientParent() == ownerWindow) return;
  // The window system takes a new owner, and the toolkit a new blocking state, on showing.
  const bool shown = isVisible();
  if (shown) hide();
  windowHandle()->setTransientParent(ownerWindow);
  if (shown) show();
}

void TF_wnhelp::ShowTopic(int topic) {
  const std::string page = HelpPageFor(program_.state.helpDirectory, topic);
  TextBrowserHelp->setSource(QUrl::fromLocalFile(QString::fromStdString(page)));
  // Has to come before the activation below: afterwards the help itself would be the active window
  // and the one that asked could no longer be found.
  KeepAboveTheActiveWindow();
  show();
  raise();
  activateWindow();
}

}  // namespace karteo
