#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/media.h"
#include "platform/random.h"
#include "storage/card_file.h"

namespace karteo {

// The windows of the program. Each is created once at start and lives until the program ends;
// they reach each other through App. Declared here so that any window library can hold a
// pointer without linking the window itself.
class TF_wnmain;
class TF_wnlern;
class TF_dlprogr;
class TF_dlparam;
class TF_wned;
class TF_wntab;
class TF_dlvert2;
class TF_dlabout;
class TF_dlneu;
class TF_dlquick;
class TF_dltrans;
class TF_dldata;
class TF_dlweight;
class TF_wnsuch;
class TF_wnsign;
class TF_dlinfo1;
class TF_dlinfo2;
class TF_dlexp;
class TF_dlimp;
class TF_dloption;
class TF_wnplay;
class TF_wnvgl;
class TF_dlok;
class TF_dlyesno;
class TF_wnwahl;
class TF_wntipp;
class TF_wnjoke;
class TF_dlnumm;
class TF_dldel;
class TF_dlv1;
class TF_htmlview;
class TF_wnlink;
class TF_wnfn;
class TF_frage;
class TF_wnauto;
class TF_dlautobild;
class TF_dllernkeys;
class TF_wnhelp;
class HypertextRenderer;

// What the main window needs of a window that another part of the program owns. The owner
// fills it in when it creates its window; until `show` is set, the main window keeps the
// commands that open it disabled.
struct WindowHook {
  std::function<void()> show;       // shows the window (modal or not, as the window decides)
  std::function<bool()> isVisible;  // whether it is on screen now
  std::function<void()> close;      // hides it (closing a window only hides it)

  // True once the window exists and can be shown.
  bool Available() const { return static_cast<bool>(show); }
  // True while the window is on screen.
  bool Visible() const { return isVisible && isVisible(); }
  // Shows the window; does nothing while it does not exist.
  void Show() const {
    if (show) show();
  }
  // Closes the window when it is on screen.
  void CloseIfVisible() const {
    if (Visible() && close) close();
  }
};

// The windows that the main window's menu, toolbar and start frame open. Named after their
// roles; the owner of each window sets its hook.
struct WindowHooks {
  WindowHook learning;            // learning window ("Lernen")
  WindowHook editor;              // card editor
  WindowHook overviewTable;       // "&Übersicht"
  WindowHook progressChart;       // "Lernentwicklung"
  WindowHook cardStatistics;      // "&Statistik einzelne Karte"
  WindowHook retentionSums;       // "Behaltenszeiten"
  WindowHook statisticsDeletion;  // "&Statistik bereinigen / löschen ..."
  WindowHook learningSettings;    // "LernEinstellung"
  WindowHook virtualWeighting;    // "Lern&kartei"
  WindowHook generalOptions;      // "&Grundeinstellungen"
  WindowHook exportCards;         // "&Exportieren"
  WindowHook importCards;         // "&Importieren"
  WindowHook transfer;            // "Transfer aus Version 1.0"
  WindowHook renumbering;         // "Karten neu nummerieren"
  // The editor's card-save button: true while the editor holds an unsaved card.
  std::function<bool()> editorHasUnsavedCard;
  // Called after every save of the card file (the editor disables its save item then).
  std::function<void()> cardFileSaved;
};

// The program state: everything that is program-wide. One instance, owned by the program
// start, outlives every window.
class App {
 public:
  // The services every window uses. Set by the program start before any window acts.
  Dialogs* dialogs = nullptr;
  Media* media = nullptr;
  const Clock* clock = nullptr;
  Random* random = nullptr;

  // Directory of karteo.ini, the examples, the help topics and new card files; ends with "/".
  std::string programDirectory;
  // programDirectory + "karteo.ini".
  std::string programSettingsPath;
  // Directory of the help topics (one page per topic number and index.html); ends with "/".
  std::string helpDirectory;

  // The open card file: its three tables, its six paths and what opening computed.
  CardFile cardFile;
  // The counter and flag through which the table engine moves the progress bar.
  ProgressCounter progress;

  // Set by every judgement and by the windows that act on one key press; cleared by the main
  // window's 100 ms timer, so that a key held down or a double click acts only once.
  bool judgementLock = false;

  // Open flags that windows test of each other.
  bool learningWindowOpen = false;
  bool editorOpen = false;
  bool overviewTableOpen = false;
  int overviewTablePosition = 2;
  bool searchWindowOpen = false;
  int statisticsViewOpen = 0;

  // Passed between the editor and the learning window: the card to open on.
  long handoverCardId = 0;
  bool handoverFlag = false;

  // Cards inserted by the editor since program start; never reset.
  long insertCounter = 0;
  // Due-time settings of the learning engine (card file settings CHK nt and max).
  double timeFactor = 1.0;
  long maximumIntervalSeconds = 365L * 86400L;

  // The file name last chosen in the open or save-as dialog.
  std::string lastChosenFileName;
  // Makes the next layout of the start frame reload the background picture.
  bool backgroundReload = true;

  // Filled in by the main window: save the open card file (every "zuerst speichern?" calls
  // it), and move the main window to the changed state (enables `TbSave`; with alsoMenu the
  // menu item `MFileSave` too).
  std::function<void()> fileSave;
  std::function<void(bool alsoMenu)> markChanged;
  // Enables or disables a main window command (menu item or toolbar button) by objectName.
  std::function<void(std::string_view name, bool enabled)> setMainCommandEnabled;

  // Shows or hides the four buttons of the main window's start frame (hidden while learning).
  std::function<void(bool visible)> setStartButtonsVisible;
  // The one hypertext renderer of the program, made by the first window that draws cards.
  HypertextRenderer* renderer = nullptr;

  // Shows a help topic by its number, 0 for the contents; filled in by the help window.
  std::function<void(int topic)> showHelp;

  // Hooks of the windows that other parts of the program own.
  WindowHooks hooks;

  // The windows, in the order the program start creates them.
  TF_wnmain* F_wnmain = nullptr;
  TF_wnlern* F_wnlern = nullptr;
  TF_dlprogr* F_dlprogr = nullptr;
  TF_dlparam* F_dlparam = nullptr;
  TF_wned* F_wned = nullptr;
  TF_wntab* F_wntab = nullptr;
  TF_dlvert2* F_dlvert2 = nullptr;
  TF_dlabout* F_dlabout = nullptr;
  TF_dlneu* F_dlneu = nullptr;
  TF_dlquick* F_dlquick = nullptr;
  TF_dltrans* F_dltrans = nullptr;
  TF_dldata* F_dldata = nullptr;
  TF_dlweight* F_dlweight = nullptr;
  TF_wnsuch* F_wnsuch = nullptr;
  TF_wnsign* F_wnsign = nullptr;
  TF_dlinfo1* F_dlinfo1 = nullptr;
  TF_dlinfo2* F_dlinfo2 = nullptr;
  TF_dlexp* F_dlexp = nullptr;
  TF_dlimp* F_dlimp = nullptr;
  TF_dloption* F_dloption = nullptr;
  TF_wnplay* F_wnplay = nullptr;
  TF_wnvgl* F_wnvgl = nullptr;
  TF_dlok* F_dlok = nullptr;
  TF_dlyesno* F_dlyesno = nullptr;
  TF_wnwahl* F_wnwahl = nullptr;
  TF_wntipp* F_wntipp = nullptr;
  TF_wnjoke* F_wnjoke = nullptr;
  TF_dlnumm* F_dlnumm = nullptr;
  TF_dldel* F_dldel = nullptr;
  TF_dlv1* F_dlv1 = nullptr;
  TF_htmlview* F_htmlview = nullptr;
  TF_wnlink* F_wnlink = nullptr;
  TF_wnfn* F_wnfn = nullptr;
  TF_frage* F_frage = nullptr;
  TF_wnauto* F_wnauto = nullptr;
  TF_dlautobild* F_dlautobild = nullptr;
  TF_dllernkeys* F_dllernkeys = nullptr;
  TF_wnhelp* F_wnhelp = nullptr;

  // Takes the judgement lock: false (and nothing changes) when it is already set.
  bool TakeJudgementLock() {
    if (judgementLock) return false;
    judgementLock = true;
    return true;
  }
  // The home card and the visual overview start card of the open card file.
  long HomeCardId() const { return cardFile.options.homeCardId; }
  long VisualOverviewId() const { return cardFile.options.visualOverviewId; }
  // Moves the main window to the changed state, if it is there to be told.
  void MarkChanged(bool alsoMenu = false) {
    cardFile.changed = true;
    if (markChanged) markChanged(alsoMenu);
  }
  // Saves the open card file through the main window.
  void SaveCardFile() {
    if (fileSave) fileSave();
  }
  // Shows a help topic (0: the contents) when the help window is there.
  void ShowHelp(int topic) const {
    if (showHelp) showHelp(topic);
  }
  // Shows or hides the start frame's buttons.
  void SetStartButtonsVisible(bool visible) const {
    if (setStartButtonsVisible) setStartButtonsVisible(visible);
  }
  // Enables or disables a main window command by its objectName.
  void SetMainCommandEnabled(std::string_view name, bool enabled) {
    if (setMainCommandEnabled) setMainCommandEnabled(name, enabled);
  }
};

}  // namespace karteo
