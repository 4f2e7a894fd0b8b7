// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_media_availability.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstring>
#include <string_view>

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

// The URI schemes of sources and sinks that stay on this machine. Every other URI handler
// (http, rtsp, udp, srt, ...) leaves the registry, so that no element can reach the network
// for a URL that a file names.
constexpr std::array<std::string_view, 6> kLocalProtocols = {"file",    "fd",   "appsrc",
                                                             "appsink", "data", "resource"};

// Media types that name other media to fetch: streaming manifests, playlists and session
// descriptions. The elements that read them would open the URLs inside.
constexpr std::array<const char*, 10> kPlaylistTypes = {
    "application/x-hls",     "application/dash+xml", "application/vnd.ms-sstr+xml",
    "application/sdp",       "text/uri-list",        "audio/x-mpegurl",
    "application/x-mpegurl", "audio/x-scpls",        "application/xspf+xml",
    "application/smil"};

// GStreamer 1.x's public structures that the set-up reads, as its headers lay them out.
struct GList {
  void* data;
  GList* next;
  GList* prev;
};
struct GstStaticPadTemplate {
  const char* nameTemplate;
  int direction;  // GST_PAD_SINK = 2
  int presence;
  void* caps;
  const char* capsString;
  void* reserved[4];
};
constexpr int kPadSink = 2;
constexpr unsigned kUriSink = 1;
constexpr unsigned kUriSource = 2;
constexpr unsigned kRankNone = 0;

// GStreamer is loaded by hand rather than linked: the program must start even where the
// library itself is missing. The library stays loaded: Qt's backend uses the same one.
struct GStreamer {
  int (*initCheck)(int*, char***, void**) = nullptr;
  void* (*factoryFind)(const char*) = nullptr;
  void (*objectUnref)(void*) = nullptr;
  void* (*registryGet)() = nullptr;
  GList* (*featureList)(void*, unsigned long) = nullptr;
  void (*featureListFree)(GList*) = nullptr;
  unsigned long (*elementFactoryType)() = nullptr;
  unsigned (*uriType)(void*) = nullptr;
  const char* const* (*uriProtocols)(void*) = nullptr;
  const char* (*metadata)(void*, const char*) = nullptr;
  const GList* (*padTemplates)(void*) = nullptr;
  void (*setRank)(void*, unsigned) = nullptr;
  int (*removeFeature)(void*, void*) = nullptr;
  bool loaded = false;       // the library and every function were found
  bool initialised = false;  // gst_init_check succeeded
};

template <typename Function>
void Find(void* library, const char* name, Function& function, bool& found) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  found = found && function != nullptr;
}

const GStreamer& Library() {
  static const GStreamer gstreamer = [] {
    GStreamer g;
    void* library = dlopen("libgstreamer-1.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    if (library == nullptr) return g;
    bool found = true;
    Find(library, "gst_init_check", g.initCheck, found);
    Find(library, "gst_element_factory_find", g.factoryFind, found);
    Find(library, "gst_object_unref", g.objectUnref, found);
    Find(library, "gst_registry_get", g.registryGet, found);
    Find(library, "gst_registry_get_feature_list", g.featureList, found);
    Find(library, "gst_plugin_feature_list_free", g.featureListFree, found);
    Find(library, "gst_element_factory_get_type", g.elementFactoryType, found);
    Find(library, "gst_element_factory_get_uri_type", g.uriType, found);
    Find(library, "gst_element_factory_get_uri_protocols", g.uriProtocols, found);
    Find(library, "gst_element_factory_get_metadata", g.metadata, found);
    Find(library, "gst_element_factory_get_static_pad_templates", g.padTemplates, found);
    Find(library, "gst_plugin_feature_set_rank", g.setRank, found);
    Find(library, "gst_registry_remove_feature", g.removeFeature, found);
    g.loaded = found;
    g.initialised = found && g.initCheck(nullptr, nullptr, nullptr) != 0;
    return g;
  }();
  return gstreamer;
}

// Another backend chosen by the user does not go through GStreamer.
bool OtherBackend() {
  const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
  return !backend.isEmpty() && backend != "gstreamer";
}

bool HandlesOnlyLocalUris(const GStreamer& g, void* factory) {
  const char* const* protocols = g.uriProtocols(factory);
  for (; protocols != nullptr && *protocols != nullptr; ++protocols) {
    bool local = false;
    for (const std::string_view protocol : kLocalProtocols) local = local || protocol == *protocols;
    if (!local) return false;
  }
  return true;
}

// Adaptive-streaming demuxers, and every element that takes a playlist-like type.
bool ReadsPlaylists(const GStreamer& g, void* factory) {
  const char* klass = g.metadata(factory, "klass");
  if (klass != nullptr && std::strstr(klass, "Adaptive") != nullptr) return true;
  for (const GList* pad = g.padTemplates(factory); pad != nullptr; pad = pad->next) {
    const auto* pads = static_cast<const GstStaticPadTemplate*>(pad->data);
    if (pads->direction != kPadSink || pads->capsString == nullptr) continue;
    for (const char* type : kPlaylistTypes) {
      if (std::strstr(pads->capsString, type) != nullptr) return true;
    }
  }
  return false;
}

}  // namespace

MediaAvailability ProbeMediaAvailability() {
  if (OtherBackend()) return {true, {}};
  const GStreamer& g = Library();
  if (g.initCheck == nullptr) {
    return {false, "Die Bibliothek GStreamer fehlt\n(libgstreamer1.0-0)."};
  }
  if (!g.loaded || !g.initialised) return {false, "GStreamer lässt sich nicht starten."};
  QStringList packages;
  for (const Element& element : kRequiredElements) {
    void* factory = g.factoryFind(element.name);
    if (factory != nullptr) {
      g.objectUnref(factory);
    } else if (!packages.contains(element.package)) {
      packages << element.package;
    }
  }
  if (!packages.isEmpty()) {
    return {false,
            QString("GStreamer-Plugins fehlen\n(%1).").arg(packages.join(", ")).toStdString()};
  }
  KeepMediaLocal();
  return {true, {}};
}

void KeepMediaLocal() {
  if (OtherBackend()) return;
  const GStreamer& g = Library();
  if (!g.loaded || !g.initialised) return;
  void* registry = g.registryGet();
  GList* factories = g.featureList(registry, g.elementFactoryType());
  for (GList* item = factories; item != nullptr; item = item->next) {
    void* factory = item->data;
    const unsigned uriType = g.uriType(factory);
    // A URI handler is found by its scheme whatever its rank: only leaving the registry keeps
    // it out. A plugin loaded later may bring it back, hence the sweep before every file.
    if ((uriType == kUriSource || uriType == kUriSink) && !HandlesOnlyLocalUris(g, factory)) {
      g.removeFeature(registry, factory);
    } else if (ReadsPlaylists(g, factory)) {
      // The decoders pick elements of a rank above none only; the rank outlives a reload.
      g.setRank(factory, kRankNone);
    }
  }
  g.featureListFree(factories);
}

}  // namespace karteo
