// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_help_key.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace karteo {

// Binds the platform's help key to the callback. The window is parent of the shortcut and context
// of the connection, so both end with it.
void AddHelpKey(QWidget& window, std::function<void()> showHelp) {
  auto* key = new QShortcut(QKeySequence::HelpContents, &window);
  key->setContext(Qt::WindowShortcut);
  QObject::connect(key, &QShortcut::activated, &window, std::move(showHelp));
}

}  // namespace karteo
