#include "ui/placement_settings.h"

namespace karteo {

namespace {

constexpr std::string_view kSection = "POS";

int Read(const IniFile& settings, std::string_view key, int fallback) {
  return static_cast<int>(settings.ReadInteger(kSection, key, fallback));
}

}  // namespace

Placement ReadMainWindowPlacement(const IniFile& programSettings, bool firstShow) {
  const Placement fallback = firstShow ? Placement{1, 1, 800, 580} : Placement{0, 0, 640, 480};
  return {Read(programSettings, "xM", fallback.left), Read(programSettings, "yM", fallback.top),
          Read(programSettings, "cxM", fallback.width),
          Read(programSettings, "cyM", fallback.height)};
}

int ReadMainWindowState(const IniFile& programSettings) { return Read(programSettings, "stM", 0); }

void WriteMainWindowPlacement(IniFile& programSettings, const Placement& placement, int state) {
  programSettings.WriteInteger(kSection, "yM", placement.top);
  programSettings.WriteInteger(kSection, "xM", placement.left);
  programSettings.WriteInteger(kSection, "cyM", placement.height);
  programSettings.WriteInteger(kSection, "cxM", placement.width);
  programSettings.WriteInteger(kSection, "stM", state);
}

Placement ReadYesNoPlacement(const IniFile& cardFileSettings, int width, int height) {
  return {Read(cardFileSettings, "xY", 100), Read(cardFileSettings, "yY", 200), width, height};
}

void WriteYesNoPosition(IniFile& cardFileSettings, int left, int top) {
  cardFileSettings.WriteInteger(kSection, "yY", top);
  cardFileSettings.WriteInteger(kSection, "xY", left);
}

Placement ReadMediaPlayerPlacement(const IniFile& cardFileSettings) {
  return {Read(cardFileSettings, "xP", 655), Read(cardFileSettings, "yP", 80),
          Read(cardFileSettings, "cxP", 279), Read(cardFileSettings, "cyP", 70)};
}

void WriteMediaPlayerPlacement(IniFile& cardFileSettings, const Placement& placement) {
  cardFileSettings.WriteInteger(kSection, "yP", placement.top);
  cardFileSettings.WriteInteger(kSection, "xP", placement.left);
  cardFileSettings.WriteInteger(kSection, "cxP", placement.width);
  cardFileSettings.WriteInteger(kSection, "cyP", placement.height);
}

}  // namespace karteo
