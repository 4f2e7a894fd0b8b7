#pragma once

class QCoreApplication;

namespace karteo {

// Installs Qt's own German texts (file dialogs, standard buttons, key names in menus and the
// shortcut dialog). Returns false when they are not installed; Qt then speaks English.
bool InstallQtGermanTranslations(QCoreApplication& application);

}  // namespace karteo
