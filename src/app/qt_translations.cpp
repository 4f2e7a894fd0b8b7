/*
 * Looks up the qtbase_de catalogue in Qt's own translations directory; a loaded translator belongs
 * to the application, which deletes it at its end.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace karteo {

bool InstallQtGermanTranslations(QCoreApplication& application) {
  auto* translator = new QTranslator(&application);
  if (!translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace karteo
