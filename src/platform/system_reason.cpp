// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system_reason.h"

#include <cerrno>
#include <cstring>

namespace karteo {

// Maps an errno value to a German phrase, giving causes that mean the same to the user one shared
// text, such as EACCES and EPERM.
std::string SystemReason(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "Kein Platz mehr auf dem Datenträger";
    case EACCES:
    case EPERM:
      return "Keine Berechtigung";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt";
    case ENOENT:
      return "Datei oder Verzeichnis nicht gefunden";
    case EISDIR:
      return "Ist ein Verzeichnis";
    case ENODEV:
      return "Keine gewöhnliche Datei";
    case ELOOP:
      return "Symbolischer Verweis, dem Karteo nicht folgt";
    case EFBIG:
      return "Datei zu groß";
    case EIO:
      return "Ein-/Ausgabefehler";
    default:
      // The text is copied into the returned string, so a later strerror call cannot change it.
      return std::strerror(error);
  }
}

}  // namespace karteo
