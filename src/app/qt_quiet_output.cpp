// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_quiet_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QLoggingCategory>
#include <QMessageLogContext>
#include <QString>
#include <cstdlib>
#include <string>

namespace karteo {

namespace {

QtMessageHandler previousHandler = nullptr;

// Without a sound server the audio device list falls back to ALSA by itself.
void DropSoundServerAbsence(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
  if (type == QtWarningMsg && message.startsWith("PulseAudioService: pa_context_connect()")) {
    return;
  }
  if (previousHandler != nullptr) previousHandler(type, context, message);
}

// Outside a login session there is no runtime directory; Qt then makes one of its own and
// warns each time. The program makes the same private directory itself, so Qt's checks of an
// existing directory (owner, permissions) still speak up.
void ProvideRuntimeDirectory() {
  if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
  const std::string directory =
      QDir::tempPath().toStdString() + "/runtime-" + std::to_string(getuid());
  mkdir(directory.c_str(), 0700);
  struct stat status {};
  if (stat(directory.c_str(), &status) != 0 || status.st_uid != getuid()) return;
  setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
}

}  // namespace

void QuietKnownNoise() {
  ProvideRuntimeDirectory();
  // OpenAL is GStreamer's last resort for sound; where no sound device exists at all it
  // lists every device it could not open. Set the variable to hear it.
  if (qEnvironmentVariableIsEmpty("ALSOFT_LOGLEVEL")) setenv("ALSOFT_LOGLEVEL", "0", 1);
  // The player repeats each GStreamer complaint about a file or a sound output as a warning;
  // a file that cannot be played stays silent in this program by design.
  QLoggingCategory::setFilterRules("qt.multimedia.player.warning=false");
  previousHandler = qInstallMessageHandler(DropSoundServerAbsence);
}

}  // namespace karteo
