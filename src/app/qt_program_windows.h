// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "app/qt_media_availability.h"

namespace karteo {

class Clock;
class Dialogs;
class HypertextRenderer;
class Media;
class QtDialogs;
class QtMedia;
class Random;
class SystemClock;
class SystemRandom;
class TF_autobild;
class TF_autolink;
class TF_dlabout;
class TF_dldata;
class TF_dldel;
class TF_dlv1;
class TF_dlweight;
class TF_dlparam;
class TF_dlvert2;
class TF_dlinfo1;
class TF_dlinfo2;
class TF_dlexp;
class TF_dlimp;
class TF_dlneu;
class TF_dlnumm;
class TF_dltrans;
class TF_dloption;
class TF_dlok;
class TF_dlprogr;
class TF_dlquick;
class TF_dlyesno;
class TF_wnhelp;
class TF_wnjoke;
class TF_wnlern;
class TF_wnmain;
class TF_wnplay;
class TF_wned;
class TF_wnsuch;
class TF_wntab;
class TF_wnvgl;
class TF_wnwahl;
class TF_wntipp;
class TextEntryGuard;
struct Program;

// Stand-ins that window tests and benchmarks give the program's windows; unset: the real ones.
struct ProgramWindowsOptions {
  Dialogs* dialogs = nullptr;
  const Clock* clock = nullptr;
  Random* random = nullptr;
  // Played instead of the media player for the program's own sounds and videos.
  Media* media = nullptr;
  // Whether the media layer can play; unset: probed.
  std::optional<MediaAvailability> mediaAvailability;
  // No user answers: questions are answered "Nein" and messages go to the error output.
  bool unattended = false;
};

// The program's windows and the services they use. Creates the common windows (message,
// question, progress), then the services, then every window once in the program's order,
// and sets the ports through which they meet; each window lives as long as this.
class ProgramWindows {
 public:
  explicit ProgramWindows(Program& program, const ProgramWindowsOptions& options = {});
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TF_wnmain& Main() const { return *main_; }
  TF_wnlern& Learning() const { return *learning_; }
  TF_dlprogr& ProgressWindow() const { return *progress_; }
  TF_dlabout& About() const { return *about_; }
  TF_dlneu& NewCardFile() const { return *newCardFile_; }
  TF_dlquick& QuickSelection() const { return *quickSelection_; }
  TF_dlinfo1& BackupNote() const { return *backupNote_; }
  TF_dlinfo2& RestoreNote() const { return *restoreNote_; }
  TF_dloption& Options() const { return *generalOptions_; }
  TF_wnplay& MediaPlayer() const { return *mediaPlayer_; }
  TF_dlok& MessageWindow() const { return *message_; }
  TF_dlyesno& QuestionWindow() const { return *question_; }
  TF_wnjoke& Slogan() const { return *slogan_; }
  TF_wnhelp& Help() const { return *help_; }
  TF_wned& Editor() const { return *editor_; }
  TF_dlnumm& Renumbering() const { return *renumbering_; }
  TF_dlexp& Export() const { return *export_; }
  TF_dlimp& Import() const { return *import_; }
  TF_dltrans& Transfer() const { return *transfer_; }
  TF_wntab& Overview() const { return *overview_; }
  TF_wnsuch& Search() const { return *search_; }
  TF_wnvgl& Comparison() const { return *comparison_; }
  TF_wnwahl& Choice() const { return *choice_; }
  TF_wntipp& Typing() const { return *typing_; }
  TF_dldata& CardStatistics() const { return *cardStatistics_; }
  TF_dlvert2& ProgressChart() const { return *progressChart_; }
  TF_dlparam& LearningSettings() const { return *learningSettings_; }
  TF_autolink& OverviewMaps() const { return *overviewMaps_; }
  TF_autobild& PictureCards() const { return *pictureCards_; }
  // The media that plays into the learning window's video page.
  Media& LearningVideo() const;

 private:
  void CreateCommonWindows();
  void CreateServices(const ProgramWindowsOptions& options);
  void CreateWindows();
  void SetPorts();
  // A failed drawing leaves no window showing a half-drawn card.
  void CloseCardWindows();

  Program& program_;
  // No text field of any window takes a paste of nothing or a letter typed with Alt.
  std::unique_ptr<TextEntryGuard> textEntryGuard_;

  // Common windows: the services need them; the main window adopts them once it exists.
  TF_dlok* message_ = nullptr;
  TF_dlyesno* question_ = nullptr;
  TF_dlprogr* progress_ = nullptr;
  std::unique_ptr<TF_wnplay> mediaPlayer_;

  std::unique_ptr<SystemClock> systemClock_;
  std::unique_ptr<SystemRandom> systemRandom_;
  std::unique_ptr<QtDialogs> dialogs_;
  std::unique_ptr<QtMedia> media_;
  std::unique_ptr<HypertextRenderer> renderer_;

  std::unique_ptr<TF_wnmain> main_;
  std::unique_ptr<TF_wnlern> learning_;
  std::unique_ptr<QtMedia> learningVideo_;
  std::unique_ptr<QtMedia> hypertextVideo_;
  // The editor's video pages and the videos of its hypertext pages, front and back.
  std::unique_ptr<QtMedia> editorVideo_[2];
  std::unique_ptr<QtMedia> editorHypertextVideo_[2];
  TF_dlabout* about_ = nullptr;
  TF_dlneu* newCardFile_ = nullptr;
  TF_dlquick* quickSelection_ = nullptr;
  TF_dlinfo1* backupNote_ = nullptr;
  TF_dlinfo2* restoreNote_ = nullptr;
  TF_dloption* generalOptions_ = nullptr;
  TF_wnjoke* slogan_ = nullptr;
  std::unique_ptr<TF_wnhelp> help_;
  std::unique_ptr<TF_wned> editor_;
  TF_dlnumm* renumbering_ = nullptr;
  TF_dlexp* export_ = nullptr;
  TF_dlimp* import_ = nullptr;
  TF_dltrans* transfer_ = nullptr;
  std::unique_ptr<TF_wntab> overview_;
  std::unique_ptr<TF_wnsuch> search_;
  // The answer windows accompany the learning window and go before it.
  std::unique_ptr<TF_wnvgl> comparison_;
  std::unique_ptr<TF_wnwahl> choice_;
  std::unique_ptr<TF_wntipp> typing_;
  // Follows the learning session, so it goes before the learning window.
  std::unique_ptr<TF_dldata> cardStatistics_;
  TF_dlvert2* progressChart_ = nullptr;
  TF_dlparam* learningSettings_ = nullptr;
  TF_dlweight* virtualWeighting_ = nullptr;
  TF_dldel* statisticsDeletion_ = nullptr;
  TF_dlv1* retentionSums_ = nullptr;
  // Opened by the editor after it closed.
  TF_autolink* overviewMaps_ = nullptr;
  TF_autobild* pictureCards_ = nullptr;
};

}  // namespace karteo
