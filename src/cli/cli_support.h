// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What several karteo-tool commands share.
#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace karteo::cli {

// The card file settings N.ini lie beside the card table N.tbo.
inline std::string SettingsPathOf(const std::string& cardTablePath) {
  const std::size_t dot = cardTablePath.find_last_of('.');
  const std::size_t slash = cardTablePath.find_last_of('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? cardTablePath.substr(0, dot) : cardTablePath) + ".ini";
}

// An offscreen GUI for fonts and pictures, unless the caller chose another platform.
inline QGuiApplication& OffscreenGui() {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "karteo-tool";
  static char* argv[] = {name, nullptr};
  static QGuiApplication application(argc, argv);
  return application;
}

}  // namespace karteo::cli
