// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_media_availability.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace karteo {

namespace {

// The elements that Qt's GStreamer backend builds its player, sound output and video output
// from, and the Debian package that brings each.
struct Element {
  const char* name;
  const char* package;
};
constexpr Element kRequiredElements[] = {
    {"playbin", "gstreamer1.0-plugins-base"},       {"uridecodebin", "gstreamer1.0-plugins-base"},
    {"audioconvert", "gstreamer1.0-plugins-base"},  {"audioresample", "gstreamer1.0-plugins-base"},
    {"volume", "gstreamer1.0-plugins-base"},        {"videoconvert", "gstreamer1.0-plugins-base"},
    {"videoscale", "gstreamer1.0-plugins-base"},    {"appsink", "gstreamer1.0-plugins-base"},
    {"autoaudiosink", "gstreamer1.0-plugins-good"},
};

// GStreamer is loaded by hand rather than linked: the program must start even where the
// library itself is missing, and it needs only three of its functions.
using InitCheck = int (*)(int*, char***, void**);
using FactoryFind = void* (*)(const char*);
using ObjectUnref = void (*)(void*);

}  // namespace

MediaAvailability ProbeMediaAvailability() {
  // Another backend chosen by the user does not go through GStreamer.
  const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
  if (!backend.isEmpty() && backend != "gstreamer") return {true, {}};
  void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) return {false, "Die Bibliothek GStreamer fehlt\n(libgstreamer1.0-0)."};
  const auto init = reinterpret_cast<InitCheck>(dlsym(library, "gst_init_check"));
  const auto find = reinterpret_cast<FactoryFind>(dlsym(library, "gst_element_factory_find"));
  const auto unref = reinterpret_cast<ObjectUnref>(dlsym(library, "gst_object_unref"));
  if (init == nullptr || find == nullptr || unref == nullptr ||
      init(nullptr, nullptr, nullptr) == 0) {
    return {false, "GStreamer lässt sich nicht starten."};
  }
  QStringList packages;
  for (const Element& element : kRequiredElements) {
    void* factory = find(element.name);
    if (factory != nullptr) {
      unref(factory);
    } else if (!packages.contains(element.package)) {
      packages << element.package;
    }
  }
  // The library stays loaded: Qt's backend uses the same one.
  if (packages.isEmpty()) return {true, {}};
  return {false, QString("GStreamer-Plugins fehlen\n(%1).").arg(packages.join(", ")).toStdString()};
}

}  // namespace karteo
