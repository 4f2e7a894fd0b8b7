// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement_settings.h"

#include <string>

namespace karteo {

namespace {

// Reads and writes window geometry as integers in one section of a settings file, under keys made
// of a value name followed by the window's letters. The overloads that take a char turn it into a
// one-character view and end in the same Read and Write helpers. The functions for the main
// window, the yes/no window and the media player add only their letter and their defaults. Nothing
// is kept between calls: the caller passes the settings to use each time.
constexpr std::string_view kSection = "POS";

// The value name comes first: "cx" and "M" give "cxM".
std::string Key(std::string_view name, std::string_view window) {
  return std::string(name).append(window);
}

int Read(const IniFile& settings, std::string_view name, std::string_view window, int fallback) {
  return static_cast<int>(settings.ReadInteger(kSection, Key(name, window), fallback));
}

void Write(IniFile& settings, std::string_view name, std::string_view window, int value) {
  settings.WriteInteger(kSection, Key(name, window), value);
}

// Takes a reference because the view points at the caller's char: a parameter by value would be
// gone on return. The char must outlive the view.
std::string_view Letter(const char& window) { return {&window, 1}; }

}  // namespace

Placement ReadPlacement(const IniFile& settings, char letter, const Placement& fallback) {
  const std::string_view window = Letter(letter);
  return {Read(settings, "x", window, fallback.left), Read(settings, "y", window, fallback.top),
          Read(settings, "cx", window, fallback.width),
          Read(settings, "cy", window, fallback.height)};
}

void WritePlacement(IniFile& settings, char letter, const Placement& placement) {
  const std::string_view window = Letter(letter);
  WritePosition(settings, window, placement.left, placement.top);
  Write(settings, "cy", window, placement.height);
  Write(settings, "cx", window, placement.width);
}

// Only the x key decides: a window with just its y key stored, or with an empty x value, counts as
// having no placement.
bool HasPlacement(const IniFile& settings, std::string_view window) {
  return !settings.ReadString(kSection, Key("x", window), "").empty();
}

Placement ReadPosition(const IniFile& settings, char letter, const Placement& fallback) {
  return ReadPosition(settings, Letter(letter), fallback);
}

Placement ReadPosition(const IniFile& settings, std::string_view window,
                       const Placement& fallback) {
  return {Read(settings, "x", window, fallback.left), Read(settings, "y", window, fallback.top),
          fallback.width, fallback.height};
}

void WritePosition(IniFile& settings, char letter, int left, int top) {
  WritePosition(settings, Letter(letter), left, top);
}

void WritePosition(IniFile& settings, std::string_view window, int left, int top) {
  Write(settings, "y", window, top);
  Write(settings, "x", window, left);
}

Placement ReadMainWindowPlacement(const IniFile& programSettings, bool firstShow) {
  // These stand in key by key: with only xM stored, as 50, the first show gives 50, 1, 800, 580.
  const Placement fallback = firstShow ? Placement{1, 1, 800, 580} : Placement{0, 0, 640, 480};
  return ReadPlacement(programSettings, 'M', fallback);
}

int ReadMainWindowState(const IniFile& programSettings) {
  return Read(programSettings, "st", "M", 0);
}

void WriteMainWindowPlacement(IniFile& programSettings, const Placement& placement, int state) {
  WritePlacement(programSettings, 'M', placement);
  Write(programSettings, "st", "M", state);
}

Placement ReadYesNoPlacement(const IniFile& cardFileSettings, int width, int height) {
  // Width and height travel through the fallback, which ReadPosition copies into its result
  // without looking for size keys.
  return ReadPosition(cardFileSettings, 'Y', {100, 200, width, height});
}

void WriteYesNoPosition(IniFile& cardFileSettings, int left, int top) {
  WritePosition(cardFileSettings, 'Y', left, top);
}

Placement ReadMediaPlayerPlacement(const IniFile& cardFileSettings) {
  return ReadPlacement(cardFileSettings, 'P', {655, 80, 279, 70});
}

void WriteMediaPlayerPlacement(IniFile& cardFileSettings, const Placement& placement) {
  WritePlacement(cardFileSettings, 'P', placement);
}

}  // namespace karteo
