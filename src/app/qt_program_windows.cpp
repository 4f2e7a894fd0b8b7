// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt_program_windows.h"

#include "analysis/dldata.h"
#include "analysis/dldel.h"
#include "analysis/dlv1.h"
#include "analysis/dlvert2.h"
#include "analysis/dlweight.h"
#include "answer/wntipp.h"
#include "answer/wnvgl.h"
#include "answer/wnwahl.h"
#include "app/dlabout.h"
#include "app/dlinfo.h"
#include "app/dlneu.h"
#include "app/dlok.h"
#include "app/dloption.h"
#include "app/dlprogr.h"
#include "app/dlquick.h"
#include "app/dlyesno.h"
#include "app/qt_after_first_paint.h"
#include "app/qt_dialogs.h"
#include "app/wnhelp.h"
#include "app/wnjoke.h"
#include "app/wnmain.h"
#include "app/wnplay.h"
#include "browse/wnsuch.h"
#include "browse/wntab.h"
#include "editor/wnautobild.h"
#include "editor/wnautolink.h"
#include "editor/wned.h"
#include "editor/wnsign.h"
#include "exchange/dlexp.h"
#include "exchange/dlimp.h"
#include "exchange/dlnumm.h"
#include "exchange/dltrans.h"
#include "hypertext/fr_html.h"
#include "hypertext/hypertext_renderer.h"
#include "learning/dlparam.h"
#include "learning/wnlern.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "program/program.h"
#include "ui/qt_text_entry_guard.h"

namespace karteo {

namespace {

// Gives a window created before its owner to that owner, keeping its kind of window.
void Adopt(QWidget& window, QWidget& owner) { window.setParent(&owner, window.windowFlags()); }

}  // namespace

// The order of the steps matters. The common windows and the player come first because the
// services wrap them, the services are in place before the other windows are built with
// `program_`, and the ports come last because they point to finished windows.
ProgramWindows::ProgramWindows(Program& program, const ProgramWindowsOptions& options)
    : program_(program), textEntryGuard_(std::make_unique<TextEntryGuard>()) {
  CreateCommonWindows();
  if (options.mediaAvailability) {
    mediaPlayer_ = std::make_unique<TF_wnplay>(program_, nullptr, *options.mediaAvailability);
  } else {
    // The media layer starts once the main window is on the screen, or when a card first
    // plays something.
    mediaPlayer_ = std::make_unique<TF_wnplay>(program_, nullptr, std::nullopt);
  }
  CreateServices(options);
  CreateWindows();
  SetPorts();
}

// The ports are emptied first, so that no window is reached through them while it is being
// destroyed. Windows held by a unique_ptr go before their Qt parent, which would otherwise delete
// them a second time. The typing, choice, comparison and statistics windows were handed the
// learning window or its session and therefore go before it. The services stay set until the last
// window is gone.
ProgramWindows::~ProgramWindows() {
  program_.ports = {};
  editor_.reset();
  // The player belongs to the learning window and goes first, as at the program end.
  mediaPlayer_.reset();
  typing_.reset();
  choice_.reset();
  comparison_.reset();
  cardStatistics_.reset();
  learning_.reset();
  search_.reset();
  overview_.reset();
  help_.reset();
  main_.reset();
  program_.services = {};
}

// Stays bound to the program's own player even when the options replace `services.media`.
Media& ProgramWindows::LearningVideo() const { return *learningVideo_; }

// The main window does not exist yet, so these start without a parent; CreateWindows gives them to
// it.
void ProgramWindows::CreateCommonWindows() {
  message_ = new TF_dlok(program_);
  question_ = new TF_dlyesno(program_);
  progress_ = new TF_dlprogr;
}

void ProgramWindows::CreateServices(const ProgramWindowsOptions& options) {
  Services& services = program_.services;
  // A clock, random source, dialogs or media passed in the options stay the caller's and must
  // outlive their use here. The system clock and random source are made only when none is given.
  if (options.clock != nullptr) {
    services.clock = options.clock;
  } else {
    systemClock_ = std::make_unique<SystemClock>();
    services.clock = systemClock_.get();
  }
  // The progress window is paced by the clock: a bar redrawn per record costs more than the work.
  dialogs_ = std::make_unique<QtDialogs>(*message_, *question_, *progress_, *services.clock);
  dialogs_->unattended = options.unattended;
  // The program's own dialogs exist even when others are used, because CreateWindows sets their
  // parent windows unconditionally.
  services.dialogs = options.dialogs != nullptr ? options.dialogs : dialogs_.get();
  if (options.random != nullptr) {
    services.random = options.random;
  } else {
    systemRandom_ = std::make_unique<SystemRandom>();
    services.random = systemRandom_.get();
  }
  media_ = std::make_unique<QtMedia>(*mediaPlayer_, mediaPlayer_->VideoPanel);
  services.media = options.media != nullptr ? options.media : media_.get();
  // The renderer takes the dialogs chosen above, so it has to follow them. Its callback holds
  // `this` and looks up the windows only when it runs, since neither of them exists yet.
  renderer_ = std::make_unique<HypertextRenderer>(services.dialogs, [this] { CloseCardWindows(); });
  services.renderer = renderer_.get();
}

void ProgramWindows::CreateWindows() {
  main_ = std::make_unique<TF_wnmain>(program_);
  TF_wnmain* main = main_.get();
  // The callback keeps a plain pointer, so the player must live as long as the main window can
  // still be painted and run its events.
  RunAfterFirstPaint(*main, [player = mediaPlayer_.get()] { player->SetUpMedia(); });
  for (QWidget* common : {static_cast<QWidget*>(message_), static_cast<QWidget*>(question_),
                          static_cast<QWidget*>(progress_)}) {
    Adopt(*common, *main);
  }
  // From here on messages have a window to fall back on when none is active; the learning window,
  // once set below, comes before it while visible.
  dialogs_->boxParent = main;
  learning_ = std::make_unique<TF_wnlern>(program_, main);
  dialogs_->learningWindow = learning_.get();
  progress_->centreOn = main;
  about_ = new TF_dlabout(main);
  newCardFile_ = new TF_dlneu(program_, *main);
  quickSelection_ = new TF_dlquick(program_, *main);
  backupNote_ = new TF_dlinfo1(program_, main);
  restoreNote_ = new TF_dlinfo2(program_, main);
  generalOptions_ = new TF_dloption(program_, main);
  // The learning window plays the cards' media: the player window belongs to it.
  Adopt(*mediaPlayer_, *learning_);
  // There is one player for all places that show video: each QtMedia pairs it with another panel,
  // here the learning window's own and, below, that of its hypertext frame.
  learningVideo_ = std::make_unique<QtMedia>(*mediaPlayer_, learning_->PanelVideoFrame);
  learning_->SetVideoMedia(learningVideo_.get());
  hypertextVideo_ = std::make_unique<QtMedia>(*mediaPlayer_, learning_->HtmlFrame().PanelVideo());
  learning_->SetHypertextMedia(hypertextVideo_.get());
  // The three answer windows take the learning window by reference, so it has to be built before
  // them.
  comparison_ = std::make_unique<TF_wnvgl>(program_, *learning_, learning_.get());
  choice_ = std::make_unique<TF_wnwahl>(program_, *learning_, learning_.get());
  typing_ = std::make_unique<TF_wntipp>(program_, *learning_, learning_.get());
  slogan_ = new TF_wnjoke(main);
  help_ = std::make_unique<TF_wnhelp>(program_);
  editor_ = std::make_unique<TF_wned>(program_, main);
  // The first index is the side (0 for V, 1 for H), the second chooses the editor's own panel (0)
  // or the one in the hypertext frame (1): editorPanels[1][0] is PanelVideoH.
  QWidget* editorPanels[2][2] = {{editor_->PanelVideoV, editor_->TFrameHtmlV->PanelVideo()},
                                 {editor_->PanelVideoH, editor_->TFrameHtmlH->PanelVideo()}};
  for (int side = 0; side < 2; ++side) {
    editorVideo_[side] = std::make_unique<QtMedia>(*mediaPlayer_, editorPanels[side][0]);
    editorHypertextVideo_[side] = std::make_unique<QtMedia>(*mediaPlayer_, editorPanels[side][1]);
  }
  editor_->SetVideoMedia(editorVideo_[0].get(), editorVideo_[1].get());
  editor_->SetHypertextMedia(editorHypertextVideo_[0].get(), editorHypertextVideo_[1].get());
  renumbering_ = new TF_dlnumm(program_, main);
  // Export holds on to the renumbering dialog made just before, so these two lines cannot be
  // swapped.
  export_ = new TF_dlexp(program_, *renumbering_, main);
  import_ = new TF_dlimp(program_, main);
  transfer_ = new TF_dltrans(program_, main);
  overview_ = std::make_unique<TF_wntab>(program_);
  search_ = std::make_unique<TF_wnsuch>(program_);
  cardStatistics_ = std::make_unique<TF_dldata>(program_, main);
  cardStatistics_->FollowSession(learning_->Session(), learning_.get());
  progressChart_ = new TF_dlvert2(program_, main);
  // Gets the address of the learning window's own selection, not a separate one, and so depends on
  // that window.
  learningSettings_ = new TF_dlparam(program_, &learning_->Selection(), main);
  virtualWeighting_ = new TF_dlweight(program_, main);
  statisticsDeletion_ = new TF_dldel(program_, main);
  retentionSums_ = new TF_dlv1(program_, main);
  overviewMaps_ = new TF_autolink(program_, main);
  pictureCards_ = new TF_autobild(program_, main);

  // The main window was built before its dialogs, as their parent, and so receives them only now.
  MainWindowDialogs own;
  own.message = message_;
  own.question = question_;
  own.about = about_;
  own.newCardFile = newCardFile_;
  own.quickSelection = quickSelection_;
  own.backupNote = backupNote_;
  own.restoreNote = restoreNote_;
  own.slogan = slogan_;
  main->SetDialogs(own);
}

// The ports own nothing. They are plain pointers into this object's windows, valid until the
// destructor clears them.
void ProgramWindows::SetPorts() {
  Ports& ports = program_.ports;
  ports.mainWindow = main_.get();
  ports.learning = learning_.get();
  ports.mediaPlayer = mediaPlayer_.get();
  ports.help = help_.get();
  ports.editor = editor_.get();
  // The editor window serves two ports, so both change together if it is ever replaced.
  ports.editorCursor = editor_.get();
  ports.renumbering = renumbering_;
  ports.exportCards = export_;
  ports.importCards = import_;
  ports.transfer = transfer_;
  ports.overviewTable = overview_.get();
  ports.cardSearch = search_.get();
  ports.generalOptions = generalOptions_;
  ports.cardStatistics = cardStatistics_.get();
  ports.progressChart = progressChart_;
  ports.learningSettings = learningSettings_;
  ports.virtualWeighting = virtualWeighting_;
  ports.statisticsDeletion = statisticsDeletion_;
  ports.retentionSums = retentionSums_;
  ports.overviewMaps = overviewMaps_;
  ports.pictureCards = pictureCards_;
  // The character table belongs to the editor and is gone with it.
  ports.characterTable = &editor_->CharacterTable();
}

// Handed to the renderer as its callback in CreateServices. It goes through the ports, which are
// filled only at the end of the constructor.
void ProgramWindows::CloseCardWindows() {
  CloseIfVisible(program_.ports.learning);
  CloseIfVisible(program_.ports.editor);
}

}  // namespace karteo
