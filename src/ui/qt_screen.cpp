#include "ui/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace karteo {

Size AvailableScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return {800, 600};
  const QRect available = screen->availableGeometry();
  return {available.width(), available.height()};
}

}  // namespace karteo
