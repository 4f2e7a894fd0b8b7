// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;
class QTranslator;

namespace karteo {

// Installs Qt's own German texts (file dialogs, standard buttons, key names in menus and the
// shortcut dialog). Returns the installed translator, which the application owns, or null when
// the texts are not installed; Qt then speaks English.
QTranslator* InstallQtGermanTranslations(QCoreApplication& application);

}  // namespace karteo
