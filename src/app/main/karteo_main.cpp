// SPDX-License-Identifier: GPL-3.0-or-later
// Karteo, the desktop program: creates every window once, in a fixed order, and runs until
// the main window closes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_arguments.h"
#include "app/program_files.h"
#include "app/program_lifecycle.h"
#include "app/qt_program_windows.h"
#include "app/qt_quiet_output.h"
#include "app/wnmain.h"
#include "platform/paths.h"
#include "platform/qt_picture_file.h"
#include "program/program.h"
#include "ui/qt_icons.h"
#include "ui/qt_accessible_windows.h"
#include "ui/qt_style.h"
#include "ui/qt_translations.h"

#ifndef KARTEO_DATA_RELATIVE
#define KARTEO_DATA_RELATIVE "../share/karteo"
#endif

namespace {

using namespace karteo;

// Two or three lines of a path and the consequence below the heading.
constexpr int kPlaceProblemExtraHeight = 90;

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// The help and the version need no display: they are answered before Qt looks for one.
// True when the call was one of them, with the exit code set.
bool AnswerHelpOrVersion(const std::vector<std::string>& arguments, int& exitCode) {
  if (!AsksForHelpOrVersion(arguments)) return false;
  const ProgramArguments parsed = ParseProgramArguments(arguments);
  const std::string text = parsed.help ? ProgramUsageText() : VersionLine("karteo") + "\n";
  exitCode = std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (int exitCode = 0; AnswerHelpOrVersion(ArgumentsOf(argc, argv), exitCode)) return exitCode;
  QuietKnownNoise();
  PrepareProgramStyle();
  QApplication application(argc, argv);
  ApplyProgramStyle(application);
  InstallAccessibleWindows();
  InstallQtGermanTranslations(application);
  application.setApplicationName("karteo");
  application.setWindowIcon(ApplicationIcon());
  // No display name: the window system would append it to every caption, and each window
  // carries its own caption.
  application.setQuitOnLastWindowClosed(false);
  // Qt has taken its own options (-platform, -style, ...) out of argv.
  const ProgramArguments options = ParseProgramArguments(ArgumentsOf(argc, argv));
  if (!options.fault.empty()) {
    std::fprintf(stderr, "karteo: %s\n\n%s", options.fault.c_str(), ProgramUsageText().c_str());
    return 2;
  }

  const std::string executable = QCoreApplication::applicationFilePath().toStdString();
  const std::string executableDirectory = std::filesystem::path(executable).parent_path().string();

  Program program;
  ProgramState& state = program.state;
  const ProgramPlaces places = FindProgramPlaces();
  state.programDirectory = places.dataDirectory;
  state.programSettingsPath = places.settingsDirectory + "karteo.ini";
  state.cardFile.programSettingsPath = state.programSettingsPath;
  std::string placeProblem = places.problem;
  if (placeProblem.empty()) {
    placeProblem = MoveSettingsOutOfDataDirectory(places.dataDirectory, places.settingsDirectory);
  }
  const ShippedFiles shipped =
      FindShippedFiles(executableDirectory, {KARTEO_DATA_RELATIVE, "karteo-data"});
  InstallMissingProgramFiles(shipped, places.dataDirectory);
  state.helpDirectory = shipped.helpDirectory;

  // Every window once, in the program's order; each lives until the program ends.
  // A screenshot run has no user to answer a question: it never waits on a window.
  ProgramWindowsOptions windowOptions;
  windowOptions.unattended = !options.screenshot.empty();
  const ProgramWindows windows(program, windowOptions);
  TF_wnmain* main = &windows.Main();

  QObject::connect(main, &TF_wnmain::programClosed, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  main->SetStartArgument(options.cardTable);
  main->show();

  if (!placeProblem.empty()) {
    // Said once, when the main window stands: the learner's settings and new card files
    // would otherwise be lost without a word.
    QTimer::singleShot(0, main, [&program, placeProblem] {
      program.services.dialogs->Message(
          "\nKarteo kann seine Dateien nicht ablegen:\n" + placeProblem +
              "\nEinstellungen und neue Karteien werden nicht gespeichert.",
          kPlaceProblemExtraHeight);
    });
  }
  if (!options.screenshot.empty()) {
    // Showing the window queued the opening of the start argument; this runs right after it,
    // once the events it left (layout, resizes) are done, and renders the window as it is now.
    QTimer::singleShot(0, main, [&] {
      QCoreApplication::processEvents();
      const QString path =
          QDir::current().absoluteFilePath(QString::fromStdString(options.screenshot));
      if (!WritePicture(main->grab().toImage(), QFile::encodeName(path).toStdString(), "PNG")) {
        std::fprintf(stderr, "karteo: Bildschirmfoto %s konnte nicht gespeichert werden\n",
                     path.toLocal8Bit().constData());
        QCoreApplication::exit(1);
        return;
      }
      std::printf("%s\n", path.toLocal8Bit().constData());
      std::fflush(stdout);
      QCoreApplication::quit();
    });
  }
  return application.exec();
}
