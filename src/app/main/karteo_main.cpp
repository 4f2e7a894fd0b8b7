// Karteo, the desktop program: creates every window once, in a fixed order, and runs until
// the main window closes.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/app.h"
#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlok.h"
#include "app/dlprogr.h"
#include "app/dlquick.h"
#include "app/dlyesno.h"
#include "app/program_files.h"
#include "app/program_lifecycle.h"
#include "app/qt_dialogs.h"
#include "app/qt_quiet_output.h"
#include "app/qt_translations.h"
#include "app/wnhelp.h"
#include "app/wnjoke.h"
#include "app/wnmain.h"
#include "app/wnplay.h"
#include "hypertext/fr_html.h"
#include "learning/wnlern.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/random.h"

#ifndef KARTEO_DATA_RELATIVE
#define KARTEO_DATA_RELATIVE "../share/karteo"
#endif
#ifndef KARTEO_SOURCE_DIR
#define KARTEO_SOURCE_DIR "."
#endif

namespace {

using namespace karteo;

// How long the program waits after showing the main window before it takes the screenshot:
// long enough for the card file to open and the window to paint.
constexpr int kScreenshotDelayMilliseconds = 1500;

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
  QApplication application(argc, argv);
  InstallQtGermanTranslations(application);
  application.setApplicationName("karteo");
  // No display name: the window system would append it to every caption, and each window
  // carries its own caption.
  application.setQuitOnLastWindowClosed(false);
  const Options options = ParseOptions(application);

  const std::string executable = QCoreApplication::applicationFilePath().toStdString();
  const std::string executableDirectory = std::filesystem::path(executable).parent_path().string();

  App app;
  SystemClock clock;
  SystemRandom random;
  app.clock = &clock;
  app.random = &random;
  app.programDirectory = ProgramDirectory(executable, KARTEO_DATA_RELATIVE);
  app.programSettingsPath = app.programDirectory + "karteo.ini";
  app.cardFile.programSettingsPath = app.programSettingsPath;
  const ShippedFiles shipped =
      FindShippedFiles(executableDirectory, KARTEO_DATA_RELATIVE, KARTEO_SOURCE_DIR);
  InstallMissingProgramFiles(shipped, app.programDirectory);
  app.helpDirectory = shipped.helpDirectory;

  // Every window once, in the program's order; each lives until the program ends.
  auto main = std::make_unique<TF_wnmain>(app);
  app.F_wnmain = main.get();
  auto learning = std::make_unique<TF_wnlern>(app, main.get());
  app.F_dlprogr = new TF_dlprogr(main.get());
  app.F_dlprogr->centreOn = main.get();
  app.F_dlabout = new TF_dlabout(main.get());
  app.F_dlneu = new TF_dlneu(app, main.get());
  app.F_dlquick = new TF_dlquick(app, main.get());
  app.F_dlinfo1 = new TF_dlinfo1(app, main.get());
  app.F_dlinfo2 = new TF_dlinfo2(app, main.get());
  // The learning window plays the cards' media: the player window belongs to it.
  auto player = std::make_unique<TF_wnplay>(app, learning.get());
  app.F_wnplay = player.get();
  app.F_dlok = new TF_dlok(app, main.get());
  app.F_dlyesno = new TF_dlyesno(app, main.get());
  app.F_wnjoke = new TF_wnjoke(main.get());
  auto help = std::make_unique<TF_wnhelp>(app);
  app.F_wnhelp = help.get();

  QtDialogs dialogs(*app.F_dlok, *app.F_dlyesno, *app.F_dlprogr, clock);
  dialogs.boxParent = main.get();
  dialogs.learningWindow = learning.get();
  app.dialogs = &dialogs;
  QtMedia media(*app.F_wnplay, app.F_wnplay->VideoPanel);
  app.media = &media;
  QtMedia learningVideo(*app.F_wnplay, learning->PanelVideoFrame);
  learning->SetVideoMedia(&learningVideo);
  QtMedia hypertextVideo(*app.F_wnplay, learning->HtmlFrame().PanelVideo());
  learning->SetHypertextMedia(&hypertextVideo);

  QObject::connect(main.get(), &TF_wnmain::programClosed, &application, &QApplication::quit,
                   Qt::QueuedConnection);
  main->SetStartArgument(options.cardTable);
  main->show();

  if (!options.screenshot.isEmpty()) {
    QTimer::singleShot(kScreenshotDelayMilliseconds, main.get(), [&] {
      const QString path = QDir::current().absoluteFilePath(options.screenshot);
      if (!main->grab().save(path, "PNG")) {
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
