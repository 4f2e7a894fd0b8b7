// Karteo, the desktop program: creates every window once, in a fixed order, and runs until
// the main window closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/program_files.h"
#include "app/program_lifecycle.h"
#include "app/qt_program_windows.h"
#include "app/qt_quiet_output.h"
#include "ui/qt_translations.h"
#include "app/wnmain.h"
#include "platform/paths.h"
#include "platform/qt_picture_file.h"
#include "program/program.h"
#include "ui/qt_icons.h"
#include "ui/qt_accessible_windows.h"
#include "ui/qt_style.h"

#ifndef KARTEO_DATA_RELATIVE
#define KARTEO_DATA_RELATIVE "../share/karteo"
#endif
#ifndef KARTEO_SOURCE_DIR
#define KARTEO_SOURCE_DIR "."
#endif

namespace {

using namespace karteo;

struct Options {
  std::string cardTable;
  QString screenshot;
};

Options ParseOptions(const QApplication& application) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QString::fromUtf8(kApplicationTitle.data()));
  parser.addHelpOption();
  const QCommandLineOption screenshot(
      "screenshot", "Speichert ein Bild des Hauptfensters als PNG und beendet das Programm.",
      "datei");
  parser.addOption(screenshot);
  parser.addPositionalArgument("kartei", "Karteikasten (.tbo), der beim Start geöffnet wird.");
  parser.process(application);
  Options options;
  if (!parser.positionalArguments().isEmpty()) {
    options.cardTable = parser.positionalArguments().first().toStdString();
  }
  options.screenshot = parser.value(screenshot);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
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
  const Options options = ParseOptions(application);

  const std::string executable = QCoreApplication::applicationFilePath().toStdString();
  const std::string executableDirectory = std::filesystem::path(executable).parent_path().string();

  Program program;
  ProgramState& state = program.state;
  state.programDirectory = ProgramDirectory(executable, KARTEO_DATA_RELATIVE);
  state.programSettingsPath = state.programDirectory + "karteo.ini";
  state.cardFile.programSettingsPath = state.programSettingsPath;
  const ShippedFiles shipped =
      FindShippedFiles(executableDirectory, KARTEO_DATA_RELATIVE, KARTEO_SOURCE_DIR);
  InstallMissingProgramFiles(shipped, state.programDirectory);
  state.helpDirectory = shipped.helpDirectory;

  // Every window once, in the program's order; each lives until the program ends.
  // A screenshot run has no user to answer a question: it never waits on a window.
  ProgramWindowsOptions windowOptions;
  windowOptions.unattended = !options.screenshot.isEmpty();
  const ProgramWindows windows(program, windowOptions);
  TF_wnmain* main = &windows.Main();

  QObject::connect(main, &TF_wnmain::programClosed, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  main->SetStartArgument(options.cardTable);
  main->show();

  if (!options.screenshot.isEmpty()) {
    // Showing the window queued the opening of the start argument; this runs right after it,
    // once the events it left (layout, resizes) are done, and renders the window as it is now.
    QTimer::singleShot(0, main, [&] {
      QCoreApplication::processEvents();
      const QString path = QDir::current().absoluteFilePath(options.screenshot);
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
